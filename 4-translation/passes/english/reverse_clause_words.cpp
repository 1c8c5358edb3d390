#include "4-translation/passes/english/reverse_clause_words.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "2-foundation/feature_set.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/word_forms.h"
#include "4-translation/phrase/phrase_array.h"

namespace reverse_clause {

using english::Contains;
using english::EndsWith;
using english::HasVariants;
using english::StartsWith;
using english::TrimBoth;
using english::Variant;
using english::Word;

std::string Text(const CPhrase& phrase) {
  return phrase.GetVariantCount() == 0 ? std::string() : phrase.ReadVariant(0).text;
}

void SetText(CPhrase& phrase, const std::string& text) {
  const Variant v = phrase.ReadVariant(0);
  phrase.SetItem(1, text, v.score, v.record, v.marks, v.classes);
}

// The class letters of the chosen sense: 'A' a noun, 'B' an adjective.
bool SenseClass(const CPhrase& phrase, char letter) {
  return phrase.GetVariantCount() > 0 && Contains(phrase.ReadVariant(0).classes, std::string(1, letter));
}

std::string Lower(std::string text) {
  MakeLowerCase(text);
  return text;
}

std::string FirstWordOf(const std::string& text) {
  const std::string t = TrimBoth(text);
  return t.substr(0, t.find(' '));
}

std::string LastWordOf(const std::string& text) {
  const std::string t = TrimBoth(text);
  const size_t blank = t.rfind(' ');
  return blank == std::string::npos ? t : t.substr(blank + 1);
}

// The nearest phrase after i with an English text, -1 when none.
int NextWithText(const CPhraseArray& phrases, int i) {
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
  const std::string w = Word(phrase);
  const bool ending =
      EndsWith(w, "l") || EndsWith(w, "la") || EndsWith(w, "lo") || EndsWith(w, "li") || EndsWith(w, "ly");
  return ending && AnyReading(phrase, [](uint32_t v) { return IsVerbReading(v) && (v & kPastForm) != 0; });
}

std::vector<EnglishReading> AnalyseEnglish(const std::string& word) {
  std::vector<EnglishReading> readings;
  if (word.empty() || word.size() > 40) return readings;
  const int16_t mode = GetLexiconMode();
  SelectLexicon(1);  // the target's lexicon in this direction
  AnyAnalysisLine(word, [&](std::string_view line) {
    const size_t first = line.find('*');
    if (first == std::string_view::npos) return false;
    const size_t second = line.find('*', first + 1);
    if (second == std::string_view::npos) return false;
    const size_t third = line.find_first_of("*,", second + 1);
    std::string lemma(line.substr(
        second + 1, third == std::string_view::npos ? std::string_view::npos : third - second - 1));
    if (!lemma.empty() && lemma.front() == '-') lemma.erase(0, 1);
    readings.push_back({std::string(line.substr(first + 1, second - first - 1)), lemma});
    return false;
  });
  RestoreLexicon(mode);
  return readings;
}

// The base form of an English past, participle or third person ("flew",
// "flown": fly); the spelling rules where the lexicon lacks the word.
std::string EnglishBase(const std::string& word) {
  const std::string w = Lower(word);
  for (const EnglishReading& r : AnalyseEnglish(w))
    if ((r.tag == "D" || r.tag == "Dp" || r.tag == "S") && !r.lemma.empty()) return r.lemma;
  if (w.size() > 4 && (EndsWith(w, "ied") || EndsWith(w, "ies"))) return w.substr(0, w.size() - 3) + "y";
  if (w.size() > 4 && EndsWith(w, "ed") && IsEnglishPastWord(w)) {
    const std::string stem = w.substr(0, w.size() - 2);
    if (stem.size() > 2 && stem.back() == stem[stem.size() - 2] &&
        std::string_view("lsz").find(stem.back()) == std::string_view::npos)
      return stem.substr(0, stem.size() - 1);  // "stopped"
    return AnalyseEnglish(stem).empty() && !AnalyseEnglish(stem + "e").empty() ? stem + "e" : stem;
  }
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

bool IsPersonNounText(const std::string& text) {
  static constexpr std::array<std::string_view, 20> kPeople = {
      "woman",   "women",       "girl",      "girls",  "wife",     "mother", "sister",
      "sisters", "daughter",    "daughters", "child",  "children", "person", "people",
      "aunt",    "grandmother", "lady",      "ladies", "baby",     "friend"};
  return IsOneOf(Lower(LastWordOf(text)), kPeople);
}

// English subject pronouns a translation may begin with.
bool IsSubjectPronoun(const std::string& word) {
  static constexpr std::array<std::string_view, 7> kSubjects = {"i", "you", "he", "she", "it", "we", "they"};
  return IsOneOf(Lower(word), kSubjects);
}

// Splits "we flown" into the subject pronoun and the rest.
void SplitSubject(const std::string& text, std::string& subject, std::string& rest) {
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
namespace {

constexpr std::array<std::string_view, 4> kStandaloneDemonstratives = {"toto", "tohle", "tamto", "tohleto"};
constexpr std::array<std::string_view, 7> kClitics = {"by", "bych", "bys", "bychom", "byste", "se", "si"};

}  // namespace

bool HasSubject(const CPhraseArray& phrases, int verb, uint32_t verbNumber) {
  const bool question = IsQuestion(phrases);
  for (int i = 0; i < phrases.GetSize(); ++i) {
    const uint32_t number = i < verb ? 0 : verbNumber;
    // After the verb of a statement a neuter or inanimate noun, its
    // nominative spelt as its accusative, is the object more often.
    const uint32_t objectLike = i > verb && !question ? feature::kNeuter | feature::kMasculineInanimate : 0;
    const CPhrase& phrase = phrases.GetAt(i);
    if (!HasVariants(phrases, i) || Blank(phrase)) continue;
    if (IsSubjectPronoun(FirstWordOf(Text(phrase)))) return true;
    // "nic" after a past it does not agree with is its object ("nena�el nic").
    if (i > verb && Lower(english::Word(phrase)) == "nic" && IsLParticiple(phrases.GetAt(verb)) &&
        (VerbPersonNumber(phrases.GetAt(verb)) & (feature::kNeuter | feature::kPlural)) == 0)
      continue;
    // A preposition that spells like a noun ("do") is no subject.
    if (AnyReading(phrase, [](uint32_t v) { return (v & feature::kPreposition) != 0; })) continue;
    // A demonstrative with no noun of its own before the verb is the
    // subject ("Toto nefunguje": this does not work).
    if (i < verb && IsOneOf(Lower(english::Word(phrase)), kStandaloneDemonstratives) &&
        AnyReading(phrase, [](uint32_t v) { return (v & feature::kAdjective) && HasCase(v, 1); })) {
      bool noun = false;
      // Clitics between are no nouns ("by" spells a form of "bum").
      for (int k = i + 1; k < verb && !noun; ++k)
        noun = HasVariants(phrases, k) && !IsOneOf(Lower(english::Word(phrases.GetAt(k))), kClitics) &&
               AnyReading(phrases.GetAt(k), [](uint32_t v) {
                 return (v & (feature::kNoun | feature::kAdjective)) != 0 && !IsVerbReading(v);
               });
      if (!noun) return true;
    }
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
  uint32_t shared = 0;
  for (int k = 0; k < phrase.features.GetCount(); ++k) {
    const uint32_t v = phrase.features.GetAt(k);
    if (!IsFiniteOrPast(v)) continue;
    const uint32_t pn = v & (feature::kPersonMask | feature::kNumberMask);
    if (shared != 0 && (shared & ~feature::kGenderMask) != pn) return 0;
    shared = pn | ((shared & feature::kGenderMask) == 0 ? (v & feature::kGenderMask)
                                                        : (shared & feature::kGenderMask));
  }
  return shared;
}

bool IsQuestion(const CPhraseArray& phrases) {
  int last = phrases.GetSize() - 1;
  while (last >= 0 && TrimBoth(phrases.GetAt(last).codes[0]).empty()) --last;
  return last >= 0 && phrases.GetAt(last).codes[0] == "?";
}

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
  const std::string w = StartsWith(word, "ne") ? word.substr(2) : word;
  for (std::string_view f : kForms)
    if (w == f) return true;
  return false;
}

// Raises or lowers the first letter of the phrase's source word, which the
// sentence's capital follows.
void SetInitialCapital(CPhrase& phrase, bool upper) {
  auto change = [upper](std::string& word) {
    if (word.empty()) return;
    const auto c = static_cast<unsigned char>(word[0]);
    word[0] = static_cast<char>(upper ? ToUpperLetter(c, 0) : ToLowerLetter(c, 0));
  };
  change(phrase.codes[0]);
  if (phrase.items.GetSize() == 0) return;
  std::string text, sourceText, classes;
  int score = 0, record = 0;
  phrase.GetSourceEntry(text, score, record, sourceText, classes);
  change(text);
  phrase.SetItem(0, text, score, record, sourceText, classes);
}

namespace {

// Whether the paradigm of an analysis of the word spells it with a noun tag
// the test accepts ("S7p": the instrumental plural).
template <typename TagTest>
bool NounFormHasTag(const std::string& word, TagTest test) {
  if (word.size() < 3) return false;
  std::string lower = word;
  for (char& c : lower) c = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(c), 0));
  return AnyAnalysisLine(word, [&](std::string_view line) {
    // The entry's own part leads the line: its stem and paradigm ("kl�vesnic44").
    size_t digits = 0;
    while (digits < line.size() && line[digits] != '*' && (line[digits] < '0' || line[digits] > '9'))
      ++digits;
    const std::string_view stem = line.substr(0, digits);
    int paradigm = 0;
    size_t end = digits;
    for (; end < line.size() && line[end] >= '0' && line[end] <= '9'; ++end)
      paradigm = std::min(paradigm * 10 + (line[end] - '0'), 0x7FFF);
    if (end == digits || end >= line.size() || line[end] != '*' ||
        std::string_view(lower).substr(0, stem.size()) != stem)
      return false;
    const std::string_view rest = std::string_view(lower).substr(stem.size());
    bool found = false;
    CurrentTables().ForEachEnding(paradigm, [&](std::string_view endingString) {
      const size_t star = endingString.find('*');
      if (star == std::string_view::npos || endingString.substr(0, star) != rest) return true;
      const std::string_view tag = endingString.substr(star + 1);
      found = tag.size() >= 3 && tag[0] == 'S' && test(tag);
      return !found;
    });
    return found;
  });
}

}  // namespace

bool NounFormHasCase(const std::string& word, char caseDigit, bool singularOnly) {
  return NounFormHasTag(word, [&](std::string_view tag) {
    return tag[1] == caseDigit && (!singularOnly || tag[2] == 's');
  });
}

bool NounFormMayTakeCase(const std::string& word, char caseDigit) {
  if (word.empty() || word.find(' ') != std::string::npos) return false;
  if (NounFormHasCase(word, caseDigit, false)) return true;
  // A form the morphology stores whole lists each of its cases on a line
  // of its own ("okno*S4sn*...").
  return AnyAnalysisLine(word, [&](std::string_view line) {
    const size_t star = line.find('*');
    return star != std::string_view::npos && line.size() > star + 2 && line[star + 1] == 'S' &&
           line[star + 2] == caseDigit;
  });
}

bool NounFormHasPluralCase(const std::string& word, char caseDigit) {
  return NounFormHasTag(word, [&](std::string_view tag) { return tag[1] == caseDigit && tag[2] == 'p'; });
}

bool NounFormHasSingular(const std::string& word) {
  return NounFormHasTag(word, [](std::string_view tag) { return tag[2] == 's'; });
}

}  // namespace reverse_clause
