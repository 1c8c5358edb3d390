#pragma once

#include <string>
#include <string_view>

#include "4-translation/engine/dictionary/entry_lookup.h"

class CCorrect;
class CTrnEngine;

// Record number that stands for an entry of the names table.
inline constexpr int kNamesTableRecord = -154;

// The Czech case digits that a note in a translation names: "(2.p.,3.p.)"
// gives "23", a question such as " čemu" a single digit. A class code that
// is one of "+-:%" is returned as it stands.
std::string GetCaseDigits(const std::string& text, const std::string& classCode);
// Appends " (2.p.,7.p.)" for the digits "27"; nothing for no digits.
void AppendCaseNote(std::string& target, std::string digits);
// Gives a target without a case note the case its question word, its
// trailing preposition or its infinitive ending asks for, as " (4.p.)".
// A CLEN holding '?' turns this off.
void AddCaseFromPreposition(std::string& target, const std::string& clen);

// The main dictionary as the look-ups move over it. The engine answers it
// with its cursor and entry reader; ReadEntry swaps the sides in the
// reverse direction.
class PassLookupTable {
 public:
  virtual ~PassLookupTable() = default;
  // Positions on the first entry whose headword begins with the word.
  virtual void SeekEntry(const std::string& word) = 0;
  // 1 positioned on the next candidate, 0 at the end.
  virtual int NextCandidateEntry() = 0;
  virtual void ReadEntry(std::string& source, std::string& target, std::string& type, std::string& clen) = 0;
  // Goes to record n, clamped to the table.
  virtual void GoRecord(int n) = 0;
  virtual int GetRecNo() = 0;
};

// What the look-ups read besides the table. Pointers are not owned.
struct PassLookupContext {
  PassLookupTable* table = nullptr;
  int direction = 0;              // 1: from Czech or Slovak
  std::string_view subjectCodes;  // subject-field letters chosen for the pair
  const CCorrect* namesTable = nullptr;
  CTrnEngine* engine = nullptr;  // handed to the possessive test of names
};

// What a read did to the score it was given: added to it, then divided by
// 5 when the entry's case note is "-".
struct ScoreChange {
  int added = 0;
  bool divided = false;
  int Apply(int score) const { return divided ? (score + added) / 5 : score + added; }
};

// The first entry for the word; entries whose TYPE holds '/' are passed
// over unless no other candidate follows. Moves the table. The word may be
// one of the entry's own texts.
void LookupFirstEntry(const PassLookupContext& context, const std::string& word, s_EntryLookup& entry);
// The next candidate after the last one read; an empty source at the end.
// Score, record, TYPE and CLEN keep their values until set again; the score
// is added to, not reset (and change, when given, says how).
void LookupNextEntry(const PassLookupContext& context, s_EntryLookup& entry, ScoreChange* change = nullptr);
// Record kNamesTableRecord: looks the source up in the names table (target
// and CLEN set; 1 found, 0 not). Any other record: reads it, leaves the
// table where it was, returns 1.
int ReadTranslationEntry(const PassLookupContext& context, int record, s_EntryLookup& entry);
