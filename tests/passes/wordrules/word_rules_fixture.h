#pragma once

// Readings for the word-rule tests: codes, variants and the steps that ran.
#include <set>
#include <string>
#include <vector>

#include "4-translation/passes/driver/sentence_state.h"
#include "4-translation/phrase/phrase_array.h"

// The first code of every phrase, in order.
std::vector<std::string> Codes(CPhraseArray& phrases);

using Variant = PhraseVariant;

inline Variant VariantOf(CPhraseArray& phrases, int i, int k = 0) { return phrases[i].ReadVariant(k); }

// Applies the word rules and checks that they went phrase by phrase, each
// phrase's steps in rising order; answers the steps that ran.
std::set<int> StepsRunInOrder(CPhraseArray& phrases);

// Sets the number of variants a phrase keeps for one test.
class VariantLimitScope {
 public:
  explicit VariantLimitScope(int limit) : saved_(g_nVariantLimit) { g_nVariantLimit = limit; }
  ~VariantLimitScope() { g_nVariantLimit = saved_; }
  VariantLimitScope(const VariantLimitScope&) = delete;
  VariantLimitScope& operator=(const VariantLimitScope&) = delete;

 private:
  int saved_;
};
