#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/reverse_clause.h"
#include "4-translation/passes/english/reverse_clause_words.h"
#include "4-translation/phrase/phrase_array.h"

// Questions that ask yes or no: English puts the subject before a place
// ("Je tady nìkdo?": is anybody here) and asks with "any-".
namespace reverse_clause {

using english::HasVariants;
using english::TrimBoth;
using english::Word;

namespace {

// Whether the question asks yes or no: its first word is a verb, not a
// question word ("Je tady?", not "Kde je?").
bool AsksYesOrNo(const CPhraseArray& phrases) {
  if (!IsQuestion(phrases)) return false;
  const int first = NextWithText(phrases, -1);
  return first >= 0 && AnyReading(phrases.GetAt(first), IsVerbReading);
}

// The end of a subject in the nominative that runs up to the question
// mark; -1 when anything else stands there.
int AskedSubjectEnd(const CPhraseArray& phrases, int from) {
  bool subject = false;
  for (int k = from; k < phrases.GetSize(); ++k) {
    if (!HasVariants(phrases, k)) continue;
    const CPhrase& phrase = phrases.GetAt(k);
    if (IsMark(phrase)) return subject ? k : -1;
    if (AnyReading(phrase, IsVerbReading) || IsConjunction(phrase) || IsPreposition(phrase)) return -1;
    if (!AnyReading(phrase, [](uint32_t v) {
          return (v & (feature::kNoun | feature::kPronoun | feature::kAdjective | feature::kNumeral)) != 0 &&
                 HasCase(v, 1);
        }))
      return -1;
    subject = true;
  }
  return -1;
}

}  // namespace

int PutPlaceAfterAskedSubject(CPhraseArray& phrases) {
  static constexpr std::array<std::string_view, 11> kBeForms = {
      "je", "jsou", "byl", "byla", "bylo", "byli", "byly", "bude", "budou", "nen\xED", "nejsou"};
  static constexpr std::array<std::string_view, 8> kPlaces = {"tady",
                                                              "zde",
                                                              "tam",
                                                              "doma",
                                                              "venku",
                                                              "uvnit\xF8",
                                                              "naho\xF8"
                                                              "e",
                                                              "dole"};
  if (!AsksYesOrNo(phrases)) return 0;
  const int be = NextWithText(phrases, -1);
  if (!IsOneOf(Lower(Word(phrases.GetAt(be))), kBeForms)) return 0;
  const int place = NextWithText(phrases, be);
  if (place < 0 || !IsOneOf(Lower(Word(phrases.GetAt(place))), kPlaces)) return 0;
  const int end = AskedSubjectEnd(phrases, place + 1);
  if (end < 0) return 0;
  phrases.MovePhrase(place, end - 1);
  return 1;
}

int AskWithAnyWords(CPhraseArray& phrases) {
  struct AnyWord {
    std::string_view some, any;
  };
  static constexpr std::array<AnyWord, 4> kAnyWords = {
      {{"somebody", "anybody"}, {"someone", "anyone"}, {"something", "anything"}, {"somewhere", "anywhere"}}};
  if (!AsksYesOrNo(phrases)) return 0;
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    if (!HasVariants(phrases, i)) continue;
    CPhrase& phrase = phrases.GetAt(i);
    // Only the Czech indefinites ("nìkdo", "nìco", "nìkde").
    if (!english::StartsWith(Lower(Word(phrase)), "n\xEC")) continue;
    const std::string text = Lower(TrimBoth(Text(phrase)));
    for (const AnyWord& word : kAnyWords) {
      if (text != word.some) continue;
      SetText(phrase, std::string(word.any));
      changed = 1;
    }
  }
  return changed;
}

}  // namespace reverse_clause
