// Display text of result lists, their layout by a fixed-width measurer, the
// selection and the copied text.
#include "5-models/dictwin_model/search_text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every character is 10 units wide (bold ones 12); lines are 10 high.
class FixedMeasurer : public SearchTextMeasurer {
 public:
  // Positions expected below follow from these widths. Bold is two units wider, so measuring a hit
  // in the base font would shift every word after it.
  UiSize TextExtent(std::string_view text, SearchFont font) override {
    const int w = font == SearchFont::kSourceBold || font == SearchFont::kTargetBold ? 12 : 10;
    return {static_cast<int>(text.size()) * w, 10};
  }
};

// Adds a list of one item with at most one hit; a position of -1 marks a key as unused.
void AddNote(CFindArrayAll& all, const std::string& text, int kind, int hit = -1, int length = 0) {
  CFindArray list;
  const int positions[5] = {hit, -1, -1, -1, -1};
  const int lengths[5] = {length, 0, 0, 0, 0};
  list.AddItem(text, positions, lengths, kind, nullptr, 0);
  all.AddListCopy(list);
}

// Starts a new line whenever y changes; -1 is a value no placed word has here. A space goes
// between any two pieces, even ones that touch, so a hit inside a word has to be checked by
// GetLines or by the x positions.
std::vector<std::string> Lines(const ListLayout& layout) {
  std::vector<std::string> lines;
  int y = -1;
  for (const PlacedWord& w : layout.words) {
    if (w.y != y) lines.emplace_back(), y = w.y;
    if (!lines.back().empty()) lines.back() += ' ';
    lines.back() += w.text;
  }
  return lines;
}

// "a building for" takes 140 units, and with " people" it would take 210, more than the 200 there
// are, so "people" starts the third line.
TEST(SearchTextLayout, ANoteBreaksIntoLinesOfTheViewsWidth) {
  CFindArrayAll all;
  AddNote(all, "house [haUs] \x07  \x08 a building for people to live in", kGrammarFile, 0, 5);
  FixedMeasurer m;
  const std::vector<ListLayout> layouts = LayoutAll(all, {}, m, 200);
  ASSERT_EQ(layouts.size(), 1u);
  // The CR LF of the record makes one break; words wrap before 200 units.
  EXPECT_EQ(Lines(layouts[0]), (std::vector<std::string>{"house [haUs]", "a building for", "people to live in"}));
  // Two units are added to the font height of 10, and three such lines make the extent of 36
  // below.
  EXPECT_EQ(layouts[0].lineHeight, 12);
  EXPECT_EQ(all.extent.bottom, 36);
  // The hit is drawn in the bold word font and colour, the rest in the base.
  EXPECT_EQ(layouts[0].words[0].font, SearchFont::kTargetBold);
  EXPECT_EQ(layouts[0].words[0].colour, SearchColour::kWord);
  EXPECT_EQ(layouts[0].words[1].colour, SearchColour::kText2);
  EXPECT_EQ(layouts[0].words[1].x, 5 * 12 + 12);  // the space after it is bold too
}

// The long word has 21 letters and needs 210 units of the 100. It is not broken up but starts at x
// 0, and the word after it goes to a new line.
TEST(SearchTextLayout, AWordWiderThanTheViewStandsAloneOnItsLine) {
  CFindArrayAll all;
  AddNote(all, "a incomprehensibilities b", kExampleFile);
  FixedMeasurer m;
  const std::vector<ListLayout> layouts = LayoutAll(all, {}, m, 100);
  EXPECT_EQ(Lines(layouts[0]), (std::vector<std::string>{"a", "incomprehensibilities", "b"}));
  EXPECT_EQ(layouts[0].words[1].x, 0);
}

// The hit at 9 cuts the text into "the", "green", "house", "," and "here". The pieces of one word
// must touch without a space between them, both on the screen and in the plain lines.
TEST(SearchTextLayout, AHitInsideAWordStaysJoinedToIt) {
  CFindArrayAll all;
  AddNote(all, "the greenhouse, here", kExampleFile, 9, 5);
  FixedMeasurer m;
  const std::vector<ListLayout> layouts = LayoutAll(all, {}, m, 1000);
  EXPECT_EQ(GetLines(*all.GetAt(0), {}), (std::vector<std::string>{"the greenhouse, here"}));
  const std::vector<PlacedWord>& w = layouts[0].words;
  ASSERT_EQ(w.size(), 5u);
  EXPECT_EQ(w[2].x, w[1].x + w[1].width);  // "house" right after "green"
  EXPECT_EQ(w[3].x, w[2].x + w[2].width);  // "," right after "house"
}

// One line is 12 high, so 12 means directly below and 24 means an empty line between. The last
// case has different kinds too, but a list of kind 0 gets no gap before the examples.
TEST(SearchTextLayout, ListsOfDifferentKindsAreSetOffByAnEmptyLine) {
  struct Case {
    int first, second;
    int secondTop;
  };
  const Case cases[] = {
      {kGrammarFile, kGrammarFile, 12},
      {kGrammarFile, kExampleFile, 24},
      {0, kExampleFile, 12},
  };
  for (const Case& c : cases) {
    CFindArrayAll all;
    AddNote(all, "one", c.first);
    AddNote(all, "two", c.second);
    FixedMeasurer m;
    const std::vector<ListLayout> layouts = LayoutAll(all, {}, m, 500);
    EXPECT_EQ(layouts[1].words[0].y, c.secondTop) << c.first << " " << c.second;
  }
}

// In the first line "beta" starts at 60, so x 65 lies in its "b"; in the second, x 95 lies in the
// "i" of "epsilon", which runs from 90 to 100. The letters under both ends belong to the
// selection, and lines are joined by CR LF.
TEST(SearchTextLayout, ASelectionDraggedEitherWaySelectsTheSameText) {
  CFindArrayAll all;
  AddNote(all, "alpha beta gamma delta epsilon zeta eta theta", kExampleFile);
  FixedMeasurer m;
  const std::vector<ListLayout> layouts = LayoutAll(all, {}, m, 200);
  ASSERT_EQ(Lines(layouts[0]), (std::vector<std::string>{"alpha beta gamma", "delta epsilon zeta", "eta theta"}));
  struct Drag {
    int ax, ay, fx, fy;
  };
  const Drag drags[] = {{65, 5, 95, 17}, {95, 17, 65, 5}};
  for (const Drag& d : drags) {
    all.block->SetAnchor(d.ax, d.ay);
    all.block->SetFocusPoint(d.fx, d.fy);
    EXPECT_EQ(CollectSelection(all, layouts, m, 200), "beta gamma\r\ndelta epsi") << d.ax;
  }
  // Both points are in the first line at the same x, so nothing is selected although y differs.
  all.block->SetAnchor(65, 5);
  all.block->SetFocusPoint(65, 8);
  EXPECT_EQ(CollectSelection(all, layouts, m, 200), "");
}

// 1 means the selection covers the whole line, 2 that it ends in it, 3 that it begins in it, 4
// that it does both. 0 means the line is untouched, or that both ends are in it at the same x.
TEST(SearchTextLayout, TestLineTellsHowALineMeetsTheSelection) {
  struct Case {
    int ax, ay, fx, fy;
    int state;
  };
  // The line runs from y 10 to 20.
  const Case cases[] = {
      {0, 5, 50, 25, 1}, {0, 5, 50, 15, 2}, {0, 12, 50, 25, 3}, {0, 12, 50, 15, 4}, {30, 12, 30, 15, 0}, {0, 0, 9, 5, 0},
  };
  for (const Case& c : cases) {
    CBlck block;
    block.SetAnchor(c.ax, c.ay);
    block.SetFocusPoint(c.fx, c.fy);
    EXPECT_EQ(block.TestLine(10, 20), c.state) << c.ay << " " << c.fy;
  }
}

TEST(SearchTextLayout, PlainLinesDropTheCodes) {
  CFindArrayAll all;
  AddNote(all, "first line\r\nsecond", kExampleFile);
  CFindArray list;
  const int positions[5] = {-1, -1, -1, -1, -1};
  const int lengths[5] = {0, 0, 0, 0, 0};
  list.AddItem("one \x0a two", positions, lengths, 0, nullptr, 0);
  all.AddListCopy(list);
  // Index 1 is the second list, the one of kind 0. Its single line feed gives an empty line
  // between the two words, and the spaces around it are dropped.
  EXPECT_EQ(GetLines(*all.GetAt(1), {}), (std::vector<std::string>{"one", "", "two"}));
}

}  // namespace
