#pragma once

#include <string>
#include <vector>

class CPhraseArray;

// One target word of the sentence as the phrase dictionaries see it.
struct s_CZLWord {
  int phrase = -1;  // the phrase whose first variant gave the word
  std::string word;
  std::string classes;
  int step = 1;  // 1 untouched; after a match -n for the first of n, ..., -1 for the last
  int empty = 0;  // 1 when the phrase's first variant was empty
};

// Post-edits the chosen translation with phrase dictionaries 0 and 1 (runs
// of up to five target words, longest first). Forward direction only.
// Always 0.
int MatchPhraseDictionaries(CPhraseArray& phrases);
// One dictionary; 0 when it is not loaded (or in the reverse direction),
// else its source (1 a table, 2 a text file).
int ApplyPhraseDictionary(CPhraseArray& phrases, int which);

// Joins the words of count entries from first on (count is first cut to the
// entries that exist) with single blanks; a word "," takes no blank before
// it and empty words add nothing. With stop set, an entry whose step is
// above 1 ends the run before it (its word alone when it is the first).
void JoinWordEntries(std::string& out, int first, int& count, const std::vector<s_CZLWord>& entries, int stop);
