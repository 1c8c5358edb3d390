#pragma once

#include "4-translation/engine/corrections/list_lookups.h"
#include "4-translation/engine/dictionary/pass_lookups.h"

class CCorrect;

// Where the passes' look-ups and the sentence model read: the main
// dictionary, the names table and the correction lists of the open pair.
// The pair opening sets them and clears them when the pair closes; nothing
// here is owned. A missing source answers "not found".
struct LookupSources {
  PassLookupTable* table = nullptr;
  const CCorrect* namesTable = nullptr;
  CorrectionLists lists;
};
