// The source and target editors offscreen: fonts, focus, the inactive
// pane's colour and the wheel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

#include <string>
#include <vector>

#include "2-foundation/ini_profile.h"
#include "2-foundation/string_table.h"
#include "tests/support/print_fields.h"
#include "tests/support/temp_dir.h"
#include "7-front/workspace/editors/keyboard_language.h"
#include "7-front/workspace/editors/trn_edit.h"
#include "7-front/workspace/richedit/format_bridge.h"
#include "5-models/rtf/format_flags.h"

namespace {

// Delivers the event directly and returns once the handlers have run. Neither a shown window nor a
// real focus change is needed, and Qt's own idea of the focus widget stays as it was.
void Focus(QWidget& w, bool in) {
  QFocusEvent event(in ? QEvent::FocusIn : QEvent::FocusOut, Qt::OtherFocusReason);
  QApplication::sendEvent(&w, &event);
}

// Keep the save and restore around the read as a pair. The font test calls this three times and
// afterwards checks that the selection is still 0 to 0.
CCharFormat FormatAt(CTrnEdit& edit, int position) {
  edit.SaveAndHideSelection();
  CTextFormat f;
  edit.GetFormatAt(position, f);
  edit.RestoreSelection();
  return f.chr;
}

// One row: the effects already on the text, the font laid over it, and the effects that must
// remain. In the rows below bold follows the font both ways, while italic and underline of the
// text survive a font that lacks them.
struct FontRule {
  const char* name;
  uint32_t textEffects;  // of the text before
  bool fontBold, fontItalic, fontUnderline;
  uint32_t expected;  // bold, italic and underline afterwards
};
// The 6 equals the number of fields in FontRule and changes with it.
TRN_PRINT_FIELDS(FontRule, 6)

class FontRules : public testing::TestWithParam<FontRule> {};

TEST_P(FontRules, ApplyFontToAll) {
  const FontRule& r = GetParam();
  CSrcEdit edit;
  edit.SetPaneText("Some text");
  edit.selectAll();
  CCharFormat start;
  // With all three bits in the mask, a zero in dwEffects means "off" and not "leave alone", so
  // each row starts from exactly its own effects.
  start.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE;
  start.dwEffects = r.textEffects;
  // textCursor() returns a copy that carries the selection made by selectAll, so the starting
  // format covers the whole text.
  QTextCursor cursor = edit.textCursor();
  ApplyCharFormat(cursor, start);

  QFont font("DejaVu Serif");
  font.setPointSize(14);
  font.setBold(r.fontBold);
  font.setItalic(r.fontItalic);
  font.setUnderline(r.fontUnderline);
  edit.ApplyFontToAll(&font);

  // The nine characters are sampled inside the first word, just after the space and before the
  // last letter.
  for (int pos : {1, 5, 8}) {
    const CCharFormat f = FormatAt(edit, pos);
    EXPECT_EQ(r.expected, f.dwEffects & (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE)) << pos;
    EXPECT_STREQ("DejaVu Serif", f.szFaceName);
    // Heights are in twentieths of a point: 14 * 20 = 280.
    EXPECT_EQ(280, f.yHeight);
  }
  // The whole text was selected before the font went on, and -1 is no valid answer, so 0 and 0
  // show that the caret ends at the start with nothing selected.
  int s = -1, e = -1;
  edit.GetSel(s, e);
  EXPECT_EQ(0, s);
  EXPECT_EQ(0, e);
  EXPECT_FALSE(edit.document()->isUndoAvailable());
}

// The lambda at the end makes each row's name part of the test name. gtest accepts only letters,
// digits and underscores there, and each name just once.
INSTANTIATE_TEST_SUITE_P(
    Table, FontRules,
    testing::Values(FontRule{"PlainFontRemovesBold", CFE_BOLD, false, false, false, 0},
                    FontRule{"BoldFontAddsBold", 0, true, false, false, CFE_BOLD},
                    FontRule{"ItalicFontAddsItalic", 0, false, true, false, CFE_ITALIC},
                    FontRule{"PlainFontKeepsItalic", CFE_ITALIC, false, false, false, CFE_ITALIC},
                    FontRule{"PlainFontKeepsUnderline", CFE_UNDERLINE, false, false, false, CFE_UNDERLINE},
                    FontRule{"BoldItalicTextBoldFont", CFE_BOLD | CFE_ITALIC, true, false, false,
                             CFE_BOLD | CFE_ITALIC}),
    [](const testing::TestParamInfo<FontRule>& info) { return std::string(info.param.name); });

TEST(Editors, InsertFontCarriesNoEffects) {
  CDstEdit edit;
  QFont font("DejaVu Sans");
  font.setPointSize(12);
  font.setBold(true);
  font.setItalic(true);
  edit.SetInsertFont(&font);
  const CCharFormat& f = edit.InsertFormat().chr;
  EXPECT_EQ(0xA800000Fu, f.dwMask);
  // The font was bold and italic, yet no effect bit comes through; only its face and its size, 12
  // * 20 = 240, are taken over.
  EXPECT_EQ(0u, f.dwEffects);
  EXPECT_EQ(240, f.yHeight);
  EXPECT_STREQ("DejaVu Sans", f.szFaceName);
}

// The settings' fonts come in pixels; the editors and the format bar see
// whole points, as the sizes were chosen.
TEST(Editors, PixelHeightsBecomeWholePoints) {
  CSrcEdit edit;
  const int dpi = edit.logicalDpiY();
  struct Case {
    int points;
  } const cases[] = {{8}, {9}, {10}, {11}, {12}, {14}, {20}};
  for (const Case& c : cases) {
    // The pixel height a size was stored with: whole pixels, so 10 points
    // at 96 per inch are 13 pixels.
    const int pixels = (c.points * dpi + 36) / 72;
    QFont font("DejaVu Sans");
    // Qt reports -1 as the point size of a font set in pixels, so the points have to be worked out
    // from the pixels and the resolution.
    font.setPixelSize(pixels);
    edit.SetPaneText("Some text");
    edit.ApplyFontToAll(&font);
    // At 96 per inch, 8 points are stored as (768 + 36) / 72 = 11 pixels. Those are 8.25 points,
    // and the height must still be 160, not 165.
    EXPECT_EQ(c.points * 20, FormatAt(edit, 2).yHeight) << pixels << " px";
  }
}

// Logs each activation in order. The target stays null until a test sets it and is not owned here.
class RecordingHost : public CTrnEditHost {
 public:
  void ActivatePane(CTrnEdit* editor) override { activated.push_back(editor); }
  CTrnEdit* TargetEditor() override { return target; }
  std::vector<CTrnEdit*> activated;
  CTrnEdit* target = nullptr;
};

// Logs the calls in order instead of changing a real keyboard layout.
class RecordingKeyboard : public CKeyboardLanguage {
 public:
  void SetKeyboardDeadKeySpan(int span) override { spans.push_back(span); }
  int SwitchKeyboardLanguage(int secondary) override {
    switches.push_back(secondary);
    return 0;
  }
  std::vector<int> spans, switches;
};

TEST(Editors, FocusActivatesThePaneAndClearsTheModifiedFlagOnce) {
  // Declared before the editor, so it is destroyed after it and the pointer given to SetHost stays
  // valid.
  RecordingHost host;
  CSrcEdit edit;
  edit.SetHost(&host);
  edit.SetPaneText("text");
  edit.SetModified(true);
  // One reset is due here, although the flag was set after the text went in. This focus uses it
  // up.
  Focus(edit, true);
  ASSERT_EQ(1u, host.activated.size());
  EXPECT_EQ(&edit, host.activated[0]);
  EXPECT_FALSE(edit.IsModified());

  // Typed into since: the next focus keeps the flag.
  edit.SetModified(true);
  Focus(edit, false);
  Focus(edit, true);
  EXPECT_EQ(2u, host.activated.size());
  EXPECT_TRUE(edit.IsModified());

  // The document put new text in: once more.
  edit.SetResetOnFocus(true);
  // There was no focus-out in between: the reset happens on the focus-in event itself.
  Focus(edit, true);
  EXPECT_FALSE(edit.IsModified());
}

TEST(Editors, KeyboardFollowsThePaneLanguage) {
  RecordingHost host;
  RecordingKeyboard keyboard;
  CSrcEdit source;
  CDstEdit target;
  host.target = &target;
  // The casts give both elements the same pointer type, without which the braced list could not be
  // deduced.
  for (CTrnEdit* e : {static_cast<CTrnEdit*>(&source), static_cast<CTrnEdit*>(&target)}) {
    e->SetHost(&host);
    e->SetKeyboard(&keyboard);
  }
  struct {
    int direction;
    int sourceSwitch, targetSwitch;
  } const cases[] = {{0, 0, 1}, {1, 1, 0}};
  for (const auto& c : cases) {
    EditorLanguage language;
    language.languageIndex = 3;
    language.direction = c.direction;
    source.SetLanguage(language);
    target.SetLanguage(language);
    // Cleared after SetLanguage, so that only switches caused by the focus events below are
    // compared.
    keyboard.switches.clear();
    Focus(source, true);
    Focus(source, false);
    Focus(target, true);
    // Exactly two entries: each focus-in asks for one switch, and leaving the source adds none.
    // Direction 1 swaps the two values of direction 0.
    EXPECT_EQ((std::vector<int>{c.sourceSwitch, c.targetSwitch}), keyboard.switches) << c.direction;
    Focus(target, false);
  }
  // Unlike the switches, the spans are not cleared between the cases, so two focus-ins in each of
  // two cases add up to four.
  EXPECT_EQ(std::vector<int>(4, 0), keyboard.spans);

  // Straight from the target pane; a key press forgets it.
  Focus(target, true);
  Focus(target, false);
  Focus(source, true);
  EXPECT_TRUE(source.FocusFromTarget());
  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(&source, &key);
  EXPECT_FALSE(source.FocusFromTarget());
  // Leaving and coming back without a visit to the target in between does not count as coming from
  // it.
  Focus(source, false);
  Focus(source, true);
  EXPECT_FALSE(source.FocusFromTarget());
}

TEST(Editors, InactivePaneColourComesFromTheSettings) {
  TempDir dir("trn-colour");
  // The profile and the string table are shared by the whole process, so both are put back at the
  // end of the test.
  Profile().SetPath(dir / "Zylan32.INI");
  // These two entries supply the section and key the editor looks up, so they must match the names
  // written in the loop.
  Strings().Set(31, "Screen Layout 3");
  Strings().Set(149, "InactiveColor");
  const QColor window = QApplication::palette().color(QPalette::Base);
  struct {
    const char* value;
    QColor expected;
  } const cases[] = {{"200,220,240", QColor(200, 220, 240)},
                     {" 0, 0,0", QColor(0, 0, 0)},
                     {"", window},
                     {"300,1,2", window},
                     {"12,34", window},
                     {"red", window}};
  // One editor serves all rows, so a colour kept from an earlier row would show: the empty value
  // right after black must give the window colour again.
  CDstEdit edit;
  for (const auto& c : cases) {
    ASSERT_TRUE(Profile().WriteProfileString("Screen Layout 3", "InactiveColor", c.value));
    Focus(edit, true);
    EXPECT_EQ(window, edit.BackgroundColor()) << c.value;
    Focus(edit, false);
    EXPECT_EQ(c.expected, edit.BackgroundColor()) << c.value;
  }
  Profile().SetPath({});
  Strings().Clear();
}

TEST(Editors, OneWheelNotchScrollsOneLine) {
  CSrcEdit edit;
  std::string text;
  for (int i = 0; i < 60; ++i) text += "Line " + std::to_string(i) + "\r\n";
  edit.SetPaneText(text);
  edit.resize(400, 200);
  edit.show();
  // Lets the shown editor lay out its text, so that the scroll bar has a range and the first line
  // a height.
  QApplication::processEvents();
  QScrollBar* bar = edit.verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  bar->setValue(0);
  const QTextLayout* layout = edit.document()->firstBlock().layout();
  ASSERT_GT(layout->lineCount(), 0);
  // A line's height can be fractional while the scroll bar counts whole pixels, hence the rounding
  // up.
  const int line = static_cast<int>(std::ceil(layout->lineAt(0).height()));

  const auto wheel = [&](int delta) {
    QWheelEvent event(QPointF(10, 10), edit.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(edit.viewport(), &event);
  };
  wheel(120);  // away from the user at the top: nothing
  EXPECT_EQ(0, bar->value());
  // Three notches at once and a quarter of a notch each move one line as well: the direction
  // counts here, not the amount.
  for (int delta : {-120, -360, -30}) {
    const int before = bar->value();
    wheel(delta);
    EXPECT_EQ(before + line, bar->value()) << delta;
  }
  wheel(480);
  // Three steps down left the bar at 3 * line, and four notches up take back just one.
  EXPECT_EQ(2 * line, bar->value());
}

}  // namespace
