/*
 * Forwards the look-ups' calls to two objects: the cursor moves the main table, and the entry
 * reader takes the fields of whatever record is then current. A read therefore belongs after the
 * move that chose its record.
 */
#pragma once

#include "4-translation/engine/dictionary/dictionary_cursor.h"
#include "4-translation/engine/dictionary/dictionary_entries.h"
#include "4-translation/engine/dictionary/pass_lookups.h"

// The look-ups' view of an open main dictionary through its cursor and
// entry reader. Neither is owned.
class CursorLookupTable : public PassLookupTable {
 public:
  // Both objects must outlive this one, and the cursor must work on these same entries.
  CursorLookupTable(DictionaryCursor& cursor, DictionaryEntries& entries)
      : cursor_(cursor), entries_(entries) {}
  void SeekEntry(const std::string& word) override { cursor_.SeekEntry(word); }
  int NextCandidateEntry() override { return cursor_.NextCandidateEntry(); }
  void ReadEntry(std::string& source, std::string& target, std::string& type, std::string& clen) override {
    entries_.ReadEntry(source, target, type, clen);
  }
  void GoRecord(int n) override { cursor_.GoRecord(n); }
  int GetRecNo() override { return cursor_.GetRecNo(); }

 private:
  DictionaryCursor& cursor_;
  DictionaryEntries& entries_;
};
