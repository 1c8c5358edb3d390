#pragma once

class CPhraseArray;

// Makes every pending rule result (or the word as written, kept while a
// substitute stood in for it) the phrase's code 0, with the other codes and
// the headword emptied; then empties every pending result. Always 0.
int ApplyPhraseRuleResults(CPhraseArray& phrases);
