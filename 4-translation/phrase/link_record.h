#pragma once

#include <string>
#include <vector>

#include "4-translation/phrase/record_array.h"

// The link of a target word to the English parse.
struct s_LinkG {
  std::string word;  // matched against a variant's tokens in lower case
  std::string tag;   // the parse group's tag ("VP", "NP" ...)
  int node = 0;      // parse group number; > 0 when the word belongs to one
  int parent = 0;
  int index = -1;  // position of the word in the sentence
};

using LinkList = CRecordArray<s_LinkG>;
