// The main window without a display: the stored geometry and its clamps,
// the title, the status-bar texts, the press-and-hold buttons on a clock the
// test drives, the commands of the menus and dropped files.
#include "7-front/app/frame/main_frame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTextCursor>
#include <QUrl>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "7-front/app/frame/document_area.h"
#include "7-front/app/frame/mid_view.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"
#include "tests/app/app_test_support.h"
#include "tests/app/fake_sentence_document.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/temp_dir.h"
#include "7-front/workspace/document/trn_doc.h"
#include "7-front/workspace/editors/trn_edit.h"

namespace {

using MainFrameTest = EnglishWindowTest;

// One row of the table below: the layout as read from storage and the layout that must come out.
// Values run x, y, width, height, upper row, middle row.
struct ClampCase {
  ScreenLayout stored;
  ScreenLayout expected;
};

// Pairs of neighbouring values pin each limit. With a border of 4 on both sides a width of 1032
// (1024 + 2 * 4) stays and 1033 falls back to 1024; x = 1023 stays and 1024 becomes 0. An upper
// row as tall as the 480 window or taller becomes 160, a third of it. A middle row of 400 under an
// upper row of 130 is cut to 480 - 130 = 350.
TEST(MainFrameLayout, StoredGeometryIsClampedToTheScreen) {
  // Screen 1024 x 768, frame borders 4.
  const ClampCase cases[] = {
      {{0, 0, 640, 480, 500, 130}, {0, 0, 640, 480, 160, 130}},       // upper row taller than the window
      {{0, 0, 640, 480, 130, 400}, {0, 0, 640, 480, 130, 350}},       // rows 0 and 1 fill the window
      {{1024, 768, 640, 480, 130, 130}, {0, 0, 640, 480, 130, 130}},  // off the screen's edge
      {{1023, 767, 640, 480, 130, 130}, {1023, 767, 640, 480, 130, 130}},
      {{0, 0, 1033, 777, 130, 130}, {0, 0, 1024, 768, 130, 130}},  // beyond screen + two borders
      {{0, 0, 1032, 776, 130, 130}, {0, 0, 1032, 776, 130, 130}},
      {{0, 0, 640, 480, 480, 0}, {0, 0, 640, 480, 160, 0}},
  };
  for (const ClampCase& c : cases) {
    // ClampLayout changes its argument in place, so each case works on a copy and the stored
    // values stay available for the trace.
    ScreenLayout layout = c.stored;
    CMainFrame::ClampLayout(layout, 1024, 768, 4, 4);
    // The checks below are non-fatal, so one bad case can report several fields; the trace tells
    // which row of the table they belong to.
    SCOPED_TRACE(testing::Message() << c.stored.x << "," << c.stored.y << " " << c.stored.width << "x"
                                    << c.stored.height << " " << c.stored.upperHeight << "/"
                                    << c.stored.middleHeight);
    EXPECT_EQ(layout.x, c.expected.x);
    EXPECT_EQ(layout.y, c.expected.y);
    EXPECT_EQ(layout.width, c.expected.width);
    EXPECT_EQ(layout.height, c.expected.height);
    EXPECT_EQ(layout.upperHeight, c.expected.upperHeight);
    EXPECT_EQ(layout.middleHeight, c.expected.middleHeight);
  }
}

// Each case feeds in the title the window has now, not a bare program name, because BuildTitle has
// to find the program name inside it again. In "Report - draft.rtf - Zylan32 (Eng->Cze)" that is
// the part after the last " - ", less the direction. The "(2)" of a file name must survive, and an
// empty name must leave no separator behind.
TEST(MainFrameTitle, OnlyTheAppendedDirectionIsReplaced) {
  struct Case {
    const char* old;
    const char* name;
    const char* direction;
    const char* title;
  };
  const Case cases[] = {
      {"Zylan32", "Untitled", " (Eng->Cze)", "Untitled - Zylan32 (Eng->Cze)"},
      {"Untitled - Zylan32 (Eng->Cze)", "Report (2).rtf", " (Eng->Cze)",
       "Report (2).rtf - Zylan32 (Eng->Cze)"},
      {"Report (2).rtf - Zylan32 (Eng->Cze)", "Report (2).rtf", " (Cze->Eng)",
       "Report (2).rtf - Zylan32 (Cze->Eng)"},
      {"Report - draft.rtf - Zylan32 (Eng->Cze)", "notes (old).txt", " (Eng->Cze)",
       "notes (old).txt - Zylan32 (Eng->Cze)"},
      {"  Zylan32  ", "", "", "Zylan32"},
  };
  for (const Case& c : cases) {
    // The conversion from UTF-8 is done on the inputs and the expected title alike, so the
    // comparison is between QStrings; the old title and the name are printed when a case fails.
    EXPECT_EQ(CMainFrame::BuildTitle(QString::fromUtf8(c.old), QString::fromUtf8(c.name),
                                     QString::fromUtf8(c.direction)),
              QString::fromUtf8(c.title))
        << c.old << " + " << c.name;
  }
}

TEST_F(MainFrameTest, IndicatorTexts) {
  EXPECT_EQ(CMainFrame::LineIndicatorText("Source", "English", 0, 1), " Source English, 1/1 ");
  EXPECT_EQ(CMainFrame::LineIndicatorText("Target", "", 4, 12), " Target 5/12 ");
  // The keyboard pane: emulation type 1, layout switching on or off.
  EXPECT_EQ(CMainFrame::KeyboardIndicatorText(true, 1, true), "System");
  // Of the four combinations of type and switching, each gets its own text, and having neither
  // leaves the pane blank.
  EXPECT_EQ(CMainFrame::KeyboardIndicatorText(true, 1, false), "Emulation");
  EXPECT_EQ(CMainFrame::KeyboardIndicatorText(true, 0, true), "Layouts");
  EXPECT_EQ(CMainFrame::KeyboardIndicatorText(true, 0, false), "");
  // A false first argument blanks the pane even though type 1 and switching would otherwise give
  // "System".
  EXPECT_EQ(CMainFrame::KeyboardIndicatorText(false, 1, true), "");

  CMainFrame frame;
  CTrnEngine engine;
  FakeSentenceDocument document(&engine);
  frame.SetDocument(&document);
  CSrcEdit* source = frame.Document()->Source();
  source->setPlainText("one\ntwo\nthree");
  QTextCursor cursor = source->textCursor();
  // Position 5 lies in the second line: "one" and its line break take positions 0 to 3, so "two"
  // starts at 4. The indicator must therefore read 2/3.
  cursor.setPosition(5);
  source->setTextCursor(cursor);
  EXPECT_EQ(frame.IndicatorText(1), " Source: English, 2/3 ");
  EXPECT_EQ(frame.IndicatorText(2), " Target: Czech, 1/1 ");
  EXPECT_EQ(frame.IndicatorText(3), "");
}

// A clock the test advances by hand.
class ManualClock : public RepeatClock {
 public:
  // Nothing fires from here: the clock only notes when the next tick is due, and the test calls
  // RepeatTick itself. A due time that has passed stays passed until Start is called again, so the
  // frame has to restart the clock after a tick to get a new interval.
  void Start(int milliseconds) override {
    running = true;
    due = now + milliseconds;
    starts.push_back(milliseconds);
  }
  void Stop() override { running = false; }
  bool IsRunning() const override { return running; }

  int now = 0;
  int due = 0;
  bool running = false;
  // Every interval asked for, in order, so that a test can check the delay itself and not only its
  // effect.
  std::vector<int> starts;
};

TEST_F(MainFrameTest, HoldingTheNextParagraphButtonRepeatsItsStep) {
  CMainFrame frame;
  CTrnEngine engine;
  FakeSentenceDocument document(&engine);
  frame.SetDocument(&document);
  // The frame takes ownership of the clock; the raw pointer is kept so that the test can still
  // move the time and read the record.
  auto owned = std::make_unique<ManualClock>();
  ManualClock* clock = owned.get();
  frame.SetRepeatClock(std::move(owned));

  frame.ButtonDown(144);
  EXPECT_EQ(document.pressed, 144);
  // Pressing the button arms the clock once with the long first delay and takes no step yet.
  // ASSERT stops the test here, since the loop below depends on that due time.
  ASSERT_EQ(clock->starts, std::vector<int>{400});
  // Two seconds held: the first step after 400 ms, then one every 100 ms.
  for (clock->now = 0; clock->now <= 2000; ++clock->now)
    if (clock->running && clock->now >= clock->due) frame.RepeatTick();
  frame.ButtonUp();
  // Ticks at 400, 500 ... 2000 ms make 17 steps. The first 15, up to 1800 ms, move by 1; those at
  // 1900 and 2000 ms move by 2, so a long hold speeds up.
  std::vector<int> expected(15, 1);
  expected.push_back(2);
  expected.push_back(2);
  // The closing 0 comes from ButtonUp, not from a tick: it tells the document that the run of
  // steps has ended.
  expected.push_back(0);
  EXPECT_EQ(document.steps, expected);
  EXPECT_FALSE(clock->running);
  EXPECT_FALSE(frame.ButtonHeld());

  // Another button neither repeats nor ends a step.
  document.steps.clear();
  // Both records are emptied so that what is checked next can only come from the second button.
  clock->starts.clear();
  frame.ButtonDown(32771);
  EXPECT_TRUE(clock->starts.empty());
  // Releasing a button that does not repeat must not send the closing 0 either.
  frame.ButtonUp();
  EXPECT_TRUE(document.steps.empty());
}

TEST_F(MainFrameTest, EveryMenuCommandIsWiredOrGrey) {
  CMainFrame frame;
  // The pointer is kept across SetDocument below: the same action object must change from grey to
  // enabled, without the menu being built anew.
  QAction* translate = frame.CommandAction(32771);
  ASSERT_NE(translate, nullptr);
  EXPECT_FALSE(translate->isEnabled());  // no document yet
  EXPECT_EQ(translate->shortcut(), QKeySequence("F5"));
  EXPECT_FALSE(frame.CommandAction(57603)->isEnabled());  // saving is the document's
  EXPECT_FALSE(frame.CommandAction(57601)->isEnabled());  // nothing opens files

  CTrnEngine engine;
  FakeSentenceDocument document(&engine);
  frame.SetDocument(&document);
  EXPECT_TRUE(translate->isEnabled());
  translate->trigger();
  EXPECT_EQ(document.translations, 1);

  // Every menu entry has its text from the string table.
  for (QAction* menu : frame.menuBar()->actions()) {
    EXPECT_FALSE(menu->text().isEmpty());
    // Each entry of the menu bar is taken to have a submenu; a bare command placed on the bar
    // would make menu() null here.
    for (QAction* item : menu->menu()->actions()) {
      if (!item->isSeparator()) {
        EXPECT_FALSE(item->text().isEmpty()) << item->data().toInt();
      }
    }
  }

  QAction* middle = frame.CommandAction(9500);
  ASSERT_NE(middle, nullptr);
  // Keyboard focus is only reported for an active window, so the frame is shown and activated, and
  // the events are processed, before the command may move the focus.
  frame.show();
  frame.activateWindow();
  QApplication::processEvents();
  middle->trigger();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), frame.MidView());
}

// The dictionary menu: the window's command with its key, and the look-up
// options as check marks of the document's state. Without a language pair
// the dictionary cannot open.
TEST_F(MainFrameTest, TheDictionaryMenuOpensTheWindowAndTogglesItsOptions) {
  RecordingNotifier notifier;
  CMainFrame frame;
  auto owned = std::make_unique<CTrnDoc>();
  // UseDocument takes the document over, so this pointer is the test's way to read the document's
  // state afterwards.
  CTrnDoc* document = owned.get();
  document->DeliverPendingMessages();
  frame.UseDocument(std::move(owned));
  QAction* dictionary = frame.CommandAction(ID_DICTIONARY);
  ASSERT_NE(dictionary, nullptr);
  EXPECT_EQ(dictionary->text().toStdString(), "&Dictionary...");
  EXPECT_EQ(dictionary->shortcut(), QKeySequence("Ctrl+D"));
  EXPECT_FALSE(dictionary->isEnabled());
  QAction* typing = frame.CommandAction(ID_DIC_TYPING_LOOKUP_2);
  ASSERT_NE(typing, nullptr);
  EXPECT_TRUE(typing->isCheckable());
  EXPECT_FALSE(typing->isChecked());
  // One trigger must reach both sides: the check mark on the action and the option in the
  // document. Checking both catches a mark that flips without the document following.
  typing->trigger();
  EXPECT_TRUE(typing->isChecked());
  EXPECT_EQ(document->TypingLookup2(), 1);
  QAction* baseWord = frame.CommandAction(ID_BASICWORD);
  baseWord->trigger();
  EXPECT_EQ(document->BasicWord(), 1);
  EXPECT_TRUE(baseWord->isChecked());
}

TEST_F(MainFrameTest, LookCommandsSwitchTheLookAndMarkTheCurrentOne) {
  CMainFrame frame;
  QAction* modern = frame.CommandAction(32949);
  ASSERT_NE(modern, nullptr);
  EXPECT_FALSE(modern->isEnabled());  // nothing switches looks yet
  int look = 0;
  // The frame gets a setter and a getter and keeps no look of its own that the test could see;
  // both lambdas work on the same variable, so the marks have to follow what the getter returns.
  frame.SetSkinSwitch([&look](int skin) { look = skin; }, [&look] { return look; });
  // Pairs of command and look number. The look is already 0 at the start, so the first pair proves
  // only the mark; the later ones prove that the look changes as well.
  const std::pair<int, int> commands[] = {{32947, 0}, {32949, 2}, {32950, 3}, {32951, 4}};
  for (const auto& [command, skin] : commands) {
    QAction* action = frame.CommandAction(command);
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    EXPECT_EQ(look, skin);
    // After each switch all four actions are checked, so the former mark must be gone as well as
    // the new one set.
    for (const auto& [other, otherSkin] : commands)
      EXPECT_EQ(frame.CommandAction(other)->isChecked(), otherSkin == skin) << command << " " << other;
  }
}

TEST_F(MainFrameTest, GeometryIsWrittenAtClose) {
  // Declared outside the block because the sizes are compared after the first window has been
  // destroyed.
  QList<int> shown;
  {
    CMainFrame frame;
    frame.show();
    frame.setGeometry(20, 30, 600, 450);
    // The three heights are a request; the splitter fits them to the space it has, which is why
    // the expected values are read back and not taken from this list.
    frame.Document()->setSizes({100, 120, 200});
    // The rows share what the window has: the heights it shows are kept.
    shown = frame.Document()->sizes();
    frame.close();
  }
  EXPECT_EQ(Profile().GetProfileInt("Screen Layout", "MainW", 0), 600);
  EXPECT_EQ(Profile().GetProfileInt("Screen Layout", "MainH", 0), 450);
  EXPECT_EQ(Profile().GetProfileInt("Screen Layout", "UpperH", 0), shown.value(0));
  EXPECT_EQ(Profile().GetProfileInt("Screen Layout", "MiddleH", 0), shown.value(1));
  // The default of -1 tells a stored 0 from a missing entry.
  EXPECT_EQ(Profile().GetProfileInt("Screen Layout", "OnTop", -1), 0);

  // Read back at the next start; "OnTop" other than 1 is off.
  Profile().WriteProfileInt("Screen Layout", "OnTop", 2);
  // The second window reads the profile while it is being built, so the changed "OnTop" has to be
  // written before this line.
  CMainFrame again;
  EXPECT_EQ(again.Layout().upperHeight, shown.value(0));
  EXPECT_EQ(again.Layout().middleHeight, shown.value(1));
  EXPECT_FALSE(again.AlwaysOnTop());
}

TEST_F(MainFrameTest, OpensInsideTheAvailableScreen) {
  // Each value breaks a different limit: too far right, above the screen, wider than most screens,
  // and a height of 90 below the 150 checked further down. They must be in the profile before the
  // frame is built.
  Profile().WriteProfileInt("Screen Layout", "MainX", 5000);
  Profile().WriteProfileInt("Screen Layout", "MainY", -3000);
  Profile().WriteProfileInt("Screen Layout", "MainW", 20000);
  Profile().WriteProfileInt("Screen Layout", "MainH", 90);
  CMainFrame frame;
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // The available geometry leaves out what the desktop reserves, such as a task bar, so this is
  // stricter than lying within the whole screen.
  EXPECT_TRUE(area.contains(frame.geometry())) << frame.geometry().x() << "," << frame.geometry().y();
  EXPECT_GE(frame.height(), 150);
  EXPECT_GE(frame.Document()->Pane(1)->minimumHeight(), CMainSplitter::kMinimumRowHeight);
}

// The panes' and the status panes' rectangles at a window size.
struct FrameLayout {
  // Heights of the upper, middle and lower pane, in that order.
  int rows[3];
  // Holds only the status labels that are visible, so a hidden one shows up as a shorter list.
  std::vector<QRect> status;
};

FrameLayout LayoutAt(CMainFrame& frame, QSize size) {
  frame.resize(size);
  // Qt may put off laying out the children until events are processed; without this call the
  // heights and rectangles could still be those of the former size.
  QApplication::processEvents();
  FrameLayout layout{};
  for (int row = 0; row < 3; ++row) layout.rows[row] = frame.Document()->Pane(row)->height();
  for (const char* name : {"indicator1", "indicator2", "indicator3"}) {
    const QLabel* label = frame.findChild<QLabel*>(QString::fromLatin1(name));
    if (label != nullptr && label->isVisible()) layout.status.push_back(label->geometry());
  }
  return layout;
}

TEST_F(MainFrameTest, PanesShareTheWindowAndStatusPanesNeverOverlap) {
  CMainFrame frame;
  frame.show();
  const FrameLayout small = LayoutAt(frame, {320, 240});
  const FrameLayout large = LayoutAt(frame, {1000, 760});
  // Measured from the source pane's own font, so the limit holds whichever font the machine
  // running the test has.
  const int twoLines = 2 * frame.Document()->Source()->fontMetrics().lineSpacing();
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    // Every pane keeps room for two lines, and each grows with the window.
    EXPECT_GE(small.rows[row], twoLines);
    // The window gains 760 - 240 = 520 pixels in height; asking for more than 50 in each row shows
    // that no single pane takes all of it.
    EXPECT_GT(large.rows[row], small.rows[row] + 50);
  }
  for (const FrameLayout* layout : {&small, &large}) {
    // Must come before the loop: with fewer than two labels there would be no pair to compare and
    // the check would pass without testing anything.
    ASSERT_EQ(3u, layout->status.size());
    // Written as i + 1 < size() because size() - 1 would wrap round to a huge number for an empty
    // list.
    for (size_t i = 0; i + 1 < layout->status.size(); ++i)
      EXPECT_LE(layout->status[i].right(), layout->status[i + 1].left()) << i;
  }
}

// The keyboard splits: the arrow keys move the divider (16 pixels, 1 with
// Ctrl), Enter keeps it and Esc puts it back.
TEST_F(MainFrameTest, KeyboardSplitsMoveADividerWithTheArrowKeys) {
  CMainFrame frame;
  frame.resize(800, 700);
  frame.show();
  QApplication::processEvents();
  CMainSplitter* splitter = frame.Document();
  // The keys go to the main window, not to the splitter, so this also tests that they reach the
  // divider while it is being tracked.
  const auto press = [&frame](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&frame, &event);
  };
  const QList<int> before = splitter->sizes();
  ASSERT_NE(frame.CommandAction(32784), nullptr);
  frame.CommandAction(32784)->trigger();
  // TrackedBar gives the divider being moved, counted from 1; 0 means that none is.
  EXPECT_EQ(splitter->TrackedBar(), 1);
  press(Qt::Key_Down);
  press(Qt::Key_Down);
  press(Qt::Key_Up, Qt::ControlModifier);
  press(Qt::Key_Return);
  EXPECT_EQ(splitter->TrackedBar(), 0);
  // Two steps down and one fine step up: 16 + 16 - 1 = 31. What the upper row gains the middle row
  // loses, and the lower row is not touched.
  EXPECT_EQ(splitter->sizes()[0], before[0] + 31);
  EXPECT_EQ(splitter->sizes()[1], before[1] - 31);
  EXPECT_EQ(splitter->sizes()[2], before[2]);

  // A fresh starting point taken after Enter, since Esc must return to these sizes and not to
  // those from before the first move.
  const QList<int> kept = splitter->sizes();
  frame.CommandAction(32786)->trigger();
  EXPECT_EQ(splitter->TrackedBar(), 2);
  press(Qt::Key_Up);
  // The second divider moves up, so the row below it grows by one full step of 16.
  EXPECT_EQ(splitter->sizes()[2], kept[2] + 16);
  press(Qt::Key_Escape);
  EXPECT_EQ(splitter->TrackedBar(), 0);
  EXPECT_EQ(splitter->sizes(), kept);
  // Keys reach the panes again.
  press(Qt::Key_Down);
  EXPECT_EQ(splitter->sizes(), kept);
}

TEST_F(MainFrameTest, ALineIndicatorTooNarrowForItsTextEndsInAnEllipsis) {
  CMainFrame frame;
  CTrnEngine engine;
  FakeSentenceDocument document(&engine);
  frame.SetDocument(&document);
  frame.show();
  for (const QSize size : {QSize(320, 240), QSize(1000, 760)}) {
    frame.resize(size);
    QApplication::processEvents();
    const QLabel* label = frame.findChild<QLabel*>(QStringLiteral("indicator1"));
    ASSERT_NE(label, nullptr);
    const QString shown = frame.IndicatorShownText(1);
    // Whether the text fits depends on the font in use, so the test measures it and accepts either
    // outcome, holding each to its own rule.
    const bool fits = label->fontMetrics().horizontalAdvance(frame.IndicatorText(1)) <= label->contentsRect().width();
    SCOPED_TRACE(size.width());
    // Holds in both cases: the ellipsis itself has to fit into the label too.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width());
    if (fits) {
      EXPECT_EQ(shown, frame.IndicatorText(1));
    } else {
      EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
      // With the ellipsis chopped off, the rest must be the beginning of the full text, so the
      // text is cut at its end and nowhere else.
      EXPECT_TRUE(frame.IndicatorText(1).startsWith(shown.chopped(1))) << shown.toStdString();
    }
  }
  // At the small size the text is long enough not to fit.
  frame.resize(320, 240);
  QApplication::processEvents();
  // Makes sure that the shortened case really occurs; otherwise the loop above could pass without
  // having seen an ellipsis.
  EXPECT_NE(frame.IndicatorShownText(1), frame.IndicatorText(1));
}

TEST(MainFrameDrop, TheFirstLocalFileIsTakenWhole) {
  // 5 + 300 + 4 = 309 characters, longer than the 260 of the classic Windows path limit, so a
  // fixed buffer of that size would cut it.
  const QString longName = QStringLiteral("/tmp/") + QString(300, QLatin1Char('a')) + QStringLiteral(".rtf");
  const QList<QUrl> urls = {QUrl(QStringLiteral("https://example.org/x.rtf")), QUrl::fromLocalFile(longName),
                            QUrl::fromLocalFile(QStringLiteral("/tmp/second.rtf")),
                            QUrl::fromLocalFile(QStringLiteral("/tmp/third.rtf"))};
  // The web address comes first in the list and must be passed over; of the three local files the
  // first one wins.
  EXPECT_EQ(CMainFrame::FirstDroppedFile(urls), longName);
  EXPECT_EQ(CMainFrame::FirstDroppedFile({}), QString());
}

}  // namespace

namespace {

// The visible recent-file entries of the file menu, as their texts, and
// whether they stand above the exit command.
std::vector<std::string> RecentEntries(CMainFrame& frame, bool& aboveExit) {
  std::vector<std::string> texts;
  // Stays true when there are no entries at all, so callers have to check the returned list as
  // well.
  aboveExit = true;
  // Relies on the file menu being the first one on the menu bar.
  QMenu* file = frame.menuBar()->actions().front()->menu();
  bool exitSeen = false;
  for (QAction* item : file->actions()) {
    const int id = item->data().toInt();
    if (id == 57665) exitSeen = true;
    // Four command numbers, one for each place in the list. Places not in use are hidden, not
    // removed, hence the test for visibility.
    if (id >= 57616 && id <= 57619 && item->isVisible()) {
      texts.push_back(item->text().toStdString());
      if (exitSeen) aboveExit = false;
    }
  }
  return texts;
}

TEST_F(MainFrameTest, RecentFilesStandAboveExitAndOutliveTheWindow) {
  bool aboveExit = false;
  {
    CMainFrame frame;
    EXPECT_TRUE(RecentEntries(frame, aboveExit).empty());
    for (const char* path : {"/d/a.txt", "/d/b.rtf", "/d/c.txt", "/d/a.txt", "/e/d.rtf", "/e/f.txt"})
      frame.AddRecentFile(path);
    // The second "/d/a.txt" moves the entry up instead of adding another: a, c, b. Then d.rtf and
    // f.txt go in front, and b.rtf, now the fifth, drops out. The menu shows the file name without
    // its folder.
    EXPECT_EQ(RecentEntries(frame, aboveExit),
              (std::vector<std::string>{"&1 f.txt", "&2 d.rtf", "&3 a.txt", "&4 c.txt"}));
    EXPECT_TRUE(aboveExit);
    // Without a document nothing opens, and saving stays grey.
    EXPECT_FALSE(frame.OpenFile(QStringLiteral("/d/a.txt")));
    EXPECT_FALSE(frame.CommandAction(57604)->isEnabled());
    EXPECT_FALSE(frame.CommandAction(57604)->text().isEmpty());
  }
  CMainFrame again;
  EXPECT_EQ(RecentEntries(again, aboveExit),
            (std::vector<std::string>{"&1 f.txt", "&2 d.rtf", "&3 a.txt", "&4 c.txt"}));
  // The list itself keeps the full path, which the menu text does not show.
  EXPECT_EQ(again.RecentFiles().Files().front(), "/e/f.txt");
}

}  // namespace

namespace {

// The file dialog answers with the queued file names (none: Cancel).
class QueuedFileDialogs : public CTrnDocDialogs {
 public:
  // Takes the names in the order they were queued. With none left it returns false and leaves the
  // name and the type as they were, as a cancelled dialog would.
  bool PromptFileName(std::string& name, int titleId, bool open, int& type) override {
    (void)titleId;
    // Noted before the queue is looked at, so cancelled prompts are counted too.
    asked.push_back(open);
    if (names.empty()) return false;
    name = names.front();
    names.erase(names.begin());
    type = open ? 4 : 1;
    return true;
  }
  std::vector<std::string> names;
  std::vector<bool> asked;
};

TEST_F(MainFrameTest, FileCommandsActOnTheActivePaneAndClosingAsksForBoth) {
  TempDir dir;
  const std::string source = (dir / "letter.txt").string();
  const std::string target = (dir / "dopis.rtf").string();
  WriteFileBytes(source, "Dear friend,\n");
  // The bytes are escaped in code page 1250, which the header declares: fd is ý, f8 is ř and ed is
  // í. Reading them with another code page would break the comparison with "Milý příteli" below;
  // the bold group must leave no trace in the plain text.
  WriteFileBytes(target, "{\\rtf1\\ansi\\ansicpg1250 Mil\\'fd {\\b p\\'f8\\'edteli},\\par}");
  RecordingNotifier notifier;
  QueuedFileDialogs dialogs;
  CMainFrame frame;
  auto owned = std::make_unique<CTrnDoc>();
  CTrnDoc* document = owned.get();
  document->DeliverPendingMessages();
  frame.UseDocument(std::move(owned));
  document->SetDialogs(&dialogs);
  frame.show();
  frame.activateWindow();
  QApplication::processEvents();
  // Drops whatever was reported while the window started, so that the counts below cover only this
  // test's own actions.
  notifier.messages.clear();

  QAction* open = frame.CommandAction(57601);
  QAction* save = frame.CommandAction(57603);
  ASSERT_NE(open, nullptr);
  ASSERT_NE(save, nullptr);
  EXPECT_TRUE(open->isEnabled());
  EXPECT_EQ(open->text().toStdString(), "&Open source text...");
  dialogs.names = {source};
  open->trigger();
  EXPECT_EQ(frame.Document()->Source()->toPlainText().toStdString(), "Dear friend,\n");
  EXPECT_NE(frame.windowTitle().toStdString().find("letter.txt"), std::string::npos);

  // The target pane: the commands name it, and a dropped file opens there.
  frame.CommandAction(32783)->trigger();
  QApplication::processEvents();
  EXPECT_EQ(save->text().toStdString(), "&Save translation");
  ASSERT_TRUE(frame.OpenFile(QString::fromStdString(target)));
  EXPECT_EQ(frame.Document()->Target()->toPlainText().toStdString(), "Milý příteli,\n");
  EXPECT_EQ(frame.Document()->Source()->toPlainText().toStdString(), "Dear friend,\n");
  // The newest file stands first, and files opened through the dialog and through OpenFile share
  // one list.
  EXPECT_EQ(frame.RecentFiles().Files(), (std::vector<std::string>{target, source}));
  // The dialog answered type 4 for this file, yet the pane reports 6: the pane's type is not
  // simply the dialog's answer.
  EXPECT_EQ(document->GetPaneDocType(1), 6);
  EXPECT_EQ(document->GetPaneDocType(2), 1);

  // Both panes changed: closing asks for the source first, then the target.
  frame.Document()->Source()->insertPlainText(QStringLiteral("x"));
  frame.Document()->Target()->insertPlainText(QStringLiteral("y"));
  notifier.messages.clear();
  // No for the source lets the closing go on to the target; Cancel there stops it, so close()
  // returns false and the window stays.
  notifier.answers = {MessageResult::kNo, MessageResult::kCancel};
  EXPECT_FALSE(frame.close());
  ASSERT_EQ(notifier.messages.size(), 2u);
  EXPECT_NE(notifier.messages[0].text.find("letter.txt"), std::string::npos);
  EXPECT_NE(notifier.messages[1].text.find("dopis.rtf"), std::string::npos);
  notifier.messages.clear();
  // The source is asked about again, so the No from the cancelled attempt is not remembered. Two
  // answers of No let the window close.
  notifier.answers = {MessageResult::kNo, MessageResult::kNo};
  EXPECT_TRUE(frame.close());
  EXPECT_EQ(notifier.messages.size(), 2u);
  // The inserted "x" must not have reached the file, because saving was declined.
  EXPECT_EQ(ReadFileBytes(source), "Dear friend,\n");
  EXPECT_TRUE(dialogs.names.empty());
}

}  // namespace

namespace {

TEST_F(MainFrameTest, ARecentFileThatIsGoneLeavesTheList) {
  TempDir dir;
  const std::string kept = (dir / "kept.txt").string();
  // This path is never written to; AddRecentFile takes it all the same, and the missing file is
  // noticed only when the entry is chosen.
  const std::string gone = (dir / "gone.txt").string();
  WriteFileBytes(kept, "still here");
  RecordingNotifier notifier;
  CMainFrame frame;
  frame.UseDocument(std::make_unique<CTrnDoc>());
  frame.TrnDocument()->DeliverPendingMessages();
  notifier.messages.clear();
  frame.AddRecentFile(kept);
  frame.AddRecentFile(gone);
  // The newest entry names a file that no longer exists.
  frame.CommandAction(57616)->trigger();
  // One message for the user, and the entry goes. That moves the kept file into the first place,
  // so the same command number opens it next.
  EXPECT_EQ(notifier.messages.size(), 1u);
  EXPECT_EQ(frame.RecentFiles().Files(), (std::vector<std::string>{kept}));
  // The one that is there opens and stays first.
  frame.CommandAction(57616)->trigger();
  EXPECT_EQ(frame.Document()->Source()->toPlainText().toStdString(), "still here");
  EXPECT_EQ(frame.RecentFiles().Files(), (std::vector<std::string>{kept}));
  // The count is still 1: opening the file that exists reports nothing.
  EXPECT_EQ(notifier.messages.size(), 1u);
}

}  // namespace
