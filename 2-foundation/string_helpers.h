#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Word, space and list helpers on 8-bit text. "Space" is the character ' '
// only. Strings passed by non-const reference are changed in place.

void TrimLeft(std::string& text);
void TrimRight(std::string& text);
void TrimRightSpaces(std::string& text);
// Trims both ends and reduces every inner run of spaces to one.
void CollapseSpaces(std::string& text);
void TrimLeftBuf(char* buffer);
void TrimRightBuf(char* buffer);

// Number of maximal runs of characters other than space.
int CountWords(std::string_view text);
// Those runs, in order.
std::vector<std::string> SplitWords(std::string_view text);
int CountWordsTrimmed(std::string_view text);
// 1 + the number of spaces and '-' characters.
int CountWordParts(std::string_view text);
// In the text trimmed at both ends: skips spaces from the position, copies
// the following word into out and returns the position of the space that
// ends it; -1 when the word runs to the end or there is none (out empty).
int GetWordAt(std::string_view text, int position, std::string& out);

// The text "no text": one byte 01.
inline const std::string kNoText(1, '\x01');
// The n-th space-separated word, counted from 1; kNoText when the text has
// fewer words.
void GetNthWord(std::string_view text, int n, std::string& out);
// The text up to its n-th space; 1 when it holds at least n - 1 spaces.
int GetFirstWords(std::string_view text, std::string& out, int n);
// The first n characters; returns out's length.
int CopyLeft(std::string_view text, std::string& out, int n);
// out = the text, cut before its first '*' when it has one (result 1).
int CutAtAsterisk(std::string_view text, std::string& out);
void CutAtParenthesis(std::string& text);
std::string GetTextBeforeParenthesis(std::string_view text);
int StartsWithDigit(std::string_view text);

// Lists are arrays of texts ended by a null or empty entry.
// Search without regard to case (the selected case alphabet) in an
// ascending list; stops at the first entry that sorts after the word.
int IsInSortedList(std::string_view word, const char* const* list);
// Index of the first entry equal to the text; -1 when none.
int FindInList(std::string_view text, const char* const* list);
// Index of the last entry that the text begins with; -1 when none.
int FindPrefixInList(std::string_view text, const char* const* list);

// Punctuation: ",.?!:; _", the ellipsis, dashes and bullet of the code
// pages (85, 97, 95 hex) and '"'.
bool IsPunctuationChar(unsigned char ch);
// Removes trailing punctuation while the length stays above the minimum.
void TrimRightPunctuation(std::string& text, int minimum);
void PunctuationToSpaces(std::string& text);

// The case a dictionary entry asks for, as a digit '1'..'7' from a
// parenthesised note such as "(3)", with rest = the entry without the note;
// '0' (and rest = the entry) when it asks for none or for two different.
char ExtractCaseDigit(std::string_view entry, std::string& rest);
// A four-digit year 1500..2005 from the first run of digits; else 0. The
// sentence assembly relies on this range: numbers outside it are counts.
int ParseYear(std::string_view text);
bool IsAboveSpace(unsigned char ch);
// ASCII punctuation (a byte below 80 hex other than letters, digits,
// space and control characters).
bool IsAsciiPunct(unsigned char ch);

// Colours as "r,g,b" text; the value is red | green << 8 | blue << 16.
using ColorRef = uint32_t;
// 1 and the colour for three numbers 0..255; 0 and the colour untouched
// otherwise.
int ParseRgb(std::string_view text, ColorRef& colour);
void FormatRgb(ColorRef colour, std::string& out);

// With toValue: the value at the key's position in the NUL-ended character
// list; without: the character at the key's position in the 0-ended value
// list. The key itself when absent or when a list is missing.
int MapKeyChar(bool toValue, int key, const char* characters, const uint16_t* values);
