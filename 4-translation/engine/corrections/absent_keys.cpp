/*
 * Keeps keys missing from one table; Holds and Add both call Refresh first, which drops what
 * another table or change count left behind.
 */
#include "4-translation/engine/corrections/absent_keys.h"

#include "1-platform/dbase/dbase.h"

namespace {

// Far more distinct runs than a long document asks for.
constexpr std::size_t kMostKeys = 200000;

}  // namespace

void AbsentKeys::Refresh(const void* table) {
  const unsigned long changes = d4changeCount();
  if (table == table_ && changes == changes_) return;
  keys_.clear();
  keys_.reserve(256);
  table_ = table;
  changes_ = changes;
}

bool AbsentKeys::Holds(const void* table, std::string_view key) {
  Refresh(table);
  return keys_.find(key) != keys_.end();
}

void AbsentKeys::Add(const void* table, std::string_view key) {
  Refresh(table);
  // A full set is emptied whole; a forgotten key merely reads as not held.
  if (keys_.size() >= kMostKeys) keys_.clear();
  keys_.emplace(key);
}

void AbsentKeys::Clear() {
  keys_.clear();
  table_ = nullptr;
}
