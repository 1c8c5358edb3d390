// The dictionary window's grammar requests: the grammar window for the
// typed word or for a row's headword or translation.
#include <QApplication>

#include "7-front/dictwin/controls/dic_columns.h"
#include "7-front/dictwin/controls/dic_rows_model.h"
#include "7-front/dictwin/controls/edit_line.h"
#include "5-models/dictwin_model/collect_translations.h"
#include "7-front/dictwin/grammar/gram_dlg.h"
#include "7-front/dictwin/window/dic_dlg.h"
#include "7-front/dictwin/window/dic_services.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/string_helpers.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

constexpr int kStrNothingFound = 1003;

}  // namespace

// Looks the typed word up to collect its translations, then puts the engine back on the record it
// stood on.
void CDicDlg::OnGrammar() {
  CTrnEngine& engine = browser_.Engine();
  const int record = engine.GetRecNo();
  const std::string text = wordLine_->WordText();
  if (!text.empty() && browser_.IsOpen()) {
    // Must come before CollectTranslations, whose record argument is read from the engine after
    // this look-up.
    engine.FindWord(text, 1, 0);
    std::string translations;
    ::CollectTranslations(engine, false, engine.GetRecNo(), 0, text, translations);
    OpenGrammarWindow(text, translations);
  }
  engine.GoRecord(record);
}

void CDicDlg::OnColumnRightClick(int row, int column) {
  const int rows = columns_->RowsModel()->rowCount();
  // A row outside the list falls back to the first: with 5 rows, both -1 and 7 become 0. An empty
  // list is left by the next line.
  if (row < 0 || row >= rows) row = 0;
  if (rows == 0 || column < 0) return;
  OnColumnSelChange(row, column);
  switch (column) {
    case CDicRowsModel::kType:
      if (m_pDocument == nullptr) return;
      m_pDocument->OnColorsTypes();
      // The type colours may have changed, so the window is laid out and refreshed at once.
      Layout(true);
      Refresh();
      return;
    case CDicRowsModel::kTranslation:
      GrammarForTargetRow(row);
      return;
    // Covers the headword column and also CLEN, which has no case of its own.
    default:
      GrammarForSourceRow(row);
      return;
  }
}

void CDicDlg::GrammarForSourceRow(int row) {
  if (row < 0) row = SelectedRow();
  const DicRow* entry = browser_.Row(row);
  if (entry == nullptr || !browser_.IsOpen()) return;
  CTrnEngine& engine = browser_.Engine();
  const int record = engine.GetRecNo();
  // A copy, so trimming does not alter the row shown in the column.
  std::string text = entry->headword;
  TrimRight(text);
  std::string translations;
  ::CollectTranslations(engine, false, record, row, text, translations);
  OpenGrammarWindow(text, translations);
  engine.GoRecord(record);
}

void CDicDlg::GrammarForTargetRow(int row) {
  if (row < 0) row = SelectedRow();
  const DicRow* entry = browser_.Row(row);
  if (entry == nullptr || !browser_.IsOpen()) return;
  CTrnEngine& engine = browser_.Engine();
  const int record = engine.GetRecNo();
  std::string text = entry->translation;
  TrimRight(text);
  std::string translations;
  // The translation's grammar is asked in the other direction; a switch
  // that failed once has said so and is not tried again.
  if (::CollectTranslations(engine, true, record, row, text, translations) && engine.SwitchDirection() != 0) {
    OpenGrammarWindow(text, translations);
    // Switches back to the window's own direction. It is reached only if the first switch worked,
    // so the two calls stay paired.
    engine.SwitchDirection();
  }
  // Comes after the switch back, because the record number was read in the original direction.
  engine.GoRecord(record);
}

// Runs the grammar query into the shared results list and opens the window over that same list. A
// word that normalises to nothing returns without a message.
void CDicDlg::OpenGrammarWindow(const std::string& word, const std::string& translations) {
  if (!browser_.IsOpen() || g_pDicResults == nullptr) return;
  const std::string query = NormalizeGrammarQuery(word);
  if (query.empty()) return;
  CTrnEngine& engine = browser_.Engine();
  const int direction = browser_.Direction();
  // The wait cursor covers the query alone and is restored before the window or the message
  // appears.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool found = grammar_.Run(engine, *g_pDicResults, query, direction, translations, Profile());
  QApplication::restoreOverrideCursor();
  if (found) {
    // The query's language first: the headwords' in this direction.
    CGramDlg window(g_pDicResults, HeadwordFont(), HeadwordCodePage(), TranslationFont(), TranslationCodePage(),
                    Profile(), this);
    services_->RunGrammarWindow(window);
  } else {
    engine.ShowMessage(kStrNothingFound);
  }
  wordLine_->setFocus(Qt::OtherFocusReason);
}
