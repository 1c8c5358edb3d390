#pragma once

#include <string>
#include <string_view>

class CTrnEngine;

// A word against a dictionary headword: 0 when they count as equal (German
// "ß" and "ss", Russian ё and е in the forward direction), else the sign of
// the byte comparison. The first text decides which spelling is folded.
int CompareHeadwords(std::string_view a, std::string_view b);
// With the prefix flag: the first n bytes (n < 0: the length of a), exactly
// or lower-cased. Without it: CompareHeadwords, exactly or lower-cased.
int CompareWordsNoCase(std::string_view a, std::string_view b, int n, int prefix);
int CommonPrefixLengthNoCase(std::string_view a, std::string_view b);
// TEXT without its trailing punctuation (blanks count), never shorter than
// MINIMUM bytes by it.
std::string_view TrimmedRightPunctuation(std::string_view text, size_t minimum);
// Also equal when the words differ only by trailing punctuation.
int CompareWordsLoose(std::string_view a, std::string_view b, int exact);
// 1 when the final "'s" of an English word is to be split off: the word with
// it is no headword.
int HasSeparableApostropheS(CTrnEngine* engine, const std::string& word);
