// The dictionary window's columns as the user meets them: rows drawn in
// the colour of their entry type, the right click on a column (the grammar
// window for the row's word, the type colours on the TYPE column), and the
// toolbar and command menu that name every command with its key.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTextCursor>
#include <QKeySequence>
#include <QToolBar>
#include <algorithm>

#include "2-foundation/code_page.h"
#include "2-foundation/string_helpers.h"
#include "5-models/workspace_model/type_colors.h"
#include "7-front/dictwin/controls/dic_columns.h"
#include "7-front/dictwin/controls/dic_rows_model.h"
#include "7-front/dictwin/controls/edit_line.h"
#include "7-front/dictwin/window/dic_dlg.h"
#include "7-front/workspace/document/trn_doc.h"
#include "7-front/workspace/editors/trn_edit.h"
#include "tests/dictwin/window/dic_window_fixture.h"
#include "tests/support/recording_notifier.h"

namespace {

using Model = CDicRowsModel;

// The type-colour dialog as a user who gives zoology entries red.
class RedZoology : public CTrnDocSettingsDialogs {
 public:
  bool RunTypeColors(CTypeColors& colors, bool& changed) override {
    ++runs;
    for (int i = 0; i < CTypeColors::kCount; ++i)
      if (colors.Letter(i) == 'Z') colors.Colors()[static_cast<size_t>(i)] = 0x0000FF;  // red
    changed = true;
    return true;
  }
  int runs = 0;
};

class DicControlsTest : public DicWindowTest {
 protected:
  static int RowOf(const CDicDlg& window, const std::string& headword) {
    const std::vector<std::string> words = Column(window, Model::kHeadword);
    for (size_t i = 0; i < words.size(); ++i)
      if (words[i] == headword) return static_cast<int>(i);
    return -1;
  }
  static QColor RowColour(const CDicDlg& window, int row) {
    return window.Columns()->RowsModel()->Rows()[static_cast<size_t>(row)].typeColor;
  }
  // A right button pressed and released over the cell, as the mouse does.
  static void RightClick(CDicDlg& window, int row, int column) {
    CDicColumns* columns = window.Columns();
    const QPoint at = columns->visualRect(columns->model()->index(row, column)).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, columns->viewport()->mapToGlobal(at), Qt::RightButton,
                        type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(columns->viewport(), &event);
    }
  }
  std::unique_ptr<CDicDlg> OpenOn(const char* word) {
    std::string text = word;
    auto window = OpenWindow(&text);
    window->resize(700, 600);
    QApplication::processEvents();
    return window;
  }
};

TEST_F(DicControlsTest, RightClickOnTheTypeColumnRecoloursTheRowsOfThatType) {
  RedZoology dialogs;
  document_->SetSettingsDialogs(&dialogs);
  auto window = OpenOn("bird");
  const int bird = RowOf(*window, "bird");
  const int bread = RowOf(*window, "bread");
  ASSERT_GE(bird, 0);
  ASSERT_GE(bread, 0);
  EXPECT_EQ(RowColour(*window, bird), QColor(0, 0, 0));
  RightClick(*window, bird, Model::kType);
  EXPECT_EQ(dialogs.runs, 1);
  // Every zoology row is red at once; a cooking row keeps its colour.
  EXPECT_EQ(RowColour(*window, RowOf(*window, "bird")), QColor(255, 0, 0));
  EXPECT_EQ(RowColour(*window, RowOf(*window, "cat")), QColor(255, 0, 0));
  EXPECT_EQ(RowColour(*window, RowOf(*window, "bread")), QColor(0, 0, 0));
  EXPECT_EQ(window->SelectedRow(), RowOf(*window, "bird"));
  // The model hands the colour to the painter as the row's text colour.
  const QModelIndex cat = window->Columns()->model()->index(RowOf(*window, "cat"), Model::kHeadword);
  EXPECT_EQ(cat.data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
  document_->SetSettingsDialogs(nullptr);
}

TEST_F(DicControlsTest, TypeColoursComeFromTheSettingsWhenTheWindowOpens) {
  RedZoology dialogs;
  document_->SetSettingsDialogs(&dialogs);
  document_->OnColorsTypes();
  document_->SetSettingsDialogs(nullptr);
  auto window = OpenOn("horse");
  EXPECT_EQ(RowColour(*window, RowOf(*window, "horse")), QColor(255, 0, 0));
  EXPECT_EQ(RowColour(*window, RowOf(*window, "house")), QColor(0, 0, 0));
}

struct RightClickCase {
  int column;
  const char* word;  // UTF-8
  int direction;
};

class DicRightClickTest : public DicControlsTest, public testing::WithParamInterface<RightClickCase> {};

TEST_P(DicRightClickTest, OpensTheGrammarWindowForTheRowsWord) {
  const RightClickCase& c = GetParam();
  RecordingNotifier notifier;
  auto window = OpenOn("dog");
  const int fish = RowOf(*window, "fish");
  ASSERT_GE(fish, 0);
  // The fixture's dictionary shows no CLEN column: its click goes to the
  // handler as the column would send it.
  if (window->Columns()->columnWidth(c.column) == 0)
    window->OnColumnRightClick(fish, c.column);
  else
    RightClick(*window, fish, c.column);
  EXPECT_EQ(window->SelectedRow(), fish);
  EXPECT_EQ(window->GrammarRequest().LastQuery(), Utf8ToCodePage(c.word, "CP1250"));
  EXPECT_EQ(window->GrammarRequest().LastDirection(), c.direction);
  // The window is back in its own direction afterwards.
  EXPECT_EQ(document_->Engine().GetDirection(), 0);
}

INSTANTIATE_TEST_SUITE_P(Columns, DicRightClickTest,
                         testing::Values(RightClickCase{Model::kHeadword, "fish", 0},
                                         RightClickCase{Model::kClen, "fish", 0},
                                         RightClickCase{Model::kTranslation, "ryba", 1}));

TEST_F(DicControlsTest, ToolbarAndMenuNameEveryCommandWithItsKey) {
  auto window = OpenOn("cat");
  std::vector<int> tools;
  for (QAction* action : window->ToolBar()->actions())
    if (action->data().isValid()) tools.push_back(action->data().toInt());
  for (const int command : {168, 169, 148})
    EXPECT_NE(std::find(tools.begin(), tools.end(), command), tools.end()) << command;
  QStringList keys;
  for (QAction* action : window->CommandMenu()->actions())
    if (!action->isSeparator()) keys << action->text().section(QLatin1Char('\t'), 1);
  // The rest of the window's commands (field search 121, list search 138,
  // the copies 127 and 171, speech 170) and the keys a user had to guess.
  for (const char* key : {"Ctrl+F", "Ctrl+Enter", "Ctrl+I", "Ctrl+O", "Ctrl+R", "Ctrl+M", "Ctrl+G", "Ctrl+L",
                          "Ctrl+E", "Ctrl+H", "Ctrl+B", "F12"})
    EXPECT_TRUE(keys.contains(QKeySequence::fromString(QString::fromLatin1(key)).toString(QKeySequence::NativeText)))
        << key;
  for (QAction* action : window->CommandMenu()->actions())
    if (!action->isSeparator()) {
      EXPECT_FALSE(action->text().section(QLatin1Char('\t'), 0, 0).isEmpty());
    }
}

TEST_F(DicControlsTest, MenuCommandsRunWhatTheirKeysRun) {
  auto window = OpenOn("cat");
  const int cat = RowOf(*window, "cat");
  window->Columns()->SelectRow(cat);
  // Ctrl+W: the selected headword goes to the word line.
  window->WordLine()->setText(QString());
  for (QAction* action : window->CommandMenu()->actions())
    if (action->text().endsWith(QKeySequence(QStringLiteral("Ctrl+W")).toString(QKeySequence::NativeText)))
      action->trigger();
  EXPECT_EQ(window->WordLine()->text().toStdString(), "cat");
}

// The dictionary window as the document opens it, recorded.
class RecordingDictionary : public CTrnDocDialogs {
 public:
  bool OpenDictionary(std::string& word, int record, int startMode, bool /*chooseMode*/) override {
    words.push_back(word);
    records.push_back(record);
    modes.push_back(startMode);
    return false;
  }
  std::vector<std::string> words;
  std::vector<int> records;
  std::vector<int> modes;
};

struct ClickCase {
  const char* text;
  const char* clicked;
  const char* opened;
};

TEST_F(DicControlsTest, DoubleClickOnASourceWordOpensTheLongestEntryThatBeginsThere) {
  const ClickCase cases[] = {
      {"The house cat sleeps.", "house", "house cat"},
      {"My house is big.", "house", "house"},
      {"A Dog barks.", "Dog", "dog"},
      {"Her house\ncat sleeps.", "house", "house cat"},
      {"We saw the lake, the river and the sun.", "lake", "lake"},
      {"Unknown words: zebra crossing.", "zebra", "zebra"},
  };
  CSrcEdit source;
  CDstEdit target;
  document_->InitPanes(&source, &target);
  RecordingDictionary dialogs;
  document_->SetDialogs(&dialogs);
  source.resize(500, 200);
  source.show();
  for (const ClickCase& c : cases) {
    source.setPlainText(QString::fromUtf8(c.text));
    const int at = QString::fromUtf8(c.text).indexOf(QString::fromUtf8(c.clicked)) + 1;
    QTextCursor cursor = source.textCursor();
    cursor.setPosition(at);
    source.setTextCursor(cursor);
    const QPoint point = source.cursorRect().center();
    const int record = document_->Engine().GetRecNo();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
      const bool down = type != QEvent::MouseButtonRelease;
      QMouseEvent event(type, point, source.viewport()->mapToGlobal(point), Qt::LeftButton,
                        down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(source.viewport(), &event);
    }
    ASSERT_FALSE(dialogs.words.empty()) << c.text;
    EXPECT_EQ(dialogs.words.back(), c.opened) << c.text;
    EXPECT_EQ(dialogs.modes.back(), 0);
    // The dictionary is back on the record it was on.
    EXPECT_EQ(document_->Engine().GetRecNo(), record) << c.text;
    dialogs.words.clear();
  }
  document_->SetDialogs(nullptr);
  document_->InitPanes(nullptr, nullptr);
}

TEST_F(DicControlsTest, NoLookUpForAnEmptyOrTooLongRange) {
  CSrcEdit source;
  source.resize(500, 200);
  std::string text;
  EXPECT_FALSE(source.ClickedLookUpText(text));
  const auto select = [&source](int start, int end) {
    QTextCursor cursor(source.document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    source.setTextCursor(cursor);
  };
  // One line of 1200 characters: the range would run past the limit.
  source.setLineWrapMode(QTextEdit::NoWrap);
  source.setPlainText(QString(1200, QLatin1Char('a')));
  select(5, 10);
  EXPECT_FALSE(source.ClickedLookUpText(text));
  source.setPlainText(QStringLiteral("first line\nsecond, line\nthird line\nfourth"));
  select(11, 17);  // "second"
  ASSERT_TRUE(source.ClickedLookUpText(text));
  // From the word to the start of the line two lines on, punctuation out.
  EXPECT_EQ(SplitWords(text), (std::vector<std::string>{"second", "line", "third", "line"}));
}

}  // namespace
