#pragma once

#include <string>

#include "5-models/dictwin_model/dic_display_rules.h"
#include "5-models/dictwin_model/entry_rules.h"

class CTrnEngine;

// The dictionary window's entry commands on the engine's cursor, without a
// window: edit, insert, insert the typed word, copy, delete, undo the last
// delete, move up and down, and the quick edits of TYPE and CLEN. The
// engine's current record is the window's first row; rows count from it.
//
// Every command that changes the dictionary refuses a read-only one
// (message 87, shown by the window). A new entry is appended only when its
// editor ends with OK, in one write, so a cancelled or interrupted insert
// leaves no trace; an edit writes only the fields the user touched. A
// command that changed the dictionary drops the stored search results
// (search_lists.h), whose rows it may have made stale.
// User-interface thread only; the engine outlives the commands.
class CEntryCommands {
 public:
  static constexpr int kMsgReadOnly = 87;

  enum class Status {
    kDone,       // done; the list is refilled from the current record
    kReadOnly,   // refused: the dictionary is read-only (message 87)
    kNoEntry,    // no dictionary or no valid row: nothing happened
    kFailed,     // the engine refused the write (it reported why)
    kLocked,     // another program holds the entry's lock: nothing changed
    kSwapFailed  // the entries could not be exchanged (a beep)
  };

  // One entry in the editor: where it came from and what it showed.
  struct Session {
    int remembered = 0;  // the current record before the command
    int record = 0;      // the entry edited (0 for a new one)
    bool newEntry = false;
    int startField = 1;
    StoredEntry stored;  // as read (a new entry: as it would be appended)
    EntryTexts shown;    // the stored texts as the editor shows them
    EntryTexts initial;  // what the editor opens with: shown, or a handed-in
                         // headword that counts as typed by the user
  };

  explicit CEntryCommands(CTrnEngine& engine);

  // The code display options the editor's edit command applies.
  void SetDisplayOptions(const CodeDisplayOptions& options) { display_ = options; }

  // Opens a session on the entry of a row (edit), on a new entry headed by
  // that row's headword or by the handed-in word (insert), by the typed
  // word (insert typed), or copied from the row (copy). With kDone the
  // caller runs the editor and then Commit or Cancel; the cursor is on the
  // row's entry meanwhile.
  Status BeginEdit(int row, int rowCount, int startField, Session& session);
  Status BeginInsert(int row, int rowCount, const std::string* handedInWord, Session& session);
  Status BeginInsertTyped(const std::string& typed, Session& session);
  Status BeginCopy(int row, int rowCount, Session& session);
  // OK: writes what the user changed (entry_rules.h); the entry written
  // becomes the current record. Cancel: back to the record of the start.
  Status Commit(const Session& session, const EntryTexts& edited);
  void Cancel(const Session& session);

  // Whether a changing command may run: kDone, kReadOnly or kNoEntry (no
  // dictionary). Delete asks it before its question. An installed pair's
  // first change moves it to the user's copy of its tables here
  // (CTrnEngine::UseUserCopies), on the same entry.
  Status CheckWritable();
  // Deletes the row's entry (the caller asked question 98 first) and keeps
  // it as the language's last deleted one.
  Status Delete(int row, int rowCount);
  // Recalls the language's last deleted entry; it becomes the current one.
  Status UndoDelete();

  // Moves the row's entry one place up or down among the entries of its
  // headword. With kDone, selectRow is the row to select afterwards.
  Status MoveUp(int row, int rowCount, int& selectRow);
  Status MoveDown(int row, int rowCount, int& selectRow);

  // The quick edits: TYPE or CLEN of the row's entry replaced by the text,
  // or (append) the text added to it. Only TYPE or CLEN is written.
  Status QuickSetType(int row, int rowCount, const std::string& text, bool append);
  Status QuickSetClen(int row, int rowCount, const std::string& text, bool append);

 private:
  // False when the tables stay read-only after an installed pair was given
  // the chance to move to the user's copies.
  bool MakeWritable();
  bool IsOpen();
  bool IsReadOnly();
  bool ValidRow(int row, int rowCount) const { return row >= 0 && row < rowCount; }
  bool GoToRow(int remembered, int row);
  // A new session on the row's entry, the cursor remembered; false (the
  // cursor back) when the row has none.
  bool StartAtRow(int row, int rowCount, Session& session);
  // Swaps the entry of the row with the next (step 1) or previous (-1) and
  // puts the cursor back at `top`, the first row; kDone when swapped.
  Status SwapWithNeighbour(int row, int step, int top);
  void ReadStored(StoredEntry& stored);
  Status BeginNew(int copy, const std::string* headword, Session& session);
  Status QuickSet(int row, int rowCount, bool clen, const std::string& text, bool append);

  CTrnEngine& engine_;
  CodeDisplayOptions display_;
};
