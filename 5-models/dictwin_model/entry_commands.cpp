/*
 * Carries out dictionary edits by moving the engine's one cursor, whose record at the start of a
 * command is the window's first row. Editor commands come in two halves: a Begin call fills a
 * Session with the stored texts, the shown texts and the record to return to, and Commit or Cancel
 * finishes it after the editor closes. Delete, the moves and the quick edits run in one call. Once
 * a change is written, the stored search results are cleared.
 */
#include "5-models/dictwin_model/entry_commands.h"

#include <cstdlib>

#include "5-models/dictwin_model/search_lists.h"
#include "4-translation/engine/dictionary/dictionary_entries.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"

namespace {

// Just the two letters "on", in either case, switch the lock on; an unset variable or a longer
// value leaves it off. The environment is read again at each call.
bool TrnLockOn() {
  const char* value = std::getenv("TRNLOCK");
  if (value == nullptr) return false;
  const std::string text(value);
  return text.size() == 2 && (text[0] == 'o' || text[0] == 'O') && (text[1] == 'n' || text[1] == 'N');
}

// Result codes other than written and locked all become kFailed.
CEntryCommands::Status WriteStatus(int result) {
  if (result == kEntryWritten) return CEntryCommands::Status::kDone;
  return result == kEntryLocked ? CEntryCommands::Status::kLocked : CEntryCommands::Status::kFailed;
}

}  // namespace

CEntryCommands::CEntryCommands(CTrnEngine& engine) : engine_(engine) {}

bool CEntryCommands::IsOpen() { return engine_.IsDictionaryOpen() != 0; }

bool CEntryCommands::IsReadOnly() { return engine_.IsReadOnly() != 0; }

bool CEntryCommands::MakeWritable() {
  // An installed pair is read-only; its first edit moves it to the user's
  // own copy of its tables.
  if (IsReadOnly() && engine_.OnShippedTables()) engine_.UseUserCopies();
  // Asked again after the possible move, so tables that are still read-only lead to a refusal.
  return !IsReadOnly();
}

CEntryCommands::Status CEntryCommands::CheckWritable() {
  // Tested before writability, so a closed dictionary answers kNoEntry and not kReadOnly.
  if (!IsOpen()) return Status::kNoEntry;
  return MakeWritable() ? Status::kDone : Status::kReadOnly;
}

bool CEntryCommands::GoToRow(int remembered, int row) {
  // Rows count from the first row's record, so the cursor is put there before the skip. After a
  // failed skip it is not put back here; the callers do that.
  engine_.GoRecord(remembered);
  return row <= 0 || engine_.SkipEntries(row) != 0;
}

bool CEntryCommands::StartAtRow(int row, int rowCount, Session& session) {
  if (!ValidRow(row, rowCount)) return false;
  // Clears whatever an earlier session left. BeginNew relies on this, because it fills
  // translation, TYPE and CLEN only for a copy.
  session = Session{};
  session.remembered = engine_.GetRecNo();
  if (GoToRow(session.remembered, row)) return true;
  engine_.GoRecord(session.remembered);
  return false;
}

void CEntryCommands::ReadStored(StoredEntry& stored) {
  engine_.ReadEntry(stored.headword, stored.translation, stored.type, stored.clen);
  for (std::string* text : {&stored.headword, &stored.translation, &stored.type, &stored.clen})
    TrimRightSpaces(*text);
}

CEntryCommands::Status CEntryCommands::BeginEdit(int row, int rowCount, int startField, Session& session) {
  // Comes before any record number is read, so the session's numbers are taken after a possible
  // move to the user's copies.
  if (Status status = CheckWritable(); status != Status::kDone) return status;
  if (!StartAtRow(row, rowCount, session)) return Status::kNoEntry;
  session.record = engine_.GetRecNo();
  session.startField = startField;
  ReadStored(session.stored);
  const StoredEntry& stored = session.stored;
  session.shown.headword = stored.headword;
  session.shown.translation = stored.translation;
  // The display options can make the shown codes differ from the stored ones. Both are kept, so
  // that Commit can tell a user's change from a mere difference in display.
  session.shown.type = EditorTypeCode(stored.type, display_.showSpecialTypes, true);
  session.shown.clen = SplitClenCode(EditorClenCode(stored.clen, display_.languageIndex, display_.showWholeClen));
  session.initial = session.shown;
  return Status::kDone;
}

// Fills the session from the entry under the cursor and writes nothing to the dictionary. The
// caller must have reset the session, set its remembered record and put the cursor on the entry to
// take from. Without a headword argument the current entry's headword is used.
CEntryCommands::Status CEntryCommands::BeginNew(int copy, const std::string* headword, Session& session) {
  // What the append of the original command would have made of the
  // current entry; it is appended only when the editor ends with OK.
  StoredEntry current;
  ReadStored(current);
  session.newEntry = true;
  session.record = 0;
  session.stored.headword = headword != nullptr ? *headword : current.headword;
  if (copy != 0) {
    session.stored.translation = current.translation;
    session.stored.type = current.type;
    session.stored.clen = current.clen;
  }
  session.shown.headword = session.stored.headword;
  session.shown.translation = session.stored.translation;
  session.shown.type = session.stored.type;
  session.shown.clen = SplitClenCode(session.stored.clen);
  session.initial = session.shown;
  return Status::kDone;
}

CEntryCommands::Status CEntryCommands::BeginInsert(int row, int rowCount, const std::string* handedInWord,
                                                   Session& session) {
  if (Status status = CheckWritable(); status != Status::kDone) return status;
  if (!StartAtRow(row, rowCount, session)) return Status::kNoEntry;
  BeginNew(0, nullptr, session);
  MakeUpperCase(session.shown.type);
  // Taken again so that initial follows shown. A handed-in word then changes initial alone: with
  // "dog" in the row and "cat" handed in, shown keeps "dog", and the difference counts as the
  // user's edit.
  session.initial = session.shown;
  // A word handed to the window replaces the headword as if typed.
  if (handedInWord != nullptr) session.initial.headword = *handedInWord;
  return Status::kDone;
}

CEntryCommands::Status CEntryCommands::BeginInsertTyped(const std::string& typed, Session& session) {
  if (!IsOpen()) return Status::kNoEntry;
  // The lock is tested first, so while it is on, an installed pair is not moved to the user's
  // copies.
  if (TrnLockOn() || !MakeWritable()) return Status::kReadOnly;
  session = Session{};
  // No row is involved here: the cursor stays on the first row's record, and Cancel returns to it.
  session.remembered = engine_.GetRecNo();
  std::string word = typed;
  TrimLeft(word);
  TrimRight(word);
  return BeginNew(0, &word, session);
}

CEntryCommands::Status CEntryCommands::BeginCopy(int row, int rowCount, Session& session) {
  if (!IsOpen()) return Status::kNoEntry;
  if (TrnLockOn() || !MakeWritable()) return Status::kReadOnly;
  if (!StartAtRow(row, rowCount, session)) return Status::kNoEntry;
  return BeginNew(1, nullptr, session);
}

CEntryCommands::Status CEntryCommands::Commit(const Session& session, const EntryTexts& edited) {
  EntryWrite write = MergeEditedEntry(session.stored, session.shown, edited, session.newEntry);
  DictionaryEntries& dictionary = engine_.Dictionary();
  if (session.newEntry) {
    const int result = dictionary.AppendNewEntry(write.headword, write.translation, write.type, write.clen);
    // A refused append returns to the record of the start. After a successful one the cursor stays
    // where the append left it.
    if (result != kEntryWritten) {
      engine_.GoRecord(session.remembered);
      return WriteStatus(result);
    }
    ClearStoredSearchResults();
    return Status::kDone;
  }
  // Done before the test for touched fields, so OK without a change still makes the edited entry
  // the current record.
  engine_.GoRecord(session.record);
  if (write.parts == 0) return Status::kDone;  // nothing touched: nothing written
  const int result =
      dictionary.WriteEntryParts(write.parts, &write.headword, &write.translation, &write.type, &write.clen);
  if (result != kEntryWritten) {
    engine_.GoRecord(session.remembered);
    return WriteStatus(result);
  }
  if (engine_.GetDirection() != 0) {
    // A changed Czech headword moves the entry in its headword group.
    dictionary.headwordGroupStale = true;
    engine_.SkipEntries(0);
  }
  // The skip above may have moved the cursor, so it is set on the edited record once more.
  engine_.GoRecord(session.record);
  ClearStoredSearchResults();
  return Status::kDone;
}

void CEntryCommands::Cancel(const Session& session) { engine_.GoRecord(session.remembered); }

CEntryCommands::Status CEntryCommands::Delete(int row, int rowCount) {
  if (Status status = CheckWritable(); status != Status::kDone) return status;
  if (!ValidRow(row, rowCount)) return Status::kNoEntry;
  const int top = engine_.GetRecNo();
  if (!GoToRow(top, row)) {
    engine_.GoRecord(top);
    return Status::kNoEntry;
  }
  // The number has to be read before the deletion, while the cursor is still on the entry;
  // UndoDelete needs it later.
  const int record = engine_.GetRecNo();
  // Any result but 1 is reported as a lock, with the cursor back on the first row.
  if (engine_.DeleteEntry() != 1) {
    engine_.GoRecord(top);
    return Status::kLocked;
  }
  engine_.AddToDeleteCounter(1);
  engine_.SetLastDeleted(engine_.GetCurrentLanguageIndex(), record);
  // The first row's record is gone when row 0 itself was deleted. With a non-zero direction the
  // cursor then stays where DeleteEntry left it; in the other cases it returns to top.
  if (engine_.GetDirection() == 0 || row != 0) engine_.GoRecord(top);
  ClearStoredSearchResults();
  return Status::kDone;
}

CEntryCommands::Status CEntryCommands::UndoDelete() {
  if (Status status = CheckWritable(); status != Status::kDone) return status;
  // The last deleted record is kept for each language index, so this recalls the one belonging to
  // the current language.
  const int record = engine_.GetLastDeleted(engine_.GetCurrentLanguageIndex());
  const int result = engine_.RecallRecord(record);
  if (result == kEntryLocked) return Status::kLocked;
  // Results other than 1 and the lock also end as kDone, but leave the stored search results
  // alone.
  if (result == 1) ClearStoredSearchResults();
  return Status::kDone;
}

CEntryCommands::Status CEntryCommands::SwapWithNeighbour(int row, int step, int top) {
  // Row 0 is where the cursor stands already; a step up from it needs no skip.
  if (engine_.SkipEntries(row) == 0 && !(step < 0 && row == 0)) {
    engine_.GoRecord(top);
    return Status::kNoEntry;
  }
  const int a = engine_.GetRecNo();
  // A skip of 0 means there is no neighbour on that side. Nothing has been swapped yet, so
  // returning to top is enough.
  if (engine_.SkipEntries(step) == 0) {
    engine_.GoRecord(top);
    return Status::kNoEntry;
  }
  const int b = engine_.GetRecNo();
  if (engine_.SwapEntries(a, b) != 1) {
    engine_.GoRecord(top);
    return Status::kSwapFailed;
  }
  // The skips that MoveUp and MoveDown make afterwards count from this position, so the cursor
  // must be on top again before they run.
  engine_.GoRecord(top);
  engine_.GoGroupStart();
  engine_.GoGroupRecord(top);
  return Status::kDone;
}

CEntryCommands::Status CEntryCommands::MoveDown(int row, int rowCount, int& selectRow) {
  if (Status status = CheckWritable(); status != Status::kDone) return status;
  if (!ValidRow(row, rowCount)) return Status::kNoEntry;
  if (Status status = SwapWithNeighbour(row, 1, engine_.GetRecNo()); status != Status::kDone) return status;
  // With a non-zero direction the first row's record has itself moved down one place, so a step
  // back brings its former neighbour into the first row.
  if (row == 0 && engine_.GetDirection() != 0) engine_.SkipEntries(-1);
  // With 10 rows, moving row 9 scrolls the list by one and selects row 9 again, while moving row 4
  // selects row 5 without scrolling.
  if (row == rowCount - 1) {
    engine_.SkipEntries(1);  // the moved entry scrolls into the last row
    selectRow = row;
  } else {
    selectRow = row + 1;
  }
  ClearStoredSearchResults();
  return Status::kDone;
}

CEntryCommands::Status CEntryCommands::MoveUp(int row, int rowCount, int& selectRow) {
  if (Status status = CheckWritable(); status != Status::kDone) return status;
  if (!ValidRow(row, rowCount)) return Status::kNoEntry;
  if (Status status = SwapWithNeighbour(row, -1, engine_.GetRecNo()); status != Status::kDone) return status;
  const bool reverse = engine_.GetDirection() != 0;
  // The moved entry now stands before the old first row, so the list steps back one entry to show
  // it at row 0.
  if (row == 1 && reverse) {
    engine_.SkipEntries(-1);
    selectRow = 0;
  } else if (row == 0) {
    if (!reverse) engine_.SkipEntries(-1);  // the moved entry becomes the first row
    selectRow = 0;
  } else {
    selectRow = row - 1;
  }
  ClearStoredSearchResults();
  return Status::kDone;
}

CEntryCommands::Status CEntryCommands::QuickSet(int row, int rowCount, bool clen, const std::string& text,
                                                bool append) {
  // Both quick edits, TYPE included, run only while whole CLEN codes are shown.
  if (!IsOpen() || !display_.showWholeClen) return Status::kNoEntry;
  // Asks for the plain read-only state, so unlike CheckWritable a quick edit does not move an
  // installed pair to the user's copies.
  if (IsReadOnly()) return Status::kReadOnly;
  if (!ValidRow(row, rowCount)) return Status::kNoEntry;
  const int remembered = engine_.GetRecNo();
  if (!GoToRow(remembered, row)) {
    engine_.GoRecord(remembered);
    return Status::kNoEntry;
  }
  std::string headword, translation, type, clenCode;
  engine_.ReadEntry(headword, translation, type, clenCode);
  // A reference, so the change below lands in the very string that is handed to the write; the
  // part flag limits the write to that field.
  std::string& field = clen ? clenCode : type;
  if (append) {
    // Without the trim the added text would stand behind the field's trailing spaces: "ab  " and
    // "c" give "abc". A separator has to come with the text.
    TrimRightSpaces(field);
    field += text;
  } else {
    field = text;
  }
  const int result = engine_.Dictionary().WriteEntryParts(clen ? kEntryClen : kEntryType, &headword, &translation,
                                                          &type, &clenCode);
  // Done before the result is looked at, so success and failure both leave the cursor on the first
  // row.
  engine_.GoRecord(remembered);
  if (result != kEntryWritten) return WriteStatus(result);
  ClearStoredSearchResults();
  return Status::kDone;
}

CEntryCommands::Status CEntryCommands::QuickSetType(int row, int rowCount, const std::string& text, bool append) {
  return QuickSet(row, rowCount, false, text, append);
}

CEntryCommands::Status CEntryCommands::QuickSetClen(int row, int rowCount, const std::string& text, bool append) {
  return QuickSet(row, rowCount, true, text, append);
}
