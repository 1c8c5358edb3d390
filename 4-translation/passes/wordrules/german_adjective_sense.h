#pragma once

#include <string>

#include "4-translation/passes/driver/sentence_state.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/word_compare.h"

namespace word_rules {

// The dictionary gives the written form an adjective sense of its own: the
// uninflected form ("bekannt": "známý"), which German also uses as an adverb.
inline bool GermanHasAdjectiveSense(WordServices* services, const std::string& word) {
  s_EntryLookup entry;
  services->LookupFirstEntry(word, entry);
  for (int n = 0; n < g_nVariantLimit && CompareHeadwords(entry.source, word) == 0; ++n) {
    if (entry.clen.find('B') != std::string::npos) return true;
    services->LookupNextEntry(entry);
  }
  return false;
}

}  // namespace word_rules
