#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/reverse_clause.h"
#include "4-translation/passes/english/reverse_clause_words.h"
#include "4-translation/phrase/phrase_array.h"

// Clauses of "být" and "existovat" whose English needs words Czech leaves
// to word order: "it is" for "je to", "there is" for what exists.
namespace reverse_clause {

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

}  // namespace reverse_clause
