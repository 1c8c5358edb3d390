// Headword groups of the reverse direction: the entries that share a Czech
// headword, shown and stepped through in the order of their CIND codes.
#include <algorithm>
#include <string>

#include "4-translation/engine/dictionary/dictionary_cursor.h"
#include "4-translation/engine/dictionary/dictionary_cursor_internal.h"
#include "4-translation/engine/dictionary/entry_codec.h"
#include "4-translation/engine/dictionary/lock_attempts.h"
#include "1-platform/dbase/dbase.h"

using dictionary_cursor::FieldText;

namespace {

// The group key compares this much of the Czech field.
constexpr std::size_t kGroupKeyLength = 49;
// Members taken into one group.
constexpr int kMaxGroupSize = 255;

}  // namespace

// Codes come from single bytes or are 32, so the difference cannot overflow.
int CompareGroupCodes(const GroupEntry& a, const GroupEntry& b) { return a.code - b.code; }

// Collects the undeleted entries around the current record that share its Czech key. Slot 0 of
// group_ holds the record before the group, slots 1 to groupSize_ - 2 the members, and the last
// slot the record after it, with -1 where the table ends. The members are then sorted and
// renumbered, and the cursor returns to the record it was built from.
int DictionaryCursor::BuildGroup() {
  DATA4* table = entries_.mainTable;
  if (table == nullptr) return 0;
  const Fields& f = F();
  entries_.headwordGroupStale = false;
  if (d4eof(table) || d4recNoLow(table) < 1) return 0;
  if (Deleted()) {
    while (!d4eof(table) && Deleted()) {
      d4skip(table, 1);
      if (Failed()) return 0;
    }
    if (d4eof(table)) return 0;
  }
  // Headwords that agree in their first 49 characters fall into one group, whatever follows.
  auto keyOf = [&]() { return FieldText(f.csky).substr(0, kGroupKeyLength); };
  groupRecord_ = d4recNoLow(table);
  const std::string key = keyOf();

  // Back to the record before the group, past deleted ones.
  do {
    d4skip(table, -1);
    if (Failed()) return 0;
  } while (!d4bof(table) && keyOf() == key);
  while (!d4bof(table) && Deleted()) {
    d4skip(table, -1);
    if (Failed()) return 0;
  }
  group_[0] = GroupEntry{32, d4bof(table) ? -1 : d4recNoLow(table)};
  groupSize_ = 1;
  // At the top of the table there is no predecessor to step off, so the cursor stays where it is.
  if (!d4bof(table)) d4skip(table, 1);
  auto skipDeleted = [&]() {
    while (!d4eof(table) && Deleted()) d4skip(table, 1);
  };
  skipDeleted();
  if (Failed()) return 0;

  // Slot 0 counts towards the limit, so at most 254 members are read; the closing slot is then
  // index 255, and group_ needs room for 256.
  while (groupSize_ < kMaxGroupSize && !d4eof(table) && keyOf() == key) {
    std::string cind = FieldText(f.cind);
    // An entry without a code gets 32, the code of place 1, and so sorts to the front.
    int code = cind.empty() ? 32 : static_cast<unsigned char>(cind[0]);
    group_[static_cast<std::size_t>(groupSize_++)] = GroupEntry{code, d4recNoLow(table)};
    d4skip(table, 1);
    skipDeleted();
    if (Failed()) return 0;
  }
  group_[static_cast<std::size_t>(groupSize_++)] = GroupEntry{32, d4eof(table) ? -1 : d4recNoLow(table)};

  const long count = d4recCountDo2(table);
  if (groupRecord_ > count) groupRecord_ = count;
  if (groupRecord_ < 1) {
    d4top(table);
  } else {
    d4goLow2(table, groupRecord_);
  }
  if (Failed()) return 0;
  if (groupSize_ == 2) {
    // Not even the record built from is a member: it becomes the only one,
    // and nothing follows it.
    group_[1] = GroupEntry{32, d4recNoLow(table)};
    group_[2] = GroupEntry{32, -1};
    groupSize_ = 3;
  }
  // Both end slots stay out of the sort. Equal codes keep table order: members coded 33, 32, 33
  // come out as second, first, third.
  std::stable_sort(group_.begin() + 1, group_.begin() + (groupSize_ - 1),
                   [](const GroupEntry& a, const GroupEntry& b) { return CompareGroupCodes(a, b) < 0; });
  RenumberGroup();
  // If the starting record is not among the members, the closing slot stands in for it, so a step
  // of -1 reaches the last member.
  currentMember_ = groupSize_ - 1;
  for (int i = 1; i <= groupSize_ - 2; ++i) {
    if (group_[static_cast<std::size_t>(i)].record == groupRecord_) {
      currentMember_ = i;
      break;
    }
  }
  return 1;
}

// Moves n places in the group, building it anew when it is stale or the cursor no longer stands on
// groupRecord_. With three members groupSize_ is 5: from member 3 a step of 1 gives d = 4, the
// closing slot, so the next group is built and entered at its first member. A step of -1 from
// member 1 enters the group before at its last.
int DictionaryCursor::StepGroupMember(int n) {
  DATA4* table = entries_.mainTable;
  if (table == nullptr) return 0;
  F();
  if (entries_.headwordGroupStale || groupSize_ < 3 || d4recNoLow(table) != groupRecord_ || d4eof(table)) {
    if (!BuildGroup()) return 0;
  }
  int d = n + currentMember_;
  if (d <= 0 || d >= groupSize_ - 1) {
    long record = group_[static_cast<std::size_t>(d <= 0 ? 0 : groupSize_ - 1)].record;
    if (record == -1) return 0;
    d4goLow2(table, record);
    if (Failed() || !BuildGroup()) return 0;
    currentMember_ = n == 1 ? 1 : groupSize_ - 2;
  } else {
    currentMember_ = d;
  }
  long record = group_[static_cast<std::size_t>(currentMember_)].record;
  d4goLow2(table, record);
  if (Failed()) return 0;
  // Must match the cursor, or the next step would build the group again.
  groupRecord_ = record;
  return 1;
}

int DictionaryCursor::GoGroupStart() {
  DATA4* table = entries_.mainTable;
  if (table == nullptr) return 0;
  F();
  if (!GroupMode()) return 0;
  if (entries_.headwordGroupStale || groupSize_ < 3 || d4recNoLow(table) != groupRecord_ || d4eof(table)) {
    // A group that cannot be built (no undeleted record from here on)
    // leaves the cursor where it is.
    if (!BuildGroup()) return 0;
  }
  long record = group_[1].record;
  if (record < 1) return 0;
  d4goLow2(table, record);
  if (Failed()) return 0;
  groupRecord_ = record;
  currentMember_ = 1;
  return static_cast<int>(record);
}

// When the record is not in the group, groupRecord_ stays as it was, so the next step finds the
// cursor elsewhere and rebuilds.
int DictionaryCursor::GoGroupRecord(int record) {
  GoRecord(record);
  for (int i = 1; i <= groupSize_ - 1; ++i) {
    if (group_[static_cast<std::size_t>(i)].record == record) {
      groupRecord_ = record;
      currentMember_ = i;
      return 1;
    }
  }
  return 0;
}

// Makes the stored codes follow the sorted places: codes 32, 32, 40 become 32, 33, 34, and only
// the last two records are written. A member that cannot be written is passed over, and the rest
// still get their codes.
void DictionaryCursor::RenumberGroup() {
  DATA4* table = entries_.mainTable;
  CODE4* code = entries_.code;
  if (table == nullptr || code == nullptr) return;
  const Fields& f = F();
  // No writes while the dictionary is read-only or a sentence is translated.
  if (f.cind == nullptr || IsReadOnly() || translationKind != 0) return;
  const long home = d4recNoLow(table);
  bool moved = false;
  ScopedLockAttempts attempts(code);
  for (int i = 1; i <= groupSize_ - 2; ++i) {
    const GroupEntry& member = group_[static_cast<std::size_t>(i)];
    const unsigned char place = CindForPlace(i);
    if (member.code == place) continue;
    if (d4goLow2(table, member.record) != 0) {
      Failed();
      continue;
    }
    moved = true;
    int lock = d4lockInternal(table, member.record);
    // The record is locked elsewhere: its old code stays in the table, while the order in group_
    // holds.
    if (lock == r4locked) continue;
    // The flush comes before the unlock, so the new code is written while the record is still
    // held.
    if (lock != 0 || f4assign(f.cind, std::string(1, static_cast<char>(place))) != 0 || d4flush(table) != 0)
      Failed();
    d4unlock(table);
    Failed();
  }
  // BuildGroup looks up its starting record after this and expects the cursor to be back on it.
  if (moved && home >= 1 && home <= d4recCountDo2(table)) {
    d4goLow2(table, home);
    Failed();
  }
}
