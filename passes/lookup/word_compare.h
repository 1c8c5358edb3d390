#pragma once

#include <string>

class CTrnEngine;

// A word against a dictionary headword: 0 when they count as equal (German
// "ß" and "ss", Russian ё and е in the forward direction), else the sign of
// the byte comparison. The first text decides which spelling is folded.
int CompareHeadwords(const std::string& a, const std::string& b);
// With the prefix flag: the first n bytes (n < 0: the length of a), exactly
// or lower-cased. Without it: CompareHeadwords, exactly or lower-cased.
int CompareWordsNoCase(const std::string& a, const std::string& b, int n, int prefix);
int CommonPrefixLengthNoCase(const std::string& a, const std::string& b);
// Also equal when the words differ only by trailing punctuation.
int CompareWordsLoose(const std::string& a, const std::string& b, int exact);
// 1 when the final "'s" of an English word is to be split off: the word with
// it is no headword.
int HasSeparableApostropheS(CTrnEngine* engine, const std::string& word);
