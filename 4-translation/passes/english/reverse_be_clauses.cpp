#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "2-foundation/letters.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/reverse_clause.h"
#include "4-translation/passes/english/reverse_clause_words.h"
#include "4-translation/phrase/phrase_array.h"

// Clauses of "být" and "existovat" whose English needs words Czech leaves
// to word order: "it is" for "je to", "there is" for what exists.
namespace reverse_clause {

using english::EndsWith;
using english::HasVariants;
using english::StartsWith;
using english::TrimBoth;
using english::Word;

namespace {

// Whether the word of the phrase is "to", the Czech "it" or "that".
bool IsCzechIt(const CPhrase& phrase) { return Lower(Word(phrase)) == "to"; }

}  // namespace

bool IsSingularBe(const std::string& czech) {
  static constexpr std::array<std::string_view, 10> kForms = {"je",    "nen\xED", "byl",    "byla", "bylo",
                                                              "nebyl", "nebyla",  "nebylo", "bude", "nebude"};
  return IsOneOf(Lower(czech), kForms);
}

int PutItBeforeBe(CPhraseArray& phrases) {
  if (IsQuestion(phrases)) return 0;
  const int be = NextWithText(phrases, -1);
  if (be < 0 || !IsSingularBe(Word(phrases.GetAt(be)))) return 0;
  const int it = NextWithText(phrases, be);
  if (it < 0 || !IsCzechIt(phrases.GetAt(it))) return 0;
  const std::string pronoun = Lower(TrimBoth(Text(phrases.GetAt(it))));
  const std::string verb = TrimBoth(Text(phrases.GetAt(be)));
  // "is", "was", "will be", "is not": a form of "be" and nothing more.
  if ((pronoun != "it" && pronoun != "that") || verb.empty() || IsSubjectPronoun(FirstWordOf(verb))) return 0;
  SetText(phrases.GetAt(be), pronoun + " " + verb);
  SetText(phrases.GetAt(it), " ");
  return 1;
}

int ExpandIsContractions(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!HasVariants(phrases, i)) continue;
    // Only where the Czech says "je": "'s" of a possessive stays.
    const std::string czech = " " + Lower(Word(phrase)) + " ";
    const bool is = czech.find(" je ") != std::string::npos;
    const std::string text = TrimBoth(Text(phrase));
    const size_t mark = text.find("'s");
    if (!is || mark == std::string::npos || mark == 0) continue;
    const size_t end = mark + 2;
    if (end < text.size() && text[end] != ' ') continue;
    // A word of the question or of pointing ("where's", "it's").
    static constexpr std::array<std::string_view, 9> kWords = {"it",  "that", "what",  "where", "who",
                                                               "how", "here", "there", "this"};
    const size_t start = text.rfind(' ', mark);
    const std::string word = text.substr(start == std::string::npos ? 0 : start + 1,
                                         mark - (start == std::string::npos ? 0 : start + 1));
    if (!IsOneOf(Lower(word), kWords)) continue;
    SetText(phrase, text.substr(0, mark) + " is" + text.substr(end));
    changed = 1;
  }
  return changed;
}

int TranslateThereIs(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& verb = phrases.GetAt(i);
    if (!HasVariants(phrases, i) || !AnyReading(verb, IsFiniteOrPast)) continue;
    bool exists = false;
    for (const std::string& code : verb.codes) exists = exists || Lower(code) == "existovat";
    if (!exists) continue;
    const bool past = AnyReading(verb, [](uint32_t v) { return IsVerbReading(v) && (v & kPastForm); });
    const bool negative = StartsWith(Lower(Word(verb)), "ne");
    // A verb after its subject ("Soubor neexistuje") is "exist", whatever
    // sense the dictionary gives the form ("there is no").
    const int before = PreviousWithText(phrases, i);
    if (before >= 0 && !IsMark(phrases.GetAt(before)) && !IsConjunction(phrases.GetAt(before))) {
      if (!StartsWith(Lower(TrimBoth(Text(verb))), "there ")) continue;
      const bool many = (VerbPersonNumber(verb) & feature::kPlural) != 0;
      SetText(verb, negative ? (past   ? "did not exist"
                                : many ? "do not exist"
                                       : "does not exist")
                             : (past   ? "existed"
                                : many ? "exist"
                                       : "exists"));
      changed = 1;
      continue;
    }
    const int next = NextWithText(phrases, i);
    if (next < 0 || IsMark(phrases.GetAt(next)) || IsPreposition(phrases.GetAt(next))) continue;
    const CPhrase& subject = phrases.GetAt(next);
    // Several things: a plural noun, or a numeral or a quantity before one
    // ("existuje mnoho zp\xF9sob\xF9": there are many ways).
    const bool plural =
        AnyReading(subject, [](uint32_t v) { return (v & feature::kNumeral) != 0; }) ||
        AllReadings(subject,
                    [](uint32_t v) { return (v & feature::kNoun) != 0 && (v & feature::kPlural) != 0; }) ||
        AllReadings(verb, [](uint32_t v) { return !IsVerbReading(v) || (v & feature::kPlural) != 0; });
    std::string text = past ? (plural ? "there were" : "there was") : (plural ? "there are" : "there is");
    // "Neexistuje \x9E\xE1""dn\xFD soubor": there is no file; the negative word
    // says the "no".
    if (negative)
      text += StartsWith(Lower(Word(subject)),
                         "\x9E\xE1"
                         "dn")
                  ? ""
                  : " no";
    SetText(verb, text);
    changed = 1;
  }
  return changed;
}

namespace {

// The forms of "b\xFDt" with the English that names what is somewhere.
struct ThereBeForm {
  std::string_view czech, english;
};
constexpr std::array<ThereBeForm, 16> kThereBeForms = {{{"je", "there is"},
                                                        {"jsou", "there are"},
                                                        {"byl", "there was"},
                                                        {"byla", "there was"},
                                                        {"bylo", "there was"},
                                                        {"byly", "there were"},
                                                        {"bude", "there will be"},
                                                        {"budou", "there will be"},
                                                        {"nen\xED", "there is no"},
                                                        {"nejsou", "there are no"},
                                                        {"nebyl", "there was no"},
                                                        {"nebyla", "there was no"},
                                                        {"nebylo", "there was no"},
                                                        {"nebyly", "there were no"},
                                                        {"nebude", "there will be no"},
                                                        {"nebudou", "there will be no"}}};

// A phrase that opens with a preposition of place ("v", "na", "ve \x9Akole").
bool OpensWithPlace(const CPhrase& phrase) {
  static constexpr std::array<std::string_view, 8> kPlacePrepositions = {"v",   "ve",  "na",   "u",
                                                                         "pod", "nad", "mezi", "uvnit\xF8"};
  return IsOneOf(Lower(FirstWordOf(phrase.codes[0])), kPlacePrepositions);
}

// The end of the group that "b\xFDt" introduces: the clause's end when the
// group holds a noun in the nominative and no verb, else -1.
int ThereSubjectEnd(const CPhraseArray& phrases, int be) {
  bool noun = false;
  int end = be + 1;
  for (; end < phrases.GetSize(); ++end) {
    const CPhrase& phrase = phrases.GetAt(end);
    if (!HasVariants(phrases, end)) continue;
    if (IsMark(phrase)) break;
    if (AnyReading(phrase, IsVerbReading) || IsConjunction(phrase)) return -1;
    // An instrumental says what the subject is ("je v\xFDchoz\xEDm programem"):
    // no "there is" then.
    if (AllReadings(phrase, [](uint32_t v) { return HasCase(v, 7) && !HasCase(v, 1); })) return -1;
    noun = noun || AnyReading(phrase, [](uint32_t v) {
             return (v & feature::kNoun) && !(v & feature::kAdjective) && HasCase(v, 1);
           });
  }
  return noun ? end : -1;
}

}  // namespace

int PutPlaceAfterThereIs(CPhraseArray& phrases) {
  if (IsQuestion(phrases)) return 0;
  const int first = NextWithText(phrases, -1);
  if (first < 0 || !OpensWithPlace(phrases.GetAt(first))) return 0;
  // The place runs up to the sentence's first verb, which must be "b\xFDt".
  int be = -1;
  for (int k = first + 1; k < phrases.GetSize() && be < 0; ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    if (!HasVariants(phrases, k)) continue;
    if (IsMark(phrase) || IsConjunction(phrase)) return 0;
    if (AnyReading(phrase, IsVerbReading)) be = k;
  }
  if (be < 0) return 0;
  const std::string czech = Lower(Word(phrases.GetAt(be)));
  const auto* form = std::find_if(kThereBeForms.begin(), kThereBeForms.end(),
                                  [&](const ThereBeForm& f) { return f.czech == czech; });
  if (form == kThereBeForms.end()) return 0;
  const int end = ThereSubjectEnd(phrases, be);
  if (end < 0) return 0;
  std::string text(form->english);
  // "\x9E\xE1""dn\xFD" says the "no" itself.
  const int subject = NextWithText(phrases, be);
  if (EndsWith(text, " no") && subject >= 0 &&
      StartsWith(Lower(Word(phrases.GetAt(subject))),
                 "\x9E\xE1"
                 "dn"))
    text.resize(text.size() - 3);
  // "V adres\xE1\xF8i je soubor": there is a file in the directory. The verb
  // takes the place's blank and capital; the place follows the subject.
  CPhrase& opening = phrases.GetAt(first);
  const std::string& openingWord = opening.codes[0];
  const bool capital =
      openingWord.size() > 0 && IsUpperLetter(static_cast<unsigned char>(openingWord[0]), 0) &&
      (openingWord.size() == 1 || !IsUpperLetter(static_cast<unsigned char>(openingWord[1]), 0));
  const std::string openingBlank = opening.spaceBefore;
  if (capital) SetInitialCapital(opening, false);
  SetText(phrases.GetAt(be), text);
  for (int m = first; m < be; ++m) phrases.MovePhrase(first, end - 1);
  const int place = end - (be - first);
  phrases.GetAt(place).spaceBefore = " ";
  phrases.GetAt(first).spaceBefore = openingBlank;
  if (capital) SetInitialCapital(phrases.GetAt(first), true);
  return 1;
}

}  // namespace reverse_clause
