// The dictionary window's look-ups and moves: the typed word, look-up
// while typing, the direction swap, the cross look-up, the alphabet scroll
// bar, the wheel, the paging keys and the word line's commands.
#include <QCursor>
#include <QPushButton>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStatusBar>

#include "7-front/qt_kit/qt_text.h"
#include "7-front/dictwin/controls/dic_columns.h"
#include "7-front/dictwin/controls/dic_rows_model.h"
#include "7-front/dictwin/controls/edit_line.h"
#include "7-front/dictwin/controls/popup.h"
#include "5-models/dictwin_model/alphabet_scale.h"
#include "5-models/dictwin_model/lookup_history.h"
#include "7-front/dictwin/window/dic_dlg.h"
#include "7-front/dictwin/window/dic_services.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/string_helpers.h"
#include "2-foundation/string_table.h"
#include "5-models/keyboard/keyboard_emulation.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

constexpr int kStrCharactersLost = 10031;
constexpr int kNoticeMilliseconds = 8000;

}  // namespace

// Looks up m_strWordText, not the text in the word line, so a caller has to set that member first.
// The selection goes back to row 0 before the browser moves. The result is not drawn here: both
// LookUpTypedWord and LookUpSelectedTranslation call Refresh afterwards.
void CDicDlg::LookUpWord(bool addToHistory, bool notFoundDialog) {
  SelectRow(0);
  const bool baseWord = m_pDocument != nullptr && m_pDocument->BasicWord() != 0;
  const CDicBrowser::LookUp result = browser_.LookUpWord(m_strWordText, addToHistory, baseWord);
  CTrnEngine& engine = browser_.Engine();
  if (notFoundDialog && !result.found && result.offerNotFound && engine.WordNotFound() != 0) {
    // Reached only when the caller allows the question, nothing was found, the browser offers it
    // and the engine's flag is still on. Ticking "don't show again" stores 0, which makes the test
    // above skip the question from then on.
    const bool dontShowAgain = services_->AskWordNotFound(this);
    engine.SetWordNotFound(dontShowAgain ? 0 : 1);
  }
}

void CDicDlg::LookUpTypedWord() {
  std::string word = wordLine_->WordText();
  // Only the local copy is cut; the text in the line stays as the user typed it.
  CutAtParenthesis(word);
  // The member is set even for an empty word, so it keeps in step with the line. The empty word
  // then ends the method before a look-up, a redraw or a timer restart.
  m_strWordText = word;
  if (word.empty()) return;
  LookUpWord(true, true);
  Refresh();
  RestartStatusTimer();
}

void CDicDlg::OnOK(bool ctrl) {
  SetKeyboardDeadKeySpan(g_nDicDeadKeyFlag);
  if (ctrl) {
    OnListSearch();
    // OnWordUpdate shows the choose buttons only while the line counts as modified, so the mark
    // set here keeps that condition true after a list search.
    wordLine_->setModified(true);
  } else {
    LookUpTypedWord();
  }
  wordLine_->setFocus(Qt::OtherFocusReason);
}

void CDicDlg::OnLookUpCommand() {
  LookUpTypedWord();
  wordLine_->setFocus(Qt::OtherFocusReason);
}

// The choose buttons come before the document test, so they also work when the window has no
// document. Look-up while typing takes its two switches from the document; with both off, or with
// an empty line, the list stays where it is.
void CDicDlg::OnWordUpdate() {
  if (m_bChooseMode && m_bChooseButtonShown && wordLine_->isModified()) ShowChooseButtons();
  if (m_pDocument == nullptr) return;
  const bool beep = m_pDocument->TypingLookup1() != 0;
  const bool move = m_pDocument->TypingLookup2() != 0;
  const std::string text = wordLine_->WordText();
  if ((!beep && !move) || text.empty()) return;
  const CDicBrowser::TypeAhead result = browser_.LookUpWhileTyping(text, beep, move);
  // The beep and the move are separate answers: a beep may come without a move, and then the
  // columns are not filled again.
  if (result.beep) services_->Beep();
  if (!result.moved) return;
  FillColumns();
  // The word enters the history once the typing has rested.
  m_nHistoryRecord = result.record;
  // A running timer is left alone, so the delay counts from the first move, while m_nHistoryRecord
  // is overwritten by each later one. If typing passes record 120 and then 125 before the timer
  // fires, OnTimer adds only 125.
  if (!timers_->IsRunning(kHistoryTimer)) timers_->Start(kHistoryTimer, kHistoryDelay);
}

void CDicDlg::OnSwapDirection() {
  // The history of this direction is kept before the other's is read.
  SaveHistory();
  // SelectedRow can be negative when no row is selected; the clamp makes that row 0. If the
  // browser refuses the switch, the flag, the history in memory and the list stay as they were and
  // only the focus moves.
  if (browser_.SwitchDirectionAt(std::max(0, SelectedRow()))) {
    m_bDirectionSwapped = !m_bDirectionSwapped;
    LoadHistory();
    Layout(true);
    SelectRow(0);
    Refresh();
    // The range has to be set before the value: a Qt scroll bar clamps a value to its current
    // range, so the new position could be cut to the limits of the old direction.
    SetScrollRange();
    scrollBar_->setValue(browser_.ScalePosition());
  }
  wordLine_->setFocus(Qt::OtherFocusReason);
}

void CDicDlg::LookUpSelectedTranslation() {
  const int row = SelectedRow();
  if (browser_.IsOpen() && browser_.Row(row) != nullptr) {
    // The word must be taken before the swap, because OnSwapDirection selects row 0 and redraws
    // the list, after which the row number no longer means the same entry.
    const std::string word = browser_.CrossLookUpWord(row);
    OnSwapDirection();
    m_strWordText = word;
    wordLine_->SetWordText(word);
    // The word goes into the history, but a miss is not followed by the not-found question, since
    // the user did not type this word.
    LookUpWord(true, false);
    Refresh();
  }
  wordLine_->setFocus(Qt::OtherFocusReason);
}

// Trims a copy of the headword, as the row belongs to the browser. This method starts no look-up
// itself, and without a row the line keeps its text.
void CDicDlg::CopyHeadwordToLine() {
  if (const DicRow* row = browser_.Row(SelectedRow())) {
    std::string headword = row->headword;
    TrimRight(headword);
    wordLine_->SetWordText(headword);
  }
  wordLine_->setFocus(Qt::OtherFocusReason);
}

// ---- The alphabet scroll bar ----

void CDicDlg::OnScrollAction(int action) {
  // A page is one less than the rows shown, so one entry carries over: 12 rows give a skip of 11.
  // The floor of 3 keeps a page step at 2 or more, so a list with one row or none does not turn it
  // into a skip of 0.
  const int rows = std::max(3, static_cast<int>(browser_.Rows().size()));
  bool moved = false;
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: moved = browser_.Skip(-1); break;
    case QAbstractSlider::SliderSingleStepAdd: moved = browser_.Skip(1); break;
    case QAbstractSlider::SliderPageStepSub: moved = browser_.Skip(1 - rows); break;
    case QAbstractSlider::SliderPageStepAdd: moved = browser_.Skip(rows - 1); break;
    case QAbstractSlider::SliderToMinimum: moved = browser_.GoTop(); break;
    case QAbstractSlider::SliderToMaximum: moved = browser_.GoBottom(); break;
    case QAbstractSlider::SliderMove:
      // Dragging shows the mark under the thumb; the list moves when the
      // thumb is let go.
      ShowScrollBalloon(scrollBar_->sliderPosition());
      return;
    default: return;
  }
  if (moved) Refresh();
  // Qt has already shifted the slider by its own step when the action arrives. The thumb is put
  // back to the browser's real place, also when the browser could not move.
  scrollBar_->setSliderPosition(browser_.ScalePosition());
}

// Ends a drag: OnScrollAction only showed the balloon, and the list is moved here. The position is
// read before the list changes and set again at the end, so the thumb stays where it was dropped
// instead of jumping to the scale position of the entry found.
void CDicDlg::OnScrollRelease() {
  CloseScrollBalloon();
  const int position = scrollBar_->sliderPosition();
  SelectRow(0);
  if (browser_.SeekScalePosition(position)) Refresh();
  scrollBar_->setSliderPosition(position);
}

// Each step of a drag closes the old balloon and builds a new one, so the text and the place
// always belong to the current thumb position.
void CDicDlg::ShowScrollBalloon(int position) {
  CloseScrollBalloon();
  scrollBalloon_ = std::make_unique<CPopup>(this);
  scrollBalloon_->setObjectName(QStringLiteral("scrollBalloon"));
  QFont balloonFont = HeadwordFont();
  balloonFont.setWeight(QFont::Normal);
  scrollBalloon_->setFont(balloonFont);
  const std::string mark = BalloonMarkText(position, browser_.LanguageIndex(), browser_.Direction());
  scrollBalloon_->SetText(FromCodePage(mark, HeadwordCodePage()));
  // The anchor is the middle of the scroll bar's height in screen coordinates, not the thumb. With
  // the anchor at 900, 400 and a bar 16 wide, the balloon is asked for at 865, 390.
  const QPoint corner = scrollBar_->mapToGlobal(QPoint(0, scrollBar_->height() / 2));
  const int arrow = scrollBar_->width();
  // A balloon that could not be shown is dropped at once, so a set pointer does not stand for a
  // popup that never appeared.
  if (!scrollBalloon_->ShowAt(corner.x() - 35, corner.y() - arrow / 2 - 2, 0)) scrollBalloon_.reset();
}

// Does nothing when there is no balloon, so ShowScrollBalloon and OnScrollRelease can call it
// without a test of their own.
void CDicDlg::CloseScrollBalloon() {
  if (scrollBalloon_) scrollBalloon_->close();
  scrollBalloon_.reset();
}

// ---- Wheel and keys ----

bool CDicDlg::OnMouseWheel(int delta) {
  // False tells the caller that the wheel was not used, which happens only when no dictionary is
  // open.
  if (!browser_.IsOpen()) return false;
  // One entry per turn of the wheel, however far it turned.
  if (browser_.Skip(delta <= 0 ? 1 : -1)) Refresh();
  wordLine_->setFocus(Qt::OtherFocusReason);
  return true;
}

// ColumnKeyActionFor decides from the key, the selected row and the number of rows; this method
// only carries the decision out. A select stays within the rows on show, while a skip moves the
// dictionary and needs a redraw.
void CDicDlg::OnColumnKey(ColumnKey key, bool ctrl) {
  const ColumnKeyAction action =
      ColumnKeyActionFor(key, ctrl, SelectedRow(), static_cast<int>(browser_.Rows().size()));
  switch (action.kind) {
    case ColumnKeyAction::kSelect:
      SelectRow(action.row);
      break;
    case ColumnKeyAction::kSkip:
      if (browser_.Skip(action.skip)) Refresh();
      wordLine_->setFocus(Qt::OtherFocusReason);
      break;
    case ColumnKeyAction::kMoveEntryUp:
      OnMoveEntryUp();
      break;
    case ColumnKeyAction::kMoveEntryDown:
      OnMoveEntryDown();
      break;
    case ColumnKeyAction::kNone:
      break;
  }
  RestartStatusTimer();
}

void CDicDlg::OnColumnSelChange(int row, int column) {
  // Columns arrive counted from 0 and are kept counted from 1, so column 2 is stored as 3.
  // OnColumnDblClk passes the stored number on to EditEntry.
  m_nActiveColumn = column + 1;
  if (browser_.IsOpen()) {
    SelectRow(row);
    wordLine_->setFocus(Qt::OtherFocusReason);
  }
  RestartStatusTimer();
}

void CDicDlg::OnColumnDblClk(int row, int column) {
  // The single-click handling has to run first: it selects the row and sets m_nActiveColumn, which
  // the editor call below uses.
  OnColumnSelChange(row, column);
  if (chooseButton_->isHidden()) {
    // The column clicked is the field the editor starts in.
    EditEntry(m_nActiveColumn);
    return;
  }
  if (m_bChooseMode && m_bChooseButtonShown)
    UseSelectedTranslation();
  else
    OnOK(false);
}

void CDicDlg::RunWordLineCommand(WordLineCommand command) {
  switch (command) {
    case WordLineCommand::kFocusLine:
      wordLine_->setFocus(Qt::OtherFocusReason);
      wordLine_->selectAll();
      break;
    case WordLineCommand::kCrossLookUp:
      LookUpSelectedTranslation();
      break;
    case WordLineCommand::kHistoryList:
      OnHistoryList();
      break;
    case WordLineCommand::kCopyHeadwordToLine:
      CopyHeadwordToLine();
      break;
    case WordLineCommand::kInsertTypedWordEntry:
      // Ctrl+D goes on into Ctrl+K: a copy of the selected entry follows.
      InsertTypedWordEntry();
      CopyEntry();
      break;
    case WordLineCommand::kCopyEntry:
      CopyEntry();
      break;
    case WordLineCommand::kEditEntry:
      // From the keyboard there is no clicked column, so the editor starts in the first field.
      EditEntry(1);
      break;
    case WordLineCommand::kInsertEntry:
      OnInsertEntry();
      break;
    case WordLineCommand::kDeleteEntry:
      OnDeleteEntry();
      break;
    case WordLineCommand::kUndoLastDelete:
      UndoLastDelete();
      break;
    case WordLineCommand::kCopyTarget:
      OnCopyTarget();
      break;
    case WordLineCommand::kCopySource:
      OnCopySource();
      break;
    case WordLineCommand::kSpeakSelected:
      OnSpeakSelected();
      break;
    case WordLineCommand::kSpeakTyped:
      SpeakWord(true);
      break;
    case WordLineCommand::kFieldSearch:
      OnFieldSearch();
      break;
    case WordLineCommand::kTypeSearch:
      SearchByType();
      break;
    case WordLineCommand::kExportToTrainer:
      ExportToTrainer();
      break;
    case WordLineCommand::kGrammar:
      OnGrammar();
      break;
    case WordLineCommand::kGrammarForSource:
      GrammarForSourceRow(-1);
      break;
    case WordLineCommand::kGrammarForTarget:
      GrammarForTargetRow(-1);
      break;
    default:
      // The grammar window takes its keys when it comes.
      break;
  }
}

void CDicDlg::TellLostCharacters(int count) {
  std::string text = LoadResourceString(kStrCharactersLost);
  const size_t at = text.find("%d");
  // Only the first marker is replaced, by plain text search. A string without the marker is shown
  // as it is, without the count.
  if (at != std::string::npos) text.replace(at, 2, std::to_string(count));
  statusBar_->showMessage(FromCodePage(text), kNoticeMilliseconds);
  services_->Beep();
}
