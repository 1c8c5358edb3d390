#pragma once

#include <vector>

class CPhrase;

// One phrase move that the possessive pass asks the driver for: the phrase
// to move and the phrase whose place it takes. The indexes stay -1 until the
// driver finds the two phrases in the array.
struct s_SwapPhrase {
  CPhrase* moved = nullptr;
  CPhrase* target = nullptr;
  int from = -1;
  int to = -1;
};

using SwapPhraseList = std::vector<s_SwapPhrase>;
