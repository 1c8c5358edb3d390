// The dictionary window's rules without a window: how codes are shown,
// what a look-up counts as found, the alphabet scale, the layout
// arithmetic, the keys, pasted text and the TYPE tip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "5-models/dictwin_model/alphabet_scale.h"
#include "5-models/dictwin_model/dic_display_rules.h"
#include "5-models/dictwin_model/dic_keys.h"
#include "5-models/dictwin_model/dic_layout.h"
#include "5-models/dictwin_model/dic_lookup_rules.h"
#include "5-models/dictwin_model/dic_status_rules.h"
#include "5-models/dictwin_model/pasted_text.h"
#include "2-foundation/code_page.h"
#include "2-foundation/letters.h"
#include "2-foundation/sort_keys.h"
#include "tests/support/cp1250_literal.h"

namespace {

std::string Cp1250(const char* utf8) { return Utf8ToCodePage(utf8, "CP1250"); }

TEST(DicDisplayRules, TypeAndClenCodesAsTheColumnsShowThem) {
  struct Case {
    const char* type;
    const char* clen;
    int languageIndex;
    bool showSpecial, wholeClen;
    CodeView view;
    const char* shownType;
    const char* shownClen;
  };
  const CodeView kWin = CodeView::kDictionaryWindow;
  const CodeView kList = CodeView::kParallelList;
  const Case cases[] = {
      {"a", "s", kLangGerman, false, false, kWin, "A", "s"},       // capitals; a gender letter stays
      {"ux", "rx", kLangGerman, false, false, kWin, "", "r"},      // "U" hides; two letters become one
      {"Ux", "q", kLangGerman, true, false, kWin, "", ""},         // "U" hides even with special codes shown
      {"@a", "x", kLangGerman, false, false, kWin, "", ""},        // a pass mark; CLEN outside "resmf"
      {";", "m", kLangGerman, false, false, kWin, "", "m"},
      {":b", "f", kLangFrench, false, false, kWin, "", "f"},
      {"!x", "e", kLangFrench, false, false, kWin, "", "e"},
      {"/x", "", kLangFrench, false, false, kWin, "", ""},
      {"0x", "", kLangFrench, false, false, kWin, "0X", ""},       // a digit is no mark
      {"@a", "rx", kLangGerman, true, true, kWin, "@A", "rx"},     // everything shown on request
      {"b", "QN", kLangEnglish, false, false, kWin, "B", "QN"},    // English codes whole
      {"b", "nm", kLangRussian, false, false, kWin, "B", "nm"},    // Russian too, in the window
      {"b", "nm", kLangRussian, false, false, kList, "B", ""},     // not in the list
      {";", "sx", kLangGerman, false, false, kList, ";", "s"},     // the list keeps ";", "@", ":"
      {"@", "", kLangGerman, false, false, kList, "@", ""},
      {"-a", "", kLangGerman, false, false, kList, "", ""},
  };
  for (const Case& c : cases) {
    CodeDisplayOptions options;
    options.languageIndex = c.languageIndex;
    options.showSpecialTypes = c.showSpecial;
    options.showWholeClen = c.wholeClen;
    EXPECT_EQ(DisplayedTypeCode(c.type, options, c.view), c.shownType) << c.type;
    EXPECT_EQ(DisplayedClenCode(c.clen, options, c.view), c.shownClen) << c.clen;
  }
}

TEST(DicLookupRules, ExactnessBaseFormsAndTheNotFoundTest) {
  EXPECT_TRUE(IsExactLookup("house", "house"));
  EXPECT_TRUE(IsExactLookup("house of cards  ", "house"));  // the word and more words
  EXPECT_TRUE(IsExactLookup("house (building)", "house"));
  EXPECT_TRUE(IsExactLookup("white", "white house"));       // the typed text's first word
  EXPECT_FALSE(IsExactLookup("houses", "house"));
  EXPECT_FALSE(IsExactLookup("House", "house"));             // case counts

  const BaseForm starred = CleanBaseForm("  go*went ");
  EXPECT_EQ(starred.text, "go");
  EXPECT_TRUE(starred.starCut);
  EXPECT_TRUE(BaseFormStands("go", starred));
  EXPECT_FALSE(BaseFormStands("go out", starred));  // a starred form must match exactly
  const BaseForm plain = CleanBaseForm("mouse/mice");
  EXPECT_EQ(plain.text, "mouse");
  EXPECT_FALSE(plain.starCut);
  EXPECT_TRUE(BaseFormStands("mouse trap", plain));
  EXPECT_FALSE(BaseFormStands("mousetrap", plain));

  struct NotFound {
    const char* typed;
    const char* nearest;
    bool offered;
  };
  const NotFound notFound[] = {
      {"xyzzy", "yacht", true},
      {"hous", "house", false},            // the nearest headword begins with it
      {"House ", "house", false},          // in lower case
      {"house", "house (building)", false},
      {"houses", "house (b)", true},
      {"cat", "ca", true},                 // a shorter headword is no prefix
  };
  for (const NotFound& c : notFound) EXPECT_EQ(ShouldShowWordNotFound(c.typed, c.nearest), c.offered) << c.typed;

  EXPECT_TRUE(HeadwordBeginsWithTyped("house", "hou", false, kLangEnglish, true));
  EXPECT_FALSE(HeadwordBeginsWithTyped("House", "hou", false, kLangEnglish, true));
  EXPECT_TRUE(HeadwordBeginsWithTyped("House", "hou", true, kLangEnglish, true));
  EXPECT_EQ(WordForPronunciation("house [haUs]"), "house ");
  EXPECT_EQ(WordForPronunciation("(to) go"), "");
  EXPECT_EQ(ChosenTranslation(Cp1250("dům (budova) ")), Cp1250("dům"));
}

TEST(AlphabetScale, MarksAndPositionsMapBothWays) {
  EXPECT_EQ(ScaleMaximum(kLangEnglish, 0), 189 * kScaleStep);
  EXPECT_EQ(ScaleMaximum(kLangRussian, 0), 341 * kScaleStep);
  EXPECT_EQ(ScaleMaximum(kLangRussian, 1), 245 * kScaleStep);  // the Czech marks in reverse
  EXPECT_EQ(PositionOfMark(0), 0);
  EXPECT_EQ(PositionOfMark(3), 320);
  for (int mark : {1, 2, 50, 188}) EXPECT_EQ(MarkIndexAtPosition(PositionOfMark(mark)), mark);
  EXPECT_EQ(MarkIndexAtPosition(0), 0);
  const int position = ScalePositionOfHeadword("house", kLangEnglish, 0);
  std::string mark;
  GetSyllableMark(MarkIndexAtPosition(position), kLangEnglish, mark);
  EXPECT_LE(mark, std::string("ho"));  // the list moves to the first entry at or after it
  EXPECT_EQ(ScalePositionOfHeadword("", kLangEnglish, 0), 0);
}

TEST(DicLayout, ColumnsRowsAndButtonsFollowTheWindow) {
  DicLayoutInput in;
  in.clientWidth = 500;
  in.clientHeight = 400;
  in.rowHeight = 16;
  in.scrollBarWidth = 16;
  in.czechLetterWidth = 12;
  in.foreignLetterWidth = 10;
  in.hasClen = true;
  DicLayout forward = LayOutDictionaryWindow(in);
  // Margin 20, top band 2R + 5 = 37; rows fill the rest but one band.
  EXPECT_EQ(forward.scrollBar.left, 500 - 20 - 16);
  EXPECT_EQ(forward.type.top, 37);
  EXPECT_EQ(forward.rows, (400 - 74 + 3) / 16);
  EXPECT_EQ(forward.type.bottom, 16 * forward.rows + 37 + 4);
  EXPECT_EQ(forward.type.right, forward.scrollBar.left + 1);
  EXPECT_EQ(forward.type.Width(), std::max(17, 12) + 5);
  // Forward: CLEN, headword, translation from the margin on.
  EXPECT_EQ(forward.clen.left, 20);
  EXPECT_LT(forward.clen.left, forward.headword.left);
  EXPECT_LT(forward.headword.left, forward.translation.left);
  EXPECT_EQ(forward.translation.right, forward.type.left + 1);
  in.reverse = true;
  DicLayout reverse = LayOutDictionaryWindow(in);
  EXPECT_EQ(reverse.headword.left, 20);
  EXPECT_LT(reverse.headword.left, reverse.clen.left);  // CLEN beside the foreign word
  EXPECT_LT(reverse.clen.left, reverse.translation.left);
  // Buttons: Cancel at the right margin, the choose buttons left of it.
  EXPECT_EQ(forward.cancelButton.right, 480);
  EXPECT_LT(forward.chooseButton.right, forward.cancelButton.left);
  EXPECT_GE(forward.editButton.top, forward.type.bottom);

  // No row height yet: nothing divides by it, and a row still fits.
  in.rowHeight = 0;
  const DicLayout unmeasured = LayOutDictionaryWindow(in);
  EXPECT_EQ(unmeasured.rowHeight, 1);
  EXPECT_GE(unmeasured.rows, 1);
  EXPECT_EQ(RowsInHeight(100, 0), 0);
  EXPECT_EQ(RowsInHeight(100, 16), 6);
  in.clientHeight = 10;  // a window smaller than its bands
  EXPECT_EQ(LayOutDictionaryWindow(in).rows, 1);
}

TEST(DicLayout, PlacementStaysOnTheAvailableScreen) {
  DicScreen screen;
  screen.width = 1024;
  screen.height = 768;
  screen.right = 1024;
  screen.top = 24;  // a panel at the top
  screen.bottom = 768;
  struct Case {
    DicPlacement stored, shown;
  };
  const Case cases[] = {
      {{10, 30, 400, 300}, {10, 30, 400, 300}},
      {{0, 0, 5000, 300}, {0, 24, 1024, 300}},     // too wide: the screen's width
      {{-900, -500, 400, 300}, {0, 24, 400, 300}},  // off to the left and above
      {{1024, 800, 400, 300}, {0, 24, 400, 300}},   // at or beyond the screen: 0
      {{900, 600, 400, 300}, {624, 468, 400, 300}}, // hanging over: moved in
  };
  for (const Case& c : cases) {
    const DicPlacement p = ClampDicPlacement(c.stored, screen);
    EXPECT_EQ(p.x, c.shown.x) << c.stored.x;
    EXPECT_EQ(p.y, c.shown.y) << c.stored.y;
    EXPECT_EQ(p.width, c.shown.width) << c.stored.width;
    EXPECT_EQ(p.height, c.shown.height) << c.stored.height;
  }
  EXPECT_EQ(MinimumDicSize(true, 32, 32).width, 400);
  EXPECT_EQ(MinimumDicSize(false, 40, 32).width, 360);
  EXPECT_EQ(MinimumDicSize(false, 32, 32).height, 133);
  EXPECT_EQ(BalloonSize(8, 13, 0).width, 25);  // a one-letter balloon
  EXPECT_EQ(BalloonSize(40, 12, 2).width, 50);
  EXPECT_EQ(BalloonLeft(1000, 50, 1024), 968);
}

TEST(DicKeys, TheWordLineKeyTable) {
  struct Case {
    int code;
    bool ctrl;
    WordLineCommand command;
  };
  const Case cases[] = {
      {1, true, WordLineCommand::kFocusLine},
      {2, true, WordLineCommand::kCrossLookUp},
      {4, true, WordLineCommand::kInsertTypedWordEntry},
      {5, true, WordLineCommand::kEditEntry},
      {229, true, WordLineCommand::kEditEntry},
      {6, true, WordLineCommand::kFieldSearch},
      {7, true, WordLineCommand::kTypeSearch},
      {8, true, WordLineCommand::kHistoryList},
      {104, true, WordLineCommand::kHistoryList},
      {9, true, WordLineCommand::kCopyTarget},
      {11, true, WordLineCommand::kCopyEntry},
      {12, true, WordLineCommand::kExportToTrainer},
      {13, true, WordLineCommand::kGrammar},
      {14, true, WordLineCommand::kInsertEntry},
      {15, true, WordLineCommand::kCopySource},
      {16, true, WordLineCommand::kGrammarForSource},
      {17, true, WordLineCommand::kGrammarForTarget},
      {18, true, WordLineCommand::kSpeakSelected},
      {19, true, WordLineCommand::kDeleteEntry},
      {20, true, WordLineCommand::kSpeakTyped},
      {23, true, WordLineCommand::kCopyHeadwordToLine},
      {127, true, WordLineCommand::kUndoLastDelete},
      {127, false, WordLineCommand::kUndoLastDelete},  // without Ctrl too
      {8, false, WordLineCommand::kNone},              // Backspace
      {104, false, WordLineCommand::kNone},            // a typed "h"
      {3, true, WordLineCommand::kNone},               // Ctrl+C: the line's own copy
      {22, true, WordLineCommand::kNone},              // Ctrl+V
  };
  for (const Case& c : cases)
    EXPECT_EQ(WordLineCommandForChar(c.code, c.ctrl), c.command) << c.code << (c.ctrl ? " with Ctrl" : "");
  EXPECT_EQ(ControlCharacterOfLetter('H'), 8);
  EXPECT_EQ(ControlCharacterOfLetter('w'), 23);
  EXPECT_EQ(ControlCharacterOfLetter('1'), 0);
}

TEST(DicKeys, PagingKeysInTheColumns) {
  using K = ColumnKey;
  using A = ColumnKeyAction;
  struct Case {
    ColumnKey key;
    bool ctrl;
    int caret, rows;
    A::Kind kind;
    int row, skip;
  };
  const Case cases[] = {
      {K::kPageUp, false, 0, 20, A::kSkip, 0, -19},  // back a page but one row
      {K::kPageUp, false, 0, 1, A::kSkip, 0, -1},
      {K::kPageUp, false, 7, 20, A::kSelect, 0, 0},
      {K::kUp, false, 0, 20, A::kSkip, 0, -1},
      {K::kUp, false, 4, 20, A::kSelect, 3, 0},
      {K::kPageDown, false, 5, 20, A::kSelect, 19, 0},  // only selects the last row
      {K::kPageDown, false, 19, 20, A::kSkip, 0, 19},
      {K::kDown, false, 19, 20, A::kSkip, 0, 1},
      {K::kDown, false, 3, 20, A::kSelect, 4, 0},
      {K::kLeft, false, 3, 20, A::kNone, 0, 0},
      {K::kUp, true, 3, 20, A::kMoveEntryUp, 0, 0},
      {K::kRight, true, 3, 20, A::kMoveEntryDown, 0, 0},
  };
  for (const Case& c : cases) {
    const A action = ColumnKeyActionFor(c.key, c.ctrl, c.caret, c.rows);
    EXPECT_EQ(action.kind, c.kind) << static_cast<int>(c.key) << " at " << c.caret;
    if (c.kind == A::kSelect) {
      EXPECT_EQ(action.row, c.row);
    }
    if (c.kind == A::kSkip) {
      EXPECT_EQ(action.skip, c.skip);
    }
  }
}

TEST(PastedText, BecomesTheCodePageOfTheSide) {
  // Cyrillic on a Russian side: code page 1251 bytes, nothing lost.
  const PastedText russian = PastedTextInCodePage("дом", "CP1251");
  EXPECT_EQ(russian.bytes, "\xE4\xEE\xEC");
  EXPECT_EQ(russian.lost, 0);
  // Dashes, quotes, the bullet and the euro are characters of every code
  // page of the program; signs none has become plain ones.
  struct Case {
    const char* utf8;
    const char* codePage;
    std::string bytes;
    int lost;
  };
  const Case cases[] = {
      {"a–b", "CP1250", CP1250("a–b"), 0},                      // en dash
      {"„x“", "CP1250", CP1250("„x“"), 0},                      // „x“
      {"\xE2\x80\xA2 \xE2\x82\xAC", "CP1252", "\x95 \x80", 0},  // bullet, euro
      {"€", "CP1251", "\x88", 0},                               // the euro of 1251
      {"x\xE2\x88\x92y\xE2\x80\xB2", "CP1250", "x-y'", 0},      // minus sign, prime
      {"a\r\nb\tc", "CP1250", "a b c", 0},
      {"zero\xE2\x80\x8Bwidth", "CP1250", "zerowidth", 0},
      {"dům", "CP1250", Cp1250("dům"), 0},
      {"дом", "CP1250", "???", 3},  // counted, so the window tells
  };
  for (const Case& c : cases) {
    const PastedText out = PastedTextInCodePage(c.utf8, c.codePage);
    EXPECT_EQ(out.bytes, c.bytes) << c.utf8;
    EXPECT_EQ(out.lost, c.lost) << c.utf8;
  }
}

TEST(DicStatusRules, PanesAndTheTypeTip) {
  EXPECT_EQ(KeyboardPaneStringId(false, 1, true), 0);
  EXPECT_EQ(KeyboardPaneStringId(true, 1, true), 65);
  EXPECT_EQ(KeyboardPaneStringId(true, 1, false), 305);
  EXPECT_EQ(KeyboardPaneStringId(true, 0, true), 306);
  EXPECT_EQ(KeyboardPaneStringId(true, 0, false), 0);
  const StatusPaneWidths widths = StatusPaneWidthsFor(20, 230, 16);
  EXPECT_EQ(widths.spacer, 9);
  EXPECT_EQ(widths.pronunciation, 16 + 420 - 117);
  const std::vector<std::string> tips = {"A agriculture", "", "B biology", "A again"};
  EXPECT_EQ(FindTypeTip("A", tips), 0);
  EXPECT_EQ(FindTypeTip("  BX", tips), 2);
  EXPECT_EQ(FindTypeTip("Q", tips), -1);
  EXPECT_EQ(FindTypeTip(" ", tips), -1);
}

}  // namespace
