#pragma once

#include <string>

class CCorrect;
class CCorrectTW;

// How often two words occur together, from the word-frequency table, after
// both parts have been brought to their base forms through the COR table.

// Answers of GetPairFrequency besides a count.
inline constexpr int kPairNotFound = -1;  // not in the table, or a table not loaded
inline constexpr int kPairTooLong = -154;  // more than 4 words in the two parts

// The base form of a word from the COR table: the TRANSL text of the
// word's own entry up to its first "/", when that holds a "*" after its first
// character (the base form is what precedes the "*"); otherwise the word.
std::string LookupBaseForm(const std::string& word, const CCorrect& corTable);

// The frequency of the pair, kPairNotFound or kPairTooLong. outKey receives
// the table's key text on a hit and is emptied otherwise.
int GetPairFrequency(const CCorrect& corTable, const CCorrectTW& frequencyTable, const std::string& first,
                     const std::string& second, std::string* outKey);
