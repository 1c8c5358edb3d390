#pragma once

#include "2-foundation/feature_set.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/phrase/phrase_array.h"

namespace word_rules {

// A capitalised German noun follows the word at i, over at most one more
// adjective: the word stands before its noun.
inline bool GermanNounFollows(CPhraseArray& phrases, int i) {
  for (int k = i + 1; k < phrases.GetSize() && k <= i + 2; ++k) {
    const CPhrase& next = phrases.GetAt(k);
    if (next.IsPunctuation() != 0) return false;
    if (BeginsUpper(next.codes[0], 0)) return true;
    if (next.features.HasBits(feature::kAdjective) == 0) return false;
  }
  return false;
}

}  // namespace word_rules
