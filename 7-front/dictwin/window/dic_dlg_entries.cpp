// The dictionary window's entry commands: the entry editor, insert, copy,
// delete and its undo, moving entries, and the quick edits of F3-F9. The
// work on the dictionary is CEntryCommands' (5-models/dictwin_model); the window
// asks, shows the editor and refills its columns.
#include <QLineEdit>

#include "7-front/dictwin/controls/dic_columns.h"
#include "7-front/dictwin/controls/dic_rows_model.h"
#include "7-front/dictwin/controls/edit_line.h"
#include "7-front/dictwin/entries/dic_edit.h"
#include "7-front/dictwin/window/dic_dlg.h"
#include "7-front/dictwin/window/dic_services.h"
#include "4-translation/engine/engine_profile.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/letters.h"
#include "2-foundation/string_table.h"
#include "1-platform/ui/notifier.h"
#include "5-models/keyboard/keyboard_emulation.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

constexpr int kStrDeleteQuestion = 98;
constexpr int kStrEntryLocked = 10062;

}  // namespace

// Shows the user why an entry command was refused and returns true for kDone alone, so callers
// write if (Report(...)) and go on only after success. kNoEntry and kFailed give false with no
// message from here.
bool CDicDlg::Report(CEntryCommands::Status status) {
  switch (status) {
    case CEntryCommands::Status::kDone: return true;
    case CEntryCommands::Status::kReadOnly: browser_.Engine().ShowMessage(CEntryCommands::kMsgReadOnly); break;
    case CEntryCommands::Status::kLocked: browser_.Engine().ShowMessage(kStrEntryLocked); break;
    case CEntryCommands::Status::kSwapFailed: services_->Beep(); break;
    case CEntryCommands::Status::kNoEntry:
    case CEntryCommands::Status::kFailed: break;  // the engine reported a refused write
  }
  return false;
}

// Shared ending of the commands that changed entries. The display options are reloaded before
// FillColumns, so the refill works with the current ones, and the row is selected again afterwards
// because the columns have been refilled by then.
void CDicDlg::AfterEntryCommand(int selectRow) {
  browser_.ReloadDisplayOptions();
  SelectRow(selectRow);
  FillColumns();
  SelectRow(selectRow);
  RestartStatusTimer();
}

// Gathers what the editor needs from the window's present direction. The headword and translation
// code pages come from the window's own helpers, while the CLEN code page is derived from the
// language index.
CDicEditSetup CDicDlg::EditorSetup(int startField) {
  CDicEditSetup setup;
  setup.headwordFont = HeadwordFont();
  setup.translationFont = TranslationFont();
  setup.direction = browser_.Direction();
  setup.clenFlag = browser_.Engine().HasClenField() != 0;
  setup.lineHeight = wordLine_->height();
  setup.startField = startField;
  setup.languageIndex = browser_.LanguageIndex();
  setup.headwordCodePage = HeadwordCodePage();
  setup.translationCodePage = TranslationCodePage();
  setup.clenCodePage = CodePageOfLanguage(browser_.LanguageIndex());
  return setup;
}

// Second half of edit, insert and copy: takes a session that a Begin call has opened and ends it
// with exactly one Commit or Cancel. Callers must therefore come here only after Report returned
// true.
void CDicDlg::RunEntryEditor(CEntryCommands::Session& session) {
  bool accepted = false;
  EntryTexts edited;
  {
    CDicEdit editor(this, EditorSetup(session.startField));
    editor.SetTexts(session.initial);
    editor.SetSpelling(browser_.Engine().SpellDic() != 0, services_->SpellDialog());
    accepted = services_->RunEntryEditor(editor) == QDialog::Accepted;
    // The texts are copied out here because the editor is destroyed at the end of this block,
    // before Commit runs.
    if (accepted) edited = editor.Texts();
  }
  if (accepted) {
    // The result of Report is not used: after a refused write the columns are refilled just the
    // same, so they show what the dictionary really holds.
    Report(entries_.Commit(session, edited));
    // The last look-up word is forgotten after an accepted edit, even when Commit was refused; a
    // cancelled edit keeps it.
    m_strWordText.clear();
  } else {
    entries_.Cancel(session);
  }
  AfterEntryCommand(0);
  wordLine_->setFocus(Qt::OtherFocusReason);
}

void CDicDlg::OnEditEntry() { EditEntry(1); }

// startField passes through the session to EditorSetup. The selected row goes in unchecked
// together with the row count, and only a kDone status opens the editor. The focus returns to the
// word line even when the edit was refused.
void CDicDlg::EditEntry(int startField) {
  entries_.SetDisplayOptions(browser_.DisplayOptions());
  CEntryCommands::Session session;
  const CEntryCommands::Status status =
      entries_.BeginEdit(SelectedRow(), static_cast<int>(browser_.Rows().size()), startField, session);
  if (Report(status)) RunEntryEditor(session);
  wordLine_->setFocus(Qt::OtherFocusReason);
}

void CDicDlg::OnInsertEntry() {
  entries_.SetDisplayOptions(browser_.DisplayOptions());
  // Opened to add a word: that word heads the new entry, once.
  std::string handedIn;
  // Must be worked out before m_nStartMode is reset below; the other way round the handed-in word
  // would never be used.
  const bool useWord = m_nStartMode == 1 && m_pWord != nullptr;
  if (useWord) handedIn = *m_pWord;
  // Reset before BeginInsert, so the word is offered once even if that insert is refused or
  // cancelled. The next call passes a null pointer instead.
  m_nStartMode = 0;
  CEntryCommands::Session session;
  // With no selection, a SelectedRow() of -1 becomes row 0.
  const CEntryCommands::Status status = entries_.BeginInsert(
      std::max(0, SelectedRow()), static_cast<int>(browser_.Rows().size()), useWord ? &handedIn : nullptr, session);
  if (Report(status)) RunEntryEditor(session);
  wordLine_->setFocus(Qt::OtherFocusReason);
}

// Takes its text from the word line and needs no selected row, so it passes neither a row nor a
// row count.
void CDicDlg::InsertTypedWordEntry() {
  CEntryCommands::Session session;
  if (Report(entries_.BeginInsertTyped(wordLine_->WordText(), session))) RunEntryEditor(session);
  SetKeyboardDeadKeySpan(0);
  wordLine_->setFocus(Qt::OtherFocusReason);
}

// Opens a session from the selected row and then follows the same path as an edit: the user sees
// the editor, and Commit or Cancel ends the session.
void CDicDlg::CopyEntry() {
  CEntryCommands::Session session;
  if (Report(entries_.BeginCopy(SelectedRow(), static_cast<int>(browser_.Rows().size()), session)))
    RunEntryEditor(session);
  SetKeyboardDeadKeySpan(0);
  wordLine_->setFocus(Qt::OtherFocusReason);
}

void CDicDlg::OnDeleteEntry() {
  // Tested before the question is asked, so the user is not made to confirm a delete that a
  // read-only dictionary would refuse.
  if (!Report(entries_.CheckWritable())) {
    wordLine_->setFocus(Qt::OtherFocusReason);
    return;
  }
  const MessageResult answer = CurrentNotifier().ShowMessageBox(
      {LoadResourceString(kStrDeleteQuestion), MessageButtons::kYesNo, MessageIcon::kQuestion});
  // The && order matters: Delete runs only after a Yes, and the columns are refilled only after
  // Delete reports kDone. Any other answer just returns the focus.
  if (answer == MessageResult::kYes &&
      Report(entries_.Delete(SelectedRow(), static_cast<int>(browser_.Rows().size()))))
    AfterEntryCommand(std::max(0, SelectedRow()));
  wordLine_->setFocus(Qt::OtherFocusReason);
}

// Needs no row, and on success selects row 0. With a status other than kDone the columns stay as
// they are.
void CDicDlg::UndoLastDelete() {
  if (Report(entries_.UndoDelete())) AfterEntryCommand(0);
  wordLine_->setFocus(Qt::OtherFocusReason);
}

void CDicDlg::OnMoveEntryUp() {
  // Filled in by MoveUp with the row to select afterwards; it is read only when the move
  // succeeded.
  int selectRow = 0;
  if (Report(entries_.MoveUp(SelectedRow(), static_cast<int>(browser_.Rows().size()), selectRow)))
    AfterEntryCommand(selectRow);
  wordLine_->setFocus(Qt::OtherFocusReason);
}

void CDicDlg::OnMoveEntryDown() {
  int selectRow = 0;
  if (Report(entries_.MoveDown(SelectedRow(), static_cast<int>(browser_.Rows().size()), selectRow)))
    AfterEntryCommand(selectRow);
  wordLine_->setFocus(Qt::OtherFocusReason);
}

bool CDicDlg::OnQuickEditKey(const QuickKeyDown& key) {
  // Without the CLEN option the keys are plain keys.
  browser_.ReloadDisplayOptions();
  if (!browser_.DisplayOptions().showWholeClen || !browser_.IsOpen()) return false;
  const QuickEditAction action = quickKeys_.OnKeyDown(key, clock_());
  // kNone and kWait change no entry. Consumed() tells the caller whether the key was taken or
  // should go on as ordinary input.
  if (action.kind == QuickEditAction::kNone || action.kind == QuickEditAction::kWait) return action.Consumed();
  entries_.SetDisplayOptions(browser_.DisplayOptions());
  const int row = SelectedRow();
  const int rows = static_cast<int>(browser_.Rows().size());
  // An action kind without a case below keeps this status, which Report turns into a silent false.
  CEntryCommands::Status status = CEntryCommands::Status::kNoEntry;
  switch (action.kind) {
    case QuickEditAction::kSetType: status = entries_.QuickSetType(row, rows, action.text, false); break;
    case QuickEditAction::kSetClen: status = entries_.QuickSetClen(row, rows, action.text, false); break;
    // Same call as kSetClen; only the last argument differs, true for appending and false for
    // setting.
    case QuickEditAction::kAppendClen: status = entries_.QuickSetClen(row, rows, action.text, true); break;
    default: break;
  }
  // Done before the status is reported, so a two-key action empties the word line even when the
  // write is refused.
  if (action.secondKey) wordLine_->clear();
  if (Report(status)) {
    // The row number was taken before the write, so the same row is selected again after the
    // refill.
    FillColumns();
    SelectRow(row);
  }
  wordLine_->setFocus(Qt::OtherFocusReason);
  // The key counts as taken even after a refused write, so it is not handled again as a plain key.
  return true;
}
