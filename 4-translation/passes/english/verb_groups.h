#pragma once

#include <string>

class CPhrase;
class CPhraseArray;

// The phrases i-1, i-2, ... (at most n-1 of them, never phrase 0) searched
// for a parse base form equal to the word / a lower-cased code 0 in the
// sorted list. The phrase found, with its index; null and -1 otherwise.
CPhrase* FindParseWordBefore(CPhraseArray& phrases, int i, int n, const std::string& word, int& index);
CPhrase* FindListWordBefore(CPhraseArray& phrases, int i, int n, const char* const* list, int& index);
// The word ends with "ed" or holds "ed " after its first character.
int EndsWithEd(const std::string& word);
// The base form of the parse note; without a parse note the word's own
// ("be" for its forms, "not", else the first lemma of the other codes).
std::string ParseBaseForm(const CPhrase& phrase);
