// The dictionary cursor: moving over the main table in index order, deleting
// and recalling entries, the deleted-entries counter, the index tag and the
// Esc check of long loops.
#include "4-translation/engine/dictionary/dictionary_cursor.h"

#include <string>

#include "4-translation/engine/dictionary/dictionary_cursor_internal.h"
#include "4-translation/engine/dictionary/entry_codec.h"
#include "4-translation/engine/dictionary/lock_attempts.h"
#include "1-platform/dbase/dbase.h"
#include "1-platform/ui/event_pump.h"

using dictionary_cursor::FieldText;

DictionaryCursor::DictionaryCursor(DictionaryEntries& entries) : entries_(entries) {}

DictionaryCursor::~DictionaryCursor() = default;

const DictionaryCursor::Fields& DictionaryCursor::F() {
  if (fields_ != nullptr && fields_->noted == entries_.fieldsNoted && fields_->main == entries_.mainTable &&
      fields_->part == entries_.partTable)
    return *fields_;
  // Another pair was opened: look the fields up again and forget the group.
  fields_ = std::make_unique<Fields>();
  Fields& f = *fields_;
  f.main = entries_.mainTable;
  f.part = entries_.partTable;
  f.noted = entries_.fieldsNoted;
  auto field = [](DATA4* table, const char* name) -> FIELD4* {
    return table != nullptr ? d4field(table, name) : nullptr;
  };
  f.angl = field(f.main, "ANGL");
  f.csky = field(f.main, "CSKY");
  f.loup = field(f.main, "LOUP");
  f.type = field(f.main, "TYPE");
  f.cind = field(f.main, "CIND");
  f.rsta = field(f.main, "RSTA");
  f.poza = field(f.main, "POZA");
  f.rstc = field(f.main, "RSTC");
  f.pozc = field(f.main, "POZC");
  f.partText = field(f.part, "PART");
  // The same test as the entry reader's: continuations need every link field.
  f.partOpen = f.partText != nullptr && f.rsta != nullptr && f.poza != nullptr && f.rstc != nullptr &&
               f.pozc != nullptr && f4len(f.partText) >= static_cast<int>(kPartTextLimit);
  groupRecord_ = -1;
  groupSize_ = 0;
  return f;
}

bool DictionaryCursor::GroupMode() const {
  return entries_.direction == 1 && fields_ != nullptr && fields_->partOpen;
}

bool DictionaryCursor::Failed() {
  CODE4* code = entries_.code;
  if (code == nullptr || code->errorCode >= 0) return false;
  if (entries_.report) entries_.report(code->errorCode == e4open ? 15 : 16);
  code->errorCode = 0;
  return true;
}

bool DictionaryCursor::Deleted() {
  DATA4* table = entries_.mainTable;
  return table != nullptr && !d4eof(table) && d4recNoLow(table) >= 1 && d4deleted(table) != 0;
}

void DictionaryCursor::SetEof() {
  DATA4* table = entries_.mainTable;
  if (d4bottom(table) == 0) d4skip(table, 1);
}

std::string_view DictionaryCursor::RawHeadword() {
  const Fields& f = F();
  const FIELD4* field = entries_.direction == 1 ? f.csky : f.angl;
  return field != nullptr ? std::string_view(f4ptr(field), static_cast<std::size_t>(f4len(field)))
                          : std::string_view();
}

int DictionaryCursor::GetRecNo() {
  return entries_.mainTable != nullptr ? static_cast<int>(d4recNoLow(entries_.mainTable)) : 0;
}

void DictionaryCursor::GoRecord(int n) {
  DATA4* table = entries_.mainTable;
  if (table == nullptr) return;
  long count = d4recCountDo2(table);
  if (count < 1) return;
  long record = n < 1 ? 1 : (n > count ? count : n);
  d4goLow2(table, record);
  Failed();
}

double DictionaryCursor::GetPosition() {
  return entries_.mainTable != nullptr ? d4position(entries_.mainTable) : 0.0;
}

int DictionaryCursor::StepOverDeleted(int d) {
  DATA4* table = entries_.mainTable;
  while (!d4eof(table) && Deleted()) {
    d4skip(table, d);
    if (Failed()) return 0;
    if (d4bof(table)) break;
  }
  return 1;
}

// Ends a move that went past an end of the table on the first or the last
// entry. When every record is deleted there is no entry: the table stays at
// its end.
int DictionaryCursor::SettleAtEnd(bool atBof) {
  DATA4* table = entries_.mainTable;
  if (atBof) {
    d4top(table);
    if (Failed() || !StepOverDeleted(1)) return 0;
    if (d4eof(table)) return 0;
    if (GroupMode()) GoGroupStart();
    return 1;
  }
  d4bottom(table);
  if (Failed()) return 0;
  while (Deleted()) {
    d4skip(table, -1);
    if (Failed()) return 0;
    if (d4bof(table)) {
      if (Deleted()) SetEof();
      break;
    }
  }
  if (d4eof(table)) return 0;
  if (GroupMode() && BuildGroup() && groupSize_ >= 3) {
    currentMember_ = groupSize_ - 2;
    long record = group_[static_cast<std::size_t>(currentMember_)].record;
    d4goLow2(table, record);
    groupRecord_ = record;
  }
  return 1;
}

int DictionaryCursor::SkipRecords(int n) {
  DATA4* table = entries_.mainTable;
  if (table == nullptr) return 0;
  F();
  const int step = n > 0 ? 1 : (n < 0 ? -1 : 0);
  const int d = n < 0 ? -1 : 1;
  for (;;) {
    d4skip(table, step);
    if (Failed()) return 0;
    if (!d4bof(table) && !StepOverDeleted(d)) return 0;
    if (d4bof(table) || d4eof(table)) break;
    n -= step;
    if (n == 0) break;
  }
  const long count = d4recCountDo2(table);
  if (d4bof(table) && count > 1) {
    if (!d4eof(table)) SettleAtEnd(true);
    return 0;
  }
  if (d4eof(table) && count > 1) {
    if (!d4bof(table)) SettleAtEnd(false);
    return 0;
  }
  return 1;
}

int DictionaryCursor::SkipEntries(int n) {
  F();
  if (!GroupMode()) return SkipRecords(n);
  if (n == 0) return StepGroupMember(-1) && StepGroupMember(1) ? 1 : 0;
  const int step = n > 0 ? 1 : -1;
  for (int i = 0; i != n; i += step)
    if (!StepGroupMember(step)) return 0;
  return 1;
}

int DictionaryCursor::GoTop() {
  DATA4* table = entries_.mainTable;
  if (table == nullptr) return 0;
  const Fields& f = F();
  d4top(table);
  if (Failed()) return 0;
  // A deleted first record is passed over in place, so that the first
  // undeleted entry is not stepped over with it.
  if (Deleted()) StepOverDeleted(1);
  // Without the part table record 1 holds the deleted counter, not an entry.
  if (!f.partOpen && d4recNoLow(table) == 1 && d4recCountDo2(table) > 1) SkipEntries(1);
  return GoGroupStart();
}

int DictionaryCursor::GoBottom() {
  DATA4* table = entries_.mainTable;
  if (table == nullptr) return 0;
  F();
  d4bottom(table);
  if (Failed()) return 0;
  if ((Deleted() || d4eof(table)) && d4recCountDo2(table) > 1) SettleAtEnd(false);
  return GoGroupStart();
}

int DictionaryCursor::DeleteEntry() {
  DATA4* table = entries_.mainTable;
  if (table == nullptr || d4eof(table) || d4recNoLow(table) < 1) return 0;
  F();
  // The group is taken while the entry is still in it, so that the step
  // after the deletion goes to its next member.
  const long record = d4recNoLow(table);
  if (GroupMode() && (entries_.headwordGroupStale || record != groupRecord_) && BuildGroup() == 0) return 0;
  {
    ScopedLockAttempts attempts(entries_.code);
    int lock = d4lockInternal(table, record);
    if (lock == r4locked) return 0;
    if (lock != 0 || d4delete(table) != 0 || d4flush(table) != 0) {
      d4unlock(table);
      Failed();
      return 0;
    }
    d4unlock(table);
  }
  SkipEntries(1);
  return 1;
}

int DictionaryCursor::RecallRecord(int record) {
  DATA4* table = entries_.mainTable;
  if (table == nullptr || record < 1 || record > d4recCountDo2(table)) return 0;
  F();
  GoRecord(record);
  if (!Deleted()) return 1;
  {
    ScopedLockAttempts attempts(entries_.code);
    int lock = d4lockInternal(table, record);
    if (lock == r4locked) return kEntryLocked;
    if (lock != 0 || d4recall(table) != 0 || d4flush(table) != 0) {
      d4unlock(table);
      Failed();
      return 0;
    }
    d4unlock(table);
  }
  AddToDeleteCounter(-1);
  GoRecord(record);
  return 1;
}

long DictionaryCursor::ReadDeleteCounter() {
  const Fields& f = F();
  long counter = 0;
  if (f.partOpen) {
    entries_.ReadPartHeaderCounter(counter);
    return counter;
  }
  DATA4* table = entries_.mainTable;
  if (table == nullptr || d4recCountDo2(table) < 1) return 0;
  long home = d4recNoLow(table);
  bool atEnd = d4eof(table) != 0;
  if (d4goLow2(table, 1) == 0) counter = ParseDeletedCounter(FieldText(d4fieldJ(table, 1)));
  Failed();
  if (atEnd || home < 1)
    SetEof();
  else
    d4goLow2(table, home);
  Failed();
  return counter;
}

void DictionaryCursor::AddToDeleteCounter(int n) {
  const Fields& f = F();
  DATA4* table = entries_.mainTable;
  if (table == nullptr) return;
  if (f.partOpen) {
    DATA4* part = f.part;
    long counter = 0;
    entries_.ReadPartHeaderCounter(counter);
    const std::string text = std::to_string(counter + n);
    long count = d4recCountDo2(part);
    if (count >= 2) {
      entries_.WritePartHeader(text);
      return;
    }
    // The header is written even before the first piece arrives (and made
    // when the part table has none), so that no deletion goes uncounted.
    ScopedLockAttempts attempts(entries_.code);
    if (count < 1) {
      if (d4appendStart(part, 0) != 0 || d4blank(part) != 0 || f4assign(f.partText, text) != 0 ||
          d4append(part) != 0 || d4flush(part) != 0)
        Failed();
      d4unlock(part);
      Failed();
      return;
    }
    int lock = d4lockInternal(part, 1);
    if (lock == r4locked) return;
    if (lock != 0 || d4goLow2(part, 1) != 0 || f4assign(f.partText, text) != 0 || d4flush(part) != 0)
      Failed();
    d4unlock(part);
    Failed();
    return;
  }
  if (d4recCountDo2(table) < 1) return;
  const long home = d4recNoLow(table);
  const bool atEnd = d4eof(table) != 0;
  {
    ScopedLockAttempts attempts(entries_.code);
    if (d4goLow2(table, 1) == 0) {
      int lock = d4lockInternal(table, 1);
      if (lock == 0) {
        FIELD4* first = d4fieldJ(table, 1);
        long counter = ParseDeletedCounter(FieldText(first)) + n;
        if (f4assign(first, std::to_string(counter)) == 0) d4flush(table);
        d4unlock(table);
      }
    }
    Failed();
  }
  if (atEnd || home < 1)
    SetEof();
  else
    d4goLow2(table, home);
  Failed();
}

void DictionaryCursor::SelectIndexTag(int flag) {
  DATA4* table = entries_.mainTable;
  if (table == nullptr) return;
  TAG4* tag = d4tagNext(table, nullptr);
  if (flag && entries_.direction == 1 && forwardIndexOpen && tag != nullptr) tag = d4tagNext(table, tag);
  d4tagSelect(table, tag);
  Failed();
  groupRecord_ = -1;
}

int DictionaryCursor::PollEscape() {
  EventPump* pump = GetEventPump();
  if (pump == nullptr) return 0;
  switch (pump->Peek()) {
    case EventPump::Pending::None:
      return 0;
    case EventPump::Pending::EscapeKey:
      // The key stays for the main loop; every later poll sees it again.
      return 1;
    case EventPump::Pending::Command:
      // The front turns its commands off while a scan runs; one that still
      // arrives must not run in the middle of the loop.
      pump->Discard();
      return 0;
    case EventPump::Pending::OtherKey:
    case EventPump::Pending::Other:
      pump->Dispatch();
      return 0;
  }
  return 0;
}

int DictionaryCursor::IsReadOnly() {
  CODE4* code = entries_.code;
  if (code != nullptr && code->readOnly) return 1;
  return entries_.mainTable != nullptr && d4readOnly(entries_.mainTable) ? 1 : 0;
}

int DictionaryCursor::IsPartTableOpen() { return F().partOpen ? 1 : 0; }

int DictionaryCursor::IsDictionaryOpen() const {
  return dictionaryOpen && entries_.mainTable != nullptr ? 1 : 0;
}
