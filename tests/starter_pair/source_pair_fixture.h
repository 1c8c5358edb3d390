#pragma once

#include <string>
#include <vector>

// Checks shared by the pairs from other source languages into Czech.

// A source sentence (UTF-8) and the Czech a reader accepts for it.
struct PairSentence {
  const char* source;
  const char* czech;
};

// Translates the sentences with `trntool translate --pair PAIR` over the
// built data, in one run, and expects each line's Czech.
void ExpectPairTranslations(const std::string& pair, const std::vector<PairSentence>& cases);

// The analyses of a word in the open lexicon, one "entry*tag*bases" line
// each.
std::vector<std::string> Analyses(const std::string& word);
