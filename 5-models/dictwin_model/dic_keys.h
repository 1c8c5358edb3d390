#pragma once

// The keys of the dictionary window: the word line's Ctrl commands and the
// paging keys of the columns.

// What a Ctrl character in the word line asks for. Commands of the entry
// editor, the searches, speech, the grammar window and the vocabulary
// trainer are named here too, so that the key is taken by the window
// whether or not that command is there yet.
enum class WordLineCommand {
  kNone,  // not a command: the line's own handling
  kFocusLine,
  kCrossLookUp,
  kInsertTypedWordEntry,
  kEditEntry,
  kFieldSearch,
  kTypeSearch,
  kHistoryList,
  kCopyTarget,
  kCopyEntry,
  kExportToTrainer,
  kGrammar,
  kInsertEntry,
  kCopySource,
  kGrammarForSource,
  kGrammarForTarget,
  kSpeakSelected,
  kDeleteEntry,
  kSpeakTyped,
  kCopyHeadwordToLine,
  kUndoLastDelete,
};

// The command of a character code typed into the word line: the control
// character of Ctrl+letter (1 for Ctrl+A ... 26 for Ctrl+Z) and the letters
// some keyboards give with Ctrl held; 127 (Ctrl+Backspace) whether or not
// Ctrl is held.
WordLineCommand WordLineCommandForChar(int code, bool ctrl);
// The control character of Ctrl with a letter key (A..Z, either case); 0
// for anything else.
int ControlCharacterOfLetter(int letter);

// A paging key in a column (the word line hands them on), with the caret
// on row `caret` of `rows` rows.
enum class ColumnKey { kUp, kDown, kPageUp, kPageDown, kLeft, kRight };
struct ColumnKeyAction {
  enum Kind {
    kNone,           // nothing happens
    kSelect,         // select `row` (all four columns)
    kSkip,           // move the list by `skip` entries
    kMoveEntryUp,    // the entry commands of Ctrl with an arrow
    kMoveEntryDown,
  };
  Kind kind = kNone;
  int row = 0;
  int skip = 0;
};
// At the top row Up and PgUp move the list back (PgUp by a page less one
// row), at the last row Down and PgDn move it on; elsewhere the selection
// moves within the page, PgDn to the last row.
ColumnKeyAction ColumnKeyActionFor(ColumnKey key, bool ctrl, int caret, int rows);
