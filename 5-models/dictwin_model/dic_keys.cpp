/*
 * Maps keys to commands without carrying anything out: characters on the word line become
 * dictionary commands, and arrow and page keys in a column become a selection, a skip of entries
 * or an entry move. The functions keep no state, so the caller supplies the Ctrl state, caret and
 * row count and performs the result.
 */
#include "5-models/dictwin_model/dic_keys.h"

#include <algorithm>

WordLineCommand WordLineCommandForChar(int code, bool ctrl) {
  // Tested before the Ctrl check, so this code works with or without Ctrl.
  if (code == 127) return WordLineCommand::kUndoLastDelete;
  if (!ctrl) return WordLineCommand::kNone;
  switch (code) {
    case 1: return WordLineCommand::kFocusLine;
    case 2: return WordLineCommand::kCrossLookUp;
    case 4: return WordLineCommand::kInsertTypedWordEntry;
    // A command may answer to several codes: 5 is the control character of E, 101 the small letter
    // itself.
    case 5: case 101: case 229: return WordLineCommand::kEditEntry;
    case 6: case 102: case 244: return WordLineCommand::kFieldSearch;
    case 7: return WordLineCommand::kTypeSearch;
    case 8: case 104: case 245: return WordLineCommand::kHistoryList;
    case 9: case 105: case 232: return WordLineCommand::kCopyTarget;
    case 11: return WordLineCommand::kCopyEntry;
    case 12: return WordLineCommand::kExportToTrainer;
    case 13: case 109: case 236: return WordLineCommand::kGrammar;
    case 14: case 110: case 237: return WordLineCommand::kInsertEntry;
    case 15: return WordLineCommand::kCopySource;
    case 16: return WordLineCommand::kGrammarForSource;
    case 17: return WordLineCommand::kGrammarForTarget;
    case 18: case 114: case 240: return WordLineCommand::kSpeakSelected;
    case 19: return WordLineCommand::kDeleteEntry;
    case 20: return WordLineCommand::kSpeakTyped;
    case 23: return WordLineCommand::kCopyHeadwordToLine;
    default: return WordLineCommand::kNone;
  }
}

// "e" and "E" both give 5. Anything but an unaccented Latin letter gives 0, which
// WordLineCommandForChar maps to no command.
int ControlCharacterOfLetter(int letter) {
  if (letter >= 'a' && letter <= 'z') return letter - 'a' + 1;
  if (letter >= 'A' && letter <= 'Z') return letter - 'A' + 1;
  return 0;
}

ColumnKeyAction ColumnKeyActionFor(ColumnKey key, bool ctrl, int caret, int rows) {
  ColumnKeyAction action;
  if (ctrl) {
    action.kind = key == ColumnKey::kLeft || key == ColumnKey::kUp ? ColumnKeyAction::kMoveEntryUp
                                                                    : ColumnKeyAction::kMoveEntryDown;
    return action;
  }
  // With no rows, last is 0, which keeps the clamp's range valid; the caret is then at both ends
  // and up or down skips.
  const int last = std::max(0, rows - 1);
  caret = std::clamp(caret, 0, last);
  // One row less than the window, so a row of the old page stays in view: 10 rows skip 9. At least
  // 1, so a one-row list still moves.
  const int page = std::max(1, rows - 1);
  switch (key) {
    case ColumnKey::kUp:
      if (caret == 0) return {ColumnKeyAction::kSkip, 0, -1};
      return {ColumnKeyAction::kSelect, caret - 1, 0};
    case ColumnKey::kPageUp:
      // Paging first takes the caret to the edge row; only from there does the list itself skip.
      if (caret == 0) return {ColumnKeyAction::kSkip, 0, -page};
      return {ColumnKeyAction::kSelect, 0, 0};
    case ColumnKey::kDown:
      if (caret == last) return {ColumnKeyAction::kSkip, 0, 1};
      return {ColumnKeyAction::kSelect, caret + 1, 0};
    case ColumnKey::kPageDown:
      if (caret == last) return {ColumnKeyAction::kSkip, 0, page};
      return {ColumnKeyAction::kSelect, last, 0};
    // Without Ctrl these keys return the default action unchanged.
    case ColumnKey::kLeft:
    case ColumnKey::kRight:
      return action;
  }
  return action;
}
