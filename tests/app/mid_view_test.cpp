// The middle view without a display: its keys, dragging a word, clicks on
// the cells, the wheel over the scroll range and the meanings pop-up's
// keys and clicks.
#include "7-front/app/frame/mid_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <filesystem>

#include "7-front/app/frame/intelisense.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"
#include "tests/app/app_test_support.h"
#include "tests/app/fake_sentence_document.h"

namespace {

void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& point) {
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
  QMouseEvent event(type, QPointF(point), widget->mapToGlobal(QPointF(point)), Qt::LeftButton, buttons,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

void MouseClick(QWidget* widget, const QPoint& point) {
  SendMouse(widget, QEvent::MouseButtonPress, point);
  SendMouse(widget, QEvent::MouseButtonRelease, point);
}

class MidViewTest : public testing::Test {
 protected:
  MidViewTest() : document(&engine) {
    FillSentence(engine, {{"The", "ten", "ta"},
                          {"cat", "kočka", "kocour", "kotě"},
                          {"sleeps", "spí"},
                          {"on", "na"},
                          {"the", "ten"},
                          {"table", "stůl", "tabulka"},
                          {".", "."}});
    view.resize(200, 300);
    view.SetDocument(&document);
    view.show();
  }

  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&view, &press);
  }
  QPoint CellCentre(int token, int row) const { return view.CellRect(token, row).center(); }
  void Click(const QPoint& press, const QPoint& release) {
    SendMouse(view.viewport(), QEvent::MouseButtonPress, press);
    SendMouse(view.viewport(), QEvent::MouseButtonRelease, release);
  }

  CTrnEngine engine;
  FakeSentenceDocument document;
  CMidView view;
};

TEST_F(MidViewTest, KeysMoveTheCursorAsTheirTableSays) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    int tokenMove, rowMove;
  };
  const Case cases[] = {
      {Qt::Key_Left, Qt::NoModifier, -1, 0},       {Qt::Key_Right, Qt::NoModifier, 1, 0},
      {Qt::Key_Up, Qt::NoModifier, 0, -1},         {Qt::Key_Down, Qt::NoModifier, 0, 1},
      {Qt::Key_PageUp, Qt::NoModifier, 0, -2},     {Qt::Key_PageDown, Qt::NoModifier, 0, 2},
      {Qt::Key_Home, Qt::NoModifier, -3, 0},       {Qt::Key_End, Qt::NoModifier, 3, 0},
      {Qt::Key_Home, Qt::ControlModifier, -3, -3}, {Qt::Key_End, Qt::ControlModifier, -3, 3},
  };
  // From a few starting cells, each key moves as the engine's cursor move
  // with the table's arguments does on a copy of the model.
  const std::pair<int, int> starts[] = {{0, 0}, {1, 2}, {3, 1}, {6, 0}};
  for (const Case& c : cases) {
    for (const auto& [token, row] : starts) {
      engine.Sentence().SetCurrent(row, token);
      CSentence copy = engine.Sentence();
      copy.MoveCursor(c.tokenMove, c.rowMove);
      Key(c.key, c.modifiers);
      SCOPED_TRACE(testing::Message() << "key " << c.key << " from " << token << "/" << row);
      EXPECT_EQ(engine.Sentence().current, copy.current);
      EXPECT_EQ(engine.Sentence().currentRow, copy.currentRow);
    }
  }
}

TEST_F(MidViewTest, EnterEditsSpaceOmitsShiftArrowsMoveTheWord) {
  engine.Sentence().SetCurrent(2, 1);
  Key(Qt::Key_Return);
  ASSERT_EQ(document.edits.size(), 1u);
  EXPECT_EQ(document.edits[0], std::make_pair(1, 2));
  EXPECT_EQ(engine.Sentence().currentRow, 1);  // back on the translation

  Key(Qt::Key_Space);
  EXPECT_EQ(document.omissions, 1);

  engine.Sentence().SetCurrent(1, 3);
  Key(Qt::Key_Right, Qt::ShiftModifier);
  Key(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(document.moves, (std::vector<std::pair<int, int>>{{3, 4}, {4, 3}}));
  // At the ends nothing moves.
  engine.Sentence().SetCurrent(1, 0);
  Key(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(document.moves.size(), 2u);
}

// Russian source words are 1251 bytes, their Czech translations 1250:
// each row is decoded in its own side's code page.
TEST_F(MidViewTest, EachRowIsDecodedInItsSidesCodePage) {
  Strings().Set(2002, "English EN");
  Strings().Set(2004, "Russian RU");
  engine.SetLanguageName("Russian RU");
  FillSentence(engine, {{"\xdf", "J\xe1"}, {"\xf7\xe8\xf2\xe0\xfe", "\xe8tu"}});
  document.UpdateSentenceViews();
  QtTextMeasurer& measurer = view.Measurer();
  EXPECT_EQ(measurer.Text("\xdf \xf7\xe8\xf2\xe0\xfe", PaneFont::kSource).toStdString(),
            "\xd0\xaf \xd1\x87\xd0\xb8\xd1\x82\xd0\xb0\xd1\x8e");  // "Я читаю"
  EXPECT_EQ(measurer.Text("J\xe1 \xe8tu", PaneFont::kTarget).toStdString(), "J\xc3\xa1 \xc4\x8dtu");  // "Já čtu"
  engine.SetLanguageName("English EN");
  document.UpdateSentenceViews();
  EXPECT_EQ(measurer.Text("\xe8", PaneFont::kSource).toStdString(), "\xc4\x8d");  // 1250 "č"
  Strings().Clear();
}

TEST_F(MidViewTest, DraggingAWordMovesIt) {
  Click(CellCentre(3, 0), CellCentre(5, 0));
  ASSERT_EQ(document.moves.size(), 1u);
  EXPECT_EQ(document.moves[0], std::make_pair(3, 5));
  EXPECT_EQ(engine.Sentence().current, 5);
  EXPECT_TRUE(document.edits.empty());
  // Released outside every word: nothing.
  Click(CellCentre(3, 0), QPoint(199, 299));
  EXPECT_EQ(document.moves.size(), 1u);
}

TEST_F(MidViewTest, AlternativeIsChosenAtOnceTranslationOnTheSecondClick) {
  Click(CellCentre(1, 2), CellCentre(1, 2));
  ASSERT_EQ(document.edits.size(), 1u);
  EXPECT_EQ(document.edits[0], std::make_pair(1, 2));
  EXPECT_EQ(engine.Sentence().currentRow, 1);

  document.edits.clear();
  Click(CellCentre(5, 1), CellCentre(5, 1));
  EXPECT_TRUE(document.edits.empty());  // the first click selects
  EXPECT_EQ(engine.Sentence().current, 5);
  Click(CellCentre(5, 1), CellCentre(5, 1));
  ASSERT_EQ(document.edits.size(), 1u);
  EXPECT_EQ(document.edits[0], std::make_pair(5, 1));
  EXPECT_TRUE(document.moves.empty());
}

TEST(MidViewWheel, StepsToLinesOfTheSentence) {
  struct Case {
    int position, minimum, maximum;
    bool down;
    int expected;
  };
  const Case cases[] = {
      {0, 0, 100, true, 15},     // one line down
      {7, 0, 100, true, 15},     // to the next whole line
      {95, 0, 100, true, 100},   // never past the end
      {90, 0, 100, true, 90},    // a further line would reach the end: nothing
      {100, 0, 100, true, 100},  // at the bottom: nothing
      {0, 0, 100, false, 0},     // at the top: nothing
      {30, 0, 100, false, 15},   // one line up
      {37, 0, 100, false, 25},   // to the next line counted from the end
      {10, 0, 100, false, 0},    // never above the start
  };
  for (const Case& c : cases)
    EXPECT_EQ(CMidView::WheelPosition(c.position, c.minimum, c.maximum, 15, c.down), c.expected)
        << c.position << (c.down ? " down" : " up");
}

TEST_F(MidViewTest, TheWheelScrollsByOneSentenceLine) {
  // Narrow enough for every word to take a line of its own.
  view.resize(60, 100);
  QApplication::processEvents();
  QScrollBar* bar = view.verticalScrollBar();
  ASSERT_GT(bar->maximum(), 2 * view.WheelStep());
  bar->setValue(0);
  QWheelEvent down(QPointF(10, 10), view.mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view.viewport(), &down);
  EXPECT_EQ(bar->value(), view.WheelStep());
}

TEST_F(MidViewTest, PopupKeysEscapeHidesAndOnlyALineChooses) {
  CIntelisense* popup = view.Popup();
  int chosen = 0;
  popup->SetChosen([&chosen] { ++chosen; });
  popup->SetLines({QStringLiteral("kočka"), QStringLiteral("kocour")});
  ASSERT_TRUE(popup->ShowAtRect(1, QRect(10, 10, 80, 30), 2, -1));
  ASSERT_TRUE(popup->IsShown());

  // Keys of the view go to the list while it is shown.
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  EXPECT_EQ(popup->Selection(), 1);
  Key(Qt::Key_Up);
  EXPECT_EQ(popup->Selection(), 0);
  Key(Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(chosen, 1);

  // A click below the last line chooses nothing.
  const QRect bounds = popup->TextBounds();
  MouseClick(popup, QPoint(bounds.left() + 2, bounds.bottom() + 3));
  QApplication::processEvents();
  EXPECT_EQ(chosen, 1);
  MouseClick(popup, QPoint(bounds.left() + 2, bounds.top() + bounds.height() * 3 / 4));
  QApplication::processEvents();
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(popup->Selection(), 1);

  Key(Qt::Key_Escape);
  EXPECT_FALSE(popup->IsShown());
  // The view's own keys work again.
  engine.Sentence().SetCurrent(0, 0);
  Key(Qt::Key_Right);
  EXPECT_EQ(engine.Sentence().current, 1);
}

TEST(Intelisense, ListsAtMostAHundredLinesInThirteenPixelCharacters) {
  QWidget owner;
  owner.resize(300, 200);
  owner.show();
  CIntelisense popup(&owner);
  QStringList lines;
  for (int i = 0; i < 150; ++i) lines << QStringLiteral("meaning %1").arg(i);
  popup.SetLines(lines);
  EXPECT_EQ(popup.Lines().size(), 100);
  QFont big;
  big.setPointSize(20);
  popup.SetListFont(&big);
  EXPECT_EQ(popup.ListFont().pixelSize(), 13);
  EXPECT_EQ(popup.ListFont().family(), big.family());

  // One line: Up and Down keep it selected.
  popup.SetLines({QStringLiteral("one")});
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  popup.HandleKey(&down);
  EXPECT_EQ(popup.Selection(), 0);

  // A list wider than the screen is cut at its edge; one near the right
  // edge moves left, never past the owner's left edge.
  popup.SetScreenArea(QRect(0, 0, 400, 300));
  popup.SetLines({QString(200, QLatin1Char('w'))});
  ASSERT_TRUE(popup.ShowAtRect(0, QRect(250, 10, 10, 10), 2, -1));
  const QPoint ownerLeft = owner.mapToGlobal(QPoint(0, 0));
  EXPECT_LE(popup.geometry().right(), 400 - 8);
  EXPECT_GE(popup.geometry().left() + 3, ownerLeft.x());
}

TEST(MidViewHover, TheHoverCheckRunsOnlyWithMoreMeaningsOn) {
  IsolatedSettings settings;
  std::filesystem::create_directories(std::filesystem::path(settings.IniPath()).parent_path());
  Profile().SetPath(settings.IniPath());
  std::string error;
  ASSERT_TRUE(LoadStringTable(GetProgramDataFolder(), 'A', &error)) << error;
  CMidView view;
  view.InitialUpdate();
  EXPECT_FALSE(view.HoverTimerRunning());
  Profile().WriteProfileInt("Translation", "MORE MEANINGS", 1);
  view.InitialUpdate();
  EXPECT_TRUE(view.HoverTimerRunning());
  view.InitialUpdate();  // a second document keeps it running
  EXPECT_TRUE(view.HoverTimerRunning());
  Profile().WriteProfileInt("Translation", "MORE MEANINGS", 0);
  view.InitialUpdate();
  EXPECT_FALSE(view.HoverTimerRunning());
  Profile().SetPath({});
  Strings().Clear();
}

}  // namespace
