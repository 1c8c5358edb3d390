#pragma once

#include <string>

// One phrase or example sentence pair found in the example corpus, as the
// grammar window shows it.
struct s_Pair {
  std::string text1;  // the foreign phrase or sentence
  std::string text2;  // its Czech or Slovak translation
  std::string text3;  // the words that matched
  int number = 0;     // sentence number in the corpus
  int score = 0;
  short value1 = 0;   // synonym flags: 1 the last searched word, 2 an earlier one came from a synonym
  short value2 = 0;   // display code of the pair: 23 for a marked sentence, else 0
};
