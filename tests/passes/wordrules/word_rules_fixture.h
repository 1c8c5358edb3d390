#pragma once

// Sentences and readings for the word-rule tests: a sentence's words as
// phrases holding only their source entry, and one variant read back whole.
#include <set>
#include <string>
#include <vector>

#include "passes/driver/sentence_state.h"
#include "phrase/phrase_array.h"

// Replaces the phrases by the blank-separated words of `text`.
void Tokens(CPhraseArray& phrases, const std::string& text);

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
