/*
 * Turns the word-by-word English of a Czech sentence into an English clause: subjects, negation,
 * questions, tenses, possessives and articles. The functions open to callers work alike: they scan
 * the phrase array, judge a phrase by its Czech word, its grammatical readings and its first
 * translation, rewrite that translation in place and return 1 for a change or 0 for none. The
 * array is their only channel, so a pronoun one step writes into the verb's text is what a later
 * step splits off again. Phrases are emptied and never removed, which keeps positions valid during
 * a scan. Several steps read what others wrote, so their order matters; the comments at questions
 * and articles show where.
 */
#include "passes/english/reverse_clause.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "foundation/feature_set.h"
#include "foundation/letters.h"
#include "foundation/morphology.h"
#include "foundation/string_helpers.h"
#include "passes/english/english_common.h"
#include "passes/english/word_forms.h"
#include "phrase/phrase_array.h"

using namespace english;

namespace reverse_clause {
namespace {

// Set on past forms; together with a verb reading and an l-ending it marks the active participle.
constexpr uint32_t kPastForm = 0x10000000;
constexpr uint32_t kImperative = 0x1000000;
// A verb's person lies in the bits that hold cases 1 to 3 of a noun. A test for a case must
// therefore rule out verb readings first, or a first person verb would pass for a nominative.
constexpr uint32_t kFirstPerson = feature::kCase1;
constexpr uint32_t kSecondPerson = feature::kCase1 << 1;
constexpr uint32_t kThirdPerson = feature::kCase1 << 2;

// Gives an empty string for a phrase without translations, so the helpers built on it can be asked
// about any phrase.
std::string Text(const CPhrase& phrase) {
  return phrase.GetVariantCount() == 0 ? std::string() : phrase.ReadVariant(0).text;
}

// Replaces the wording alone: score, record, marks and classes are read first and handed back, so
// later tests of the sense class still answer as before. The first translation is read without a
// check, so callers make sure with HasVariants, or reach the phrase through the two neighbour
// searches, that one exists.
void SetText(CPhrase& phrase, const std::string& text) {
  const Variant v = phrase.ReadVariant(0);
  phrase.SetItem(1, text, v.score, v.record, v.marks, v.classes);
}

// The class letters of the chosen sense: 'A' a noun, 'B' an adjective.
bool SenseClass(const CPhrase& phrase, char letter) {
  return phrase.GetVariantCount() > 0 && Contains(phrase.ReadVariant(0).classes, std::string(1, letter));
}

// Treats "" and " " alike; the steps below use both to empty a phrase.
bool Blank(const CPhrase& phrase) { return TrimBoth(Text(phrase)).empty(); }

std::string Lower(std::string text) {
  MakeLowerCase(text);
  return text;
}

// Without a blank the search gives npos and substr returns the whole word; an empty text gives an
// empty word.
std::string FirstWordOf(const std::string& text) {
  const std::string t = TrimBoth(text);
  return t.substr(0, t.find(' '));
}

std::string LastWordOf(const std::string& text) {
  const std::string t = TrimBoth(text);
  const size_t blank = t.rfind(' ');
  return blank == std::string::npos ? t : t.substr(blank + 1);
}

// True when one reading passes. A phrase without readings fails, as it does in AllReadings.
template <typename Pred>
bool AnyReading(const CPhrase& phrase, Pred pred) {
  for (int k = 0; k < phrase.features.GetCount(); ++k)
    if (pred(phrase.features.GetAt(k))) return true;
  return false;
}

// Used where a word must be unambiguous, such as a sure infinitive. The empty case is refused
// first, because a loop over no readings would otherwise count as agreement.
template <typename Pred>
bool AllReadings(const CPhrase& phrase, Pred pred) {
  if (phrase.features.GetCount() == 0) return false;
  for (int k = 0; k < phrase.features.GetCount(); ++k)
    if (!pred(phrase.features.GetAt(k))) return false;
  return true;
}

bool IsVerbReading(uint32_t v) { return (v & feature::kVerb) != 0; }
bool IsFiniteOrPast(uint32_t v) { return IsVerbReading(v) && (v & (feature::kFinite | kPastForm)) != 0; }
// Cases are counted from 1, so case 4 is the first case bit shifted by three. The number must be
// at least 1.
bool HasCase(uint32_t v, int n) { return (v & (feature::kCase1 << (n - 1))) != 0; }

// The nearest phrase after i with an English text, -1 when none.
int NextWithText(const CPhraseArray& phrases, int i) {
  // Skips emptied phrases, so a dropped "se" or a moved pronoun no longer stands between two
  // neighbours. Starting from -1 finds the first phrase of the sentence that has a text.
  for (int k = i + 1; k < phrases.GetSize(); ++k)
    if (HasVariants(phrases, k) && !Blank(phrases.GetAt(k))) return k;
  return -1;
}

int PreviousWithText(const CPhraseArray& phrases, int i) {
  for (int k = i - 1; k >= 0; --k)
    if (HasVariants(phrases, k) && !Blank(phrases.GetAt(k))) return k;
  return -1;
}

// The active past participle ("četl", "viděla"), not the passive ("viděn").
bool IsLParticiple(const CPhrase& phrase) {
  // The ending alone would accept many nouns and the past bit alone the passive, so both are
  // required.
  const std::string w = Word(phrase);
  const bool ending =
      EndsWith(w, "l") || EndsWith(w, "la") || EndsWith(w, "lo") || EndsWith(w, "li") || EndsWith(w, "ly");
  return ending && AnyReading(phrase, [](uint32_t v) { return IsVerbReading(v) && (v & kPastForm) != 0; });
}

// The analyses of an English word: (tag, lemma) pairs.
struct EnglishReading {
  // The tags tested below are "D" for a simple past, "Dp" for a past participle, "S" for a third
  // person and "0" for a base form.
  std::string tag, lemma;
};

// Asks the lexicon for a word and cuts its answer into readings. An empty word, one over 40
// characters and one the lexicon lacks give an empty list, which callers use as the test for "not
// an English word".
std::vector<EnglishReading> AnalyseEnglish(const std::string& word) {
  std::vector<EnglishReading> readings;
  if (word.empty() || word.size() > 40) return readings;
  // The lexicon choice is shared with the rest of the program, so the mode found here is put back
  // as soon as the word is analysed.
  const int16_t mode = GetLexiconMode();
  SelectLexicon(1);  // the target's lexicon in this direction
  std::array<char, 1024> buffer{};
  AnalyzeWord(word, buffer.data(), static_cast<int>(buffer.size()));
  SelectLexicon(mode);
  std::string_view lines(buffer.data());
  // One analysis per line: the tag stands between the first two stars and the lemma runs from the
  // second to the next star or comma. A line such as "flew*D*fly" gives tag "D" and lemma "fly"; a
  // line with fewer than two stars is passed over.
  while (!lines.empty()) {
    const size_t end = lines.find('\n');
    const std::string_view line = lines.substr(0, end);
    // The last line may lack a line break; then the whole rest is removed, which ends the loop.
    lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
    const size_t first = line.find('*');
    if (first == std::string_view::npos) continue;
    const size_t second = line.find('*', first + 1);
    if (second == std::string_view::npos) continue;
    const size_t third = line.find_first_of("*,", second + 1);
    std::string lemma(line.substr(
        second + 1, third == std::string_view::npos ? std::string_view::npos : third - second - 1));
    if (!lemma.empty() && lemma.front() == '-') lemma.erase(0, 1);
    readings.push_back({std::string(line.substr(first + 1, second - first - 1)), lemma});
  }
  return readings;
}

// The base form of an English past, participle or third person ("flew",
// "flown": fly); the spelling rules where the lexicon lacks the word.
std::string EnglishBase(const std::string& word) {
  // The lexicon goes first because only it knows irregular forms. The spelling rules then run from
  // the longest ending to the plain "s", and a word that fits none comes back as it was given,
  // capitals included.
  const std::string w = Lower(word);
  for (const EnglishReading& r : AnalyseEnglish(w))
    if ((r.tag == "D" || r.tag == "Dp" || r.tag == "S") && !r.lemma.empty()) return r.lemma;
  // "cried" loses three letters and gains "y": "cry". The length test keeps "ties" out, which then
  // falls to the plain "s" rule and gives "tie".
  if (w.size() > 4 && (EndsWith(w, "ied") || EndsWith(w, "ies"))) return w.substr(0, w.size() - 3) + "y";
  if (w.size() > 4 && EndsWith(w, "ed")) {
    const std::string stem = w.substr(0, w.size() - 2);
    // A doubled consonant before "ed" is taken as doubled by the ending: "stopped" leaves "stopp",
    // then "stop". Doubled l, s and z usually belong to the word, so "passed" keeps "pass".
    if (stem.size() > 2 && stem.back() == stem[stem.size() - 2] &&
        std::string_view("lsz").find(stem.back()) == std::string_view::npos)
      return stem.substr(0, stem.size() - 1);  // "stopped"
    // The silent "e" comes back only when the lexicon lacks the bare stem and knows the longer
    // one: "lik" is unknown and "like" known, so "liked" gives "like".
    return AnalyseEnglish(stem).empty() && !AnalyseEnglish(stem + "e").empty() ? stem + "e" : stem;
  }
  // These take two letters off, "washes" to "wash" and "goes" to "go". They must be tried before
  // the plain "s", which would leave "washe".
  for (std::string_view ending : {"sses", "shes", "ches", "xes", "oes"})
    if (EndsWith(w, ending)) return w.substr(0, w.size() - 2);
  if (w.size() > 3 && EndsWith(w, "s") && !EndsWith(w, "ss")) return w.substr(0, w.size() - 1);
  return word;
}

bool HasEnglishTag(const std::string& word, std::string_view tag) {
  for (const EnglishReading& r : AnalyseEnglish(Lower(word)))
    if (r.tag == tag) return true;
  return false;
}

// English subject pronouns a translation may begin with.
bool IsSubjectPronoun(const std::string& word) {
  static constexpr std::array<std::string_view, 7> kSubjects = {"i", "you", "he", "she", "it", "we", "they"};
  const std::string w = Lower(word);
  for (std::string_view s : kSubjects)
    if (w == s) return true;
  return false;
}

// Splits "we flown" into the subject pronoun and the rest.
void SplitSubject(const std::string& text, std::string& subject, std::string& rest) {
  // The subject keeps a blank at its end, so callers can write subject + rest whether or not there
  // was one: "we flown" gives "we " and "flown". A pronoun standing alone is not split; "it" stays
  // whole in the rest, and the rest is empty only for an empty text.
  const std::string t = TrimBoth(text);
  const std::string first = FirstWordOf(t);
  if (first.size() < t.size() && IsSubjectPronoun(first)) {
    subject = first + " ";
    rest = t.substr(first.size() + 1);
  } else {
    subject.clear();
    rest = t;
  }
}

// Whether the sentence names a subject of the verb at `verb`: a nominative
// noun or pronoun before it, or after it of its number, or an English
// subject pronoun a rule put in already.
bool IsQuestion(const CPhraseArray& phrases);

// Says yes as soon as one phrase qualifies. Callers use a no to add a pronoun, so a doubtful noun
// decides between a missing subject and a doubled one.
bool HasSubject(const CPhraseArray& phrases, int verb, uint32_t verbNumber) {
  const bool question = IsQuestion(phrases);
  for (int i = 0; i < phrases.GetSize(); ++i) {
    // Zero switches the number test off: a nominative before the verb counts in either number, one
    // after it must agree with the verb.
    const uint32_t number = i < verb ? 0 : verbNumber;
    // After the verb of a statement a neuter or inanimate noun, its
    // nominative spelt as its accusative, is the object more often.
    const uint32_t objectLike = i > verb && !question ? feature::kNeuter | feature::kMasculineInanimate : 0;
    const CPhrase& phrase = phrases.GetAt(i);
    if (!HasVariants(phrases, i) || Blank(phrase)) continue;
    // The verb's own phrase is scanned too, so "he reads" in a single phrase already has its
    // subject.
    if (IsSubjectPronoun(FirstWordOf(Text(phrase)))) return true;
    // A preposition that spells like a noun ("do") is no subject.
    if (AnyReading(phrase, [](uint32_t v) { return (v & feature::kPreposition) != 0; })) continue;
    // A reading must be nominative and no verb, since case 1 on a verb means the first person. A
    // reading without number bits agrees with either number. After the verb of a statement, a noun
    // whose only genders are neuter or inanimate is refused, while one with a feminine or animate
    // gender as well still counts; pronouns and numerals skip the gender test.
    if (AnyReading(phrase, [&](uint32_t v) {
          return (v & (feature::kNoun | feature::kPronoun | feature::kNumeral)) != 0 && !IsVerbReading(v) &&
                 HasCase(v, 1) && (number == 0 || (v & feature::kNumberMask) == 0 || (v & number) != 0) &&
                 ((v & feature::kNoun) == 0 || (v & objectLike) == 0 ||
                  (v & feature::kGenderMask & ~objectLike) != 0);
        }))
      return true;
  }
  return false;
}

// The verb readings' shared person, number and gender; 0 when they differ
// in person or number.
uint32_t VerbPersonNumber(const CPhrase& phrase) {
  // Merges the finite and past readings of a verb. Third singular beside third plural gives 0,
  // which callers comparing the person with the third take as a reason to leave the verb alone. No
  // verb reading at all gives 0 too.
  uint32_t shared = 0;
  for (int k = 0; k < phrase.features.GetCount(); ++k) {
    const uint32_t v = phrase.features.GetAt(k);
    if (!IsFiniteOrPast(v)) continue;
    const uint32_t pn = v & (feature::kPersonMask | feature::kNumberMask);
    // Gender is masked out of the comparison, so two readings that differ in gender alone still
    // agree.
    if (shared != 0 && (shared & ~feature::kGenderMask) != pn) return 0;
    // The first gender found is kept and later ones are ignored.
    shared = pn | ((shared & feature::kGenderMask) == 0 ? (v & feature::kGenderMask)
                                                        : (shared & feature::kGenderMask));
  }
  return shared;
}

bool IsQuestion(const CPhraseArray& phrases) {
  // Looks at the Czech side, so rewritten translations cannot change the answer. Empty phrases at
  // the end are skipped, and the last one left must be exactly "?".
  int last = phrases.GetSize() - 1;
  while (last >= 0 && TrimBoth(phrases.GetAt(last).codes[0]).empty()) --last;
  return last >= 0 && phrases.GetAt(last).codes[0] == "?";
}

// The verb that the subject, question, possessive and article steps build on. It gives -1 when
// there is none, and also when the first candidate is a command, without looking further, so the
// callers that add or move a subject leave commands untouched.
int FirstFiniteVerb(const CPhraseArray& phrases) {
  for (int i = 0; i < phrases.GetSize(); ++i) {
    if (!HasVariants(phrases, i)) continue;
    const CPhrase& phrase = phrases.GetAt(i);
    // An adjective or noun that a verb form spells alike ("bílí") is no verb.
    if (!AnyReading(phrase, IsFiniteOrPast) || SenseClass(phrase, 'A') || SenseClass(phrase, 'B') ||
        AnyReading(phrase, [](uint32_t v) { return (v & feature::kNumeral) != 0; }))
      continue;
    // A command has no subject to add or to own anything; a second person
    // opening a sentence that asks nothing is one too ("Otevřete okno.").
    if (AnyReading(phrase, [](uint32_t v) { return (v & kImperative) != 0; })) return -1;
    std::string subject, rest;
    SplitSubject(Text(phrase), subject, rest);
    // Only an opening verb without an English pronoun is taken as a command. "Otevřete okno."
    // translated "open" ends the search with -1; the same words with a question mark, or the
    // translation "you open", give the verb's position.
    const bool opening = PreviousWithText(phrases, i) < 0;
    if (opening && subject.empty() && !IsQuestion(phrases) &&
        (VerbPersonNumber(phrase) & feature::kPersonMask) == kSecondPerson)
      return -1;
    return i;
  }
  return -1;
}

bool IsFutureOfBe(const std::string& word) {
  static constexpr std::array<std::string_view, 6> kForms = {"budu",   "bude\x9A", "bude",
                                                             "budeme", "budete",   "budou"};
  // The negative prefix is cut before the comparison, so "nebudu" is found as "budu".
  const std::string w = StartsWith(word, "ne") ? word.substr(2) : word;
  for (std::string_view f : kForms)
    if (w == f) return true;
  return false;
}

}  // namespace

std::string IndefiniteArticle(const std::string& word) {
  // Expects the word that will follow the article, which may be an adjective. The prefixes are
  // tried before the vowel test because they overrule it: "university" gets "a" and "hour" gets
  // "an", while "apple" reaches the last line and gets "an". An empty word gets "a".
  const std::string w = Lower(word);
  if (w.empty()) return "a";
  // "u" read as "you" and "one" take "a"; a silent "h" takes "an".
  for (std::string_view start : {"uni", "use", "usu", "uti", "eu", "one", "once"})
    if (StartsWith(w, start)) return "a";
  for (std::string_view start : {"hour", "honest", "honour", "honor", "heir"})
    if (StartsWith(w, start)) return "an";
  return std::string_view("aeiou").find(w.front()) != std::string_view::npos ? "an" : "a";
}

// A Czech phrase can carry the comma of its clause, as in ", který". If its translation came
// without one, "who" becomes ", who". A text that already opens with a comma is skipped, so a
// second run changes nothing, and an emptied phrase gets no comma.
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
  // Three signs must agree: a single capital, a translation that merely repeats it, and a
  // preposition among the readings. "V" shown as "V" then becomes "in"; a letter with a real
  // translation stays.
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

// English nouns of people whose Czech words are feminine or neuter.
bool IsPersonNoun(const std::string& word) {
  static constexpr std::array<std::string_view, 20> kPeople = {
      "woman",   "women",       "girl",      "girls",  "wife",     "mother", "sister",
      "sisters", "daughter",    "daughters", "child",  "children", "person", "people",
      "aunt",    "grandmother", "lady",      "ladies", "baby",     "friend"};
  const std::string w = Lower(word);
  for (std::string_view p : kPeople)
    if (w == p) return true;
  return false;
}

}  // namespace

int TranslateRelativePronouns(CPhraseArray& phrases) {
  // Touches only translations that read "who", with or without the comma; "which" and others stay.
  // The phrase itself may hold the comma on the Czech side, so it is cut off before the test for
  // "kter".
  int changed = 0;
  for (int i = 1; i < phrases.GetSize(); ++i) {
    CPhrase& relative = phrases.GetAt(i);
    std::string w = Word(relative);
    if (StartsWith(w, ", ")) w = w.substr(2);
    const std::string text = Lower(TrimBoth(Text(relative)));
    if (!HasVariants(phrases, i) || !StartsWith(w, "kter") || (text != "who" && text != ", who")) continue;
    // "who" for persons, "that" for things: the noun before tells.
    int noun = i - 1;
    // Walks back to the nearest phrase with a noun reading, however far. Without one, or with a
    // person, "who" stays. The gender bit shows male persons and the word list the others: after
    // "muž" the pronoun stays "who", after "kniha" it becomes "that".
    while (noun >= 0 && !(HasVariants(phrases, noun) && AnyReading(phrases.GetAt(noun), [](uint32_t v) {
                            return (v & feature::kNoun) != 0;
                          })))
      --noun;
    if (noun < 0 || IsPersonNoun(LastWordOf(Text(phrases.GetAt(noun)))) ||
        AnyReading(phrases.GetAt(noun), [](uint32_t v) { return (v & feature::kMasculineAnimate) != 0; }))
      continue;
    SetText(relative, StartsWith(text, ",") ? ", that" : "that");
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
  // Only untranslated single words of five or more characters with a small first letter are tried;
  // a capital suggests a name.
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    const std::string code = phrase.codes[0];
    if (!HasVariants(phrases, i) || phrase.untranslated == 0 || code.size() < 5 ||
        code.find(' ') != std::string::npos || !IsLowerLetter(static_cast<unsigned char>(code[0]), 0))
      continue;
    // No ending in the list is the tail of another, so at most one can fit a word. The stem must
    // have three letters and be known to the English lexicon: "commitu" gives "commit", and
    // "commity" the plural "commits".
    for (const auto& [ending, plural] : kEndings) {
      if (!EndsWith(code, ending)) continue;
      const std::string stem = code.substr(0, code.size() - ending.size());
      if (stem.size() < 3 || AnalyseEnglish(stem).empty()) continue;
      const std::string english = plural ? EnglishPlural(stem) : stem;
      // Where no plural can be formed the bare stem is used.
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
    // "prosím" read as "please" is a particle, not "I ask" wanting a subject.
    if (!HasVariants(phrases, i) || Word(phrase) != "pros\xEDm" ||
        Lower(TrimBoth(Text(phrase))) != "please" || !phrase.features.HasBits(feature::kVerb))
      continue;
    // With its verb readings gone, FirstFiniteVerb passes over the word and finds the real verb of
    // the sentence. The missing verb bit also stops a second run here.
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
    // A phrase already emptied is skipped, so a second run reports no change.
    if (!HasVariants(phrases, i) || (w != "se" && w != "si") || Blank(phrase)) continue;
    // "se" before an instrumental is the preposition "with".
    const int next = NextWithText(phrases, i);
    // The exception is for "se" alone. Verb readings of the next word are left out because their
    // bits are no cases.
    if (w == "se" && next >= 0 &&
        AnyReading(phrases.GetAt(next), [](uint32_t v) { return !IsVerbReading(v) && HasCase(v, 7); }))
      continue;
    // The phrase stays in the array without a text; the neighbour searches then look past it.
    SetText(phrase, "");
    // Before a mark that joins the word ("washes ."), the blank goes too.
    if (i + 1 < phrases.GetSize() && phrases.GetAt(i + 1).spaceBefore.empty()) phrase.spaceBefore.clear();
    changed = 1;
  }
  return changed;
}

int TranslateConditionals(CPhraseArray& phrases) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kClitics = {
      {{"bych", "I"}, {"bys", "you"}, {"bychom", "we"}, {"byste", "you"}, {"by", ""}}};
  int changed = 0;
  for (int c = 0; c < phrases.GetSize(); ++c) {
    CPhrase& clitic = phrases.GetAt(c);
    if (!HasVariants(phrases, c)) continue;
    const std::string w = Word(clitic);
    const auto* found =
        std::find_if(kClitics.begin(), kClitics.end(), [&](const auto& k) { return k.first == w; });
    if (found == kClitics.end()) continue;
    // The participle stands next to its auxiliary: "udělal bych", "bych udělal".
    int p = PreviousWithText(phrases, c);
    // The word before is tried first and the one after only if that is no participle. With
    // neither, the clitic keeps its translation.
    if (p < 0 || !IsLParticiple(phrases.GetAt(p))) p = NextWithText(phrases, c);
    if (p < 0 || !IsLParticiple(phrases.GetAt(p))) continue;
    CPhrase& participle = phrases.GetAt(p);
    const uint32_t pn = VerbPersonNumber(participle);
    std::string subject(found->second);
    // Only "by" comes here with an empty subject. A pronoun is added when the sentence names no
    // subject, by number and then gender; a participle whose gender is unknown gets "he".
    if (subject.empty() &&
        !HasSubject(phrases, p, (pn & feature::kPlural) ? feature::kPlural : feature::kSingular)) {
      const uint32_t gender = pn & feature::kGenderMask;
      subject = (pn & feature::kPlural)        ? "they"
                : gender == feature::kFeminine ? "she"
                : gender == feature::kNeuter   ? "it"
                                               : "he";
    }
    bool have = false;
    for (const std::string& code : participle.codes) have = have || Lower(code) == "m\xEDt";
    // The prefix alone would misread positive words that happen to begin with "ne", so the
    // negation bit must be there too.
    const bool negative =
        participle.features.HasBits(feature::kNegation) && StartsWith(Word(participle), "ne");
    std::string rest, named;
    SplitSubject(Text(participle), named, rest);
    std::string verb = have ? "should" : "would";
    if (negative) verb += " not";
    if (!have) {
      const std::string first = FirstWordOf(rest);
      if (first.empty()) continue;
      // Only the first word goes back to its base form and the rest follows unchanged: "gave up"
      // becomes "would give up".
      verb += " " + EnglishBase(first) + rest.substr(first.size());
    }
    SetText(participle, (subject.empty() ? std::string() : subject + " ") + verb);
    // Emptied with a blank; Blank sees no text in it, so later searches pass over the clitic.
    SetText(clitic, " ");
    changed = 1;
  }
  return changed;
}

// The dictionary may answer a Czech past with a participle or a base form, and this puts the
// simple past there: "we flown" becomes "we flew", "bite" becomes "bit". Negated verbs are left to
// NegateVerbs, which needs the base form after "did not".
int PreferSimplePast(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!HasVariants(phrases, i) || !IsLParticiple(phrase) || phrase.features.HasBits(feature::kNegation))
      continue;
    std::string subject, rest;
    SplitSubject(Text(phrase), subject, rest);
    // Several words after the subject may already hold an auxiliary, as in "have seen", where the
    // participle is right.
    if (rest.empty() || rest.find(' ') != std::string::npos || IsEnglishPastWord(rest)) continue;
    bool modal = false;
    for (std::string_view m : {"should", "would", "could", "can", "must", "will", "may", "might", "shall"})
      modal = modal || Lower(rest) == m;
    if (modal) continue;
    // A participle that is no simple past as well ("flown", not "put"), or
    // a base form ("bite").
    if (!(HasEnglishTag(rest, "Dp") || HasEnglishTag(rest, "0")) || HasEnglishTag(rest, "D")) continue;
    // Goes by way of the base form, "flown" to "fly" to "flew", since the past is built from that.
    // No past found, or the same word again, leaves the text alone.
    const std::string past = EnglishPast(EnglishBase(rest));
    if (past.empty() || past == rest) continue;
    SetText(phrase, subject + past);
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
    // The verb after must be an infinitive in each of its readings. "budu číst" then gives "will"
    // before "read", whereas "budu doma" gives "will be".
    const bool beforeVerb = next >= 0 && AllReadings(phrases.GetAt(next), [](uint32_t v) {
                              return IsVerbReading(v) && (v & feature::kInfinitive);
                            });
    // The negation is written here, and NegateVerbs passes these forms over so that it is not
    // added twice.
    std::string text = StartsWith(w, "ne") ? "will not" : "will";
    if (!beforeVerb) text += " be";
    // An equal text is not written again, so the result stays 0 when nothing changed.
    if (TrimBoth(Text(phrase)) == text) continue;
    SetText(phrase, text);
    changed = 1;
  }
  return changed;
}

namespace {

// A negative pronoun or adverb ("nikdy", "nic", "nikdo", "žádný").
bool HasNegativeWord(const CPhraseArray& phrases) {
  // Searches the whole sentence, not just the clause of the verb in question.
  for (int i = 0; i < phrases.GetSize(); ++i) {
    const std::string w = Word(phrases.GetAt(i));
    // The literal is split because a hexadecimal escape takes in every hexadecimal digit after it,
    // and "d" is one. The same split recurs in the word lists below.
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

// Lets the joined form "mám rád" be read by its spelling, without the verb's grammatical readings.
struct HaveForm {
  std::string_view czech;
  std::string_view subject;  // empty for the third person singular
};

// The present of "mít" with the English subject its person gives.
constexpr std::array<HaveForm, 6> kHaveForms = {{{"m\xE1m", "I"},
                                                 {"m\xE1\x9A", "you"},
                                                 {"m\xE1", ""},
                                                 {"m\xE1me", "we"},
                                                 {"m\xE1te", "you"},
                                                 {"maj\xED", "they"}}};

}  // namespace

// English says "mít rád" with one verb, and the Czech pair arrives either as one phrase or as two.
// The blank inside the word tells the cases apart: the joined form is read from the table, the
// two-phrase form from the verb's readings.
int TranslateLike(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& verb = phrases.GetAt(i);
    if (!HasVariants(phrases, i)) continue;
    const std::string w = Word(verb);
    const bool negative = StartsWith(w, "ne");
    const std::string bare = negative ? w.substr(2) : w;
    const size_t blank = bare.find(' ');
    // "mám rád" the dictionary joined into one unit, or "má" + "ráda".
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
    // The verb is known by "mít" among its codes, so its inflected forms need no list here.
    for (const std::string& code : verb.codes) have = have || Lower(code) == "m\xEDt";
    const int next = NextWithText(phrases, i);
    // The glad word must be the very next phrase; even an emptied phrase between them prevents the
    // match.
    if (!have || next != i + 1 || !IsGladForm(Word(phrases.GetAt(next)))) continue;
    const uint32_t pn = VerbPersonNumber(verb);
    const bool past = AnyReading(verb, [](uint32_t v) { return IsVerbReading(v) && (v & kPastForm); });
    // The past is excluded because "liked" takes no "s" and its negative takes "did", whatever the
    // person.
    const bool thirdSingular =
        (pn & feature::kPersonMask) == kThirdPerson && (pn & feature::kSingular) && !past;
    std::string like = past ? "liked" : thirdSingular ? "likes" : "like";
    if (negative) like = std::string(past ? "did" : thirdSingular ? "does" : "do") + " not like";
    // A third person without a subject: "rád" tells the gender ("ráda": she).
    const std::string glad = Word(phrases.GetAt(next));
    const bool plural = (pn & feature::kPlural) != 0;
    // Number comes first, then the ending of the glad word: "má" with "ráda" and no subject
    // becomes "she likes", "mají" with "rádi" becomes "they like".
    if ((pn & feature::kPersonMask) == kThirdPerson &&
        !HasSubject(phrases, i, plural ? feature::kPlural : feature::kSingular))
      like = std::string(plural                ? "they "
                         : EndsWith(glad, "a") ? "she "
                         : EndsWith(glad, "o") ? "it "
                                               : "he ") +
             like;
    SetText(verb, like);
    // The meaning now lies in the verb, so the glad word is emptied.
    SetText(phrases.GetAt(next), " ");
    changed = 1;
  }
  return changed;
}

// Carries the negation of a Czech "ne-" verb into English. Later conditions catch the cases where
// it is already said: by the future step, by an entry that is negative itself, by a negative word
// elsewhere in the sentence, or by the translation.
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
    // Here the verb stays positive and only its tense is repaired. A translation already in the
    // past, or a verb not in the past, gives an empty form and is left as it is.
    if (HasNegativeWord(phrases)) {
      // The verb keeps its tense: "nikdy neviděla" -> "never saw".
      const bool past = AnyReading(phrase, [](uint32_t v) { return IsVerbReading(v) && (v & kPastForm); });
      const std::string first = FirstWordOf(rest);
      const std::string form = past && !IsEnglishPastWord(first) ? EnglishPast(first) : std::string();
      if (form.empty() || first.empty()) continue;
      SetText(phrase, subject + form + rest.substr(first.size()));
      changed = 1;
      continue;
    }
    // Blanks on both sides make the searches match whole words, even at the ends of the text;
    // "nothing" does not count as "not".
    const std::string lower = " " + Lower(rest) + " ";
    if (rest.empty() || Contains(lower, " not ") || Contains(lower, "n't ") || Contains(lower, " no ") ||
        Contains(lower, "cannot"))
      continue;
    const std::string first = FirstWordOf(rest);
    bool auxiliary = false;
    for (std::string_view a : kAuxiliaries) auxiliary = auxiliary || Lower(first) == a;
    std::string text;
    if (auxiliary) {
      // An auxiliary takes "not" after it: "can swim" becomes "can not swim".
      text = first + " not" + rest.substr(first.size());
    } else {
      // Other verbs need a form of "do", which takes over tense and person, so the verb returns to
      // its base: "he reads" becomes "he does not read", and a past "saw" becomes "did not see".
      // If the readings disagree in person or number, a verb that is not past gets "do not".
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

// The counterpart of AddThirdPersonSubject: after a subject noun such as "Petr", the verb text "he
// reads" is cut to "reads". Only third person pronouns are dropped, since a noun cannot stand for
// "I", "you" or "we".
int DropDoubledSubjects(CPhraseArray& phrases) {
  const int i = FirstFiniteVerb(phrases);
  // Position 0 leaves no room for a noun before the verb, and -1 means no usable verb.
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
    // A noun after a preposition belongs to the preposition even if its form could also be a
    // nominative.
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

// Czech leaves the pronoun out where English needs one. It is written into the verb's own text,
// "reads" to "he reads", where InvertQuestions and PutSubjectsBeforeAdverbs later find it.
int AddThirdPersonSubject(CPhraseArray& phrases) {
  const int i = FirstFiniteVerb(phrases);
  if (i < 0) return 0;
  CPhrase& verb = phrases.GetAt(i);
  const uint32_t pn = VerbPersonNumber(verb);
  if ((pn & feature::kPersonMask) != kThirdPerson || Blank(verb)) return 0;
  const bool plural = (pn & feature::kPlural) != 0;
  // The strict test by case comes first; the loop below then accepts a noun before the verb
  // without asking for its case.
  if (HasSubject(phrases, i, plural ? feature::kPlural : feature::kSingular)) return 0;
  // A noun before the verb with no preposition before it is the subject the
  // analysis missed ("Týden má": the week has).
  for (int k = 0; k < i; ++k) {
    const CPhrase& before = phrases.GetAt(k);
    const int previous = PreviousWithText(phrases, k);
    const std::string word = FirstWordOf(Text(before));
    // A word shown in capitals is one the dictionary lacks, often a name.
    const bool unknown = word.size() > 1 && IsUpperLetter(static_cast<unsigned char>(word[0]), 0) &&
                         IsUpperLetter(static_cast<unsigned char>(word[1]), 0);
    if (HasVariants(phrases, k) && !Blank(before) && (SenseClass(before, 'A') || unknown) &&
        (previous < 0 ||
         !AnyReading(phrases.GetAt(previous), [](uint32_t v) { return (v & feature::kPreposition) != 0; })))
      return 0;
  }
  const std::string first = FirstWordOf(Text(verb));
  if (first.empty() || IsSubjectPronoun(first)) return 0;
  std::string subject = "he";
  // Weather verbs have no person behind them: "prší", it rains.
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
  // Despite the name this also covers the weather verbs; all of them take "it".
  const bool be = Word(verb) == "je" || Word(verb) == "nen\xED" || IsFutureOfBe(Word(verb)) || impersonal;
  // The order settles overlaps: plural before gender, and a feminine or neuter participle before
  // the default. "je" without a subject gives "it is", a feminine participle gives "she", and a
  // verb with no such sign gives "he".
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

// Handles questions whose subject is a pronoun inside the verb's text; AskWithDo handles nouns.
// Negation has to be in the text before this runs: NegateVerbs does not know "do" as an auxiliary
// and would turn "do you read" into "do not do you read".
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
  // An inverted text opens with its auxiliary, so no subject splits off and a second run stops
  // here.
  if (subject.empty() || rest.empty()) return 0;
  const std::string first = FirstWordOf(rest);
  const std::string tail = rest.substr(first.size());
  std::string who = TrimBoth(subject);
  // The pronoun no longer opens the text, so it goes to lower case; "I" alone keeps its capital.
  if (who != "I") MakeLowerCase(who);
  bool auxiliary = false;
  for (std::string_view a : kAuxiliaries) auxiliary = auxiliary || Lower(first) == a;
  std::string text;
  if (auxiliary) {
    // "you can swim" becomes "can you swim"; words after the auxiliary follow the pronoun in their
    // old order.
    text = first + " " + who + tail;
  } else if (rest.find(' ') == std::string::npos) {
    const bool past = AnyReading(verb, [](uint32_t v) { return IsVerbReading(v) && (v & kPastForm); });
    // A single full verb gives its tense and person to "do": "he reads" becomes "does he read",
    // and "she saw" becomes "did she see". A longer text without a listed auxiliary is left as it
    // is.
    const std::string base = EnglishBase(first);
    const bool third = who == "he" || who == "she" || who == "it";
    text = std::string(past ? "did " : third ? "does " : "do ") + who + " " + base;
  } else {
    return 0;
  }
  SetText(verb, text);
  return 1;
}

// Czech puts a short object pronoun before the verb and English after it. The pronoun's text is
// added to the verb's and its own phrase emptied: "him" before "sees" gives "sees him".
int MoveObjectPronouns(CPhraseArray& phrases) {
  static constexpr std::array<std::string_view, 7> kObjects = {"me", "him", "her", "us", "them", "you", "it"};
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& pronoun = phrases.GetAt(i);
    if (!HasVariants(phrases, i)) continue;
    const std::string text = Lower(TrimBoth(Text(pronoun)));
    bool object = false;
    for (std::string_view o : kObjects) object = object || text == o;
    // "you" and "it" look the same as subjects, so each reading must be a pronoun outside the
    // nominative before the word is moved.
    if (!object ||
        !AllReadings(pronoun, [](uint32_t v) { return (v & feature::kPronoun) && !HasCase(v, 1); }))
      continue;
    int target = NextWithText(phrases, i);
    if (target < 0) continue;
    const int verbBefore = PreviousWithText(phrases, i);
    // Covers a pronoun between a finite verb and its infinitive: "can", "me", "help" becomes "can"
    // and "help me".
    const bool afterModal = verbBefore >= 0 && AnyReading(phrases.GetAt(verbBefore), IsFiniteOrPast) &&
                            AnyReading(phrases.GetAt(target), [](uint32_t v) {
                              return IsVerbReading(v) && (v & feature::kInfinitive);
                            });
    if (!afterModal && !AnyReading(phrases.GetAt(target), IsFiniteOrPast)) continue;
    // After a modal the object belongs to the infinitive ("can help me").
    const int after = NextWithText(phrases, target);
    // With the pronoun before both verbs, as in "him", "wants", "see", the infinitive after the
    // finite verb takes it.
    if (after >= 0 && AllReadings(phrases.GetAt(after),
                                  [](uint32_t v) { return IsVerbReading(v) && (v & feature::kInfinitive); }))
      target = after;
    CPhrase& verb = phrases.GetAt(target);
    SetText(verb, TrimBoth(Text(verb)) + " " + text);
    SetText(pronoun, " ");
    changed = 1;
    // The scan goes on after the verb that took the pronoun.
    i = target;
  }
  return changed;
}

// "svůj" refers back to the subject, so its English word depends on the verb. One possessive is
// worked out for the whole sentence from the first finite verb, and "his" remains when there is
// none or it says nothing clearer.
int TranslateOwnPossessive(CPhraseArray& phrases) {
  std::string possessive = "his";
  const int verb = FirstFiniteVerb(phrases);
  if (verb >= 0) {
    const uint32_t pn = VerbPersonNumber(phrases.GetAt(verb));
    const bool plural = (pn & feature::kPlural) != 0;
    // The pronoun in the verb's text is asked as well as the readings, so a verb with unclear
    // readings still decides by its "I" or "she". Plural is tested before the feminine, which
    // applies to the singular alone.
    const std::string subject = Lower(FirstWordOf(Text(phrases.GetAt(verb))));
    if ((pn & feature::kPersonMask) == kFirstPerson || subject == "i" || subject == "we")
      possessive = plural || subject == "we" ? "our" : "my";
    else if ((pn & feature::kPersonMask) == kSecondPerson || subject == "you")
      possessive = "your";
    else if (plural || subject == "they")
      possessive = "their";
    else if (subject == "she" ||
             (IsLParticiple(phrases.GetAt(verb)) && (pn & feature::kGenderMask) == feature::kFeminine))
      possessive = "her";
  }
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!HasVariants(phrases, i)) continue;
    bool own = false;
    // The base form among the codes catches every inflected form of the word.
    for (const std::string& code : phrase.codes) own = own || Lower(code) == "sv\xF9j";
    if (!own || TrimBoth(Text(phrase)) == possessive) continue;
    SetText(phrase, possessive);
    changed = 1;
  }
  return changed;
}

namespace {

// Nouns English does not count: they take no "a" ("water", "advice").
bool IsUncountable(const std::string& word) {
  // Compares the whole word, so a plural of one of these is not found.
  static constexpr std::array<std::string_view, 48> kMass = {
      "advice",      "air",       "bread",     "butter", "cheese",   "coffee",   "data",        "education",
      "electricity", "equipment", "evidence",  "food",   "fruit",    "fun",      "furniture",   "gold",
      "grass",       "hair",      "happiness", "health", "help",     "homework", "information", "knowledge",
      "love",        "luck",      "luggage",   "meat",   "milk",     "money",    "music",       "news",
      "oil",         "paper",     "progress",  "rain",   "research", "rice",     "salt",        "sand",
      "snow",        "software",  "sugar",     "tea",    "traffic",  "water",    "weather",     "work"};
  const std::string w = Lower(word);
  for (std::string_view m : kMass)
    if (w == m) return true;
  return false;
}

// Words that already stand in the article's place.
bool IsDeterminer(const std::string& word) {
  // Callers pass the first or last word of a phrase, which is why "lot" is listed for "a lot". A
  // word ending in 's and one starting with a digit count as well, so "Petr's" and "3" also keep
  // the article away.
  static constexpr std::array<std::string_view, 48> kDeterminers = {
      "the",     "a",     "an",       "this",  "that",   "these",   "those",   "my",    "your", "his",
      "her",     "its",   "our",      "their", "some",   "any",     "no",      "every", "each", "which",
      "what",    "whose", "all",      "both",  "either", "neither", "another", "many",  "much", "few",
      "several", "one's", "one\xB4s", "own",   "more",   "less",    "enough",  "lot",   "one",  "two",
      "three",   "four",  "five",     "six",   "seven",  "eight",   "nine",    "ten"};
  const std::string w = Lower(word);
  if (EndsWith(w, "'s")) return true;
  if (!w.empty() && w.front() >= '0' && w.front() <= '9') return true;
  for (std::string_view d : kDeterminers)
    if (w == d) return true;
  return false;
}

// Strict on purpose of certainty: one verb, pronoun or preposition reading, or one that is purely
// an adjective, is enough to refuse the phrase. An ambiguous word thus gets no article.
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
  // The chosen sense outweighs the readings: "B" accepts and "A" refuses. Only a phrase with
  // neither is judged by its grammar.
  if (SenseClass(phrase, 'B')) return true;
  return !SenseClass(phrase, 'A') &&
         AnyReading(phrase, [](uint32_t v) { return (v & feature::kAdjective) != 0; }) &&
         !AnyReading(phrase, [](uint32_t v) { return (v & (feature::kVerb | feature::kPronoun)) != 0; });
}

bool IsPrepositionPhrase(const CPhrase& phrase) {
  return AnyReading(phrase, [](uint32_t v) { return (v & feature::kPreposition) != 0; });
}

}  // namespace

namespace {

bool HoldsFunctionWord(const std::string& text) {
  static constexpr std::array<std::string_view, 14> kWords = {
      "of", "to", "in", "on", "at", "for", "with", "by", "from", "the", "a", "an", "about", "into"};
  // The added blanks limit the match to whole words, so "office" does not count as "of".
  const std::string lower = " " + Lower(TrimBoth(text)) + " ";
  for (std::string_view w : kWords)
    if (Contains(lower, " " + std::string(w) + " ")) return true;
  return false;
}

// A reading without any number counts as singular here; only the plural bit excludes it.
bool SingularNoun(uint32_t v) { return (v & feature::kNoun) != 0 && (v & feature::kPlural) == 0; }

// The article a noun group takes by its place: "the" for a subject or
// after a preposition, "a" for an object, "of the" for a genitive after a
// noun; empty for none.
std::string ArticleFor(const CPhrase& noun, bool afterPreposition, bool afterNoun, bool afterVerb,
                       const std::string& head, const std::string& firstWord, bool question) {
  // True when each noun reading is a genitive. The caller has checked that there is a noun
  // reading; without one this would be true as well.
  const bool genitiveOnly =
      !AnyReading(noun, [](uint32_t v) { return (v & feature::kNoun) && !HasCase(v, 2); });
  // The tests run from the strongest sign to the weakest, and the first that applies decides.
  // After a preposition a singular outside the nominative gets "the", as in "in the house", and
  // the later tests are not reached.
  if (afterPreposition)
    return AnyReading(noun, [](uint32_t v) { return SingularNoun(v) && !HasCase(v, 1); }) ? "the" : "";
  // "konec dne" gives "of the" before "day", in the plural too. A genitive that follows no noun
  // gets nothing.
  if (genitiveOnly) return afterNoun ? "of the" : "";
  // A question's subject follows its verb ("Kdy začíná film?").
  if (question && AnyReading(noun, [](uint32_t v) { return SingularNoun(v) && HasCase(v, 1); })) return "the";
  if (afterVerb && AnyReading(noun, [](uint32_t v) {
        // Neuters and inanimates say the accusative as the nominative.
        const bool sameAsNominative =
            HasCase(v, 1) && (v & (feature::kNeuter | feature::kMasculineInanimate));
        return SingularNoun(v) && (HasCase(v, 4) || sameAsNominative);
      }))
    return IsUncountable(head) ? "" : IndefiniteArticle(firstWord);
  return AnyReading(noun, [](uint32_t v) { return SingularNoun(v) && HasCase(v, 1); }) ? "the" : "";
}

}  // namespace

namespace {

// Adverbs English puts between the subject and its verb.
bool IsMidAdverb(const std::string& text) {
  static constexpr std::array<std::string_view, 15> kAdverbs = {
      "never", "always", "often", "already", "just",   "usually", "sometimes", "still",
      "also",  "even",   "only",  "rarely",  "seldom", "really",  "ever"};
  const std::string w = Lower(TrimBoth(text));
  for (std::string_view a : kAdverbs)
    if (w == a) return true;
  return false;
}

}  // namespace

// A pronoun written into the verb's text lands behind an adverb that stands before the verb:
// "never", "he drinks". It is moved to the front of the adverb, giving "he never" and "drinks".
int PutSubjectsBeforeAdverbs(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 1; i < phrases.GetSize(); ++i) {
    CPhrase& verb = phrases.GetAt(i);
    if (!HasVariants(phrases, i)) continue;
    std::string subject, rest;
    SplitSubject(Text(verb), subject, rest);
    if (subject.empty()) continue;
    int first = i;
    // Goes back over a whole run of such adverbs, so the subject ends up before the first of them.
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
      // rodiče": his parents), not the object "him".
      const int next = NextWithText(phrases, i);
      // A noun, or an adjective that may lead to one, must follow; otherwise the word keeps its
      // translation as an object.
      if (next < 0 || !(IsNounPhrase(phrases.GetAt(next)) || IsAdjectivePhrase(phrases.GetAt(next))))
        continue;
      if (TrimBoth(Text(phrase)) == english) continue;
      SetText(phrase, std::string(english));
      changed = 1;
    }
  }
  return changed;
}

// Builds a question around a noun subject, with "do" in front of the subject and the verb in its
// base form behind it. AddArticles has to come first: in the second arrangement below it would
// take "does" for the start of the noun and write "the does child".
int AskWithDo(CPhraseArray& phrases) {
  static constexpr std::array<std::string_view, 16> kAuxiliaries = {
      "is",     "are",  "am",    "was", "were",  "can", "could", "must",
      "should", "will", "would", "may", "might", "do",  "does",  "did"};
  if (!IsQuestion(phrases)) return 0;
  const int i = FirstFiniteVerb(phrases);
  if (i < 0) return 0;
  CPhrase& verb = phrases.GetAt(i);
  const std::string text = TrimBoth(Text(verb));
  // Several words, a bare pronoun or an auxiliary mean that the question is formed already or
  // needs no "do".
  if (text.empty() || text.find(' ') != std::string::npos || IsSubjectPronoun(text)) return 0;
  for (std::string_view a : kAuxiliaries)
    if (Lower(text) == a) return 0;
  const uint32_t pn = VerbPersonNumber(verb);
  // A noun subject is third person; readings that disagree give 0 and end here too.
  if ((pn & feature::kPersonMask) != kThirdPerson) return 0;
  const bool past = AnyReading(verb, [](uint32_t v) { return IsVerbReading(v) && (v & kPastForm); });
  const std::string auxiliary = past ? "did" : (pn & feature::kPlural) ? "do" : "does";
  const std::string base = EnglishBase(text);
  const int after = NextWithText(phrases, i);
  const int before = PreviousWithText(phrases, i);
  // "Kdy začíná film?": when does the film start.
  if (after >= 0 && IsNounPhrase(phrases.GetAt(after)) &&
      AnyReading(phrases.GetAt(after), [](uint32_t v) { return (v & feature::kNoun) && HasCase(v, 1); })) {
    // The verb's phrase now holds "does", and the verb moves behind its subject: "starts", "the
    // film" becomes "does", "the film start".
    SetText(verb, auxiliary);
    CPhrase& noun = phrases.GetAt(after);
    SetText(noun, TrimBoth(Text(noun)) + " " + base);
    return 1;
  }
  // "Proč dítě pláče?": why does the child cry; a question word opens it.
  if (before > 0 && IsNounPhrase(phrases.GetAt(before)) &&
      AnyReading(phrases.GetAt(before), [](uint32_t v) { return (v & feature::kNoun) && HasCase(v, 1); })) {
    // "does" must stand before the whole group, so the start moves back over adjectives and
    // determiner: "does this" and "function", not "this" and "does function".
    int start = before;
    // The group's adjectives and determiner ("tato funkce": this function).
    while (start > 0 && HasVariants(phrases, start - 1) &&
           (IsAdjectivePhrase(phrases.GetAt(start - 1)) ||
            IsDeterminer(LastWordOf(Text(phrases.GetAt(start - 1))))))
      --start;
    // Nothing before the group means there is no question word, and the sentence is left alone.
    if (PreviousWithText(phrases, start) < 0) return 0;
    CPhrase& first = phrases.GetAt(start);
    // "why", "the child", "cries" becomes "why", "does the child", "cry".
    SetText(first, auxiliary + " " + TrimBoth(Text(first)));
    SetText(verb, base);
    return 1;
  }
  return 0;
}

// Clears the blank an emptied phrase still keeps before it when the next one, such as a full stop,
// joins on directly. The last phrase is not looked at, since the test needs a neighbour.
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

// Gives each sure noun the article its place calls for, written before its adjectives. Meant to
// run once per sentence: after "the old", "book" a second run would see "old" as the word before
// the noun and write "the book" as well.
int AddArticles(CPhraseArray& phrases) {
  // A word on its own, as a heading or a look-up, stays bare.
  int words = 0;
  for (int i = 0; i < phrases.GetSize(); ++i)
    if (HasVariants(phrases, i) && !Blank(phrases.GetAt(i)) && phrases.GetAt(i).features.GetCount() > 0)
      ++words;
  if (words < 2) return 0;
  // The verb's position separates subjects from objects below. Texts change during the loop but
  // positions do not, so it is found once.
  const int verb = FirstFiniteVerb(phrases);
  const bool question = IsQuestion(phrases);
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& noun = phrases.GetAt(i);
    if (!HasVariants(phrases, i) || !IsNounPhrase(noun) || Blank(noun)) continue;
    std::string head = FirstWordOf(Text(noun));
    // The sentence's first word has its capital from the Czech; a word the
    // English lexicon knows in lower case is no name.
    const bool opening = PreviousWithText(phrases, i) < 0 && head.size() > 1 &&
                         IsUpperLetter(static_cast<unsigned char>(head[0]), 0) &&
                         IsLowerLetter(static_cast<unsigned char>(head[1]), 0) &&
                         !AnalyseEnglish(Lower(head)).empty();
    // Another sense written with a capital makes the word a name ("Petr").
    bool nameSense = false;
    // Starts at the second translation, because the first has its capital from the sentence's
    // start.
    for (int k = 1; k < noun.GetVariantCount(); ++k) {
      const std::string other = TrimBoth(noun.ReadVariant(k).text);
      nameSense = nameSense || (!other.empty() && IsUpperLetter(static_cast<unsigned char>(other[0]), 0));
    }
    if (opening && nameSense) continue;
    if (opening) {
      // "Book" at the start becomes "book", so the test for a small letter below no longer takes
      // it for a name; the other words of the text stay as they are.
      head = Lower(head);
      SetText(noun, head + TrimBoth(Text(noun)).substr(head.size()));
    }
    // Names and words left untranslated take no article.
    if (head.empty() || !IsLowerLetter(static_cast<unsigned char>(head.front()), 0) || IsDeterminer(head))
      continue;
    // A translation that brings its own preposition or article ("of the day").
    if (HoldsFunctionWord(Text(noun))) continue;
    // The article goes before the adjectives of the noun.
    int start = i;
    // Stops at the first phrase that is not a clear adjective or is empty, so the article joins
    // the group's first word: "old", "book" becomes "the old", "book".
    while (start > 0 && HasVariants(phrases, start - 1) && IsAdjectivePhrase(phrases.GetAt(start - 1)) &&
           !Blank(phrases.GetAt(start - 1)))
      --start;
    const int before = PreviousWithText(phrases, start);
    const std::string previous = before < 0 ? std::string() : Lower(LastWordOf(Text(phrases.GetAt(before))));
    // A determiner before the group takes the article's place: after "my" nothing is added. A
    // Czech pronoun or numeral that declines as an adjective counts too, whatever its translation.
    if (IsDeterminer(previous) || (before >= 0 && AnyReading(phrases.GetAt(before), [](uint32_t v) {
                                     return (v & (feature::kPronoun | feature::kNumeral)) != 0 &&
                                            (v & feature::kAdjective);
                                   })))
      continue;
    const bool afterPreposition = before >= 0 && IsPrepositionPhrase(phrases.GetAt(before));
    const bool afterNoun = before >= 0 && IsNounPhrase(phrases.GetAt(before));
    const std::string article = ArticleFor(noun, afterPreposition, afterNoun, verb >= 0 && i > verb, head,
                                           FirstWordOf(Text(phrases.GetAt(start))), question);
    if (article.empty()) continue;
    CPhrase& first = phrases.GetAt(start);
    SetText(first, article + " " + TrimBoth(Text(first)));
    changed = 1;
  }
  return changed;
}

}  // namespace reverse_clause
