/*
 * Checks replacement entries in three steps: reading one entry of the form from//to, replacing its
 * occurrences in a text, and moving the format runs that lie over that text. The last two work as
 * a pair, because ReplaceAll reports each replacement through a callback and ShiftFormatRuns
 * adjusts the run bounds from those numbers. Without the shift the runs would keep the offsets of
 * the old text.
 */
#include "4-translation/engine/replacement_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "2-foundation/format_record.h"

namespace {

struct EntryCase {
  std::string value;
  bool isPair;
  std::string from;
  std::string to;
};

TEST(ReplacementEntry, ParsesOrEndsTheList) {
  // The first // splits the entry, so a//b//c gives a and b//c. Outer blanks and # marks are
  // stripped, and an entry with nothing before the // yields no value.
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

std::string Replaced(std::string text, const s_Replacement& pair, int* count = nullptr) {
  int n = ReplaceAll(text, pair, [](int, int, int) {});
  if (count) *count = n;
  return text;
}

TEST(ReplaceAll, ReplacesLeftToRightWithoutOverlap) {
  int count = 0;
  EXPECT_EQ(Replaced("aaaa", {"aa", "a"}, &count), "aa");
  EXPECT_EQ(count, 2);
  EXPECT_EQ(Replaced("abc abc", {"abc", ""}, &count), " ");
  EXPECT_EQ(count, 2);
  EXPECT_EQ(Replaced("x", {"x", "xx"}, &count), "xx");  // the new text is not searched again
  EXPECT_EQ(count, 1);
  EXPECT_EQ(Replaced("Colour colour", {"colour", "color"}), "Colour color");  // case counts
}

struct Span {
  int start;
  int end;
};

// Applies a replacement to a text formatted by runs given as spans.
std::vector<Span> ReplaceInRuns(std::string& text, const s_Replacement& pair, std::vector<Span> spans) {
  CFormatArray runs;
  for (const Span& span : spans) {
    s_Format run;
    run.start = span.start;
    run.end = span.end;
    runs.Add(run);
  }
  ReplaceAll(text, pair,
             [&](int at, int fromLength, int toLength) { ShiftFormatRuns(runs, at, fromLength, toLength); });
  std::vector<Span> out;
  for (int i = 0; i < runs.GetSize(); ++i) out.push_back({runs[i].start, runs[i].end});
  return out;
}

MATCHER_P2(IsSpan, start, end, "") { return arg.start == start && arg.end == end; }

TEST(ShiftFormatRuns, RunsFollowTheLengthChange) {
  using testing::ElementsAre;
  std::string text = "The colour is red.";
  // Ends are exclusive. Losing one letter from the word at 4 turns the run 4-10 into 4-9 and moves
  // the next one from 10-18 to 9-17.
  EXPECT_THAT(ReplaceInRuns(text, {"colour", "color"}, {{0, 4}, {4, 10}, {10, 18}}),
              ElementsAre(IsSpan(0, 4), IsSpan(4, 9), IsSpan(9, 17)));
  EXPECT_EQ(text, "The color is red.");

  // Growing text, occurrences in two runs; unset bounds stay unset.
  text = "ab|ab";
  // Each ab grows by two: the first moves the second run from 3-5 to 5-7, the second stretches it
  // to 5-9.
  EXPECT_THAT(ReplaceInRuns(text, {"ab", "abcd"}, {{0, 3}, {3, 5}, {-1, -1}}),
              ElementsAre(IsSpan(0, 5), IsSpan(5, 9), IsSpan(-1, -1)));
  EXPECT_EQ(text, "abcd|abcd");

  // A shrinking occurrence across a run boundary: the runs still lie end to
  // end and none ends before it starts.
  text = "xxABCDyy";
  // ABCD covers 2 to 6, so the run boundary at 4 lies inside it and lands on 3, the end of Z.
  EXPECT_THAT(ReplaceInRuns(text, {"ABCD", "Z"}, {{0, 4}, {4, 8}}), ElementsAre(IsSpan(0, 3), IsSpan(3, 5)));
  EXPECT_EQ(text, "xxZyy");
}

}  // namespace
