#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Small operations over the morphology tables of the current table set.

// Russian (code "RU"): Cyrillic of code page 1251 to Czech Latin letters;
// other languages: "ß" to "ss" and accents stripped (code page 1250).
void NormalizeForeignWord(std::string& word);
// A French, Spanish or Italian word (code page 1252) in the letters of code
// page 1250: the letters both code pages hold at the same byte stay ("é",
// "ç", "ü"), the others lose their accent ("à" a, "ñ" n, "œ" oe), so that
// the word reads right in Czech text.
void WestEuropeanToCzechLetters(std::string& word);
// 1 when the common beginning of a and b covers both words' stems.
int16_t HaveSameStem(std::string_view a, std::string_view b);
// The ending of the paradigm's first ending string whose tag is compatible
// with the given one and which fits the capacity (room for the NUL). 1 when
// found; 0 and an empty output otherwise.
int16_t GetParadigmEnding(int16_t paradigm, std::string_view tag, char* output, int capacity);
// Every ending of the paradigm whose tag is compatible with the given one,
// in the paradigm's order ("jeho", "ho", "n\xECj" for one case of "on").
std::vector<std::string> GetParadigmEndings(int16_t paradigm, std::string_view tag);
int16_t GenderTagsCompatible(std::string_view a, std::string_view b);
int16_t IsParadigmForm(std::string_view stem, int16_t paradigm, std::string_view word);
// The paradigm whose endings cover all the texts best; 0xFFFF when none does.
uint16_t FindBestParadigm(const std::vector<std::string>& endings);
int16_t IsLexiconNoun(std::string_view word);
// Skips leading delimiters; returns nullptr when nothing is left. Otherwise
// ends the token at the next delimiter (stored in *delimiter, 0 at the end
// of the text) with a NUL and returns its start. The caller continues after
// that NUL only when *delimiter is not 0.
char* NextToken(char* text, const char* delimiters, char* delimiter);

// Transliteration of code page 1251 Cyrillic into Czech Latin letters. With
// allCapitalPairs the capitals that give two letters always give two
// capitals; otherwise the second is lower-case before a small letter.
void TransliterateCyrillic(std::string& word, bool allCapitalPairs);
// "ß" to "ss" and the 80 accented letters of code page 1250 to plain ones.
void StripAccents(std::string& word);
