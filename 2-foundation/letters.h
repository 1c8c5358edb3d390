#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Letter tests and case changes of every supported language, from the
// system's own tables (2-foundation/letter_tables.h). Nothing here consults
// the C library or the locale, so results are the same whatever locale the
// front sets.
//
// A language index (0..14) is the position of the open pair's name among
// string resources 2000-2014. It chooses the table:
//   0 Czech, 8 Slovak          Czech table
//   1, 5 Italian, 6 French,    West European table
//   7 Spanish
//   2 English                  plain ASCII letters
//   3 German                   German table
//   4 Russian                  Cyrillic table (code page 1251)
//   9..14                      Central European table
// An index outside 0..14 gets the Czech table. The use-language flag says
// the text is in the language of the index; with it clear the text is Czech
// or Slovak and the Czech table serves whatever the index.
//
// Bytes 01 and 02 mark the places of "ch" in the Czech and Central European
// alphabets for the sort keys; 01 is also the "no text" marker, so neither
// counts as a letter here and case changes leave both alone.

inline constexpr int kLangCzech = 0;
inline constexpr int kLangEnglish = 2;
inline constexpr int kLangGerman = 3;
inline constexpr int kLangRussian = 4;
inline constexpr int kLangItalian = 5;
inline constexpr int kLangFrench = 6;
inline constexpr int kLangSpanish = 7;
inline constexpr int kLangSlovak = 8;
inline constexpr int kLanguageCount = 15;

// Per-language tests. IsLangCapital counts a character from the table's
// first capital up to (not including) its first lower-case letter, so in the
// Czech, German and Central European tables the symbols 5B..60 count too;
// indexes 1 and 2 use the Czech table for it. IsLangWordChar holds for a
// digit, '-' and any letter of the table (Czech table for 0, 1, 2 and 8).
bool IsLangUpper(int index, unsigned char ch, bool useLang);
bool IsLangLower(int index, unsigned char ch, bool useLang);
bool IsLangCapital(int index, unsigned char ch, bool useLang);
bool IsLangWordChar(int index, unsigned char ch, bool useLang);

// Change the case of the first n characters in place (all when n < 0 or
// when n exceeds the length). Only letters of the table change. German and
// West European ß upper-cases to S; ÿ, which has no capital in the table,
// stays.
void MakeLangUpper(int index, std::string& text, int n, bool useLang);
void MakeLangLower(int index, std::string& text, int n, bool useLang);

// Lowers the first character when it is a capital of the selected case
// pair; for Czech or Slovak (index 0 or 8) with the flag clear a leading
// "CH" or "Ch" is lowered as a whole. True when it lowered.
bool LowerLangInitial(int index, std::string& text, bool useLang);

// Central European case pairs: pair 0 the first, any other value the second
// (which adds я/Я and ч/Ч of code page 1251). Buffers are NUL-terminated and
// changed in place; there is no length limit.
bool IsUpperLetter(unsigned char ch, int pair);
bool IsLowerLetter(unsigned char ch, int pair);
unsigned char ToUpperLetter(unsigned char ch, int pair);
unsigned char ToLowerLetter(unsigned char ch, int pair);
void ToUpperLetters(char* buffer, int pair);
void ToLowerLetters(char* buffer, int pair);

// The selected case pair, used by most of the system. SelectCaseAlphabet
// picks the Russian pair for index 4 and the default pair for any other; the
// engine calls it when it opens a pair. The choice is process-wide and is
// meant to change only on the user-interface thread; reading it from other
// threads is safe.
void SelectCaseAlphabet(int index);
bool IsUpperChar(unsigned char ch);
bool IsLowerChar(unsigned char ch);
unsigned char ToUpperChar(unsigned char ch);
unsigned char ToLowerChar(unsigned char ch);
void StrToUpper(char* buffer);
void StrToLower(char* buffer);
void MakeUpperCase(std::string& text);
void MakeLowerCase(std::string& text);
// The selected pair's lower-case map, 256 entries (the one MakeLowerCase
// uses), so that a comparison can fold case byte by byte without a copy.
const unsigned char* SelectedLowerCaseMap();
// With lower set, lowers the first min(n, length) characters of the buffer
// in place; returns the whole buffer as a string either way.
std::string LowerLeadingChars(bool lower, char* buffer, int n);
// True when the character, lowered with the selected pair, is a vowel.
bool IsVowelChar(unsigned char ch);

// Language index of a pair name: the first of string resources 2000-2014
// that equals it exactly; 2 (English) when none does. A missing resource
// never matches, not even an empty name.
int GetLanguageIndex(std::string_view pairName);
// File-name letter of language number index - 1 (1 'A', 2 'N', 3 'R', 4 'I',
// 5 'F', 6 'S', 7 'K'); byte 01, "no letter", for any other number.
char GetLanguageLetter(int number);
// Language number of a two-letter code by its first letter (A/E 2, G/N 3,
// F 4, S 5 or with second letter K 8, I 6, R 7); -1 otherwise.
int GetLanguageNumber(std::string_view code);
