// The dictionary window's history (typing, the drop-down, the parallel
// list, the settings per pair and direction), its status bar and timers,
// the TYPE tip, and the word line's clipboard.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>

#include "7-front/qt_kit/picture_pane.h"
#include "7-front/dictwin/controls/dic_columns.h"
#include "7-front/dictwin/controls/dic_rows_model.h"
#include "7-front/dictwin/controls/edit_line.h"
#include "7-front/dictwin/controls/popup.h"
#include "7-front/dictwin/crosslist/cross_dlg.h"
#include "5-models/dictwin_model/lookup_history.h"
#include "5-models/dictwin_model/rec_array.h"
#include "7-front/dictwin/window/dic_dlg.h"
#include "4-translation/engine/engine_profile.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/code_page.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/letters.h"
#include "tests/dictwin/window/dic_window_fixture.h"
#include "tests/support/cp1250_literal.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

using Model = CDicRowsModel;

// Gives the record number behind a displayed row. The history holds record numbers and not words,
// so tests compare through this. The row is not checked and must be one the list shows.
int RecordOf(CDicDlg& window, int row) { return window.Browser().Rows()[static_cast<size_t>(row)].record; }

TEST_F(DicWindowTest, TypingMovesTheListAndTheWordEntersTheHistoryAfterAPause) {
  // This option moves the list while typing. The beep for text without a match is a separate
  // option, turned on further down.
  document_->OnCommand(ID_DIC_TYPING_LOOKUP_2);
  ASSERT_TRUE(document_->IsCommandChecked(ID_DIC_TYPING_LOOKUP_2));
  auto window = OpenWindow();
  Type(*window, QStringLiteral("ho"));
  EXPECT_EQ(Headword(*window, 0), "horse");
  ASSERT_EQ(timers_.count(CDicDlg::kHistoryTimer), 1u);
  // timers_ maps a running timer's id to its period; a timer that is stopped has no entry.
  EXPECT_EQ(timers_[CDicDlg::kHistoryTimer], 5000);
  // The 1 is a marker: starting the timer again would put 5000 back, so finding 1 after more
  // typing proves that it kept running.
  timers_[CDicDlg::kHistoryTimer] = 1;  // typing on does not start the pause again
  Type(*window, QStringLiteral("us"));
  EXPECT_EQ(Headword(*window, 0), "house");
  EXPECT_EQ(timers_[CDicDlg::kHistoryTimer], 1);
  EXPECT_EQ(LookupHistory().Count(), 0);
  // The test's timers do not fire by themselves; the call stands for the end of the pause. The
  // timer stops itself, and only now does the word enter the history.
  window->OnTimer(CDicDlg::kHistoryTimer);
  EXPECT_EQ(timers_.count(CDicDlg::kHistoryTimer), 0u);
  ASSERT_EQ(LookupHistory().Count(), 1);
  EXPECT_EQ(LookupHistory().At(0), RecordOf(*window, 0));
  // Nothing begins with the text: with the beep option a beep.
  Type(*window, QStringLiteral("q"));
  EXPECT_EQ(services_.beeps, 0);
  document_->OnCommand(ID_DIC_TYPING_LOOKUP_1);
  Type(*window, QStringLiteral("q"));
  EXPECT_EQ(services_.beeps, 1);
}

TEST_F(DicWindowTest, WithoutTheTypingOptionsTheListStaysUntilEnter) {
  auto window = OpenWindow();
  // Whatever the list starts with is noted, so the test does not depend on the first word.
  const std::string first = Headword(*window, 0);
  Type(*window, QStringLiteral("tree"));
  EXPECT_EQ(Headword(*window, 0), first);
  // No look-up took place, so there is no word waiting for the history.
  EXPECT_EQ(timers_.count(CDicDlg::kHistoryTimer), 0u);
  // Enter looks the word up whatever the typing options are.
  PressKey(window->WordLine(), Qt::Key_Return);
  EXPECT_EQ(Headword(*window, 0), "tree");
}

TEST_F(DicWindowTest, TheHistoryDropDownTakesAnEarlierWordBack) {
  auto window = OpenWindow();
  // "dog" comes twice on purpose: a word looked up again later gets its own place, hence three
  // entries and not two.
  for (const char* word : {"dog", "lake", "dog"}) {
    window->WordLine()->setText(QString::fromLatin1(word));
    PressKey(window->WordLine(), Qt::Key_Return);
  }
  ASSERT_EQ(LookupHistory().Count(), 3);
  // The history buttons follow the history at the status refresh, so the timer has to fire before
  // the button can be clicked.
  window->OnTimer(CDicDlg::kStatusTimer);
  EXPECT_TRUE(window->HistoryControl()->ButtonsEnabled());
  window->HistoryControl()->DropDownButton()->click();
  CHistoryDropDown* dropDown = window->HistoryDropDown();
  ASSERT_NE(dropDown, nullptr);
  ASSERT_EQ(dropDown->count(), 3);
  EXPECT_EQ(dropDown->item(1)->text().toStdString(), "lake");
  // The valid items are 0 to 2. A wrong index returns false and leaves the drop-down open.
  EXPECT_FALSE(window->OnHistoryChosen(7));  // no such item: nothing happens
  EXPECT_NE(window->HistoryDropDown(), nullptr);
  // A valid choice closes the drop-down, puts the word in the line and moves the list.
  EXPECT_TRUE(window->OnHistoryChosen(1));
  EXPECT_EQ(window->HistoryDropDown(), nullptr);
  EXPECT_EQ(window->WordLine()->text().toStdString(), "lake");
  EXPECT_EQ(Headword(*window, 0), "lake");  // even with the typing options off
  // The list moved without the typing option being turned on for it.
  EXPECT_EQ(document_->TypingLookup2(), 0);
  EXPECT_FALSE(window->OnHistoryChosen(0));  // closed: no choice
}

TEST_F(DicWindowTest, TheHistoryListShowsTheEntriesAndMovesToTheChosenOne) {
  auto window = OpenWindow();
  for (const char* word : {"bed", "river", "sun"}) {
    window->WordLine()->setText(QString::fromLatin1(word));
    PressKey(window->WordLine(), Qt::Key_Return);
  }
  // The scripted choice in the list. The newest word comes first, so with bed, river and sun
  // looked up in that order row 0 is "sun" and row 1 "river".
  services_.chooseRow = 1;
  window->OnHistoryList();
  EXPECT_EQ(services_.crossRows, 3);
  std::string head, trans, type, clen;
  // The rows stay in the shared list after the dialog has closed, so they can still be read here.
  ASSERT_TRUE(g_CrossLists[kHistoryRows].GetRow(0, head, trans, type, clen));
  EXPECT_EQ(head, "sun");
  EXPECT_EQ(trans, "slunce");
  EXPECT_EQ(Headword(*window, 0), "river");
  // Cancelled, the list stays where it was.
  services_.chooseRow = -1;
  window->OnHistoryList();
  EXPECT_EQ(Headword(*window, 0), "river");
}

TEST_F(DicWindowTest, EachPairAndDirectionKeepsItsHistoryInTheSettings) {
  {
    // The inner block ends the window's life before the settings are read, so they are final by
    // then.
    auto window = OpenWindow();
    window->WordLine()->setText(QStringLiteral("key"));
    PressKey(window->WordLine(), Qt::Key_Return);
    PressKey(window->WordLine(), Qt::Key_F12);  // the reverse direction's own history
    window->WordLine()->setText(QStringLiteral("voda"));
    PressKey(window->WordLine(), Qt::Key_Return);
    window->reject();
  }
  // The key is H, the pair in the direction of the look-up and the place in the history: HENCZ0 is
  // the first entry from English, HCZEN0 the first from Czech.
  const std::string section = "Translation";
  // The values are record numbers. stoi throws on text that is no number, which fails the test.
  const int key = std::stoi(Profile().GetProfileString(section, "HENCZ0"));
  const int water = std::stoi(Profile().GetProfileString(section, "HCZEN0"));
  EXPECT_GT(key, 0);
  EXPECT_GT(water, 0);
  // One word was looked up in each direction, so the next place holds 0.
  EXPECT_EQ(Profile().GetProfileString(section, "HENCZ1"), "0");
  EXPECT_EQ(Profile().GetProfileString(section, "HCZEN1"), "0");
  // Emptied in memory, so an entry found after reopening can only come from the settings.
  ClearLookupHistory();
  auto window = OpenWindow();
  // Just the one entry from this direction is loaded; the Czech one stays out.
  ASSERT_EQ(LookupHistory().Count(), 1);
  EXPECT_EQ(LookupHistory().At(0), key);
}

TEST_F(DicWindowTest, TheStatusRefreshShowsTheSelectedWordsPronunciationPane) {
  auto window = OpenWindow();
  window->WordLine()->setText(QStringLiteral("house"));
  PressKey(window->WordLine(), Qt::Key_Return);
  ASSERT_EQ(timers_.count(CDicDlg::kStatusTimer), 1u);
  window->OnTimer(CDicDlg::kStatusTimer);
  // After a refresh the timer runs at its regular period.
  EXPECT_EQ(timers_[CDicDlg::kStatusTimer], CDicDlg::kStatusPeriod);
  // The fixture pair has no pronunciation list: the engine's answer for
  // an unknown word, no notes.
  EXPECT_EQ(window->NotesFlag(), 0);
  const int width = window->PronunciationPane()->width();
  EXPECT_GT(width, 0);
  EXPECT_EQ(window->StatusBar()->isHidden(), false);

  // The picture: a glyph per phonetic byte from 32 on; control bytes are
  // passed over, an empty text draws nothing.
  const QFont font(QStringLiteral("DejaVu Sans"), 10);
  const QImage house = CDicDlg::BuildPronunciationBitmap(CP1250("haús"), font);
  // The byte 5 between "ha" and "ús" adds no width, so the picture is as large as the one without
  // it.
  const QImage withControl = CDicDlg::BuildPronunciationBitmap(CP1250("ha\005ús"), font);
  ASSERT_FALSE(house.isNull());
  EXPECT_EQ(withControl.size(), house.size());
  EXPECT_TRUE(CDicDlg::BuildPronunciationBitmap("", font).isNull());
  // With nothing but control bytes there is no glyph to draw, and the result is a null image as
  // for an empty text.
  EXPECT_TRUE(CDicDlg::BuildPronunciationBitmap("\x01\x02", font).isNull());
  EXPECT_GT(CDicDlg::BuildPronunciationBitmap(CP1250("haús haUz"), font).width(), house.width());
}

TEST_F(DicWindowTest, TheTypeTipExplainsTheCodeOfTheRowUnderTheMouse) {
  auto window = OpenWindow();
  window->WordLine()->setText(QStringLiteral("garden"));
  PressKey(window->WordLine(), Qt::Key_Return);
  CDicColumns* columns = window->Columns();
  // Two pixels into the column and half a row down keep the point clear of the cell's borders. The
  // positions are the viewport's and are mapped to the screen, as ShowTypeTipAt expects.
  const int typeX = columns->columnViewportPosition(Model::kType) + 2;
  const int rowHeight = columns->RowHeight();
  const QPoint onGarden = columns->viewport()->mapToGlobal(QPoint(typeX, rowHeight / 2));
  // The engine's cursor moved away since the columns were filled: the tip
  // reads the row's own entry.
  document_->Engine().GoRecord(1);
  window->ShowTypeTipAt(onGarden);
  ASSERT_NE(window->TypeTip(), nullptr);
  EXPECT_EQ(window->TypeTip()->Text().toStdString(), "A: agriculture");
  // The tip opens 20 pixels below the mouse.
  EXPECT_EQ(window->TypeTip()->y(), onGarden.y() + 20);
  // The pointer is kept to tell the same tip from a new one with the same text.
  CPopup* shown = window->TypeTip();
  window->ShowTypeTipAt(onGarden);  // the same cell keeps the same tip
  EXPECT_EQ(window->TypeTip(), shown);
  // A row without a code, and another column, close it.
  const QPoint onGirl = columns->viewport()->mapToGlobal(QPoint(typeX, rowHeight + rowHeight / 2));
  window->ShowTypeTipAt(onGirl);
  EXPECT_EQ(window->TypeTip(), nullptr);
  // Opened again, so that the close below is due to the headword column and not to the step
  // before.
  window->ShowTypeTipAt(onGarden);
  ASSERT_NE(window->TypeTip(), nullptr);
  const int headwordX = columns->columnViewportPosition(Model::kHeadword) + 2;
  window->ShowTypeTipAt(columns->viewport()->mapToGlobal(QPoint(headwordX, rowHeight / 2)));
  EXPECT_EQ(window->TypeTip(), nullptr);
}

TEST_F(DicWindowTest, TheWordLineCopiesAndPastesThroughItsSidesCodePage) {
  CEditLine line;
  // A Russian side: Cyrillic from the clipboard becomes code page 1251.
  line.SetCodePage(CodePageOfLanguage(kLangRussian));
  QGuiApplication::clipboard()->setText(QStringLiteral("дом"));
  PressKey(&line, Qt::Key_V, Qt::ControlModifier);
  // WordText gives the side's bytes, one per letter in code page 1251, while text() gives the same
  // word as Unicode.
  EXPECT_EQ(line.WordText(), "\xE4\xEE\xEC");
  EXPECT_EQ(line.text().toStdString(), "дом");
  // A Czech side cannot hold it: the "?" is told, never silent.
  CEditLine czech;
  int lost = 0;
  // Set before the paste, which reports through it how many characters did not fit.
  czech.onCharactersLost = [&lost](int count) { lost = count; };
  czech.SetCodePage("CP1250");
  QGuiApplication::clipboard()->setText(QStringLiteral("d\u2013m дом"));
  czech.PasteFromClipboard();
  // The dash exists in code page 1250 and survives; the three Cyrillic letters each become "?",
  // hence a count of 3.
  EXPECT_EQ(czech.WordText(), CP1250("d–m ???"));
  EXPECT_EQ(lost, 3);
  // Copy and cut put Unicode on the clipboard, as the side's text holds it.
  czech.setText(QStringLiteral("kůň a €"));
  czech.selectAll();
  PressKey(&czech, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "kůň a €");
  // The second argument is a length: three characters from 0, the word "kůň".
  czech.setSelection(0, 3);
  PressKey(&czech, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "kůň");
  // The cut takes exactly the selection, so the space after the word stays at the front.
  EXPECT_EQ(czech.text().toStdString(), " a €");
}

TEST_F(DicWindowTest, APasteThatLosesCharactersIsToldInTheStatusBar) {
  auto window = OpenWindow();
  QGuiApplication::clipboard()->setText(QStringLiteral("дом"));
  window->WordLine()->PasteFromClipboard();
  EXPECT_NE(window->StatusBar()->currentMessage().indexOf(QStringLiteral("3 pasted characters")), -1);
  // One beep for the paste as a whole, not one per lost character.
  EXPECT_EQ(services_.beeps, 1);
}

TEST_F(DicWindowTest, TheParallelListCopiesItsRowsAndClearsTheHistory) {
  // The list is global and may still hold rows from an earlier test.
  g_CrossLists[kHistoryRows].RemoveAll();
  g_CrossLists[kHistoryRows].AddRow("house", Utf8ToCodePage("dům", "CP1250"), "", "n");
  // The headword ends in a space on purpose; the copied text below has a single space before the
  // separator.
  g_CrossLists[kHistoryRows].AddRow("cat ", Utf8ToCodePage("kočka", "CP1250"), "Z", "n");
  // Gives the history something to lose, so its count of 0 at the end means something.
  LookupHistory().Add(3);
  CCrossDlg dialog(kHistoryRows, document_.get());
  dialog.SetButtonsShown(true);
  dialog.InitDialog();
  ASSERT_EQ(dialog.Columns()->RowsModel()->rowCount(), 2);
  // Every button is wide and high enough for its caption.
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    // The dialog is never shown, so isVisible() would be false for its buttons. isVisibleTo tells
    // which would appear with it.
    if (!button->isVisibleTo(&dialog)) continue;
    EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
    EXPECT_GE(button->height(), button->sizeHint().height()) << button->text().toStdString();
  }
  dialog.CopyAll();
  // A row is copied as headword, two backslashes and translation, ended by CR LF. The Z code of
  // the second row is left out, and the code page bytes arrive as Unicode.
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "house \\\\ dům\r\ncat \\\\ kočka\r\n");
  // Clears three places at once: the rows on view, the shared list behind them and the look-up
  // history.
  dialog.ClearHistory();
  EXPECT_EQ(dialog.Columns()->RowsModel()->rowCount(), 0);
  EXPECT_EQ(g_CrossLists[kHistoryRows].GetSize(), 0);
  EXPECT_EQ(LookupHistory().Count(), 0);
}

TEST_F(DicWindowTest, TheDocumentsDictionaryOptionsToggleAndPersist) {
  EXPECT_TRUE(document_->IsCommandEnabled(ID_DICTIONARY));
  EXPECT_FALSE(document_->IsCommandChecked(ID_BASICWORD));
  document_->OnCommand(ID_BASICWORD);
  document_->OnCommand(ID_DIC_TYPING_LOOKUP_1);
  EXPECT_TRUE(document_->IsCommandChecked(ID_BASICWORD));
  // The options are written when the document goes, so it is destroyed before the settings are
  // read.
  document_.reset();
  EXPECT_EQ(EngineProfileInt("Languages", "BASICWORD", 0), 1);
  EXPECT_EQ(EngineProfileInt("Languages", "TYPING LOOKUP BEEP", 0), 1);
  EXPECT_EQ(Profile().GetProfileString("Languages", "TYPING LOOKUP", "none"), "none");  // unchanged: not written
  // A new document has to take both options from the settings, which closes the round trip.
  document_ = std::make_unique<CTrnDoc>();
  EXPECT_EQ(document_->BasicWord(), 1);
  EXPECT_EQ(document_->TypingLookup1(), 1);
}

}  // namespace
