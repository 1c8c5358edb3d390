#include "engine/replacement_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct EntryCase {
  std::string value;
  bool isPair;
  std::string from;
  std::string to;
};

TEST(ReplacementEntry, ParsesOrEndsTheList) {
  const EntryCase cases[] = {
      {"#colour//color#", true, "colour", "color"},
      {"  colour//color  ", true, "colour", "color"},
      {"abc//", true, "abc", ""},
      {"a//b//c", true, "a", "b//c"},
      {"#x//y", true, "x", "y"},
      {"//color", false, "", ""},
      {"#//color", false, "", ""},
      {"colour", false, "", ""},
      {"#", false, "", ""},
      {"##", false, "", ""},
      {"", false, "", ""},
      {"   ", false, "", ""},
  };
  for (const EntryCase& c : cases) {
    std::optional<s_Replacement> pair = ParseReplacementEntry(c.value);
    ASSERT_EQ(pair.has_value(), c.isPair) << c.value;
    if (pair) {
      EXPECT_EQ(pair->from, c.from) << c.value;
      EXPECT_EQ(pair->to, c.to) << c.value;
    }
  }
}

struct TextRun {
  int start;
  int end;
};

TEST(ReplaceAllKeepingRuns, ReplacesLeftToRightWithoutOverlap) {
  std::string text = "aaaa";
  EXPECT_EQ(ReplaceAllKeepingRuns<std::vector<TextRun>>(text, {"aa", "a"}, nullptr), 2);
  EXPECT_EQ(text, "aa");
  text = "abc abc";
  EXPECT_EQ(ReplaceAllKeepingRuns<std::vector<TextRun>>(text, {"abc", ""}, nullptr), 2);
  EXPECT_EQ(text, " ");
  text = "x";
  EXPECT_EQ(ReplaceAllKeepingRuns<std::vector<TextRun>>(text, {"x", "xx"}, nullptr), 1);
  EXPECT_EQ(text, "xx");  // the inserted text is not searched again
}

TEST(ReplaceAllKeepingRuns, RunsFollowTheLengthChange) {
  // "The colour is red." with runs [0,4) [4,10) [10,18).
  std::string text = "The colour is red.";
  std::vector<TextRun> runs = {{0, 4}, {4, 10}, {10, 18}};
  ReplaceAllKeepingRuns(text, {"colour", "color"}, &runs);
  EXPECT_EQ(text, "The color is red.");
  EXPECT_EQ(runs[0].start, 0);
  EXPECT_EQ(runs[0].end, 4);
  EXPECT_EQ(runs[1].start, 4);
  EXPECT_EQ(runs[1].end, 9);
  EXPECT_EQ(runs[2].start, 9);
  EXPECT_EQ(runs[2].end, 17);

  // Growing text; two occurrences in different runs; unset bounds untouched.
  text = "ab|ab";
  runs = {{0, 3}, {3, 5}, {-1, -1}};
  ReplaceAllKeepingRuns(text, {"ab", "abcd"}, &runs);
  EXPECT_EQ(text, "abcd|abcd");
  EXPECT_EQ(runs[0].end, 5);
  EXPECT_EQ(runs[1].start, 5);
  EXPECT_EQ(runs[1].end, 9);
  EXPECT_EQ(runs[2].start, -1);

  // An occurrence across a run boundary that shrinks: no run ends before it
  // starts, and the runs still cover the text end to end.
  text = "xxABCDyy";
  runs = {{0, 4}, {4, 8}};
  ReplaceAllKeepingRuns(text, {"ABCD", "Z"}, &runs);
  EXPECT_EQ(text, "xxZyy");
  EXPECT_EQ(runs[0].end, 3);
  EXPECT_EQ(runs[1].start, 3);
  EXPECT_EQ(runs[1].end, 5);
  for (const TextRun& run : runs) EXPECT_LE(run.start, run.end);
}

}  // namespace
