/*
 * Compares words byte by byte, with case folded by the letter tables, and tells punctuation
 * phrases from words. The yes-or-no word tests lower both sides into copies, and the list tests
 * try one entry after another until one passes or the list ends. Nothing here changes a phrase.
 */
#include "4-translation/passes/lookup/word_tests.h"

#include "2-foundation/letters.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/lookup/punctuation_at.h"
#include "4-translation/phrase/phrase.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// The character at i, or NUL past the end, as the walk over C texts saw it.
unsigned char CharAt(std::string_view text, size_t i) {
  return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
}

// The lowering call gets no length, so it relies on a closing NUL; a view into a longer word does
// not promise one, the copy does.
std::string LowerCopy(std::string_view text) {
  std::string copy(text);
  ToLowerLetters(copy.data(), 0);
  return copy;
}

bool IsPunctuationByte(unsigned char ch) {
  constexpr std::string_view kMarks = ".,:;?!()-[]_";
  return (ch != 0 && kMarks.find(static_cast<char>(ch)) != std::string_view::npos) || ch == 0x85 ||
         ch == 0x97 || ch == 0x95 || ch == 0x22;
}

}  // namespace

// Letters are paired by position and never realigned: "cat" and "cart" lose 700 for t against r
// and 700 for the extra letter, which gives 3600. Long unlike words can fall below zero.
int WordSimilarity(std::string_view a, std::string_view b) {
  if (CharAt(a, 0) != CharAt(b, 0) && CharAt(a, 1) != CharAt(b, 1)) return 2500;
  int score = 5000;
  if (IsSourceLanguage("GR") && CharAt(a, 0) != CharAt(b, 0) &&
      ToUpperLetter(CharAt(a, 0), 0) == ToUpperLetter(CharAt(b, 0), 0)) {
    // "Haus" and "haus" start from 4500 and lose 50 more in the loop, so they end at 4450.
    score = 4500;
  }
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const unsigned char ca = CharAt(a, i);
    const unsigned char cb = CharAt(b, i);
    if (ca == cb) continue;
    score -= ToUpperLetter(ca, 0) == ToUpperLetter(cb, 0) ? 50 : 700;
  }
  score -= 700 * static_cast<int>(std::max(a.size(), b.size()) - common);
  return score;
}

int EndsWithNoCase(std::string_view text, std::string_view ending) {
  if (text.empty() || ending.empty() || text.size() < ending.size()) return 0;
  return LowerCopy(text.substr(text.size() - ending.size())) == LowerCopy(ending) ? 1 : 0;
}

int EndsWithAnyNoCase(std::string_view text, const char* const* list) {
  for (; list != nullptr && *list != nullptr && **list != '\0'; ++list) {
    if (EndsWithNoCase(text, *list)) return 1;
  }
  return 0;
}

int EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.empty() && b.empty()) return 1;
  if (a.empty() || b.empty() || a.size() < b.size()) return 0;
  return LowerCopy(a) == LowerCopy(b) ? 1 : 0;
}

int IsInListNoCase(std::string_view word, const char* const* list) {
  for (; list != nullptr && *list != nullptr && **list != '\0'; ++list) {
    if (EqualsNoCase(word, *list)) return 1;
  }
  return 0;
}

int CPhrase::IsPunctuation() const {
  // Only a one-byte text is judged by its character; a longer one such as "..." counts only
  // through the feature bit.
  if (codes[0].size() == 1 && IsPunctuationByte(static_cast<unsigned char>(codes[0][0]))) return 1;
  return features.HasBits(0x80) ? 1 : 0;
}

int IsPunctuationOrMissing(const CPhrase* phrase) {
  if (phrase == nullptr) return 1;
  if (phrase->IsPunctuation()) return 1;
  return phrase->features.HasBits(0x40) ? 1 : 0;
}

int CPhraseArray::IsPunctuationAt(int i) const { return ::IsPunctuationAt(*this, i); }
