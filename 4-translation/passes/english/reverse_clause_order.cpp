#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "2-foundation/feature_set.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/reverse_clause.h"
#include "4-translation/passes/english/reverse_clause_words.h"
#include "4-translation/passes/english/word_forms.h"
#include "4-translation/phrase/phrase_array.h"

namespace reverse_clause {

using english::Contains;
using english::EndsWith;
using english::HasVariants;
using english::StartsWith;
using english::TrimBoth;
using english::Word;

bool IsUncountable(const std::string& word) {
  static constexpr std::array<std::string_view, 54> kMass = {
      "time",      "space",  "access",   "storage",  "patience",    "zero",      "advice",      "air",
      "bread",     "butter", "cheese",   "coffee",   "data",        "education", "electricity", "equipment",
      "evidence",  "food",   "fruit",    "fun",      "furniture",   "gold",      "grass",       "hair",
      "happiness", "health", "help",     "homework", "information", "knowledge", "love",        "luck",
      "luggage",   "meat",   "milk",     "money",    "music",       "news",      "oil",         "paper",
      "progress",  "rain",   "research", "rice",     "salt",        "sand",      "snow",        "software",
      "sugar",     "tea",    "traffic",  "water",    "weather",     "work"};
  return IsOneOf(Lower(word), kMass);
}

namespace {

// Words that already stand in the article's place.
bool IsDeterminer(const std::string& word) {
  // "yours", "ours": the dictionary's senses of "v·ö", "n·ö" before a noun.
  static constexpr std::array<std::string_view, 52> kDeterminers = {
      "yours",   "ours",  "theirs",   "mine",
      "the",     "a",     "an",       "this",  "that",   "these",   "those",   "my",    "your", "his",
      "her",     "its",   "our",      "their", "some",   "any",     "no",      "every", "each", "which",
      "what",    "whose", "all",      "both",  "either", "neither", "another", "many",  "much", "few",
      "several", "one's", "one\xB4s", "own",   "more",   "less",    "enough",  "lot",   "one",  "two",
      "three",   "four",  "five",     "six",   "seven",  "eight",   "nine",    "ten"};
  const std::string w = Lower(word);
  if (EndsWith(w, "'s")) return true;
  if (!w.empty() && w.front() >= '0' && w.front() <= '9') return true;
  return IsOneOf(w, kDeterminers);
}

bool IsNounPhrase(const CPhrase& phrase) {
  if (SenseClass(phrase, 'B')) return false;
  return AnyReading(phrase, [](uint32_t v) { return (v & feature::kNoun) != 0; }) &&
         !AnyReading(phrase, [](uint32_t v) {
           return (v & (feature::kVerb | feature::kPronoun | feature::kPreposition)) != 0 ||
                  ((v & feature::kAdjective) != 0 && (v & feature::kNoun) == 0);
         });
}

bool IsAdjectivePhrase(const CPhrase& phrase) {
  // "to" declines as an adjective but reads "it".
  if (IsDeterminer(FirstWordOf(Text(phrase))) || IsDeterminer(LastWordOf(Text(phrase))) ||
      IsSubjectPronoun(FirstWordOf(Text(phrase))) ||
      AnyReading(phrase, [](uint32_t v) { return (v & (feature::kPronoun | feature::kNumeral)) != 0; }))
    return false;
  if (SenseClass(phrase, 'B')) return true;
  return !SenseClass(phrase, 'A') &&
         AnyReading(phrase, [](uint32_t v) { return (v & feature::kAdjective) != 0; }) &&
         !AnyReading(phrase, [](uint32_t v) { return (v & (feature::kVerb | feature::kPronoun)) != 0; });
}

bool IsPrepositionPhrase(const CPhrase& phrase) {
  return AnyReading(phrase, [](uint32_t v) { return (v & feature::kPreposition) != 0; });
}

// "se" read as "with" ("se souborem"): the analysis gives the clitic's
// readings only, but the chosen sense makes it the preposition.
bool IsPrepositionSe(const CPhrase& phrase) {
  return Lower(Word(phrase)) == "se" && Lower(TrimBoth(Text(phrase))) == "with";
}

}  // namespace

namespace {

bool HoldsFunctionWord(const std::string& text) {
  static constexpr std::array<std::string_view, 14> kWords = {
      "of", "to", "in", "on", "at", "for", "with", "by", "from", "the", "a", "an", "about", "into"};
  const std::string lower = " " + Lower(TrimBoth(text)) + " ";
  for (std::string_view w : kWords)
    if (Contains(lower, " " + std::string(w) + " ")) return true;
  return false;
}

bool SingularNoun(uint32_t v) { return (v & feature::kNoun) != 0 && (v & feature::kPlural) == 0; }

// A genitive read in the plural only ("soubor˘"): English says a
// plural after "of" without "the" unless something makes it definite
// ("the list of files").
bool PluralGenitiveOnly(const CPhrase& noun) {
  const std::string english = LastWordOf(Text(noun));
  return HasEnglishTag(english, "S") && !HasEnglishTag(english, "0") &&
         AnyReading(noun, [](uint32_t v) { return (v & feature::kNoun) && HasCase(v, 2); }) &&
         AllReadings(noun, [](uint32_t v) { return (v & feature::kNoun) == 0 || (v & feature::kPlural) != 0; }) &&
         !NounFormHasCase(Word(noun), '2', true);
}

bool MayBeGenitive(const CPhrase& noun) {
  if (AnyReading(noun, [](uint32_t v) { return (v & feature::kNoun) && HasCase(v, 2); })) return true;
  // By the paradigm only where the English is no -ing form: "pomocÌ" read
  // as "using" is the preposition.
  return !EndsWith(Lower(LastWordOf(Text(noun))), "ing") && NounFormHasCase(Word(noun), '2', false);
}

// The article a noun group takes by its place: "the" for a subject or
// after a preposition, "a" for an object, "of the" for a genitive after a
// noun; empty for none.
std::string ArticleFor(const CPhrase& noun, bool afterPreposition, bool afterNoun, bool afterVerb,
                       const std::string& head, const std::string& firstWord, bool question,
                       bool genitiveFollows, bool predicate) {
  // A masculine animate's genitive is its accusative too ("vlastnÌka"),
  // which the analysis may not give.
  const bool genitiveOnly =
      !AnyReading(noun, [](uint32_t v) { return (v & feature::kNoun) && (!HasCase(v, 2) || HasCase(v, 4)); });
  const bool accusativeToo =
      genitiveOnly && afterVerb && !afterNoun &&
      AllReadings(noun, [](uint32_t v) { return (v & feature::kMasculineAnimate) != 0; }) &&
      NounFormHasCase(Word(noun), '4', true) &&
      !(HasEnglishTag(LastWordOf(Text(noun)), "S") && !HasEnglishTag(LastWordOf(Text(noun)), "0"));
  if (afterPreposition) {
    if (AnyReading(noun, [](uint32_t v) { return SingularNoun(v) && !HasCase(v, 1); })) return "the";
    // The morphology reads a form one way ("prohlÌû""eËi" the nominative
    // plural); its paradigm may spell a singular case after a preposition
    // alike. The English sense tells the number.
    const std::string english = LastWordOf(Text(noun));
    if (HasEnglishTag(english, "S") && !HasEnglishTag(english, "0")) return "";
    if (AnyReading(noun, [](uint32_t v) { return (v & feature::kNoun) && (v & feature::kPlural) && !HasCase(v, 1); }))
      return "";
    const std::string word = Word(noun);
    for (char caseDigit : {'2', '3', '4', '6', '7'})
      if (NounFormHasCase(word, caseDigit, true)) return "the";
    return "";
  }
  const char* genitive = PluralGenitiveOnly(noun) ? "of" : "of the";
  if (genitiveOnly && !accusativeToo) return afterNoun ? genitive : "";
  // A noun right after a noun is its genitive wherever it may be one
  // ("p¯Ìznaky kl·vesnice": the flags of the keyboard); Czech puts two
  // nominatives or accusatives side by side hardly ever.
  if (afterNoun && MayBeGenitive(noun)) return genitive;
  // What a thing is or what there is, said of one of its kind ("Petr je
  // uËitel": Peter is a teacher; "existuje verze": there is a version).
  if (predicate && afterVerb && AnyReading(noun, [](uint32_t v) { return SingularNoun(v) && HasCase(v, 1); }))
    return genitiveFollows ? "the" : IsUncountable(head) ? "" : IndefiniteArticle(firstWord);
  // A question's subject follows its verb ("Kdy zaƒç√≠n√° film?").
  if (question && AnyReading(noun, [](uint32_t v) { return SingularNoun(v) && HasCase(v, 1); })) return "the";
  if ((afterVerb && AnyReading(noun,
                               [](uint32_t v) {
                                 // Neuters and inanimates say the accusative as the nominative.
                                 const bool sameAsNominative =
                                     HasCase(v, 1) && (v & (feature::kNeuter | feature::kMasculineInanimate));
                                 return SingularNoun(v) && (HasCase(v, 4) || sameAsNominative);
                               })) ||
      (accusativeToo && AnyReading(noun, SingularNoun)))
    // A genitive after the object names which one it is ("the end of the
    // file").
    return genitiveFollows ? "the" : IsUncountable(head) ? "" : IndefiniteArticle(firstWord);
  return AnyReading(noun, [](uint32_t v) { return SingularNoun(v) && HasCase(v, 1); }) ? "the" : "";
}

}  // namespace

namespace {

// Adverbs English puts between the subject and its verb.
bool IsMidAdverb(const std::string& text) {
  static constexpr std::array<std::string_view, 15> kAdverbs = {
      "never", "always", "often", "already", "just",   "usually", "sometimes", "still",
      "also",  "even",   "only",  "rarely",  "seldom", "really",  "ever"};
  return IsOneOf(Lower(TrimBoth(text)), kAdverbs);
}

// Splits "do you want" into "do you " and "want"; leaves both empty for
// a text that opens otherwise.
void AuxiliaryAndSubject(const std::string& text, std::string& lead, std::string& rest) {
  static constexpr std::array<std::string_view, 13> kAuxiliaries = {
      "do", "does", "did", "can", "could", "will", "would", "should", "must", "may", "is", "are", "was"};
  const std::string trimmed = TrimBoth(text);
  const std::string auxiliary = FirstWordOf(trimmed);
  if (!IsOneOf(Lower(auxiliary), kAuxiliaries)) return;
  const std::string after = TrimBoth(trimmed.substr(auxiliary.size()));
  const std::string subject = FirstWordOf(after);
  const std::string verb = TrimBoth(after.substr(subject.size()));
  if (!IsSubjectPronoun(subject) || verb.empty()) return;
  lead = auxiliary + " " + subject + " ";
  rest = verb;
}

}  // namespace

int PutSubjectsBeforeAdverbs(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 1; i < phrases.GetSize(); ++i) {
    CPhrase& verb = phrases.GetAt(i);
    if (!HasVariants(phrases, i)) continue;
    std::string subject, rest;
    SplitSubject(Text(verb), subject, rest);
    // A question's auxiliary goes first with its subject ("Opravdu chcete
    // ...?": do you really want).
    if (subject.empty()) AuxiliaryAndSubject(Text(verb), subject, rest);
    if (subject.empty()) continue;
    int first = i;
    for (int k = PreviousWithText(phrases, i); k >= 0 && IsMidAdverb(Text(phrases.GetAt(k)));
         k = PreviousWithText(phrases, k))
      first = k;
    if (first == i) continue;
    CPhrase& adverb = phrases.GetAt(first);
    SetText(adverb, subject + TrimBoth(Text(adverb)));
    SetText(verb, rest);
    changed = 1;
  }
  return changed;
}

int TranslateThirdPersonPossessives(CPhraseArray& phrases) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kPossessives = {
      {{"jeho", "his"}, {"jej\xED", "her"}, {"jejich", "their"}}};
  int changed = 0;
  for (int i = 0; i + 1 < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!HasVariants(phrases, i)) continue;
    const std::string w = Word(phrase);
    for (const auto& [czech, english] : kPossessives) {
      if (w != czech) continue;
      // Before a noun group the genitive pronoun is a possessive ("jeho
      // rodiƒçe": his parents), not the object "him".
      const int next = NextWithText(phrases, i);
      if (next < 0 || !(IsNounPhrase(phrases.GetAt(next)) || IsAdjectivePhrase(phrases.GetAt(next))))
        continue;
      if (TrimBoth(Text(phrase)) == english) continue;
      SetText(phrase, std::string(english));
      changed = 1;
    }
  }
  return changed;
}

int AskWithDo(CPhraseArray& phrases) {
  static constexpr std::array<std::string_view, 16> kAuxiliaries = {
      "is",     "are",  "am",    "was", "were",  "can", "could", "must",
      "should", "will", "would", "may", "might", "do",  "does",  "did"};
  if (!IsQuestion(phrases)) return 0;
  const int i = FirstFiniteVerb(phrases);
  if (i < 0) return 0;
  CPhrase& verb = phrases.GetAt(i);
  const std::string text = TrimBoth(Text(verb));
  if (text.empty() || IsSubjectPronoun(FirstWordOf(text))) return 0;
  const uint32_t pn = VerbPersonNumber(verb);
  if ((pn & feature::kPersonMask) != kThirdPerson) return 0;
  std::string auxiliary, base;
  if (text.find(' ') != std::string::npos) {
    // A future or a modal asks with itself ("Kdy p¯ijde vlak?": when will
    // the train arrive); only "will" and the modals, not "is" of a passive.
    static constexpr std::array<std::string_view, 8> kAsking = {"will",   "can",   "could", "must",
                                                                "should", "would", "may",   "might"};
    const std::string first = FirstWordOf(text);
    if (!IsOneOf(Lower(first), kAsking) || TrimBoth(text.substr(first.size())).empty()) return 0;
    auxiliary = first;
    base = TrimBoth(text.substr(first.size()));
  } else {
    if (IsOneOf(Lower(text), kAuxiliaries)) return 0;
    const bool past = AnyReading(verb, [](uint32_t v) { return IsVerbReading(v) && (v & kPastForm); });
    auxiliary = past ? "did" : (pn & feature::kPlural) ? "do" : "does";
    base = EnglishBase(text);
  }
  const int after = NextWithText(phrases, i);
  const int before = PreviousWithText(phrases, i);
  // "Kdy zaƒç√≠n√° film?": when does the film start.
  if (after >= 0 && IsNounPhrase(phrases.GetAt(after)) &&
      AnyReading(phrases.GetAt(after), [](uint32_t v) { return (v & feature::kNoun) && HasCase(v, 1); })) {
    SetText(verb, auxiliary);
    CPhrase& noun = phrases.GetAt(after);
    SetText(noun, TrimBoth(Text(noun)) + " " + base);
    return 1;
  }
  // "Proƒç d√≠tƒõ pl√°ƒçe?": why does the child cry; a question word opens it.
  if (before > 0 && IsNounPhrase(phrases.GetAt(before)) &&
      AnyReading(phrases.GetAt(before), [](uint32_t v) { return (v & feature::kNoun) && HasCase(v, 1); })) {
    int start = before;
    // The group's adjectives and determiner ("tato funkce": this function).
    while (start > 0 && HasVariants(phrases, start - 1) &&
           (IsAdjectivePhrase(phrases.GetAt(start - 1)) ||
            IsDeterminer(LastWordOf(Text(phrases.GetAt(start - 1))))))
      --start;
    if (PreviousWithText(phrases, start) < 0) return 0;
    CPhrase& first = phrases.GetAt(start);
    SetText(first, auxiliary + " " + TrimBoth(Text(first)));
    SetText(verb, base);
    return 1;
  }
  return 0;
}

int TidyBlanks(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i + 1 < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!HasVariants(phrases, i) || !Blank(phrase) || phrase.spaceBefore.empty() ||
        !phrases.GetAt(i + 1).spaceBefore.empty())
      continue;
    phrase.spaceBefore.clear();
    changed = 1;
  }
  return changed;
}

namespace {

// A person read only as a dative or locative, with no preposition before
// it: an object of its own ("dal dÌtÏti hraËky"), no head of a genitive.
bool IsDativeObject(const CPhraseArray& phrases, int i) {
  constexpr uint32_t kOtherCases = feature::kCase1 | (feature::kCase1 << 1) | (feature::kCase1 << 3) |
                                   (feature::kCase1 << 6);
  const CPhrase& phrase = phrases.GetAt(i);
  if (AnyReading(phrase, [](uint32_t v) { return (v & kOtherCases) != 0; })) return false;
  if (!IsPersonNounText(Text(phrase)) &&
      !AnyReading(phrase, [](uint32_t v) { return (v & feature::kMasculineAnimate) != 0; }))
    return false;
  const int before = PreviousWithText(phrases, i);
  return before < 0 || !IsPrepositionPhrase(phrases.GetAt(before));
}

// Whether the phrase at `head` is a noun that the noun at `noun` can follow.
// A verbal noun is also read as a participle's plural ("rozloûenÌ"); that
// reading counts only where it agrees with the next noun.
bool IsHeadNoun(const CPhraseArray& phrases, int head, int noun) {
  const CPhrase& phrase = phrases.GetAt(head);
  if (IsNounPhrase(phrase)) return true;
  if (SenseClass(phrase, 'B') || !AnyReading(phrase, [](uint32_t v) { return (v & feature::kNoun) != 0; }) ||
      AnyReading(phrase, [](uint32_t v) {
        return (v & (feature::kVerb | feature::kPronoun | feature::kPreposition)) != 0;
      }))
    return false;
  const CPhrase& next = phrases.GetAt(noun);
  return !AnyReading(phrase, [&next](uint32_t a) {
    if ((a & feature::kAdjective) == 0 || (a & feature::kNoun) != 0) return false;
    return AnyReading(next, [a](uint32_t n) {
      return (n & a & feature::kCaseMask) != 0 && (n & a & feature::kNumberMask) != 0;
    });
  });
}

// Whether the noun at i, with its adjectives, follows a noun and may be its
// genitive.
bool IsGenitiveAfterNoun(const CPhraseArray& phrases, int i) {
  if (!MayBeGenitive(phrases.GetAt(i))) return false;
  int start = i;
  while (start > 0 && HasVariants(phrases, start - 1) && IsAdjectivePhrase(phrases.GetAt(start - 1)) &&
         !Blank(phrases.GetAt(start - 1)))
    --start;
  // Adjectives between agree with the genitive ("heslo domovskÈho adres·¯e").
  for (int k = start; k < i; ++k)
    if (!AnyReading(phrases.GetAt(k), [](uint32_t v) { return HasCase(v, 2); })) return false;
  const int before = PreviousWithText(phrases, start);
  return before >= 0 && IsHeadNoun(phrases, before, i) && !IsDativeObject(phrases, before);
}

void DropOwnArticle(CPhrase& noun) {
  const std::string text = TrimBoth(Text(noun));
  for (std::string_view article : {"a ", "an ", "the "}) {
    if (!StartsWith(Lower(text), article)) continue;
    const std::string rest = text.substr(article.size());
    if (!rest.empty() && !HoldsFunctionWord(rest)) SetText(noun, rest);
    return;
  }
}

// A genitive after a noun whose form is a plural too ("jmÈno poËÌtaËe",
// "konec ¯·dky"): the form's own entry may give the plural, but after a
// noun the singular genitive is the likelier reading. After "vöechny" or
// "oba", which the analysis may read as a noun, the form is their plural.
void TakeGenitiveSingular(CPhraseArray& phrases, int i) {
  CPhrase& noun = phrases.GetAt(i);
  int before = PreviousWithText(phrases, i);
  while (before >= 0 && IsAdjectivePhrase(phrases.GetAt(before))) before = PreviousWithText(phrases, before);
  const std::string head = before < 0 ? std::string() : Lower(Word(phrases.GetAt(before)));
  if (StartsWith(head,
                 "v\x9A"
                 "ech") ||
      StartsWith(head,
                 "v\x9A"
                 "ichn") ||
      head == "oba" || head == "ob\xEC")
    return;
  if (!AnyReading(noun, [](uint32_t v) { return SingularNoun(v) && HasCase(v, 2); }) &&
      !NounFormHasCase(Word(noun), '2', true))
    return;
  const std::string text = TrimBoth(Text(noun));
  if (text.empty() || text.find(' ') != std::string::npos || text != Lower(text) ||
      !HasEnglishTag(text, "S") || HasEnglishTag(text, "0"))
    return;
  const std::string singular = EnglishBase(text);
  if (singular.empty() || singular == text || AnalyseEnglish(singular).empty()) return;
  SetText(noun, singular);
}

// One lower-case English word of the lexicon: no name, no phrase.
bool IsLowerLexiconWord(const std::string& text) {
  return !text.empty() && text.find(' ') == std::string::npos &&
         IsLowerLetter(static_cast<unsigned char>(text[0]), 0) && !AnalyseEnglish(text).empty();
}

std::string ToUpperFirst(const std::string& text) {
  if (text.empty()) return text;
  return std::string(1, static_cast<char>(ToUpperLetter(static_cast<unsigned char>(text[0]), 0))) +
         text.substr(1);
}

// A person's genitive with a possessive before it names the owner
// first: "zahrada mÈ matky" is my mother's garden, "d˘m naöich p¯·tel" our
// friends' house. Only a lone noun at `head` right before the determiner.
// Answers whether it moved the owner.
bool OwnedByAPerson(CPhraseArray& phrases, int head, int determiner, int noun, bool singular) {
  static constexpr std::array<std::string_view, 6> kPossessives = {"my",  "your", "his",
                                                                   "her", "our",  "their"};
  const std::string owner = TrimBoth(Text(phrases.GetAt(noun)));
  if (!IsOneOf(Lower(TrimBoth(Text(phrases.GetAt(determiner)))), kPossessives) || owner.empty() ||
      owner.find(' ') != std::string::npos || !IsLowerLetter(static_cast<unsigned char>(owner[0]), 0) ||
      (!IsPersonNounText(owner) && !IsPersonNounText(EnglishBase(owner)) &&
       !AllReadings(phrases.GetAt(noun), [](uint32_t v) {
         return (v & feature::kNoun) == 0 || (v & feature::kMasculineAnimate) != 0;
       })))
    return false;
  for (int k = determiner + 1; k < noun; ++k)
    if (HasVariants(phrases, k) && !Blank(phrases.GetAt(k))) return false;
  const int before = PreviousWithText(phrases, head);
  if (before >= 0 && IsAdjectivePhrase(phrases.GetAt(before))) return false;
  const std::string written = TrimBoth(Text(phrases.GetAt(head)));
  const std::string& czech = phrases.GetAt(head).codes[0];
  const bool capital = (!written.empty() && IsUpperLetter(static_cast<unsigned char>(written[0]), 0)) ||
                       (PreviousWithText(phrases, head) < 0 && !czech.empty() &&
                        IsUpperLetter(static_cast<unsigned char>(czech[0]), 0));
  std::string thing = Lower(written.substr(0, 1)) + written.substr(1);
  for (std::string_view article : {"the ", "a ", "an "})
    if (StartsWith(Lower(thing), article)) thing.erase(0, article.size());
  if (thing.empty() || thing.find(' ') != std::string::npos || !IsLowerLexiconWord(thing)) return false;
  if (singular) TakeGenitiveSingular(phrases, noun);
  std::string named = TrimBoth(Text(phrases.GetAt(noun)));
  if (singular && HasEnglishTag(named, "S") && !HasEnglishTag(named, "0")) named = EnglishBase(named);
  const bool plural = !singular && EndsWith(named, "s") && HasEnglishTag(named, "S");
  SetText(phrases.GetAt(noun), named + (plural ? "'" : "'s"));
  // The owned thing goes after its owner; the sentence's capital stays first.
  CPhrase& owned = phrases.GetAt(head);
  SetText(owned, thing);
  phrases.GetAt(determiner).spaceBefore = owned.spaceBefore;
  owned.spaceBefore = " ";
  phrases.MovePhrase(head, noun);
  if (capital) {
    SetInitialCapital(owned, false);
    CPhrase& first = phrases.GetAt(head);
    SetInitialCapital(first, true);
    const std::string possessive = TrimBoth(Text(first));
    SetText(first, ToUpperFirst(possessive));
  }
  return true;
}

// "of" before the determiner at `determiner` of the noun at `noun` when
// both may be genitives and a noun stands before them. Answers 1 on a change.
int OfBeforeDeterminer(CPhraseArray& phrases, int determiner, int noun) {
  const int head = PreviousWithText(phrases, determiner);
  CPhrase& word = phrases.GetAt(determiner);
  if (head < 0 || !HasVariants(phrases, determiner) || Blank(word) || !MayBeGenitive(phrases.GetAt(noun)) ||
      !AnyReading(word, [](uint32_t v) { return HasCase(v, 2); }) || !IsHeadNoun(phrases, head, noun) ||
      IsDativeObject(phrases, head))
    return 0;
  // A gerund takes the genitive as its object ("pomocÌ tohoto parametru":
  // using this parameter); given an article it is a noun again.
  const std::string headText = Lower(TrimBoth(Text(phrases.GetAt(head))));
  const std::string headFirst = FirstWordOf(headText);
  if (EndsWith(LastWordOf(headText), "ing") && headFirst != "the" && headFirst != "a" && headFirst != "an")
    return 0;
  const std::string text = TrimBoth(Text(word));
  const std::string first = Lower(FirstWordOf(text));
  if (first.empty() || first == "of" || HoldsFunctionWord(text) || !IsDeterminer(first)) return 0;
  // A determiner of the singular genitive only ("vaöeho", "tÈto") tells the
  // noun's number where its form is a plural too ("hesla").
  const bool singular =
      AnyReading(word, [](uint32_t v) { return HasCase(v, 2) && (v & feature::kPlural) == 0; }) &&
      !AnyReading(word, [](uint32_t v) { return HasCase(v, 2) && (v & feature::kPlural) != 0; });
  if (OwnedByAPerson(phrases, head, determiner, noun, singular)) return 1;
  SetText(word, "of " + text);
  // A determiner of the singular genitive only ("vaöeho", "tÈto") tells the
  // noun's number where its form is a plural too ("hesla").
  if (AnyReading(word, [](uint32_t v) { return HasCase(v, 2) && (v & feature::kPlural) == 0; }) &&
      !AnyReading(word, [](uint32_t v) { return HasCase(v, 2) && (v & feature::kPlural) != 0; }))
    TakeGenitiveSingular(phrases, noun);
  return 1;
}

// A title without a verb made of a noun and its genitive singular reads as
// an English compound ("Velikost souboru": File size). A longer chain, a
// plural genitive or anything after them keeps "of". Answers the index of
// the genitive, -1 when the title is no such pair.
int MakeTitleCompound(CPhraseArray& phrases) {
  const int head = NextWithText(phrases, -1);
  if (head < 0) return -1;
  const int noun = NextWithText(phrases, head);
  if (noun < 0 || NextWithText(phrases, noun) >= 0 || !IsNounPhrase(phrases.GetAt(noun)) ||
      !IsHeadNoun(phrases, head, noun) || IsDativeObject(phrases, head))
    return -1;
  const bool plural = PluralGenitiveOnly(phrases.GetAt(noun));
  if (!plural && !AnyReading(phrases.GetAt(noun), [](uint32_t v) { return SingularNoun(v) && HasCase(v, 2); }) &&
      !NounFormHasCase(Word(phrases.GetAt(noun)), '2', true))
    return -1;
  // A part or a quantity of things keeps "of" ("PoË""et soubor˘": number
  // of files).
  static constexpr std::array<std::string_view, 20> kQuantities = {
      "number", "amount", "quantity", "majority", "minority", "lot",    "lots",  "plenty", "count", "most",
      "rest",   "half",   "part",     "group",    "pair",     "couple", "dozen", "series", "range", "few"};
  std::string headText = Lower(TrimBoth(Text(phrases.GetAt(head))));
  // A sense that brings its article ("the list") gives the bare noun.
  for (std::string_view article : {"the ", "a ", "an "})
    if (StartsWith(headText, article) && headText.size() > article.size()) headText.erase(0, article.size());
  if (plural && IsOneOf(LastWordOf(headText), kQuantities)) return -1;
  DropOwnArticle(phrases.GetAt(noun));
  std::string nounText = TrimBoth(Text(phrases.GetAt(noun)));
  // A form's sense may be the English plural ("sÌtÏ": meshes); the
  // modifier of a compound is singular.
  if (HasEnglishTag(nounText, "S") && !HasEnglishTag(nounText, "0")) nounText = EnglishBase(nounText);
  if (!IsLowerLexiconWord(headText) || !IsLowerLexiconWord(nounText) || IsDeterminer(headText)) return -1;
  SetText(phrases.GetAt(head), nounText);
  SetText(phrases.GetAt(noun), headText);
  return noun;
}

// A plural form of "b˝t" with a place after it ("jsou v z·suvce"): what it
// places are particular things.
bool LocatedByBe(const CPhraseArray& phrases, int verb) {
  static constexpr std::array<std::string_view, 8> kPluralBe = {"jsou",   "nejsou", "byly",  "nebyly",
                                                                "byli",   "nebyli", "budou", "nebudou"};
  static constexpr std::array<std::string_view, 12> kPlacePrepositions = {
      "v", "ve", "na", "u", "pod", "pode", "nad", "nade", "za", "p\xF8" "ed", "mezi", "uvnit\xF8"};
  if (verb < 0 || !IsOneOf(Lower(Word(phrases.GetAt(verb))), kPluralBe)) return false;
  // The place may be a phrase the dictionary holds as one unit ("na stole").
  const int next = NextWithText(phrases, verb);
  return next >= 0 && IsOneOf(FirstWordOf(Lower(Word(phrases.GetAt(next)))), kPlacePrepositions);
}

// Whether a noun right after the phrase at `be` is what a subject is: after
// a singular "b˝t" whose subject stands before it or is "to" ("Petr je
// uËitel", "Je to pes", "To je chyba"), or after "there is".
bool IsPredicateOf(const CPhraseArray& phrases, int be, bool question) {
  const CPhrase& verb = phrases.GetAt(be);
  const std::string text = Lower(TrimBoth(Text(verb)));
  if (StartsWith(text, "there ")) return true;
  const std::string czech = Lower(Word(verb));
  const size_t blank = czech.rfind(' ');
  if (!IsSingularBe(blank == std::string::npos ? czech : czech.substr(blank + 1))) return false;
  // "to je" as one phrase, or "je to" read "it is".
  if (blank != std::string::npos) return czech.substr(0, blank) == "to";
  if (StartsWith(text, "it ") || StartsWith(text, "that ")) return true;
  if (be + 1 < phrases.GetSize() && Lower(Word(phrases.GetAt(be + 1))) == "to") return true;
  const int subject = PreviousWithText(phrases, be);
  return !question && subject >= 0 && !IsPreposition(phrases.GetAt(subject)) &&
         AnyReading(phrases.GetAt(subject), [](uint32_t v) {
           return (v & (feature::kNoun | feature::kPronoun)) != 0 && !IsVerbReading(v) && HasCase(v, 1);
         });
}

// "kde jsou", "kdy budou": a question word with a plural of "b˝t", as one
// phrase or two, the last at `be`.
bool AsksAboutPluralBe(const CPhraseArray& phrases, int be) {
  static constexpr std::array<std::string_view, 4> kPluralBe = {"jsou", "byly", "byli", "budou"};
  static constexpr std::array<std::string_view, 5> kQuestionWords = {"kde", "kdy", "pro\xE8", "jak", "kam"};
  std::string words = Lower(Word(phrases.GetAt(be)));
  if (words.find(' ') == std::string::npos) {
    const int asking = PreviousWithText(phrases, be);
    if (asking < 0) return false;
    words = Lower(Word(phrases.GetAt(asking))) + " " + words;
  }
  const size_t blank = words.find(' ');
  return IsOneOf(std::string_view(words).substr(0, blank), kQuestionWords) &&
         IsOneOf(std::string_view(words).substr(blank + 1), kPluralBe);
}

// Whether an earlier phrase of the sentence ends in the same English noun.
bool NamedBefore(const CPhraseArray& phrases, int i) {
  const std::string noun = Lower(LastWordOf(Text(phrases.GetAt(i))));
  if (noun.size() < 2) return false;
  for (int k = 0; k < i; ++k)
    if (HasVariants(phrases, k) && IsNounPhrase(phrases.GetAt(k)) &&
        Lower(LastWordOf(Text(phrases.GetAt(k)))) == noun)
      return true;
  return false;
}

// A bare genitive singular after a noun that a preposition governs names
// what kind the noun is, as an English compound does ("ve verzi protokolu":
// in the protocol version); one with a name after it too ("obsluha
// sign·lu SIGUSR1": the SIGUSR1 signal handler). A part, a quantity or a
// measure keeps "of" (at the end of the file, into a cup of tea), as do a
// person, a noun with adjectives of its own, a chain of genitives and a
// verbal noun, which may become a gerund. Answers 0 when it leaves them, 1
// when it joined them, 2 when a name moved before them too.
int JoinGenitiveCompound(CPhraseArray& phrases, int head, int noun, bool verbless) {
  static constexpr std::array<std::string_view, 58> kOfHeads = {
      "number",    "amount", "quantity", "majority",   "minority",  "lot",   "lots",   "plenty", "count",
      "most",      "rest",   "half",     "part",       "group",     "pair",  "couple", "dozen",  "dozens",
      "series",    "range",  "few",      "end",        "beginning", "start", "middle", "centre", "center",
      "top",       "bottom", "side",     "edge",       "corner",    "back",  "front",  "inside", "outside",
      "remainder", "piece",  "bit",      "kind",       "sort",      "cup",   "glass",  "bottle", "box",
      "bag",       "kilo",   "kilogram", "kilogramme", "litre",     "liter", "slice",  "copy",   "member",
      "one",       "each",   "base",     "basis"};
  CPhrase& headPhrase = phrases.GetAt(head);
  CPhrase& nounPhrase = phrases.GetAt(noun);
  const std::string headWord = Lower(Word(headPhrase));
  const std::string& czech = nounPhrase.codes[0];
  if (czech.empty() || !IsLowerLetter(static_cast<unsigned char>(czech[0]), 0) ||
      EndsWith(headWord, "n\xED") || EndsWith(headWord, "t\xED") ||
      AnyReading(nounPhrase, [](uint32_t v) { return (v & feature::kMasculineAnimate) != 0; }))
    return 0;
  // Nor does a genitive joined to more: a second genitive, an adjective of
  // the next one, a word after a slash or a hyphen ("vstupu/v\xFDstupu"), or
  // nouns joined by a conjunction ("n\xE1zev metody a rozhran\xED").
  static constexpr std::array<std::string_view, 5> kConjunctions = {"a", "i", "nebo", "\xE8i", "ani"};
  const int next = NextWithText(phrases, noun);
  if (next >= 0 &&
      (IsGenitiveAfterNoun(phrases, next) || IsAdjectivePhrase(phrases.GetAt(next)) ||
       (IsOneOf(Lower(Word(phrases.GetAt(next))), kConjunctions) && NextWithText(phrases, next) >= 0 &&
        IsNounPhrase(phrases.GetAt(NextWithText(phrases, next))) &&
        MayBeGenitive(phrases.GetAt(NextWithText(phrases, next)))) ||
       (phrases.GetAt(next).spaceBefore.empty() &&
        (StartsWith(Text(phrases.GetAt(next)), "/") || StartsWith(Text(phrases.GetAt(next)), "-")))))
    return 0;
  std::string headText = TrimBoth(Text(headPhrase));
  std::string lead;
  for (std::string_view article : {"of the ", "of ", "the ", "a ", "an "}) {
    if (!StartsWith(Lower(headText), article)) continue;
    lead = headText.substr(0, article.size());
    headText.erase(0, article.size());
    break;
  }
  // The sentence's capital moves to the word that now opens it.
  const bool opening = PreviousWithText(phrases, head) < 0;
  const std::string opener = lead.empty() ? headText : lead;
  const bool capital = opening && !opener.empty() && IsUpperLetter(static_cast<unsigned char>(opener[0]), 0);
  if (capital && lead.empty())
    headText[0] = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(headText[0]), 0));
  std::string nounText = TrimBoth(Text(nounPhrase));
  // A word left as written ("tar") is a name, no modifier.
  if (Lower(nounText) == Lower(czech)) return 0;
  if (HasEnglishTag(nounText, "S") && !HasEnglishTag(nounText, "0")) nounText = EnglishBase(nounText);
  // A plural head is often a singular case the morphology read as one
  // ("na velikosti"); it keeps "of" as the sense gives it.
  if (!IsLowerLexiconWord(headText) || !IsLowerLexiconWord(nounText) || IsDeterminer(headText) ||
      (HasEnglishTag(headText, "S") && !HasEnglishTag(headText, "0")) || IsOneOf(headText, kOfHeads) ||
      EndsWith(headText, "ing") || HasEnglishTag(headText, "D") || HasEnglishTag(headText, "Dp") ||
      IsPersonNounText(headText) || IsPersonNounText(nounText) || headText == nounText)
    return 0;
  // A head written in capitals is a placeholder ("SOUBORY"); one that is
  // the modifier of a compound already ("systÈm soubor˘") stays.
  const std::string headCzech = Word(headPhrase);
  for (size_t k = 1; k < headCzech.size(); ++k)
    if (IsUpperLetter(static_cast<unsigned char>(headCzech[k]), 0)) return 0;
  const int beforeHead = PreviousWithText(phrases, head);
  if (beforeHead >= 0 && !StartsWith(Lower(lead), "of") && IsNounPhrase(phrases.GetAt(beforeHead)) &&
      !IsAdjectivePhrase(phrases.GetAt(beforeHead)))
    return 0;
  // A name after the genitive says which one ("obsluha sign·lu SIGUSR1"):
  // it goes before the compound, after its article (the SIGUSR1 signal
  // handler).
  const std::string nameText = next >= 0 ? TrimBoth(Text(phrases.GetAt(next))) : std::string();
  // After a word of kind the name says which kind ("typu ext2": of type
  // ext2); that genitive keeps its "of".
  static constexpr std::array<std::string_view, 5> kKinds = {"type", "kind", "sort", "version", "format"};
  const bool name = next == noun + 1 && phrases.GetAt(next).untranslated != 0 &&
                    phrases.GetAt(next).features.GetCount() == 0 &&
                    !phrases.GetAt(next).spaceBefore.empty() && !nameText.empty() &&
                    std::all_of(nameText.begin(), nameText.end(), [](char c) {
                      return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
                    });
  if (name && IsOneOf(nounText, kKinds)) return 0;
  // Without a name only a noun group after a preposition joins ("ve verzi
  // protokolu": in the protocol version); a subject, an object or a title
  // keeps its "of" (the size of the file).
  int groupStart = head;
  while (groupStart > 0 && HasVariants(phrases, groupStart - 1) &&
         IsAdjectivePhrase(phrases.GetAt(groupStart - 1)) && !Blank(phrases.GetAt(groupStart - 1)))
    --groupStart;
  const int governor = PreviousWithText(phrases, groupStart);
  const bool afterPreposition = governor >= 0 && (IsPrepositionPhrase(phrases.GetAt(governor)) ||
                                                  IsPrepositionSe(phrases.GetAt(governor)));
  if (!name && !afterPreposition) return 0;
  // A title without a verb opens bare ("Obsluha sign·lu SIGUSR1": SIGUSR1
  // signal handler).
  if (opening && verbless && (Lower(lead) == "the " || Lower(lead) == "a " || Lower(lead) == "an ")) {
    lead.clear();
    if (capital && !name) nounText = ToUpperFirst(nounText);
  } else if (capital && lead.empty() && !name) {
    nounText = ToUpperFirst(nounText);
  }
  if (name) {
    CPhrase& named = phrases.GetAt(next);
    SetText(named, lead + nameText);
    named.spaceBefore = headPhrase.spaceBefore;
    headPhrase.spaceBefore = " ";
    lead.clear();
  }
  SetText(headPhrase, lead + nounText);
  SetText(nounPhrase, headText);
  if (!name) return 1;
  phrases.MovePhrase(next, head);
  return 2;
}

}  // namespace

int AddArticles(CPhraseArray& phrases) {
  // A word on its own, as a heading or a look-up, stays bare.
  int words = 0;
  for (int i = 0; i < phrases.GetSize(); ++i)
    // A phrase of the dictionary ("kde je") counts as words too.
    if (HasVariants(phrases, i) && !Blank(phrases.GetAt(i)) &&
        (phrases.GetAt(i).features.GetCount() > 0 || Word(phrases.GetAt(i)).find(' ') != std::string::npos))
      ++words;
  if (words < 2) return 0;
  const int verb = FirstFiniteVerb(phrases);
  const bool question = IsQuestion(phrases);
  // A noun right after a first or second person's verb asks about its
  // object, not a subject ("M·ö auto?": a car).
  bool objectAsked = question && verb >= 0 &&
                     (VerbPersonNumber(phrases.GetAt(verb)) & feature::kPersonMask) != 0 &&
                     (VerbPersonNumber(phrases.GetAt(verb)) & feature::kPersonMask) != kThirdPerson;
  // With an infinitive the noun may be its object ("Chcete soubor
  // smazat?": the file).
  for (int k = 0; k < phrases.GetSize() && objectAsked; ++k)
    objectAsked = !AnyReading(phrases.GetAt(k),
                              [](uint32_t v) { return IsVerbReading(v) && (v & feature::kInfinitive); });
  // No verb reading at all: not even "nelze" or an infinitive.
  // A passive participle after what it names makes a heading still
  // ("Soubor nenalezen": file not found).
  const auto headingParticiple = [&phrases](int i) {
    return PreviousWithText(phrases, i) >= 0 && !IsLParticiple(phrases.GetAt(i)) &&
           AllReadings(phrases.GetAt(i),
                       [](uint32_t v) { return !IsVerbReading(v) || (v & kPastForm) != 0; });
  };
  bool verbless = verb < 0 || headingParticiple(verb);
  for (int i = 0; i < phrases.GetSize() && verbless; ++i) {
    if (!HasVariants(phrases, i)) continue;
    const std::string w = Lower(Word(phrases.GetAt(i)));
    verbless =
        w != "lze" && w != "nelze" &&
        (headingParticiple(i) || !AnyReading(phrases.GetAt(i), [](uint32_t v) { return IsVerbReading(v); }));
  }
  int changed = 0;
  const int compoundEnd = verbless && !question ? MakeTitleCompound(phrases) : -1;
  if (compoundEnd >= 0) changed = 1;
  for (int i = compoundEnd + 1; i < phrases.GetSize(); ++i) {
    CPhrase& noun = phrases.GetAt(i);
    if (!HasVariants(phrases, i) || !IsNounPhrase(noun) || Blank(noun)) continue;
    std::string head = NounHeadWord(Text(noun));
    // The sentence's first word has its capital from the Czech; a word the
    // English lexicon knows in lower case is no name.
    const bool opening = PreviousWithText(phrases, i) < 0 && head.size() > 1 &&
                         IsUpperLetter(static_cast<unsigned char>(head[0]), 0) &&
                         IsLowerLetter(static_cast<unsigned char>(head[1]), 0) &&
                         !AnalyseEnglish(Lower(head)).empty();
    // Another sense written with a capital makes the word a name ("Petr").
    bool nameSense = false;
    for (int k = 1; k < noun.GetVariantCount(); ++k) {
      const std::string other = TrimBoth(noun.ReadVariant(k).text);
      nameSense = nameSense || (!other.empty() && IsUpperLetter(static_cast<unsigned char>(other[0]), 0));
    }
    if (opening && nameSense) continue;
    if (opening) {
      head = Lower(head);
      SetText(noun, head + TrimBoth(Text(noun)).substr(head.size()));
    }
    // Names and words left untranslated take no article.
    if (head.empty() || !IsLowerLetter(static_cast<unsigned char>(head.front()), 0) || IsDeterminer(head))
      continue;
    // Nor a noun a rule read as a verb group ("je pot\xF8eba": you must).
    if (IsSubjectPronoun(head) || head == "must") continue;
    // Nor does a placeholder the Czech writes in capitals ("SOUBOR"); a
    // genitive's "of" stays.
    const std::string& written = noun.codes[0];
    const bool placeholder = written.size() > 1 && IsUpperLetter(static_cast<unsigned char>(written[0]), 0) &&
                             IsUpperLetter(static_cast<unsigned char>(written[1]), 0);
    // A form whose sense brings its own article ("¯·dku": a line) is a
    // genitive still after a noun; the article is decided again.
    if (IsGenitiveAfterNoun(phrases, i)) {
      DropOwnArticle(noun);
      TakeGenitiveSingular(phrases, i);
    }
    // A translation that brings its own preposition or article ("of the day").
    if (HoldsFunctionWord(Text(noun))) continue;
    // The article goes before the adjectives of the noun.
    int start = i;
    while (start > 0 && HasVariants(phrases, start - 1) && IsAdjectivePhrase(phrases.GetAt(start - 1)) &&
           !Blank(phrases.GetAt(start - 1)))
      --start;
    const int before = PreviousWithText(phrases, start);
    const std::string previous = before < 0 ? std::string() : Lower(LastWordOf(Text(phrases.GetAt(before))));
    // "that" for "≈æe" opens a clause; it is no determiner of the noun.
    const bool clauseThat = previous == "that" && Word(phrases.GetAt(before)) ==
                                                      "\x9E"
                                                      "e";
    // A word the dictionary lacks right before the noun names what it is
    // ("Http server", "HFT zvukov· posloupnost"): the article would split
    // them, and a name needs none.
    if (before >= 0 && before == start - 1 && phrases.GetAt(before).untranslated != 0 &&
        phrases.GetAt(before).features.GetCount() == 0)
      continue;
    // "which" or "whom" after a preposition opens a clause unless it agrees
    // with the noun ("na kterÈm program bÏûÌ": on which the program runs).
    const bool clauseWhich =
        (previous == "which" || previous == "whom") &&
        ((StartsWith(Word(phrases.GetAt(before)), "kter") && PreviousWithText(phrases, before) >= 0 &&
          IsPreposition(phrases.GetAt(PreviousWithText(phrases, before)))) ||
         Word(phrases.GetAt(before)).find(" kter") != std::string::npos) &&
        !IsRelativeDeterminerOf(phrases.GetAt(before), phrases.GetAt(i));
    if ((IsDeterminer(previous) && !clauseThat && !clauseWhich) ||
        (before >= 0 && AnyReading(phrases.GetAt(before), [](uint32_t v) {
           return (v & (feature::kPronoun | feature::kNumeral)) != 0 && (v & feature::kAdjective);
         }))) {
      // The genitive of a noun keeps its "of" before the determiner
      // ("velikost tohoto souboru": the size of this file).
      if (before >= 0) changed |= OfBeforeDeterminer(phrases, before, i);
      continue;
    }
    // A message with no verb opens bare ("Error while reading", "Invalid
    // argument"), unless a genitive makes its noun definite ("The size of
    // the file").
    if (before < 0 && verbless && !question) {
      const int next = NextWithText(phrases, i);
      const bool genitive = next >= 0 && IsNounPhrase(phrases.GetAt(next)) &&
                            AnyReading(phrases.GetAt(next), [](uint32_t v) { return HasCase(v, 2); }) &&
                            !PluralGenitiveOnly(phrases.GetAt(next));
      if (!genitive) continue;
    }
    const bool afterPreposition =
        before >= 0 && (IsPrepositionPhrase(phrases.GetAt(before)) || IsPrepositionSe(phrases.GetAt(before)));
    const bool predicate = before >= 0 && IsPredicateOf(phrases, before, question);
    // A person as the object of an infinitive, whose accusative the
    // analysis may read as the genitive only ("nelze zmÏnit vlastnÌka
    // souboru").
    const bool afterInfinitive =
        before >= 0 && AllReadings(noun, [](uint32_t v) { return (v & feature::kMasculineAnimate) != 0; }) &&
        AnyReading(phrases.GetAt(before),
                   [](uint32_t v) { return IsVerbReading(v) && (v & feature::kInfinitive); });
    const int next = NextWithText(phrases, i);
    const bool afterNoun = before >= 0 && IsHeadNoun(phrases, before, i) && !IsDativeObject(phrases, before);
    // A verbal noun read as an English gerund takes its genitive as an
    // object ("zpracov·nÌ souboru": processing the file).
    const std::string headWord = afterNoun ? Word(phrases.GetAt(before)) : std::string();
    // A gerund given an article is a noun again ("the processing of").
    const std::string headFirst = afterNoun ? Lower(FirstWordOf(Text(phrases.GetAt(before)))) : std::string();
    const bool afterGerund = afterNoun && EndsWith(previous, "ing") && headFirst != "the" &&
                             headFirst != "a" && (EndsWith(headWord, "n\xED") || EndsWith(headWord, "t\xED"));
    std::string article =
        afterGerund && MayBeGenitive(noun)
            ? std::string("the")
            : ArticleFor(
                  noun, afterPreposition, afterNoun, (verb >= 0 && i > verb) || predicate || afterInfinitive,
                  head, FirstWordOf(Text(phrases.GetAt(start))), question && !(objectAsked && before == verb),
                  next >= 0 && IsGenitiveAfterNoun(phrases, next) && !PluralGenitiveOnly(phrases.GetAt(next)),
                  predicate);
    // A plural subject that "b˝t" places somewhere names particular things
    // ("KlÌËe jsou v z·suvce": the keys); one said of a kind takes none
    // ("PoËÌtaËe jsou rychlÈ": computers are fast).
    if (article.empty() && before < 0 && verb > i && LocatedByBe(phrases, verb) &&
        AnyReading(noun, [](uint32_t v) { return (v & feature::kNoun) && (v & feature::kPlural) && HasCase(v, 1); }))
      article = "the";
    // A question asking where or when particular things are ("Kde jsou
    // klÌËe?": where are the keys).
    if (article.empty() && question && before >= 0 && AsksAboutPluralBe(phrases, before) &&
        AllReadings(
            noun, [](uint32_t v) { return (v & feature::kNoun) && (v & feature::kPlural) && HasCase(v, 1); }))
      article = "the";
    // A noun named before in the sentence is that one again ("Vytvo¯te
    // soubor a uloûte soubor": create a file and save the file).
    if ((article == "a" || article == "an") && NamedBefore(phrases, i)) article = "the";
    if (placeholder) article = StartsWith(article, "of") ? "of" : "";
    const int joined = article == "of the" && afterNoun && !afterGerund && start == i
                           ? JoinGenitiveCompound(phrases, before, i, verbless && !question)
                           : 0;
    if (joined > 0) {
      // A name moved before the compound puts the genitive one place on.
      i += joined - 1;
      changed = 1;
      continue;
    }
    if (article.empty()) continue;
    CPhrase& first = phrases.GetAt(start);
    SetText(first, article + " " + TrimBoth(Text(first)));
    changed = 1;
  }
  return changed;
}

}  // namespace reverse_clause
