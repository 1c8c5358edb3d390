#pragma once

#include <cstdint>
#include <string>

class CTrnEngine;

// The engine-level reads of the engine's phrase array that the engine, the
// document and the middle view use.

int GetPhraseCount(CTrnEngine* engine);
// Item count of phrase i; throws PhraseIndexError for a bad i.
int GetPhraseItemCount(CTrnEngine* engine, int i);
// Record of item j of phrase i; 0 when either index is out of range.
int GetPhraseItemRecord(CTrnEngine* engine, int i, int j);
// Spacing, run and untranslated flag of phrase i (run is -1 first); throws
// PhraseIndexError for a bad i.
void GetPhraseSpacing(CTrnEngine* engine, int i, std::string& before, std::string& after, int& run,
                      int16_t& untranslated);
// ShownItemText of item j of phrase i; throws PhraseIndexError for a bad index.
void GetPhraseItemText(CTrnEngine* engine, int i, int j, std::string& text);
