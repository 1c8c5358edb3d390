// The middle pane without a window: layout with a fixed-width measurer,
// drawing into a recording painter, hit testing, the cursor, and the edits
// that go to the regeneration routines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "4-translation/engine/trn_engine.h"
#include "4-translation/phrase/phrase_array.h"
#include "1-platform/ui/painter.h"
#include "tests/engine/sentence_driver_stub.h"
#include "tests/support/cp1250_literal.h"

namespace {

// Every character 10 units wide; the source font 12 high, the target 10.
class FixedPainter : public Painter {
 public:
  UiSize TextExtent(std::string_view text, PaneFont font) override {
    return {10 * static_cast<int>(text.size()), font == PaneFont::kSource ? 12 : 10};
  }
  int ClientWidth() override { return width; }
  UiRect ClipBox() override { return clip; }
  void FillRect(const UiRect& rect, uint32_t colour) override { fills.push_back({rect, colour}); }
  void DrawText(const UiRect& box, int x, int y, std::string_view text, PaneFont font, uint32_t textColour,
                uint32_t backColour) override {
    texts.push_back({box, x, y, std::string(text), font, textColour, backColour});
  }

  struct Fill {
    UiRect rect;
    uint32_t colour;
  };
  struct Text {
    UiRect box;
    int x, y;
    std::string text;
    PaneFont font;
    uint32_t textColour, backColour;
  };
  int width = 100;
  UiRect clip{0, 0, 1000, 1000};
  std::vector<Fill> fills;
  std::vector<Text> texts;
};

class SentenceDisplayTest : public testing::Test {
 protected:
  SentenceDisplayTest() : savedMax_(g_nMaxVariants) { ResetDriver(); }
  ~SentenceDisplayTest() override { g_nMaxVariants = savedMax_; }

  // Phrases in the engine and a model built from them, laid out.
  void Load(const std::vector<StubPhrase>& phrases, int maxVariants) {
    g_nMaxVariants = maxVariants;
    Driver().phrases = phrases;
    std::string text = "x";
    CFormatArray formats, target;
    engine.TranslateSelection(&text, &formats, &target, 0, 1);
    Layout();
  }
  UiRect Layout() {
    UiRect repaint;
    engine.LayoutSentence(painter, repaint);
    return repaint;
  }
  const UiRect& RectOf(int i) { return engine.Sentence().GetAt(i).rect; }

  CTrnEngine engine;
  FixedPainter painter;

 private:
  int savedMax_;
};

TEST_F(SentenceDisplayTest, TokensWrapAtThePaneWidth) {
  // Widths: the widest row plus 11; a line is 4 rows of 12.
  Load({{{"aaaa", "b"}}, {{"cc", "dddd"}}, {{"e", "ffffffffffffffffff"}}, {{"g", "h"}}}, 4);
  EXPECT_EQ(engine.GetSentenceLineHeight(painter), 48);
  EXPECT_EQ(RectOf(0), (UiRect{0, 0, 51, 48}));
  EXPECT_EQ(RectOf(1), (UiRect{0, 48, 51, 96}));    // 51 + 51 is not below 100
  EXPECT_EQ(RectOf(2), (UiRect{0, 96, 191, 144}));  // wider than the pane: a line of its own at x 0
  EXPECT_EQ(RectOf(3), (UiRect{0, 144, 21, 192}));
  EXPECT_EQ(engine.GetSentenceExtent(), (UiRect{0, 0, 191, 192}));

  // Nothing moved: nothing to repaint. A wider pane moves the second token.
  EXPECT_TRUE(Layout().IsEmpty());
  painter.width = 200;
  const UiRect repaint = Layout();
  EXPECT_EQ(RectOf(1), (UiRect{51, 0, 102, 48}));
  EXPECT_EQ(repaint.top, 0);
  EXPECT_EQ(repaint.bottom, 192);
}

TEST_F(SentenceDisplayTest, LayoutOptionCountsRowsZeroAndOneOnly) {
  Load({{{"a", "b", "cccccccccc"}}}, 4);
  EXPECT_EQ(RectOf(0).Width(), 111);
  engine.Options().layoutOption = 1;
  Layout();
  EXPECT_EQ(RectOf(0).Width(), 21);

  painter.texts.clear();
  engine.DrawSentence(painter);
  ASSERT_EQ(painter.texts.size(), 3u);
  EXPECT_EQ(painter.texts[2].text, "c");  // cut, but never below one letter
}

TEST_F(SentenceDisplayTest, DrawingUsesTheRowColours) {
  Load({{{"ab", "cd", "ef"}}, {{"g"}}}, 3);
  s_ViewColors colours;
  colours.colors = {1, 2, 3, 4, 5, 0x00AA00, 7};
  engine.SetColors(colours);
  const auto& c = engine.DisplayColors();
  painter.fills.clear();
  painter.texts.clear();
  engine.DrawSentence(painter);
  ASSERT_GE(painter.fills.size(), 3u);
  EXPECT_EQ(painter.fills[0].rect, painter.clip);
  EXPECT_EQ(painter.fills[0].colour, c[6]);
  EXPECT_EQ(painter.fills[1].rect, RectOf(0));
  const int row = 12;
  ASSERT_EQ(painter.texts.size(), 5u);  // three rows, then the one-row token's source and a blank
  EXPECT_EQ(painter.texts[0].box, (UiRect{0, 0, RectOf(0).right - 2, row}));
  EXPECT_EQ(painter.texts[0].x, 5);
  EXPECT_EQ(painter.texts[0].font, PaneFont::kSource);
  EXPECT_EQ(painter.texts[0].textColour, c[0]);
  EXPECT_EQ(painter.texts[0].backColour, c[3]);
  EXPECT_EQ(painter.texts[1].box, (UiRect{0, row, RectOf(0).right, 2 * row}));
  EXPECT_EQ(painter.texts[1].textColour, c[1]);
  EXPECT_EQ(painter.texts[2].text, "ef");
  EXPECT_EQ(painter.texts[2].box.top, 2 * row);
  EXPECT_EQ(painter.texts[2].backColour, c[5]);
  EXPECT_EQ(painter.texts[3].text, "g");
  EXPECT_EQ(painter.texts[4].text, " ");

  // Outside the clip box only the background is painted.
  painter.fills.clear();
  painter.texts.clear();
  painter.clip = {500, 500, 600, 600};
  engine.DrawSentence(painter);
  EXPECT_EQ(painter.fills.size(), 1u);
  EXPECT_TRUE(painter.texts.empty());
}

TEST_F(SentenceDisplayTest, HitTestAndCurrentCell) {
  Load({{{"aaaa", "b", "c"}}, {{"dd", "e"}}}, 3);  // rows 12 high, lines 36
  int row = 0, token = 0;
  CSentence& model = engine.Sentence();
  model.HitTest({5, 30}, row, token);
  EXPECT_EQ(token, 0);
  EXPECT_EQ(row, 2);
  model.HitTest({500, 5}, row, token);
  EXPECT_EQ(token, -1);
  EXPECT_EQ(row, -1);

  model.SetCurrent(2, 1);  // beyond the token's two rows: its last row
  EXPECT_EQ(model.current, 1);
  EXPECT_EQ(model.currentRow, 1);
  model.SetCurrent(0, 5);
  model.SetCurrent(-1, 0);
  EXPECT_EQ(model.current, 1);

  UiRect rect;
  EXPECT_EQ(engine.GetCurrentRowRect(rect), 1);
  EXPECT_EQ(rect, (UiRect{RectOf(1).left, 12, RectOf(1).right, 24}));
  model.SetCurrent(0, 0);
  engine.GetCurrentRowRect(rect);
  EXPECT_EQ(rect, (UiRect{0, 0, RectOf(0).right - 2, 12}));
}

TEST_F(SentenceDisplayTest, EmptyModel) {
  Load({}, 4);
  UiRect rect{1, 1, 2, 2};
  engine.GetCurrentRowRect(rect);
  EXPECT_TRUE(rect.IsEmpty());
  EXPECT_EQ(engine.MoveSentenceCursor(1, 1), -1);
  EXPECT_EQ(engine.Sentence().current, -1);
  int row = 0, token = 0;
  engine.Sentence().HitTest({0, 0}, row, token);
  EXPECT_EQ(row, -1);
  EXPECT_EQ(token, -1);
}

TEST_F(SentenceDisplayTest, CursorMoves) {
  // Three rows per token, two tokens a line (each 31 wide, the pane 70).
  std::vector<StubPhrase> phrases;
  for (int i = 0; i < 25; ++i) phrases.push_back({{"t" + std::to_string(i % 10), "a", "b"}});
  Load(phrases, 3);
  painter.width = 70;
  Layout();
  ASSERT_EQ(RectOf(1).top, 0);
  ASSERT_EQ(RectOf(2).top, 36);

  struct Move {
    int fromToken, fromRow, tokenMove, rowMove;
    int token, row;
  };
  const Move moves[] = {
      {0, 0, 1, 0, 1, 0},   {0, 0, -1, 0, 0, 0},  {24, 1, 1, 0, 24, 1},  // next and previous, clamped
      {0, 1, 0, 1, 0, 2},   {0, 2, 0, 1, 2, 0},   // down a row; from the last row to the token below
      {24, 2, 0, 1, 24, 2},                       // last line: stays
      {2, 0, 0, -1, 0, 2},  {2, 1, 0, -1, 2, 0},  // up to the token above; up a row
      {1, 0, 0, -1, 1, 2},                        // first line: the last row of the same token
      {3, 0, 0, 2, 23, 0},  {10, 0, 0, 2, 24, 0}, {21, 0, 0, -2, 1, 0},
      {5, 0, 0, -2, 0, 0},  {2, 0, 3, 0, 3, 0},   {3, 0, -3, 0, 2, 0},  // end and start of the display line
      {4, 0, 0, 3, 24, 0},  {4, 0, 0, -3, 0, 0},
  };
  for (const Move& m : moves) {
    engine.Sentence().SetCurrent(m.fromRow, m.fromToken);
    EXPECT_EQ(engine.MoveSentenceCursor(m.tokenMove, m.rowMove), m.token)
        << m.fromToken << "/" << m.fromRow << " " << m.tokenMove << "," << m.rowMove;
    EXPECT_EQ(engine.Sentence().currentRow, m.row)
        << m.fromToken << "/" << m.fromRow << " " << m.tokenMove << "," << m.rowMove;
  }
}

TEST_F(SentenceDisplayTest, ChoosingARowReachesTheRegeneration) {
  Load({{{"run", CP1250("běžet"), "utíkat", "vést"}}, {{"fast", "rychle"}}}, 4);
  CSentence& model = engine.Sentence();
  for (int row : {0, 1}) {
    model.SetCurrent(row, 0);
    engine.ChooseCurrentRow();
  }
  EXPECT_TRUE(Driver().calls.size() == 1u);  // only the translation so far

  model.SetCurrent(3, 0);
  model.changed = 0;
  const UiRect before = RectOf(0);
  engine.ChooseCurrentRow();
  ASSERT_EQ(Driver().calls.back().name, "ApplyVariantChoice");
  EXPECT_EQ(Driver().calls.back().arguments, (std::vector<int>{3, 0, 1}));
  EXPECT_EQ(model.GetAt(0).rows[1], "vést");  // rows rebuilt from the phrase
  EXPECT_EQ(model.changed, 1);
  EXPECT_EQ(RectOf(0).top, before.top - 2);  // each changed row (1 and 3) grows the token by one
}

TEST_F(SentenceDisplayTest, TypingOmittingAndMoving) {
  Load({{{"a", "x"}}, {{"b"}}, {{"c", "z"}}}, 4);
  CSentence& model = engine.Sentence();

  model.SetCurrent(0, 1);  // a token with one row takes no translation
  engine.AddTranslationToToken("new", 1);
  EXPECT_EQ(Driver().calls.size(), 1u);

  model.SetCurrent(1, 0);
  model.changed = 0;
  engine.AddTranslationToToken(CP1250("nové"), 1);
  EXPECT_EQ(Driver().calls.back().name, "ApplyUserTranslation");
  EXPECT_EQ(Driver().calls.back().text, CP1250("nové"));
  EXPECT_EQ(model.GetAt(0).rows[1], CP1250("nové"));
  EXPECT_EQ(model.changed, 1);

  engine.OmitCurrentToken();
  EXPECT_EQ(Driver().calls.back().name, "ApplyEmptyTranslation");
  EXPECT_EQ(model.GetAt(0).rows[1], "");

  const size_t calls = Driver().calls.size();
  EXPECT_EQ(engine.MovePhrase(2, 2), 0);
  EXPECT_EQ(engine.MovePhrase(-1, 2), 0);
  EXPECT_EQ(engine.MovePhrase(0, 3), 0);
  EXPECT_EQ(Driver().calls.size(), calls);
  EXPECT_EQ(engine.MovePhrase(0, 2), 1);
  EXPECT_EQ(Driver().calls.back().arguments, (std::vector<int>{0, 2}));
  EXPECT_EQ(model.GetAt(2).rows[0], "a");
}

TEST_F(SentenceDisplayTest, TokenAccessors) {
  Load({{{"a", "x"}}, {{"b"}}}, 4);
  CSentence& model = engine.Sentence();
  std::string source = "old", translation = "old";
  model.current = -1;
  engine.GetCurrentTokenSource(source);
  engine.GetCurrentTokenTranslation(translation);
  EXPECT_EQ(source, "");
  EXPECT_EQ(translation, "");
  model.SetCurrent(0, 1);
  engine.GetCurrentTokenSource(source);
  engine.GetCurrentTokenTranslation(translation);
  EXPECT_EQ(source, "b");
  EXPECT_EQ(translation, "");

  model.changed = 0;
  const UiRect rect = RectOf(0);
  engine.SetTokenString(0, 1, "x");  // the same text: nothing
  engine.SetTokenString(0, 2, "y");  // no such row
  engine.SetTokenString(5, 0, "y");
  EXPECT_EQ(model.changed, 0);
  EXPECT_EQ(RectOf(0), rect);
  engine.SetTokenString(0, 1, "w");
  EXPECT_EQ(model.GetAt(0).rows[1], "w");
  EXPECT_EQ(model.changed, 1);
  EXPECT_EQ(RectOf(0).bottom, rect.bottom + 1);

  engine.ResizeToken(0, 2);  // already two rows
  EXPECT_EQ(RectOf(0).bottom, rect.bottom + 1);
  engine.ResizeToken(0, 3);
  EXPECT_EQ(model.GetAt(0).rows.size(), 3u);
  EXPECT_EQ(RectOf(0).bottom, rect.bottom + 2);
}

}  // namespace
