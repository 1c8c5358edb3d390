#pragma once

#include <string>

// One main-dictionary entry as the look-ups deliver it to the passes: the
// headword found and its translation (each cut before its notes, the
// translation with its case note), the score, the record number, TYPE with
// the markers of the headword's notes, and CLEN.
struct s_EntryLookup {
  std::string source;
  std::string target;
  int score = 0;
  int record = 0;
  std::string type;
  std::string clen;
};
