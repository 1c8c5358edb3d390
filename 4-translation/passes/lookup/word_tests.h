#pragma once

#include <string>
#include <string_view>

class CPhrase;

// Similarity of two words: 5000 for equal words, 2500 when both the first and
// the second characters differ; each differing pair costs 50 (case only) or
// 700, and each character one word has beyond the other 700.
int WordSimilarity(std::string_view a, std::string_view b);

// Case is decided by the letter tables with flag 0. Lists end at a null or
// empty entry.
int EndsWithNoCase(std::string_view text, std::string_view ending);
int EndsWithAnyNoCase(std::string_view text, const char* const* list);
int EqualsNoCase(std::string_view a, std::string_view b);
int IsInListNoCase(std::string_view word, const char* const* list);

// A null phrase, or one that IsPunctuation accepts, or one whose first
// feature set holds the preposition bit.
int IsPunctuationOrMissing(const CPhrase* phrase);
