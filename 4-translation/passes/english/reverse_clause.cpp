#include "4-translation/passes/english/reverse_clause.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "2-foundation/feature_set.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/english/english_common.h"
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

std::string IndefiniteArticle(const std::string& word) {
  const std::string w = Lower(word);
  if (w.empty()) return "a";
  // "u" read as "you" and "one" take "a"; a silent "h" takes "an".
  for (std::string_view start : {"uni", "use", "usu", "uti", "eu", "one", "once"})
    if (StartsWith(w, start)) return "a";
  for (std::string_view start : {"hour", "honest", "honour", "honor", "heir"})
    if (StartsWith(w, start)) return "an";
  return std::string_view("aeiou").find(w.front()) != std::string_view::npos ? "an" : "a";
}

int KeepClauseCommas(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 1; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!HasVariants(phrases, i) || !StartsWith(phrase.codes[0], ", ")) continue;
    const std::string text = TrimBoth(Text(phrase));
    if (text.empty() || text.front() == ',') continue;
    SetText(phrase, ", " + text);
    changed = 1;
  }
  return changed;
}

int TranslateOpeningPrepositions(CPhraseArray& phrases) {
  // The one-letter prepositions, which a capital at a sentence's start
  // makes look like a letter or a unit ("V" volt, "K" kelvin).
  static constexpr std::array<std::pair<char, std::string_view>, 6> kPrepositions = {
      {{'v', "in"}, {'k', "to"}, {'s', "with"}, {'z', "from"}, {'u', "at"}, {'o', "about"}}};
  const int i = NextWithText(phrases, -1);
  if (i < 0) return 0;
  CPhrase& phrase = phrases.GetAt(i);
  const std::string code = phrase.codes[0];
  if (code.size() != 1 || !IsUpperLetter(static_cast<unsigned char>(code[0]), 0) ||
      TrimBoth(Text(phrase)) != code ||
      !AnyReading(phrase, [](uint32_t v) { return (v & feature::kPreposition) != 0; }))
    return 0;
  for (const auto& [letter, english] : kPrepositions) {
    if (Word(phrase) != std::string(1, letter)) continue;
    SetText(phrase, std::string(english));
    return 1;
  }
  return 0;
}

namespace {

// The day of the week a phrase names, by its lemma ("ve støedu" is also
// in the middle, so Wednesday is left to the dictionary).
bool NamesWeekday(const CPhrase& phrase) {
  static constexpr std::array<std::string_view, 6> kDays = {"pond\xECl\xED", "\xFAter\xFD", "\xE8tvrtek",
                                                            "p\xE1tek",      "sobota",      "ned\xECle"};
  for (const std::string& code : phrase.codes)
    if (IsOneOf(Lower(code), kDays)) return true;
  return false;
}

// A clock hour said by its number ("devìt", "9"), with no noun after it
// that the number would count but the hours ("v 9 hodin").
bool NamesHour(const CPhraseArray& phrases, int i) {
  static constexpr std::array<std::string_view, 12> kHours = {"jedna",
                                                              "dv\xEC",
                                                              "t\xF8i",
                                                              "\xE8ty\xF8i",
                                                              "p\xECt",
                                                              "\x9A"
                                                              "est",
                                                              "sedm",
                                                              "osm",
                                                              "dev\xECt",
                                                              "deset",
                                                              "jeden\xE1"
                                                              "ct",
                                                              "dvan\xE1"
                                                              "ct"};
  const std::string word = Lower(Word(phrases.GetAt(i)));
  const bool digits = !word.empty() && word.size() <= 2 &&
                      word.find_first_not_of("0123456789") == std::string::npos && std::stoi(word) <= 24;
  if (!digits && !IsOneOf(word, kHours)) return false;
  // A number joined to what follows is a section or a decimal ("v 4.5").
  if (digits && i + 1 < phrases.GetSize() && phrases.GetAt(i + 1).spaceBefore.empty()) return false;
  const int next = NextWithText(phrases, i);
  if (next < 0) return true;
  for (const std::string& code : phrases.GetAt(next).codes)
    if (Lower(code) == "hodina") return true;
  return !AnyReading(phrases.GetAt(next), [](uint32_t v) { return (v & feature::kNoun) != 0; });
}

}  // namespace

int TranslateTimePrepositions(CPhraseArray& phrases) {
  // "na" before the locative of an end or a start: "na konci" is at the end.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kEnds = {
      {{"konci", "end"}, {"za\xE8\xE1tku", "beginning"}, {"po\xE8\xE1tku", "beginning"}}};
  int changed = 0;
  for (int i = 0; i + 1 < phrases.GetSize(); ++i) {
    CPhrase& preposition = phrases.GetAt(i);
    const std::string word = Lower(Word(preposition));
    if (!HasVariants(phrases, i)) continue;
    if (word == "na") {
      const int noun = NextWithText(phrases, i);
      if (noun < 0 || !HasVariants(phrases, noun)) continue;
      const std::string form = Lower(Word(phrases.GetAt(noun)));
      for (const auto& [czech, english] : kEnds) {
        if (form != czech) continue;
        const std::string text = TrimBoth(Text(phrases.GetAt(noun)));
        const std::string wanted =
            StartsWith(Lower(text), "the ") ? "the " + std::string(english) : std::string(english);
        if (Lower(TrimBoth(Text(preposition))) == "at" && text == wanted) break;
        SetText(preposition, "at");
        SetText(phrases.GetAt(noun), wanted);
        changed = 1;
      }
      continue;
    }
    if (word != "v" && word != "ve") continue;
    const int next = NextWithText(phrases, i);
    if (next < 0 || !HasVariants(phrases, next)) continue;
    // "v nedìli" is on Sunday, "v devìt" at nine.
    const char* english = NamesWeekday(phrases.GetAt(next)) ? "on"
                          : NamesHour(phrases, next)        ? "at"
                                                            : nullptr;
    if (english == nullptr || Lower(TrimBoth(Text(preposition))) == english) continue;
    SetText(preposition, english);
    changed = 1;
  }
  return changed;
}

int TranslateRelativePronouns(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 1; i < phrases.GetSize(); ++i) {
    CPhrase& relative = phrases.GetAt(i);
    std::string w = Word(relative);
    if (StartsWith(w, ", ")) w = w.substr(2);
    const std::string text = Lower(TrimBoth(Text(relative)));
    if (!HasVariants(phrases, i) || !StartsWith(w, "kter") || (text != "who" && text != ", who")) continue;
    // "who" for persons, "that" for things: the noun before tells.
    int noun = i - 1;
    while (noun >= 0 && !(HasVariants(phrases, noun) && AnyReading(phrases.GetAt(noun), [](uint32_t v) {
                            return (v & feature::kNoun) != 0;
                          })))
      --noun;
    if (noun < 0 || IsPersonNounText(Text(phrases.GetAt(noun))) ||
        AnyReading(phrases.GetAt(noun), [](uint32_t v) { return (v & feature::kMasculineAnimate) != 0; }))
      continue;
    SetText(relative, StartsWith(text, ",") ? ", that" : "that");
    changed = 1;
  }
  return changed;
}

int DropCommasBeforeThat(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 1; i < phrases.GetSize(); ++i) {
    CPhrase& relative = phrases.GetAt(i);
    if (!HasVariants(phrases, i) || !StartsWith(Word(relative), ", kter")) continue;
    // "that" opens only a clause that tells which thing is meant, and such a
    // clause takes no comma ("the file that was deleted").
    const std::string text = TrimBoth(Text(relative));
    if (text != ", that" && !StartsWith(text, ", that ")) continue;
    SetText(relative, text.substr(2));
    if (relative.spaceBefore.empty()) relative.spaceBefore = " ";
    changed = 1;
  }
  return changed;
}

int TranslateLoanwords(CPhraseArray& phrases) {
  // Czech case endings on an English word ("commitu", "commity"); the
  // plural ones give an English plural.
  static constexpr std::array<std::pair<std::string_view, bool>, 10> kEndings = {{{"\xF9m", true},
                                                                                  {"ech", true},
                                                                                  {"ami", true},
                                                                                  {"y", true},
                                                                                  {"\xF9", true},
                                                                                  {"em", false},
                                                                                  {"u", false},
                                                                                  {"e", false},
                                                                                  {"a", false},
                                                                                  {"ovi", false}}};
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    const std::string code = phrase.codes[0];
    if (!HasVariants(phrases, i) || phrase.untranslated == 0 || code.size() < 5 ||
        code.find(' ') != std::string::npos || !IsLowerLetter(static_cast<unsigned char>(code[0]), 0))
      continue;
    for (const auto& [ending, plural] : kEndings) {
      if (!EndsWith(code, ending)) continue;
      const std::string stem = code.substr(0, code.size() - ending.size());
      if (stem.size() < 3 || AnalyseEnglish(stem).empty()) continue;
      const std::string english = plural ? EnglishPlural(stem) : stem;
      SetText(phrase, english.empty() ? stem : english);
      changed = 1;
      break;
    }
  }
  return changed;
}

int MarkPlease(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    // "prosÃ­m" read as "please" is a particle, not "I ask" wanting a subject.
    if (!HasVariants(phrases, i) || Word(phrase) != "pros\xEDm" ||
        Lower(TrimBoth(Text(phrase))) != "please" || !phrase.features.HasBits(feature::kVerb))
      continue;
    phrase.features.RemoveAll();
    phrase.features.Add(feature::kAdverb);
    changed = 1;
  }
  return changed;
}

int DropReflexives(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    const std::string w = Word(phrase);
    if (!HasVariants(phrases, i) || (w != "se" && w != "si") || Blank(phrase)) continue;
    // "se" before an instrumental is the preposition "with".
    const int next = NextWithText(phrases, i);
    if (w == "se" && next >= 0 &&
        AnyReading(phrases.GetAt(next), [](uint32_t v) { return !IsVerbReading(v) && HasCase(v, 7); }))
      continue;
    SetText(phrase, "");
    // Before a mark that joins the word ("washes ."), the blank goes too.
    if (i + 1 < phrases.GetSize() && phrases.GetAt(i + 1).spaceBefore.empty()) phrase.spaceBefore.clear();
    changed = 1;
  }
  return changed;
}

namespace {

// The subject pronoun a conditional clitic names ("bych": I); empty for
// "by", whose person the participle or the sentence gives.
struct ConditionalClitic {
  std::string_view czech, subject;
};
constexpr std::array<ConditionalClitic, 5> kConditionalClitics = {
    {{"bych", "I"}, {"bys", "you"}, {"bychom", "we"}, {"byste", "you"}, {"by", ""}}};

const ConditionalClitic* FindConditionalClitic(const std::string& word) {
  const std::string lower = Lower(word);
  const auto* found = std::find_if(kConditionalClitics.begin(), kConditionalClitics.end(),
                                   [&](const ConditionalClitic& k) { return k.czech == lower; });
  return found == kConditionalClitics.end() ? nullptr : found;
}

// The English of a conditional whose verb is a modal or "být": "mìl by"
// should, "mohl by" could, "chtìl by" would like, "byl by" would be; empty
// for any other verb. `lemma` is the Czech infinitive.
std::string ConditionalModal(const std::string& lemma) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kModals = {
      {{"m\xEDt", "should"}, {"moci", "could"}, {"cht\xEDt", "would like"}, {"b\xFDt", "would be"}}};
  for (const auto& [czech, english] : kModals)
    if (lemma == czech) return std::string(english);
  return {};
}

// The infinitive of a modal's l-participle spelled out ("nemìla": mít),
// for a phrase the dictionary holds as one unit with its clitic.
std::string ModalOfParticiple(std::string word) {
  word = Lower(word);
  if (StartsWith(word, "ne")) word = word.substr(2);
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kStems = {
      {{"m\xECl", "m\xEDt"}, {"mohl", "moci"}, {"cht\xECl", "cht\xEDt"}, {"byl", "b\xFDt"}}};
  for (const auto& [stem, lemma] : kStems)
    if (StartsWith(word, stem) && word.size() <= stem.size() + 1) return std::string(lemma);
  return {};
}

// The subject of a third person by the participle's gender and number
// ("mìla": she), for a sentence that names none.
std::string ThirdPersonByForm(const std::string& participle) {
  const std::string w = Lower(participle);
  if (EndsWith(w, "li") || EndsWith(w, "ly")) return "they";
  if (EndsWith(w, "la")) return "she";
  if (EndsWith(w, "lo")) return "it";
  return "he";
}

// A modal with "not" after its first word ("would not like").
std::string Negated(const std::string& modal) {
  const size_t blank = modal.find(' ');
  return blank == std::string::npos ? modal + " not" : modal.substr(0, blank) + " not" + modal.substr(blank);
}

// A conditional the dictionary holds as one phrase ("mìl bys", "by mìl"):
// its sense ("ought") gives way to the subject and the modal.
bool TranslateConditionalPhrase(CPhraseArray& phrases, int i) {
  CPhrase& phrase = phrases.GetAt(i);
  const std::string words = Word(phrase);
  const size_t blank = words.find(' ');
  if (blank == std::string::npos || words.find(' ', blank + 1) != std::string::npos) return false;
  std::string first = words.substr(0, blank), second = words.substr(blank + 1);
  const ConditionalClitic* clitic = FindConditionalClitic(second);
  if (clitic == nullptr) {
    clitic = FindConditionalClitic(first);
    std::swap(first, second);
  }
  if (clitic == nullptr) return false;
  const std::string modal = ConditionalModal(ModalOfParticiple(first));
  if (modal.empty()) return false;
  std::string subject(clitic->subject);
  const bool plural = EndsWith(Lower(first), "li") || EndsWith(Lower(first), "ly");
  if (subject.empty() && !HasSubject(phrases, i, plural ? feature::kPlural : feature::kSingular))
    subject = ThirdPersonByForm(first);
  const std::string verb = StartsWith(Lower(first), "ne") ? Negated(modal) : modal;
  std::string text = (subject.empty() ? std::string() : subject + " ") + verb;
  // A question asks with the modal before its pronoun ("could you").
  if (!subject.empty() && IsQuestion(phrases)) {
    const size_t modalEnd = verb.find(' ');
    text = verb.substr(0, modalEnd) + " " + subject +
           (modalEnd == std::string::npos ? "" : verb.substr(modalEnd));
  }
  if (TrimBoth(Text(phrase)) == text) return false;
  SetText(phrase, text);
  return true;
}

// A sense the dictionary gives as a question ("hled\xE1te": are you
// looking for) in a statement's order: "you are looking for"; "do you
// want" loses its "do". Any other text stays as it is.
std::string ConditionStatementOrder(const std::string& text) {
  static constexpr std::array<std::string_view, 10> kInverted = {"are",  "is",  "am",  "was",  "were",
                                                                 "have", "has", "can", "will", "could"};
  static constexpr std::array<std::string_view, 2> kDoForms = {"do", "does"};
  const std::string auxiliary = FirstWordOf(text);
  const std::string after = TrimBoth(text.substr(auxiliary.size()));
  const std::string subject = FirstWordOf(after);
  const std::string rest = TrimBoth(after.substr(subject.size()));
  if (rest.empty() || !IsSubjectPronoun(subject)) return text;
  const std::string lower = Lower(auxiliary);
  if (IsOneOf(lower, kDoForms)) return subject + " " + rest;
  if (IsOneOf(lower, kInverted)) return subject + " " + lower + " " + rest;
  return text;
}

// The last phrase of a subject in the nominative that opens at i: words
// that agree, a noun (or a symbol the dictionary leaves as it is), then its
// genitives ("velikost souboru"); -1 when no such group opens there.
int NominativeGroupEnd(const CPhraseArray& phrases, int i) {
  const auto nominative = [](uint32_t v) { return !IsVerbReading(v) && HasCase(v, 1); };
  for (int k = i; k >= 0 && HasVariants(phrases, k) && !IsMark(phrases.GetAt(k));
       k = NextWithText(phrases, k)) {
    const CPhrase& phrase = phrases.GetAt(k);
    if (IsPreposition(phrase) || IsConjunction(phrase)) return -1;
    const bool noun = AnyReading(phrase, [&](uint32_t v) { return (v & feature::kNoun) && nominative(v); });
    // A symbol the dictionary leaves as it is ("N").
    const bool symbol = phrase.features.GetCount() == 0 &&
                        (phrase.untranslated != 0 || Lower(TrimBoth(Text(phrase))) == Lower(Word(phrase)));
    if (noun || symbol) {
      int end = k;
      for (int g = NextWithText(phrases, k); g >= 0 && HasVariants(phrases, g);
           g = NextWithText(phrases, g)) {
        if (!AllReadings(phrases.GetAt(g), [](uint32_t v) {
              return (v & feature::kNoun) && !IsVerbReading(v) && HasCase(v, 2) && !HasCase(v, 1);
            }))
          break;
        end = g;
      }
      return end;
    }
    if (!AnyReading(phrase, [&](uint32_t v) {
          return (v & (feature::kAdjective | feature::kPronoun | feature::kNumeral)) && nominative(v);
        }))
      return -1;
  }
  return -1;
}

// How the dictionary writes a condition whose subject it leaves open
// ("je-li": if he/she/it is; "není-li": if ... is not; "jsou-li": if they
// are).
std::string_view OpenConditionSubject(const std::string& text) {
  for (std::string_view open : {"if he/she/it ", "if ... ", "if they "})
    if (StartsWith(Lower(TrimBoth(text)), open)) return open;
  return {};
}

// Such a condition at phrase verb, its clitic at last: a subject named
// after it goes before the verb, past a passive participle that goes with
// the verb ("Je-li soubor prázdný": if the file is empty; "Není-li zadán
// klíè": if the key is not entered); with none named it is "it".
void NameTheConditionSubject(CPhraseArray& phrases, int verb, int last) {
  CPhrase& phrase = phrases.GetAt(verb);
  std::string rest = TrimBoth(Text(phrase)).substr(OpenConditionSubject(Text(phrase)).size());
  int start = NextWithText(phrases, last);
  int participle = -1;
  if (start >= 0 && HasVariants(phrases, start) && !IsLParticiple(phrases.GetAt(start)) &&
      AnyReading(phrases.GetAt(start), [](uint32_t v) { return IsVerbReading(v) && (v & kPastForm); })) {
    participle = start;
    start = NextWithText(phrases, start);
  }
  const int end = start < 0 ? -1 : NominativeGroupEnd(phrases, start);
  if (end < 0) {
    // Only the singular's placeholder needs a pronoun; beside a participle
    // the clause keeps what the verb says.
    if (participle < 0 && OpenConditionSubject(Text(phrase)) != "if they ") SetText(phrase, "if it " + rest);
    return;
  }
  if (participle >= 0) {
    rest += " " + TrimBoth(Text(phrases.GetAt(participle)));
    SetText(phrases.GetAt(participle), "");
  }
  CPhrase& named = phrases.GetAt(end);
  SetText(named, TrimBoth(Text(named)) + " " + rest);
  SetText(phrase, "if");
}

}  // namespace

int TranslateConditionalLi(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& clitic = phrases.GetAt(i);
    if (!HasVariants(phrases, i)) continue;
    // A condition the dictionary gives whole ("je-li": if he/she/it is).
    if (!OpenConditionSubject(Text(clitic)).empty()) {
      NameTheConditionSubject(phrases, i, i);
      changed = 1;
      continue;
    }
    if (i == 0 || Word(clitic) != "-li" || !clitic.spaceBefore.empty()) continue;
    const int verb = PreviousWithText(phrases, i);
    if (verb < 0 || verb != i - 1 || !phrases.GetAt(verb).features.HasBits(feature::kVerb)) continue;
    // "Chcete-li" is a condition on the verb it is joined to: if you want.
    CPhrase& phrase = phrases.GetAt(verb);
    const std::string text = TrimBoth(Text(phrase));
    if (text.empty() || StartsWith(Lower(text), "if ")) continue;
    SetText(phrase, "if " + ConditionStatementOrder(text));
    SetText(clitic, "");
    if (!OpenConditionSubject(Text(phrase)).empty()) NameTheConditionSubject(phrases, verb, i);
    changed = 1;
  }
  return changed;
}

namespace {

// The past participle of the conditional clitic at c found later in its
// clause, -1 when none is. Only "se", adverbs and infinitives between the
// two put the participle right after the clitic, in the English order
// ("by se stát nemìlo": should not happen); a subject between stays.
int LaterConditionalParticiple(CPhraseArray& phrases, int c) {
  bool named = false;
  int p = -1;
  for (int k = NextWithText(phrases, c); k >= 0 && k - c <= 6; k = NextWithText(phrases, k)) {
    const CPhrase& next = phrases.GetAt(k);
    if (!HasVariants(phrases, k) || IsMark(next) || IsConjunction(next)) break;
    if (IsLParticiple(next)) {
      p = k;
      break;
    }
    if (AnyReading(next, IsFiniteOrPast)) break;
    const std::string word = Lower(Word(next));
    const bool light =
        word == "se" || word == "si" ||
        AllReadings(next, [](uint32_t v) { return (v & feature::kAdverb) != 0; }) ||
        AnyReading(next, [](uint32_t v) { return IsVerbReading(v) && (v & feature::kInfinitive); });
    named = named || !light;
  }
  if (p < 0) return -1;
  const int first = NextWithText(phrases, c);
  if (named || p == first) return p;
  phrases.MovePhrase(p, first);
  return first;
}

}  // namespace

int TranslateConditionals(CPhraseArray& phrases) {
  int changed = 0;
  for (int c = 0; c < phrases.GetSize(); ++c) {
    CPhrase& clitic = phrases.GetAt(c);
    if (!HasVariants(phrases, c)) continue;
    if (TranslateConditionalPhrase(phrases, c)) {
      changed = 1;
      continue;
    }
    const ConditionalClitic* found = FindConditionalClitic(Word(clitic));
    if (found == nullptr) continue;
    // The participle stands next to its auxiliary: "udìlal bych", "bych udìlal",
    // or later in the clause ("by se stát nemìlo", "by žádný zásah nemìl").
    int p = PreviousWithText(phrases, c);
    if (p < 0 || !IsLParticiple(phrases.GetAt(p))) p = LaterConditionalParticiple(phrases, c);
    if (p < 0) continue;
    CPhrase& participle = phrases.GetAt(p);
    const uint32_t pn = VerbPersonNumber(participle);
    std::string subject(found->subject);
    if (subject.empty() &&
        !HasSubject(phrases, p, (pn & feature::kPlural) ? feature::kPlural : feature::kSingular)) {
      const uint32_t gender = pn & feature::kGenderMask;
      subject = (pn & feature::kPlural)        ? "they"
                : gender == feature::kFeminine ? "she"
                : gender == feature::kNeuter   ? "it"
                                               : "he";
    }
    std::string modal;
    for (const std::string& code : participle.codes)
      if (modal.empty()) modal = ConditionalModal(Lower(code));
    const bool negative =
        participle.features.HasBits(feature::kNegation) && StartsWith(Word(participle), "ne");
    std::string rest, named;
    SplitSubject(Text(participle), named, rest);
    std::string verb = modal.empty() ? std::string("would") : modal;
    if (negative) verb = Negated(verb);
    if (modal.empty()) {
      const std::string first = FirstWordOf(rest);
      if (first.empty()) continue;
      verb += " " + EnglishBase(first) + rest.substr(first.size());
    }
    SetText(participle, (subject.empty() ? std::string() : subject + " ") + verb);
    SetText(phrases.GetAt(c), " ");
    changed = 1;
  }
  return changed;
}

int PreferSimplePast(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!HasVariants(phrases, i) || !IsLParticiple(phrase) || phrase.features.HasBits(feature::kNegation))
      continue;
    std::string subject, rest;
    SplitSubject(Text(phrase), subject, rest);
    if (rest.empty() || rest.find(' ') != std::string::npos || IsEnglishPastWord(rest)) continue;
    bool modal = false;
    for (std::string_view m : {"should", "would", "could", "can", "must", "will", "may", "might", "shall"})
      modal = modal || Lower(rest) == m;
    if (modal) continue;
    // A participle that is no simple past as well ("flown", not "put"), or
    // a base form ("bite").
    if (!(HasEnglishTag(rest, "Dp") || HasEnglishTag(rest, "0")) || HasEnglishTag(rest, "D")) continue;
    const std::string past = EnglishPast(EnglishBase(rest));
    if (past.empty() || past == rest) continue;
    SetText(phrase, subject + past);
    changed = 1;
  }
  return changed;
}

int MendFutureSenses(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!HasVariants(phrases, i)) continue;
    const std::string text = TrimBoth(Text(phrase));
    if (!StartsWith(Lower(text), "will ")) continue;
    const std::string verb = TrimBoth(text.substr(5));
    // One word the lexicon reads as a third person and not as a base form
    // ("arrives", not "process").
    if (verb.empty() || verb.find(' ') != std::string::npos || !HasEnglishTag(verb, "S") ||
        HasEnglishTag(verb, "0"))
      continue;
    const std::string base = EnglishBase(verb);
    if (base.empty() || base == verb) continue;
    SetText(phrase, text.substr(0, 5) + base);
    changed = 1;
  }
  return changed;
}

int MendHaveSenses(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!HasVariants(phrases, i)) continue;
    std::string subject, rest;
    SplitSubject(Text(phrase), subject, rest);
    const std::string have = Lower(TrimBoth(rest));
    if (have != "hasn't" && have != "haven't" && have != "has") continue;
    // The pronoun of the sense, else the verb's own person and number.
    const std::string who = Lower(TrimBoth(subject));
    const uint32_t pn = VerbPersonNumber(phrase);
    const bool third = subject.empty()
                           ? (pn & feature::kPersonMask) == kThirdPerson && !(pn & feature::kPlural)
                           : who == "he" || who == "she" || who == "it";
    if (subject.empty() && pn == 0) continue;
    std::string text = have == "has" ? (third ? "has" : "have") : (third ? "does not have" : "do not have");
    if (text == have) continue;
    SetText(phrase, subject + text);
    changed = 1;
  }
  return changed;
}

int TranslateFutureBe(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    const std::string w = Word(phrase);
    if (!HasVariants(phrases, i) || !IsFutureOfBe(w)) continue;
    const int next = NextWithText(phrases, i);
    const bool beforeVerb = next >= 0 && AllReadings(phrases.GetAt(next), [](uint32_t v) {
                              return IsVerbReading(v) && (v & feature::kInfinitive);
                            });
    std::string text = StartsWith(w, "ne") ? "will not" : "will";
    if (!beforeVerb) text += " be";
    if (TrimBoth(Text(phrase)) == text) continue;
    SetText(phrase, text);
    changed = 1;
  }
  return changed;
}

namespace {

// A negative pronoun or adverb ("nikdy", "nic", "nikdo", "Å¾Ã¡dnÃ½").
bool HasNegativeWord(const CPhraseArray& phrases) {
  for (int i = 0; i < phrases.GetSize(); ++i) {
    const std::string w = Word(phrases.GetAt(i));
    if (StartsWith(w, "nik") || StartsWith(w, "nic") ||
        StartsWith(w,
                   "\x9E\xE1"
                   "dn"))
      return true;
  }
  return false;
}

}  // namespace

namespace {

bool IsGladForm(const std::string& word) {
  for (std::string_view form : {"r\xE1"
                                "d",
                                "r\xE1"
                                "da",
                                "r\xE1"
                                "do",
                                "r\xE1"
                                "di",
                                "r\xE1"
                                "dy"})
    if (word == form) return true;
  return false;
}

struct HaveForm {
  std::string_view czech;
  std::string_view subject;  // empty for the third person singular
};

// The present of "mÃ­t" with the English subject its person gives.
constexpr std::array<HaveForm, 6> kHaveForms = {{{"m\xE1m", "I"},
                                                 {"m\xE1\x9A", "you"},
                                                 {"m\xE1", ""},
                                                 {"m\xE1me", "we"},
                                                 {"m\xE1te", "you"},
                                                 {"maj\xED", "they"}}};

}  // namespace

int TranslateLike(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& verb = phrases.GetAt(i);
    if (!HasVariants(phrases, i)) continue;
    const std::string w = Word(verb);
    const bool negative = StartsWith(w, "ne");
    const std::string bare = negative ? w.substr(2) : w;
    const size_t blank = bare.find(' ');
    // "mÃ¡m rÃ¡d" the dictionary joined into one unit, or "mÃ¡" + "rÃ¡da".
    if (blank != std::string::npos) {
      if (!IsGladForm(bare.substr(blank + 1))) continue;
      for (const HaveForm& form : kHaveForms) {
        if (bare.substr(0, blank) != form.czech) continue;
        std::string subject = form.subject.empty() ? std::string() : std::string(form.subject) + " ";
        if (form.subject.empty() && !HasSubject(phrases, i, feature::kSingular)) subject = "he ";
        const std::string like = negative ? (form.subject.empty() ? "does not like" : "do not like")
                                          : (form.subject.empty() ? "likes" : "like");
        SetText(verb, subject + like);
        changed = 1;
      }
      continue;
    }
    bool have = false;
    for (const std::string& code : verb.codes) have = have || Lower(code) == "m\xEDt";
    const int next = NextWithText(phrases, i);
    if (!have || next != i + 1 || !IsGladForm(Word(phrases.GetAt(next)))) continue;
    const uint32_t pn = VerbPersonNumber(verb);
    const bool past = AnyReading(verb, [](uint32_t v) { return IsVerbReading(v) && (v & kPastForm); });
    const bool thirdSingular =
        (pn & feature::kPersonMask) == kThirdPerson && (pn & feature::kSingular) && !past;
    std::string like = past ? "liked" : thirdSingular ? "likes" : "like";
    if (negative) like = std::string(past ? "did" : thirdSingular ? "does" : "do") + " not like";
    // A third person without a subject: "rÃ¡d" tells the gender ("rÃ¡da": she).
    const std::string glad = Word(phrases.GetAt(next));
    const bool plural = (pn & feature::kPlural) != 0;
    if ((pn & feature::kPersonMask) == kThirdPerson &&
        !HasSubject(phrases, i, plural ? feature::kPlural : feature::kSingular))
      like = std::string(plural                ? "they "
                         : EndsWith(glad, "a") ? "she "
                         : EndsWith(glad, "o") ? "it "
                                               : "he ") +
             like;
    SetText(verb, like);
    SetText(phrases.GetAt(next), " ");
    changed = 1;
  }
  return changed;
}

int NegateVerbs(CPhraseArray& phrases) {
  static constexpr std::array<std::string_view, 13> kAuxiliaries = {
      "is", "are", "am", "was", "were", "can", "could", "must", "should", "will", "would", "may", "might"};
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!HasVariants(phrases, i) || !StartsWith(Word(phrase), "ne") || IsFutureOfBe(Word(phrase))) continue;
    if (!AnyReading(phrase, [](uint32_t v) { return IsVerbReading(v) && (v & feature::kNegation); }))
      continue;
    // An entry of the negative verb itself ("nesouhlasit": disagree), and
    // Czech's double negation ("nikdy nepije": never drinks), say it once.
    if (StartsWith(Lower(phrase.headword), "ne")) continue;
    std::string subject, rest;
    SplitSubject(Text(phrase), subject, rest);
    if (HasNegativeWord(phrases)) {
      // The verb keeps its tense: "nikdy nevidÄ›la" -> "never saw".
      const bool past = AnyReading(phrase, [](uint32_t v) { return IsVerbReading(v) && (v & kPastForm); });
      const std::string first = FirstWordOf(rest);
      const std::string form = past && !IsEnglishPastWord(first) ? EnglishPast(first) : std::string();
      if (form.empty() || first.empty()) continue;
      SetText(phrase, subject + form + rest.substr(first.size()));
      changed = 1;
      continue;
    }
    const std::string lower = " " + Lower(rest) + " ";
    if (rest.empty() || Contains(lower, " not ") || Contains(lower, "n't ") || Contains(lower, " no ") ||
        Contains(lower, "cannot"))
      continue;
    const std::string first = FirstWordOf(rest);
    const bool auxiliary = IsOneOf(Lower(first), kAuxiliaries);
    std::string text;
    if (auxiliary) {
      text = first + " not" + rest.substr(first.size());
    } else if (Lower(first) == "be") {
      // "be" takes no "do": its form of the person ("Nejste": you are not).
      const uint32_t pn = VerbPersonNumber(phrase);
      const bool past = AnyReading(phrase, [](uint32_t v) { return IsVerbReading(v) && (v & kPastForm); });
      const bool singular = (pn & feature::kSingular) != 0;
      const uint32_t person = pn & feature::kPersonMask;
      const char* be = past ? (singular && person != kSecondPerson ? "was" : "were")
                       : singular && person == kFirstPerson ? "am"
                       : singular && person == kThirdPerson ? "is"
                                                            : "are";
      text = std::string(be) + " not" + rest.substr(first.size());
    } else {
      const uint32_t pn = VerbPersonNumber(phrase);
      const bool past = AnyReading(phrase, [](uint32_t v) { return IsVerbReading(v) && (v & kPastForm); });
      const bool thirdSingular = (pn & feature::kPersonMask) == kThirdPerson && (pn & feature::kSingular);
      const std::string base = EnglishBase(first) + rest.substr(first.size());
      text = (past ? "did not " : thirdSingular ? "does not " : "do not ") + base;
    }
    SetText(phrase, subject + text);
    changed = 1;
  }
  return changed;
}

int DropDoubledSubjects(CPhraseArray& phrases) {
  const int i = FirstFiniteVerb(phrases);
  if (i <= 0) return 0;
  CPhrase& verb = phrases.GetAt(i);
  std::string subject, rest;
  SplitSubject(Text(verb), subject, rest);
  const std::string who = Lower(TrimBoth(subject));
  if (rest.empty() || (who != "he" && who != "she" && who != "it" && who != "they")) return 0;
  // A noun in the nominative before the verb, no preposition before it.
  bool named = false;
  for (int k = 0; k < i && !named; ++k) {
    const CPhrase& before = phrases.GetAt(k);
    const int previous = PreviousWithText(phrases, k);
    const bool afterPreposition = previous >= 0 && AnyReading(phrases.GetAt(previous), [](uint32_t v) {
                                    return (v & feature::kPreposition) != 0;
                                  });
    named =
        HasVariants(phrases, k) && !Blank(before) && !afterPreposition && AnyReading(before, [](uint32_t v) {
          return (v & feature::kNoun) && HasCase(v, 1) && !(v & feature::kPreposition);
        });
  }
  if (!named) return 0;
  SetText(verb, rest);
  return 1;
}

namespace {

// Whether a word (not a mark) follows phrase i in its sentence.
bool GovernsMoreWords(const CPhraseArray& phrases, int i) {
  for (int k = i + 1; k < phrases.GetSize(); ++k) {
    const std::string word = FirstWordOf(Text(phrases.GetAt(k)));
    if (std::any_of(word.begin(), word.end(), [](char ch) {
          const auto c = static_cast<unsigned char>(ch);
          return IsUpperLetter(c, 0) || IsLowerLetter(c, 0);
        }))
      return true;
  }
  return false;
}

// Whether the line ends in a full stop, "!" or "?" (or one of them before
// closing quotes or brackets).
bool EndsSentence(const CPhraseArray& phrases) {
  for (int k = phrases.GetSize() - 1; k >= 0; --k) {
    const std::string& code = phrases.GetAt(k).codes[0];
    if (code.empty() || code.find_first_not_of(" \"')\x94\x93") == std::string::npos) continue;
    const char last = code.back();
    return last == '.' || last == '!' || last == '?';
  }
  return false;
}

}  // namespace

int AddThirdPersonSubject(CPhraseArray& phrases) {
  const int i = FirstFiniteVerb(phrases);
  if (i < 0) return 0;
  CPhrase& verb = phrases.GetAt(i);
  const uint32_t pn = VerbPersonNumber(verb);
  if ((pn & feature::kPersonMask) != kThirdPerson || Blank(verb)) return 0;
  if (DescribesWhatItDoes(phrases)) return 0;
  const bool plural = (pn & feature::kPlural) != 0;
  if (HasSubject(phrases, i, plural ? feature::kPlural : feature::kSingular)) return 0;
  // A noun before the verb with no preposition before it is the subject the
  // analysis missed ("TÃ½den mÃ¡": the week has).
  for (int k = 0; k < i; ++k) {
    const CPhrase& before = phrases.GetAt(k);
    const int previous = PreviousWithText(phrases, k);
    const std::string word = FirstWordOf(Text(before));
    // A word the dictionary lacks is often a name ("Debian", "gzip").
    const bool unknown = before.untranslated != 0 ||
                         (word.size() > 1 && IsUpperLetter(static_cast<unsigned char>(word[0]), 0) &&
                          IsUpperLetter(static_cast<unsigned char>(word[1]), 0));
    if (HasVariants(phrases, k) && !Blank(before) && (SenseClass(before, 'A') || unknown) &&
        (previous < 0 ||
         !AnyReading(phrases.GetAt(previous), [](uint32_t v) { return (v & feature::kPreposition) != 0; })))
      return 0;
  }
  const std::string first = FirstWordOf(Text(verb));
  // "there is" has its subject in "there".
  if (first.empty() || IsSubjectPronoun(first) || Lower(first) == "there") return 0;
  std::string subject = "he";
  // Weather verbs have no person behind them: "prÅ¡Ã­", it rains.
  bool impersonal = false;
  for (const std::string& code : verb.codes)
    for (std::string_view weather : {"pr\x9A"
                                     "et",
                                     "sn\xEC\x9E"
                                     "it",
                                     "mrznout",
                                     "h\xF8"
                                     "m\xEDt",
                                     "sv\xEDtat", "st\xEDm\xE1vat"})
      impersonal = impersonal || Lower(code) == weather;
  const bool be = Word(verb) == "je" || Word(verb) == "nen\xED" || IsFutureOfBe(Word(verb)) || impersonal;
  // A line without a closing mark that opens with a present-tense verb and
  // has no subject is a label or help text saying what a command or option
  // does ("OznaÄÃ­ vÅ¡echny zÃ¡vislosti", "VypÃ­Å¡e seznam balÃ­kÅ¯"): English uses
  // no pronoun there. A sentence of prose ("Miluje svou Å¾enu.") keeps it.
  const bool opens = PreviousWithText(phrases, i) < 0;
  if (opens && !plural && !be && !IsLParticiple(verb) && !EndsSentence(phrases) && GovernsMoreWords(phrases, i))
    return 0;
  if (plural) {
    subject = "they";
  } else if (IsLParticiple(verb) && (pn & feature::kGenderMask) == feature::kFeminine) {
    subject = "she";
  } else if ((IsLParticiple(verb) && (pn & feature::kGenderMask) == feature::kNeuter) || be) {
    subject = "it";
  }
  SetText(verb, subject + " " + TrimBoth(Text(verb)));
  return 1;
}

int InvertQuestions(CPhraseArray& phrases) {
  static constexpr std::array<std::string_view, 14> kAuxiliaries = {
      "is",   "are",    "am",   "was",   "were", "can",   "could",
      "must", "should", "will", "would", "may",  "might", "do"};
  if (!IsQuestion(phrases)) return 0;
  const int i = FirstFiniteVerb(phrases);
  if (i < 0) return 0;
  CPhrase& verb = phrases.GetAt(i);
  std::string subject, rest;
  SplitSubject(Text(verb), subject, rest);
  if (subject.empty() || rest.empty()) return 0;
  const std::string first = FirstWordOf(rest);
  const std::string tail = rest.substr(first.size());
  std::string who = TrimBoth(subject);
  if (who != "I") MakeLowerCase(who);
  const bool auxiliary = IsOneOf(Lower(first), kAuxiliaries);
  std::string text;
  if (auxiliary) {
    text = first + " " + who + tail;
  } else if (rest.find(' ') == std::string::npos) {
    const bool past = AnyReading(verb, [](uint32_t v) { return IsVerbReading(v) && (v & kPastForm); });
    const std::string base = EnglishBase(first);
    const bool third = who == "he" || who == "she" || who == "it";
    text = std::string(past ? "did " : third ? "does " : "do ") + who + " " + base;
  } else {
    return 0;
  }
  SetText(verb, text);
  return 1;
}

namespace {

// "to" or "je" between a finite verb and its infinitive is the object
// ("Musíte to uložit": you must save it; "Mùžete je smazat": you can
// delete them): "it" or "them", else empty. "to" is the subject after a
// third person ("Mùže to trvat": it can take).
std::string CliticObjectBetweenVerbs(const CPhraseArray& phrases, int i) {
  const std::string word = Lower(Word(phrases.GetAt(i)));
  if (word != "to" && word != "je") return {};
  const int verb = PreviousWithText(phrases, i);
  const int infinitive = NextWithText(phrases, i);
  if (verb < 0 || infinitive < 0 || !AnyReading(phrases.GetAt(verb), IsFiniteOrPast) ||
      !AnyReading(phrases.GetAt(infinitive),
                  [](uint32_t v) { return IsVerbReading(v) && (v & feature::kInfinitive); }))
    return {};
  if (word == "je") return "them";
  const uint32_t person = VerbPersonNumber(phrases.GetAt(verb)) & feature::kPersonMask;
  return person == kFirstPerson || person == kSecondPerson ? "it" : std::string();
}

// "to" before a verb other than "b\xFDt" is its object where the subject
// is already said: by the auxiliary of the first or second person ("U\x9E
// jsem to ud\xEClal": I have done it) or by a question or relative "kdo".
bool ItObjectBeforeVerb(const CPhraseArray& phrases, int i) {
  if (i < 1 || Lower(Word(phrases.GetAt(i))) != "to") return false;
  static constexpr std::array<std::string_view, 9> kSubjectBefore = {
      "jsem", "jsi", "jsme", "jste", "kdo", "kdokoli", "kdokoliv", "n\xECkdo", "nikdo"};
  if (!IsOneOf(Lower(english::TrimBoth(phrases.GetAt(i - 1).codes[0])), kSubjectBefore)) return false;
  const int verb = NextWithText(phrases, i);
  if (verb < 0 || !AnyReading(phrases.GetAt(verb), IsFiniteOrPast)) return false;
  for (const std::string& code : phrases.GetAt(verb).codes)
    if (Lower(code) == "b\xFDt") return false;
  return true;
}

// A pronoun in an object case whatever else its form may be: "ho" is also a
// rare noun's vocative, never a nominative or a verb.
bool ReadsAsObjectPronoun(const CPhrase& pronoun) {
  return AnyReading(pronoun, [](uint32_t v) { return (v & feature::kPronoun) != 0; }) &&
         AllReadings(pronoun, [](uint32_t v) { return !IsVerbReading(v) && !HasCase(v, 1); });
}

}  // namespace

int MoveObjectPronouns(CPhraseArray& phrases) {
  static constexpr std::array<std::string_view, 7> kObjects = {"me", "him", "her", "us", "them", "you", "it"};
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& pronoun = phrases.GetAt(i);
    if (!HasVariants(phrases, i)) continue;
    std::string text = Lower(TrimBoth(Text(pronoun)));
    // "nic", "nìco" after a subject is the object ("Nikdo nic nevidìl":
    // nobody saw anything), though it may be a nominative.
    static constexpr std::array<std::string_view, 3> kIndefinites = {"anything", "nothing", "something"};
    const int subject = PreviousWithText(phrases, i);
    const bool indefinite =
        IsOneOf(text, kIndefinites) && subject >= 0 && !IsPreposition(phrases.GetAt(subject)) &&
        AnyReading(phrases.GetAt(subject), [](uint32_t v) {
          return (v & (feature::kNoun | feature::kPronoun)) && !IsVerbReading(v) && HasCase(v, 1);
        });
    const std::string clitic = CliticObjectBetweenVerbs(phrases, i);
    if (!clitic.empty()) {
      text = clitic;
    } else if (ItObjectBeforeVerb(phrases, i)) {
      text = "it";
    } else if (!indefinite && (!IsOneOf(text, kObjects) || !ReadsAsObjectPronoun(pronoun))) {
      continue;
    }
    int target = NextWithText(phrases, i);
    if (target < 0) continue;
    const int verbBefore = PreviousWithText(phrases, i);
    const bool afterModal = verbBefore >= 0 && AnyReading(phrases.GetAt(verbBefore), IsFiniteOrPast) &&
                            AnyReading(phrases.GetAt(target), [](uint32_t v) {
                              return IsVerbReading(v) && (v & feature::kInfinitive);
                            });
    if (!afterModal && !AnyReading(phrases.GetAt(target), IsFiniteOrPast)) continue;
    // After a modal the object belongs to the infinitive ("can help me").
    const int after = NextWithText(phrases, target);
    if (after >= 0 && AllReadings(phrases.GetAt(after),
                                  [](uint32_t v) { return IsVerbReading(v) && (v & feature::kInfinitive); }))
      target = after;
    CPhrase& verb = phrases.GetAt(target);
    SetText(verb, TrimBoth(Text(verb)) + " " + text);
    SetText(pronoun, " ");
    changed = 1;
    i = target;
  }
  return changed;
}

namespace {

// The English possessive of the subject of the verb at index verb (-1 for
// none): "svùj" is the subject's own.
std::string OwnPossessiveOf(const CPhraseArray& phrases, int verb) {
  if (verb < 0) return "his";
  const CPhrase& phrase = phrases.GetAt(verb);
  if (AnyReading(phrase, [](uint32_t v) { return (v & kImperative) != 0; })) return "your";
  const uint32_t pn = VerbPersonNumber(phrase);
  const bool plural = (pn & feature::kPlural) != 0;
  const std::string subject = Lower(FirstWordOf(Text(phrase)));
  // A past names its person by the auxiliary beside it ("aktualizoval jsem").
  uint32_t person = pn & feature::kPersonMask;
  if (IsLParticiple(phrase)) {
    for (int k : {PreviousWithText(phrases, verb), NextWithText(phrases, verb)}) {
      if (k < 0) continue;
      const std::string word = Lower(Word(phrases.GetAt(k)));
      if (word == "jsem" || word == "jsme") person = kFirstPerson;
      if (word == "jsi" || word == "jste") person = kSecondPerson;
    }
  }
  if (person == kFirstPerson || subject == "i" || subject == "we")
    return plural || subject == "we" ? "our" : "my";
  if (person == kSecondPerson || subject == "you") return "your";
  if (plural || subject == "they") return "their";
  if (subject == "she" || (IsLParticiple(phrase) && (pn & feature::kGenderMask) == feature::kFeminine))
    return "her";
  return "his";
}

// The verb whose subject "svùj" at i refers to: the nearest before it in
// its clause, else the nearest after it, else the sentence's first.
int VerbOfOwnPossessive(const CPhraseArray& phrases, int i) {
  const auto isVerb = [&](int k) {
    const CPhrase& phrase = phrases.GetAt(k);
    return HasVariants(phrases, k) && AnyReading(phrase, IsFiniteOrPast) && !SenseClass(phrase, 'A') &&
           !SenseClass(phrase, 'B');
  };
  for (int k = i - 1; k >= 0 && !IsMark(phrases.GetAt(k)); --k)
    if (isVerb(k)) return k;
  for (int k = i + 1; k < phrases.GetSize() && !IsMark(phrases.GetAt(k)); ++k)
    if (isVerb(k)) return k;
  return FirstFiniteVerb(phrases);
}

}  // namespace

int TranslateOwnPossessive(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!HasVariants(phrases, i)) continue;
    bool own = false;
    for (const std::string& code : phrase.codes) own = own || Lower(code) == "sv\xF9j";
    if (!own) continue;
    const std::string possessive = OwnPossessiveOf(phrases, VerbOfOwnPossessive(phrases, i));
    if (TrimBoth(Text(phrase)) == possessive) continue;
    SetText(phrase, possessive);
    changed = 1;
  }
  return changed;
}

}  // namespace reverse_clause
