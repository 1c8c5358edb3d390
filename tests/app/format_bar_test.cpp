// The main window's format bar, lock-key panes and bar layout, offscreen:
// the bar follows the selection of the editor that had the focus and
// changes it; the colour tables; the lock panes on an injected key state;
// the bars' places and visibility across a restart.
#include "7-front/app/frame/format_bar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextCursor>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "7-front/app/frame/document_area.h"
#include "7-front/app/frame/lock_indicators.h"
#include "7-front/app/frame/main_frame.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"
#include "tests/app/app_test_support.h"
#include "7-front/workspace/editors/trn_edit.h"
#include "7-front/workspace/richedit/format_bridge.h"
#include "5-models/rtf/format_flags.h"

namespace {

using FormatBarTest = EnglishWindowTest;

// Shows the frame and puts the focus into its source editor.
CTrnEdit* FocusSource(CMainFrame& frame) {
  // The window has to be shown and active before an editor in it can hold the focus. Events are
  // processed once for the activation and again so that the change of focus reaches the bar.
  frame.show();
  frame.activateWindow();
  QApplication::processEvents();
  CTrnEdit* source = frame.Document()->Source();
  source->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  return source;
}

// Formats the characters from `start` up to but not including `end`. The height is in twips, 20 to
// a point, so 240 means 12 points. It works through a cursor of its own and leaves the editor's
// selection alone.
void Format(QTextEdit* editor, int start, int end, const char* face, int twips) {
  CCharFormat format;
  format.dwMask = CFM_FACE | CFM_CHARSET | CFM_SIZE;
  // Cuts a name that is too long for the array and still ends it with a zero.
  std::snprintf(format.szFaceName, sizeof format.szFaceName, "%s", face);
  format.yHeight = twips;
  QTextCursor cursor(editor->document());
  cursor.setPosition(start);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  ApplyCharFormat(cursor, format);
}

// Makes a selection as a user would, with the caret at `end`; equal positions give a bare caret.
// textCursor returns a copy, so nothing changes until it is set back, and the events are processed
// so that the bar can follow.
void Select(QTextEdit* editor, int start, int end) {
  QTextCursor cursor = editor->textCursor();
  cursor.setPosition(start);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  editor->setTextCursor(cursor);
  QApplication::processEvents();
}

CCharFormat FormatOf(CTrnEdit* editor, int start, int end) {
  return CharFormatOfRange(*editor->document(), start, end, editor->PaneCharSet());
}

// The colour is packed with red in the lowest byte, then green, then blue: 0x2068FF gives (255,
// 104, 32).
QColor ColourOf(CTrnEdit* editor, int start, int end) {
  const CCharFormat f = FormatOf(editor, start, end);
  return QColor(f.crTextColor & 0xFF, (f.crTextColor >> 8) & 0xFF, (f.crTextColor >> 16) & 0xFF);
}

TEST_F(FormatBarTest, BoxesFollowTheSelection) {
  CMainFrame frame;
  CTrnEdit* source = FocusSource(frame);
  // The bar works on the editor that had the focus, so without it the checks below would mean
  // nothing.
  ASSERT_EQ(QApplication::focusWidget(), source);
  source->setPlainText(QStringLiteral("Alpha beta gamma"));
  // Three runs: "Alpha " in Face One at 12 points, "beta " in Face Two at 12 and "gamma" in Face
  // Two at 18. Their borders differ for face and size, so each box can go blank on its own.
  Format(source, 0, 6, "Face One", 240);
  Format(source, 6, 11, "Face Two", 240);
  Format(source, 11, 16, "Face Two", 360);
  CFormatBar* bar = frame.FormatBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(frame.FormatTarget(), source);

  struct Case {
    int start, end;
    const char* face;
    const char* size;
  };
  const Case cases[] = {
      {0, 5, "Face One", "12"},
      {0, 10, "", "12"},        // two faces: no face shown
      {6, 16, "Face Two", ""},  // two sizes: no size shown
      {0, 16, "", ""},
      {12, 12, "Face Two", "18"},  // the caret: the character before it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    Select(source, c.start, c.end);
    EXPECT_EQ(bar->FontBox()->currentText(), QString::fromLatin1(c.face));
    EXPECT_EQ(bar->SizeBox()->currentText(), QString::fromLatin1(c.size));
  }

  // The target editor takes over once it has the focus.
  CTrnEdit* target = frame.Document()->Target();
  target->setPlainText(QStringLiteral("Jedna"));
  // 200 twips are the "10" expected in the size box below.
  Format(target, 0, 5, "Face Three", 200);
  target->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  Select(target, 0, 5);
  EXPECT_EQ(frame.FormatTarget(), target);
  EXPECT_EQ(bar->FontBox()->currentText(), QStringLiteral("Face Three"));
  EXPECT_EQ(bar->SizeBox()->currentText(), QStringLiteral("10"));
}

// A size typed into the box either changes the selection or gives one message and puts the last
// good size back.
TEST_F(FormatBarTest, SizesAreCheckedBeforeTheyApply) {
  CMainFrame frame;
  CTrnEdit* source = FocusSource(frame);
  source->setPlainText(QStringLiteral("Alpha beta"));
  Format(source, 0, 10, "Face One", 200);
  Select(source, 0, 5);
  CFormatBar* bar = frame.FormatBar();
  std::vector<int> messages;
  // Collects the message ids, so that the test can compare them and no box waits for an answer.
  bar->SetMessageSink([&messages](int id) { messages.push_back(id); });

  bar->SizeBox()->setEditText(QStringLiteral("14"));
  bar->ApplyFontSize();
  // 14 points times 20 twips.
  EXPECT_EQ(FormatOf(source, 0, 5).yHeight, 280);
  EXPECT_EQ(FormatOf(source, 6, 10).yHeight, 200);  // outside the selection
  EXPECT_EQ(QApplication::focusWidget(), source);    // the focus went back
  EXPECT_TRUE(messages.empty());

  struct Bad {
    const char* text;
    int message;
  };
  // Text that is not a number gives 91, a number outside 1 to 1638 gives 92. The near misses are
  // 0.95 points, which is 19 twips against the least 20, and 1638.5, which is 32770 against the
  // most 32760.
  const Bad bad[] = {
      {"abc", 91}, {"", 91}, {"0.95", 92}, {"1638.5", 92}, {"-3", 92}, {"1e300", 92},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.text);
    // Emptied for each case, since the comparison below demands exactly one message.
    messages.clear();
    Select(source, 0, 5);
    bar->SizeBox()->setEditText(QString::fromLatin1(b.text));
    bar->ApplyFontSize();
    ASSERT_EQ(messages, std::vector<int>{b.message});
    // Still the 14 points applied before the loop: a refused size leaves the text alone.
    EXPECT_EQ(FormatOf(source, 0, 5).yHeight, 280);
    EXPECT_EQ(bar->SizeBox()->currentText(), QStringLiteral("14"));  // the last good size
  }
  // The limits themselves are taken: 1 point and 1638 points.
  for (const auto& [text, twips] : {std::pair{"1", 20}, std::pair{"1638", 32760}}) {
    Select(source, 0, 5);
    bar->SizeBox()->setEditText(QString::fromLatin1(text));
    bar->ApplyFontSize();
    EXPECT_EQ(FormatOf(source, 0, 5).yHeight, twips) << text;
  }
}

TEST_F(FormatBarTest, FaceAndEffectsApplyToTheSelection) {
  CMainFrame frame;
  CTrnEdit* source = FocusSource(frame);
  source->setPlainText(QStringLiteral("Alpha beta"));
  Format(source, 0, 10, "Face One", 200);
  CFormatBar* bar = frame.FormatBar();
  // The test picks the last family of the list, so there has to be at least one.
  ASSERT_GT(bar->FontBox()->count(), 0);
  Select(source, 6, 10);
  bar->FontBox()->setCurrentIndex(bar->FontBox()->count() - 1);
  // Read before the command runs, so the expected name does not depend on what the command does to
  // the box.
  const QString family = bar->FontBox()->currentFont().family();
  bar->ApplyFontName();
  const CCharFormat changed = FormatOf(source, 6, 10);
  ASSERT_TRUE(changed.dwMask & CFM_FACE);
  // The format holds at most 31 characters of a face name beside the closing zero, so a longer
  // family is compared by its beginning.
  EXPECT_EQ(QString::fromLatin1(changed.szFaceName), family.left(31));
  EXPECT_STREQ(FormatOf(source, 0, 5).szFaceName, "Face One");

  // Bold: a partly bold selection becomes bold, a wholly bold one plain.
  Select(source, 0, 3);
  // Makes only "Alp" bold. The next call meets a mixed selection and makes all of "Alpha" bold,
  // and the one after that finds it wholly bold and turns it plain.
  bar->ApplyEffect(ID_CHAR_BOLD);
  Select(source, 0, 5);
  bar->ApplyEffect(ID_CHAR_BOLD);
  EXPECT_TRUE(FormatOf(source, 0, 5).dwEffects & CFE_BOLD);
  bar->ApplyEffect(ID_CHAR_BOLD);
  const CCharFormat plain = FormatOf(source, 0, 5);
  // The mask bit tells that the property is the same over the whole range; only then does a
  // cleared effect bit mean plain and not mixed.
  EXPECT_TRUE(plain.dwMask & CFM_BOLD);
  EXPECT_FALSE(plain.dwEffects & CFE_BOLD);
  bar->ApplyEffect(ID_CHAR_ITALIC);
  EXPECT_TRUE(FormatOf(source, 0, 5).dwEffects & CFE_ITALIC);
  EXPECT_FALSE(FormatOf(source, 6, 10).dwEffects & CFE_ITALIC);
}

TEST(FormatBarFonts, SelectFontByName) {
  QComboBox box;
  box.setEditable(true);
  // "Arial" stands before "Arial Black", so a search that stopped at a loose match would pick the
  // wrong one.
  box.addItems({QStringLiteral("Arial"), QStringLiteral("Arial Black"), QStringLiteral("DejaVu Sans")});
  struct Case {
    const char* name;
    bool exact;
    int index;  // -1: not found, the text is the name
  };
  // Letter case never matters. An exact search needs the whole name, so "Dejavu" finds nothing;
  // otherwise the beginning is enough, and it finds "DejaVu Sans". "Arial B" skips "Arial" and
  // finds the second entry.
  const Case cases[] = {
      {"arial", true, 0},  {"ARIAL BLACK", true, 1}, {"Dejavu", true, -1},
      {"Dejavu", false, 2}, {"Arial B", false, 1},    {"Courier", false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case from the same entry, so a result cannot be left over from the case before.
    box.setCurrentIndex(0);
    // The result is true even for a name that is not in the list; it is then shown as the text of
    // the box.
    EXPECT_TRUE(CFormatBar::SelectFontByName(&box, QString::fromLatin1(c.name), c.exact));
    if (c.index >= 0) {
      EXPECT_EQ(box.currentIndex(), c.index);
    } else {
      EXPECT_EQ(box.currentText(), QString::fromLatin1(c.name));
    }
  }
}

TEST(FormatBarFonts, SizeTwips) {
  // Blanks around the number are ignored, and 10.5 points make 210 twips. Text that is no number
  // gives -2 and a negative size -1. There is no check of the limits here: "0" gives 0, which
  // ApplyFontSize would have to refuse.
  const std::pair<const char*, int> cases[] = {
      {"10", 200}, {" 10.5 ", 210}, {"abc", -2}, {"", -2}, {"-1", -1}, {"0", 0}, {"1638", 32760},
  };
  for (const auto& [text, twips] : cases) EXPECT_EQ(CFormatBar::SizeTwips(QString::fromLatin1(text)), twips) << text;
}

TEST_F(FormatBarTest, ColourTablesAndColourCommands) {
  ASSERT_EQ(kTextPaletteSize, 40);
  EXPECT_STREQ(kTextPalette[0].name, "Black");
  EXPECT_STREQ(kTextPalette[35].name, "Light Green ");  // the trailing blank is the name's
  EXPECT_EQ(QColor(kTextPalette[9].red, kTextPalette[9].green, kTextPalette[9].blue), QColor(255, 104, 32));
  const QColor windowText = QApplication::palette().color(QPalette::WindowText);
  // Colours have the ids 32875 to 32890 and Automatic has 32891. The ids just outside, 32874 and
  // 32892, give the window-text colour as well.
  const std::pair<int, QColor> menu[] = {
      {32875, QColor(0, 0, 0)},        {32876, QColor(128, 0, 0)},   {32882, QColor(128, 128, 128)},
      {32883, QColor(192, 192, 192)},  {32884, QColor(255, 0, 0)},   {32890, QColor(255, 255, 255)},
      {32891, windowText},             {32874, windowText},          {32892, windowText},
  };
  for (const auto& [id, colour] : menu) EXPECT_EQ(CColorMenu::GetColor(id), colour) << id;

  CColorMenu colours;
  // Sixteen colours and Automatic.
  ASSERT_EQ(colours.actions().size(), 17);
  EXPECT_EQ(colours.actions().front()->text(), QStringLiteral("Black"));
  EXPECT_EQ(colours.actions().back()->text(), QStringLiteral("Automatic"));
  EXPECT_EQ(colours.actions().back()->data().toInt(), 32891);

  CMainFrame frame;
  CTrnEdit* source = FocusSource(frame);
  source->setPlainText(QStringLiteral("Alpha beta"));
  CFormatBar* bar = frame.FormatBar();

  // A colour of the bar's palette, picked by its name.
  Select(source, 0, 5);
  bar->ColourPalette()->popup(QPoint(0, 0));
  QApplication::processEvents();
  QToolButton* orange = nullptr;
  // The cells carry no text to search for, so the button is found by the colour name in its tool
  // tip.
  for (QToolButton* cell : bar->ColourPalette()->findChildren<QToolButton*>())
    if (cell->toolTip() == QStringLiteral("Orange")) orange = cell;
  ASSERT_NE(orange, nullptr);
  orange->click();
  EXPECT_EQ(ColourOf(source, 0, 5), QColor(255, 104, 32));
  // The second word was not selected and must not take the colour.
  EXPECT_NE(ColourOf(source, 6, 10), QColor(255, 104, 32));

  // The colour button itself drops the small colour menu under it.
  CColorMenu* small = frame.findChild<CColorMenu*>(QStringLiteral("colourMenu"));
  ASSERT_NE(small, nullptr);
  Select(source, 6, 10);
  // Checked before the click, so that the menu seen afterwards is known to come from the button.
  EXPECT_FALSE(small->isVisible());
  bar->ColourButton()->click();
  QApplication::processEvents();
  EXPECT_TRUE(small->isVisible());
  EXPECT_FALSE(bar->ColourPalette()->isVisible());
  // Entry 12 counts from 0 and so belongs to id 32887.
  small->actions().at(12)->trigger();  // blue
  // Triggering an action from code does not close the menu it belongs to, so the test hides it.
  small->hide();
  EXPECT_EQ(ColourOf(source, 6, 10), QColor(0, 0, 255));

  // "More Colors...": what the picker gives, nothing when it is cancelled.
  QColor offered;
  // The picker returns `offered` by reference to the test's variable, so each new value below
  // changes its answer without setting another picker.
  bar->SetColourPicker([&offered](const QColor&) { return offered; });
  QAction* more = bar->ColourPalette()->findChild<QAction*>(QStringLiteral("moreColours"));
  ASSERT_NE(more, nullptr);
  Select(source, 0, 5);
  offered = QColor(1, 2, 3);
  more->trigger();
  EXPECT_EQ(ColourOf(source, 0, 5), QColor(1, 2, 3));
  // An invalid colour is how the picker reports that it was cancelled.
  offered = QColor();
  Select(source, 0, 5);
  more->trigger();
  EXPECT_EQ(ColourOf(source, 0, 5), QColor(1, 2, 3));
  // Automatic is the window-text colour.
  Select(source, 0, 5);
  // Given straight to ApplyColour, the same invalid colour means Automatic and does change the
  // text, unlike the cancelled picker above.
  bar->ApplyColour(QColor());
  EXPECT_EQ(ColourOf(source, 0, 5), windowText);
}

TEST_F(FormatBarTest, DocumentColoursSampleEveryOtherCharacterUpToTen) {
  CMainFrame frame;
  CTrnEdit* source = frame.Document()->Source();
  source->setPlainText(QString(30, QLatin1Char('x')));
  std::vector<QColor> even;
  // Twelve different colours, two more than the limit: (0, 200, 7), (10, 190, 7) and so on.
  for (int i = 0; i < 12; ++i) even.emplace_back(10 * i, 200 - 10 * i, 7);
  const QColor odd(250, 0, 250);
  for (int position = 0; position < 30; ++position) {
    QTextCursor cursor(source->document());
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    // Position 4 gets colour 2, and position 24 starts again with colour 0. All odd positions
    // share one colour that must not turn up in the result.
    format.setForeground(position % 2 == 0 ? even[(position / 2) % 12] : odd);
    cursor.mergeCharFormat(format);
  }
  const std::vector<QColor> colours = CFormatBar::DocumentColours(source);
  // The positions read are 0, 2, 4 up to 18, which hold the first ten colours in order. Reading
  // each character would bring in the odd colour at once.
  ASSERT_EQ(colours.size(), 10u);
  for (size_t i = 0; i < colours.size(); ++i) EXPECT_EQ(colours[i], even[i]) << i;
  EXPECT_TRUE(CFormatBar::DocumentColours(nullptr).empty());
}

TEST_F(FormatBarTest, SitsUnderTheMainToolBarAndTheViewMenuShowsAndHidesIt) {
  CMainFrame frame;
  CFormatBar* bar = frame.FormatBar();
  EXPECT_EQ(frame.toolBarArea(bar), Qt::TopToolBarArea);
  EXPECT_EQ(frame.toolBarArea(frame.MainToolBar()), Qt::TopToolBarArea);
  // The break makes the bar start a row of its own, under the main toolbar.
  EXPECT_TRUE(frame.toolBarBreak(bar));
  EXPECT_EQ(bar->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
  EXPECT_EQ(bar->windowTitle(), QStringLiteral("Format"));
  QAction* command = frame.CommandAction(ID_VIEW_FORMATBAR);
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->text(), QStringLiteral("&Format Bar"));
  EXPECT_TRUE(command->isEnabled());
  EXPECT_TRUE(command->isChecked());
  command->trigger();
  // The window is not shown yet, so isVisible would be false in any case; isHidden tells whether
  // the bar itself was hidden.
  EXPECT_TRUE(bar->isHidden());
  EXPECT_FALSE(command->isChecked());
  command->trigger();
  EXPECT_FALSE(bar->isHidden());
  EXPECT_TRUE(command->isChecked());

  // Hidden through the bars' own context menu, the marks follow.
  frame.show();
  QApplication::processEvents();
  for (const auto& [toolBar, id] : {std::pair<QToolBar*, int>{bar, ID_VIEW_FORMATBAR}, {frame.MainToolBar(), 59392}}) {
    // This is Qt's own action for the bar and does not pass through the window's command, so the
    // command's mark has to follow the bar's visibility.
    toolBar->toggleViewAction()->trigger();
    EXPECT_TRUE(toolBar->isHidden()) << id;
    EXPECT_FALSE(frame.CommandAction(id)->isChecked()) << id;
    toolBar->toggleViewAction()->trigger();
    EXPECT_TRUE(frame.CommandAction(id)->isChecked()) << id;
  }
}

// Lock keys the test sets.
class FakeLockKeys : public LockKeyState {
 public:
  // Keeps a pointer to the test's variable, so the test can go on changing the keys after the
  // window has taken over the object.
  explicit FakeLockKeys(int* locks) : locks_(locks) {}
  int Locks() override { return *locks_; }

 private:
  int* locks_;
};

TEST_F(FormatBarTest, LockPanesShowTheirTextOnlyWhileTheKeyIsOn) {
  CMainFrame frame;
  int locks = 0;
  frame.SetLockKeyState(std::make_unique<FakeLockKeys>(&locks));
  struct Case {
    int locks;
    const char* caps;
    const char* num;
    const char* scroll;
  };
  const Case cases[] = {
      {0, "", "", ""},
      {LockKeyState::kCapsLock, "CAP", "", ""},
      {LockKeyState::kNumLock | LockKeyState::kScrollLock, "", "NUM", "SCRL"},
      {LockKeyState::kCapsLock | LockKeyState::kNumLock | LockKeyState::kScrollLock, "CAP", "NUM", "SCRL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locks);
    locks = c.locks;
    // Asks for the new state directly, so the check does not depend on a timer or an event.
    frame.LockIndicators()->Refresh();
    // Panes 4, 5 and 6 stand for Caps Lock, Num Lock and Scroll Lock, in that order.
    EXPECT_EQ(frame.IndicatorText(4), QString::fromLatin1(c.caps));
    EXPECT_EQ(frame.IndicatorText(5), QString::fromLatin1(c.num));
    EXPECT_EQ(frame.IndicatorText(6), QString::fromLatin1(c.scroll));
  }
  // A key press is enough for the panes to look again.
  locks = LockKeyState::kNumLock;
  // The press goes to the editor, not to the panes, and Refresh is not called here: the panes have
  // to notice it themselves. The state still comes from `locks`, which was changed just before.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_NumLock, Qt::NoModifier);
  QApplication::sendEvent(frame.Document()->Source(), &press);
  QApplication::processEvents();
  EXPECT_EQ(frame.IndicatorText(5), QStringLiteral("NUM"));
  EXPECT_EQ(frame.IndicatorText(4), QString());
  // Panes 1-3 are unchanged.
  EXPECT_EQ(frame.IndicatorText(3), QString());
  EXPECT_EQ(frame.IndicatorText(7), QString());
}

TEST_F(FormatBarTest, WithoutADisplayNoLockKeyIsOn) {
  // The expectations below hold for this platform only, so the test stops at once on another.
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
  EXPECT_EQ(CreateSystemLockKeyState()->Locks(), 0);
  CMainFrame frame;
  for (int pane = 4; pane <= 6; ++pane) EXPECT_EQ(frame.IndicatorText(pane), QString()) << pane;
}

TEST_F(FormatBarTest, HiddenAndMovedBarsComeBackAfterARestart) {
  {
    // The inner block destroys the first window before the second is made, as a restart would.
    CMainFrame first;
    EXPECT_FALSE(first.RestoreBarLayout());  // nothing stored yet
    EXPECT_EQ(Profile().GetProfileInt("Tools", "Version", 0), 0);
    first.show();
    first.CommandAction(ID_VIEW_FORMATBAR)->trigger();
    // Adding a bar the window already has moves it to the new area.
    first.addToolBar(Qt::BottomToolBarArea, first.MainToolBar());
    QApplication::processEvents();
    // Closing is what stores the layout; the profile is read only after it.
    first.close();
  }
  EXPECT_EQ(Profile().GetProfileInt("Tools", "Version", 0), 2);
  // 32872 is the format bar, 59392 the main toolbar and 59398 the menu bar. The default of -1 sets
  // a missing entry apart from a stored 0.
  EXPECT_EQ(Profile().GetProfileInt("ToolBarPro_32872", "IsVisible", -1), 0);
  EXPECT_EQ(Profile().GetProfileInt("ToolBarPro_32872", "Version", 0), 2);
  EXPECT_EQ(Profile().GetProfileInt("ToolBarPro_59392", "IsVisible", -1), 1);
  // The value stored for a bar that stands at the bottom.
  EXPECT_EQ(Profile().GetProfileInt("ToolBarPro_59392", "RecentFrameAlignment", 0), 0x8000);
  EXPECT_EQ(Profile().GetProfileInt("ToolBarPro_59398", "IsVisible", -1), 1);

  CMainFrame second;
  second.show();
  QApplication::processEvents();
  // The second window was only created and shown: the layout comes back without a call to
  // RestoreBarLayout in the test.
  EXPECT_TRUE(second.FormatBar()->isHidden());
  EXPECT_FALSE(second.CommandAction(ID_VIEW_FORMATBAR)->isChecked());
  EXPECT_EQ(second.toolBarArea(second.MainToolBar()), Qt::BottomToolBarArea);
  EXPECT_FALSE(second.MainToolBar()->isHidden());

  // A bar's own section decides whether it shows; the menu bar always shows.
  Profile().WriteProfileInt("ToolBarPro_32872", "IsVisible", 1);
  // These entries now contradict the layout stored on closing, in which the format bar was hidden
  // and the main toolbar visible, so the third window shows which of them wins.
  Profile().WriteProfileInt("ToolBarPro_59392", "IsVisible", 0);
  Profile().WriteProfileInt("ToolBarPro_59398", "IsVisible", 0);
  CMainFrame third;
  third.show();
  QApplication::processEvents();
  EXPECT_FALSE(third.FormatBar()->isHidden());
  EXPECT_TRUE(third.MainToolBar()->isHidden());
  EXPECT_FALSE(third.menuBar()->isHidden());
}

TEST_F(FormatBarTest, ABarWithoutItsSectionStartsWhereTheWindowPutsIt) {
  {
    CMainFrame first;
    first.show();
    first.addToolBar(Qt::BottomToolBarArea, first.MainToolBar());
    first.addToolBar(Qt::BottomToolBarArea, first.FormatBar());
    // The format bar is stored both at the bottom and hidden, so that neither can be mistaken for
    // the state in which a new window starts.
    first.CommandAction(ID_VIEW_FORMATBAR)->trigger();
    QApplication::processEvents();
    first.close();
  }
  // Only the format bar's "Version" goes: the main toolbar stays restored.
  Profile().WriteProfileString("ToolBarPro_32872", "Version", "");
  CMainFrame frame;
  frame.show();
  QApplication::processEvents();
  EXPECT_EQ(frame.toolBarArea(frame.MainToolBar()), Qt::BottomToolBarArea);
  // At the top and visible again, although it was stored at the bottom and hidden; the main
  // toolbar shows that the rest of the layout was still used.
  EXPECT_EQ(frame.toolBarArea(frame.FormatBar()), Qt::TopToolBarArea);
  EXPECT_FALSE(frame.FormatBar()->isHidden());
  EXPECT_TRUE(frame.CommandAction(ID_VIEW_FORMATBAR)->isChecked());
}

TEST_F(FormatBarTest, ABrokenStoredLayoutLeavesTheBarsWhereTheyStart) {
  const char* broken[] = {"not base64 at all!", "AAAA", "", "/wD/AAAAAQAAAAA="};
  for (const char* state : broken) {
    SCOPED_TRACE(state);
    // A closed window stores the same version 2, so the layout counts as present and it is the
    // state text that has to be turned down.
    Profile().WriteProfileInt("Tools", "Version", 2);
    Profile().WriteProfileString("Tools", "BarState", state);
    CMainFrame frame;
    frame.show();
    QApplication::processEvents();
    // Asked again after the window has been shown, the restore still reports failure, and the
    // checks below show that no part of the broken state was applied.
    EXPECT_FALSE(frame.RestoreBarLayout());
    EXPECT_EQ(frame.toolBarArea(frame.MainToolBar()), Qt::TopToolBarArea);
    EXPECT_EQ(frame.toolBarArea(frame.FormatBar()), Qt::TopToolBarArea);
    EXPECT_FALSE(frame.MainToolBar()->isHidden());
    EXPECT_FALSE(frame.FormatBar()->isHidden());
  }
}

}  // namespace
