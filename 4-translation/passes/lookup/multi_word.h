#pragma once

#include <string>
#include <vector>

class CPhraseArray;

// Runs of 2 to 6 words that spell a main-dictionary headword (in some
// combination of their forms) merged into their first phrase, with the
// unit's translations and the word-by-word alternative; longer runs only
// as written. Mode 0 adjacent words; mode 1 passes over words of class P
// and moves them out of the unit.
void MergeMultiWordEntries(CPhraseArray& phrases, int mode);
// Mode 0, then mode 1. Always 0.
int MatchMultiWordEntries(CPhraseArray& phrases);

// 1 at or before the first phrase, or after a comma; 0 past the end.
int IsClauseStartAt(const CPhraseArray& phrases, int i);

// The check of a two-word unit's entry classes against the first readings
// of its words: 1 accept, 0 or -3 reject, -1 no objection (always without
// the English dependency parser), -10 a capitalised first word with an
// entry that is no noun. The joined readings go to `readings`.
int CheckUnitReadings(CPhraseArray& phrases, const std::vector<int>& indexes, const std::string& classes,
                      std::string& readings);

// Keys longer than this are not looked up.
inline constexpr int kMaxUnitKey = 255;
