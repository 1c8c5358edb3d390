#pragma once

#include <string>
#include <string_view>

class CPhrase;
class CPhraseArray;

// Makes the text the phrase's code 0 and adds it as an item with score
// 20000, record 0 and blank marks and classes (the source entry when the
// phrase has no items).
void SetUnitText(CPhrase& phrase, std::string_view text);

// Replaces target variant 0 of phrase i with these values and the phrase's
// target attributes; nothing when the array has no engine or the target
// structure holds no phrase i.
void WriteTargetVariant0(CPhraseArray& phrases, int i, std::string_view text, int score, int record,
                         std::string_view marks, std::string_view classes);
// Removes target phrase i when the target structure holds it.
void DeleteTargetPhraseIfAny(CPhraseArray& phrases, int i);

class WordServices;
struct s_EntryLookup;
// The entry of a readable record, the word given for a names-table record;
// false when there is none.
bool ReadEntry(WordServices* services, int record, const std::string& word, s_EntryLookup& entry);

// A record the dictionary can read a translation by: a main-dictionary
// record or the names table's.
inline bool IsReadableRecord(int record) { return record > 0 || record == -154; }
