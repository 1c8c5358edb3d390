/*
 * Keeps on/off options in memory and in the engine settings, both driven by one static table.
 * values_ runs parallel to that table, so position i in one belongs to position i in the other.
 * Load has to run before Value is meaningful, as until then the copies are 0 rather than the
 * table's defaults. Toggle reads the current value and passes the opposite to Set, which updates
 * both places.
 */
#include "5-models/workspace_model/doc_toggles.h"

#include "4-translation/engine/engine_profile.h"
#include "2-foundation/string_table.h"

namespace {

constexpr int kStrSectionTranslation = 32;

std::string SectionOf(const CDocToggles::Entry& entry) { return LoadResourceString(entry.sectionId); }

int ReadEntry(const CDocToggles::Entry& entry) {
  return EngineProfileInt(SectionOf(entry), entry.key, entry.defaultValue);
}

}  // namespace

const std::vector<CDocToggles::Entry>& CDocToggles::Table() {
  static const std::vector<Entry> kTable = {
      {32842, kStrSectionTranslation, "SEARCHON", 0, false},   // list searches of the dictionary window
      {32929, kStrSectionTranslation, "SPELLDIC", 0, false},   // spelling of new dictionary entries
      {32924, kStrSectionTranslation, "SCROLLING", 0, false},  // a stored preference only
      {32913, kStrSectionTranslation, "STATUS", 1, true},      // the dictionary window's status bar
      {32854, kStrSectionTranslation, "CHECKTYPE", 0, true},   // entry-type colours in selected rows
  };
  return kTable;
}

const CDocToggles::Entry* CDocToggles::Find(int command) {
  for (const Entry& entry : Table())
    if (entry.command == command) return &entry;
  return nullptr;
}

void CDocToggles::Load() {
  for (size_t i = 0; i < Table().size(); ++i) values_[i] = ReadEntry(Table()[i]);
}

int CDocToggles::Value(int command) const {
  for (size_t i = 0; i < Table().size(); ++i)
    if (Table()[i].command == command) return values_[i];
  return 0;
}

bool CDocToggles::IsChecked(int command) const {
  const Entry* entry = Find(command);
  if (entry == nullptr) return false;
  // Entries not marked for rereading answer from values_, so a change made to the settings
  // elsewhere stays unseen until the next Load.
  return (entry->rereadForCheck ? ReadEntry(*entry) : Value(command)) != 0;
}

bool CDocToggles::Toggle(int command) {
  const Entry* entry = Find(command);
  if (entry == nullptr) return false;
  // The stored value is the one to negate where others may have changed it.
  const int current = entry->rereadForCheck ? ReadEntry(*entry) : Value(command);
  // Any non-zero value counts as on: a stored 5 flips to 0, and 0 to 1.
  Set(command, current != 0 ? 0 : 1);
  return true;
}

// A command that is not in the table changes and writes nothing.
void CDocToggles::Set(int command, int value) {
  for (size_t i = 0; i < Table().size(); ++i) {
    if (Table()[i].command != command) continue;
    values_[i] = value;
    WriteEngineProfileInt(SectionOf(Table()[i]), Table()[i].key, value);
  }
}
