// The dictionary window's look-up history: its settings, the drop-down
// under the word line, the step back and the list in the parallel-list
// dialog.
#include <QGuiApplication>
#include <QScreen>

#include "7-front/qt_kit/qt_text.h"
#include "7-front/dictwin/controls/dic_columns.h"
#include "7-front/dictwin/controls/edit_line.h"
#include "7-front/dictwin/crosslist/cross_dlg.h"
#include "5-models/dictwin_model/lookup_history.h"
#include "5-models/dictwin_model/rec_array.h"
#include "7-front/dictwin/window/dic_dlg.h"
#include "7-front/dictwin/window/dic_services.h"
#include "7-front/dictwin/window/history_control.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/string_table.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

constexpr int kStrDicHistorySectionTranslation = 32;
constexpr int kStrHistoryTitle = 61253;

}  // namespace

void CDicDlg::LoadHistory() {
  // Kept for SaveHistory, which writes under the prefix used for loading even if the browser would
  // give another one by then.
  historyPrefix_ = browser_.HistoryKeyPrefix();
  LookupHistory().Load(Profile(), LoadResourceString(kStrDicHistorySectionTranslation), historyPrefix_);
}

void CDicDlg::SaveHistory() {
  // Nothing is written before LoadHistory has set a prefix.
  if (historyPrefix_.empty()) return;
  LookupHistory().Save(Profile(), LoadResourceString(kStrDicHistorySectionTranslation), historyPrefix_);
}

void CDicDlg::UpdateHistoryButtons() {
  // The same two conditions that HistoryBack tests, so the buttons are enabled just when a step
  // back can work.
  history_->SetButtonsEnabled(LookupHistory().CanBrowse() && browser_.IsOpen());
}

// Works as a toggle: a call while the list is open closes it.
void CDicDlg::ShowHistoryDropDown() {
  if (dropDown_ != nullptr) {
    CloseHistoryDropDown();
    return;
  }
  if (!browser_.IsOpen()) return;
  // This snapshot stays as long as the list is shown, because OnHistoryChosen turns the chosen
  // index into a word through it.
  historyItems_ = browser_.HistoryHeadwords();
  auto* dropDown = new CHistoryDropDown(this);
  dropDown_ = dropDown;
  dropDown->setFont(HeadwordFont());
  for (const std::string& item : historyItems_) dropDown->addItem(FromCodePage(item, HeadwordCodePage()));
  dropDown->onChosen = [this](int index) { OnHistoryChosen(index); };
  dropDown->onClosed = [this] { CloseHistoryDropDown(); };
  // Under the word line, from its left edge to the history button's right
  // one, and never below the work area.
  const QPoint topLeft = wordLine_->mapToGlobal(QPoint(0, wordLine_->height()));
  const int right = history_->mapToGlobal(QPoint(history_->width(), 0)).x();
  const int itemHeight = std::max(1, wordLine_->height());
  // Five items of height 20 with a frame of 1 want 102 pixels. With 60 left above the bottom limit
  // the list gets 60; with only 10 left it still gets 20, one full item.
  const int wanted = itemHeight * std::max(1, static_cast<int>(historyItems_.size())) + 2 * dropDown->frameWidth();
  // Used when no screen is found at that point; the height is then the wanted one, uncut.
  int bottomLimit = topLeft.y() + wanted;
  if (const QScreen* screen = QGuiApplication::screenAt(topLeft)) bottomLimit = screen->availableGeometry().bottom();
  const int height = std::max(itemHeight, std::min(wanted, bottomLimit - topLeft.y()));
  dropDown->setGeometry(topLeft.x(), topLeft.y(), std::max(40, right - topLeft.x()), height);
  // The selection dates from an earlier choice, so it is ignored when the present list is too
  // short for it.
  if (m_nHistorySelection >= 0 && m_nHistorySelection < dropDown->count())
    dropDown->setCurrentRow(m_nHistorySelection);
  dropDown->show();
  dropDown->setFocus(Qt::PopupFocusReason);
}

bool CDicDlg::OnHistoryChosen(int index) {
  if (dropDown_ == nullptr) return false;
  const std::vector<std::string> items = historyItems_;
  // An index the list does not have chooses nothing.
  if (index < 0 || index >= static_cast<int>(items.size())) return false;
  const std::string chosen = items[static_cast<size_t>(index)];
  m_nHistorySelection = -1;
  // Remembers the first row with the chosen text. If rows 1 and 3 hold the same word, choosing row
  // 3 stores 1.
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] == chosen) {
      m_nHistorySelection = static_cast<int>(i);
      break;
    }
  }
  wordLine_->SetWordText(chosen);
  wordLine_->setFocus(Qt::OtherFocusReason);
  wordLine_->selectAll();
  CloseHistoryDropDown();
  // A chosen word always moves the list, whatever the typing option says.
  if (m_pDocument != nullptr) {
    // The option belongs to the document, so it is forced to 1 only around OnWordUpdate and then
    // restored. Without a document the word is put in the line but the list is not moved.
    const int moveOption = m_pDocument->TypingLookup2();
    m_pDocument->SetTypingLookup2(1);
    OnWordUpdate();
    m_pDocument->SetTypingLookup2(moveOption);
  }
  return true;
}

void CDicDlg::CloseHistoryDropDown() {
  if (dropDown_ == nullptr) return;
  CHistoryDropDown* dropDown = dropDown_;
  // Cleared before hide(), so if hiding leads back here, the nested call returns at the first
  // test.
  dropDown_ = nullptr;
  dropDown->onChosen = nullptr;
  dropDown->onClosed = nullptr;
  dropDown->hide();
  // Deletion waits for the event loop, because this method can be reached from the list's own
  // callbacks, while the list is still at work.
  dropDown->deleteLater();
  wordLine_->setFocus(Qt::OtherFocusReason);
}

// Steps one place further into the history and puts that headword in the word line. No look-up is
// started from here.
void CDicDlg::HistoryBack() {
  CLookupHistory& history = LookupHistory();
  if (history.CanBrowse() && browser_.IsOpen()) {
    const int position = history.BrowsePosition() + 1;
    history.SetBrowsePosition(position);
    // With three entries, positions 1 and 2 can change the text, while 3 leaves it alone. kShown
    // sets a second limit for longer histories.
    if (position < history.Count() && position < CLookupHistory::kShown) {
      const std::vector<std::string> headwords = browser_.HistoryHeadwords();
      if (position < static_cast<int>(headwords.size()))
        wordLine_->SetWordText(headwords[static_cast<size_t>(position)]);
    }
  }
  wordLine_->setFocus(Qt::OtherFocusReason);
}

void CDicDlg::OnHistoryList() {
  if (!browser_.IsOpen()) return;
  CTrnEngine& engine = browser_.Engine();
  // Starts as the current record, so a cancelled dialog leads back to where the engine stood.
  int record = engine.GetRecNo();
  // The rows must be filled before the dialog is made, as it is given only the list's number.
  browser_.FillHistoryRows(g_CrossLists[kHistoryRows]);
  {
    CCrossDlg dialog(kHistoryRows, m_pDocument, this);
    dialog.SetButtonsShown(true);
    dialog.SetTitle(FromCodePage(LoadResourceString(kStrHistoryTitle)));
    const int result = services_->RunCrossDialog(dialog);
    const int row = dialog.ChosenRow();
    // The dialog row serves directly as the history index, so it is checked against both the
    // dialog's rows and the history's count.
    if (result == QDialog::Accepted && row >= 0 && row < dialog.RowCount() && row < LookupHistory().Count())
      record = LookupHistory().At(row);
  }
  // Done after a cancel too, and before FillColumns, so the columns are filled from the record
  // decided above.
  engine.GoRecord(record);
  SelectRow(0);
  FillColumns();
  wordLine_->selectAll();
  wordLine_->setFocus(Qt::OtherFocusReason);
}
