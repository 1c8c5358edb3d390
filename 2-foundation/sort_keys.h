#pragma once

#include <string>
#include <string_view>

// Dictionary sort keys: one byte per letter giving its place in the
// language's alphabet ('A' + position), so that a byte comparison follows the
// language's order; Czech and Slovak "Ch"/"ch" are one letter after "h".
// English (index 2 with the use-language flag) has no key.
//
// Stored dictionary text must come back exactly as it went in. A byte that
// the alphabet does not hold is copied as it is, unless its value falls among
// the letter codes: then it is written as kSortKeyEscape followed by the
// byte. kSortKeyEscape is a letter of every alphabet above every alphabet's
// codes, so it never stands for itself in a key.
inline constexpr unsigned char kSortKeyEscape = 0xFD;

void MakeSortKey(int langIndex, std::string& text, bool useLang);
void SortKeyToText(int langIndex, std::string& text, bool useLang);

// The dictionary window's alphabet scale: two-character marks, Czech for
// index 0, Cyrillic for 4, Latin for any other.
int GetSyllableMarkCount(int langIndex);
// The mark at the index clamped to the scale.
void GetSyllableMark(int markIndex, int langIndex, std::string& out);
// The first mark whose key is not below the word's first two letters; the
// mark count when none is; 0 for an empty word.
int FindSyllableMark(int langIndex, std::string_view word, bool useLang);

// Russian transliteration with all-capital letter pairs (cyrillic set), or
// "ß" to "ss" and accent stripping.
void TransliterateWord(std::string& word, bool cyrillic);
void TransliterateWord(std::string& word);
// Code page 866 Cyrillic to code page 1251 (cyrillic set), or the Czech OEM
// code page 852 to 1250.
void OemToAnsiText(bool cyrillic, std::string& text);
