#pragma once

#include <string>
#include <vector>

#include "2-foundation/sort_array.h"
#include "4-translation/phrase/index_map.h"
#include "4-translation/phrase/record_array.h"

// Working records of single analysis passes.

// The translation the word-pair selection found for a phrase.
struct s_Freq {
  std::string text;
  std::string sourceText;
  std::string classes;
  int record = 0;
  int score = 0;
  int frequency = 0;  // a candidate replaces the stored one only with a higher frequency
  int variant = -1;   // the phrase's variant the pair selects; -1 none
};

// Phrase index -> the pair selection's record.
using CFreqMap = IndexMap<long, s_Freq>;

// A candidate of the phrase-dictionary matching.
struct s_CZL {
  int position = -1;  // phrase the candidate starts at
  std::string text1;
  std::string text2;
  int count = 1;  // phrases covered
  int flag = 0;
};

using CZLArray = CRecordArray<s_CZL>;

// A word-class letter found at a position of a parse tag string.
struct s_SolveCNX {
  int position = -1;
  std::string letters;
};

// Orders parse-solution records by ascending position.
struct SolvePositionLess {
  bool operator()(const s_SolveCNX& a, const s_SolveCNX& b) const { return a.position < b.position; }
};

// The parse-solution records; Sort orders them by ascending position.
class CSortArrayCNX : public CSortArray<s_SolveCNX, SolvePositionLess> {};
