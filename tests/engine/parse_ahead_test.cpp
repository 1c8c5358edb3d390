// The stretches of a text handed to the parser ahead of the translation:
// whole lines, about a window at a time, and none while more than half a
// window lies handed and not yet reached.
#include "4-translation/engine/parse_ahead.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "tests/support/case_name.h"
#include "tests/support/print_fields.h"

namespace {

const std::string kLines = "One.\nTwo two.\nThree three three.\n";  // lines end at 5, 14, 33

struct StretchCase {
  const char* name;
  std::string text;
  std::size_t reached, handed, window;
  std::size_t first, last;
};
TRN_PRINT_FIELDS(StretchCase, 7)

class StretchAhead : public testing::TestWithParam<StretchCase> {};

TEST_P(StretchAhead, IsWholeLinesAboutAWindowLong) {
  const StretchCase& c = GetParam();
  const auto [first, last] = NextStretchAhead(c.text, c.reached, c.handed, c.window);
  EXPECT_EQ(first, c.first);
  EXPECT_EQ(last, c.last);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StretchAhead,
    testing::Values(StretchCase{"the start, to the end of its line", kLines, 0, 0, 4, 0, 5},
                    StretchCase{"a window ending on a line end", kLines, 5, 5, 9, 5, 14},
                    StretchCase{"more than half a window still ahead", kLines, 0, 5, 4, 5, 5},
                    StretchCase{"half a window ahead hands more", kLines, 10, 14, 8, 14, 33},
                    StretchCase{"the translation went past the handing", kLines, 14, 5, 4, 14, 33},
                    StretchCase{"all handed", kLines, 0, 33, 4, 33, 33},
                    StretchCase{"a window wider than the text", kLines, 0, 0, 100, 0, 33},
                    StretchCase{"no line end: the rest of the text", "No end here", 0, 0, 3, 0, 11},
                    StretchCase{"carriage returns end lines", "A.\r\rB.\r", 0, 0, 1, 0, 3},
                    StretchCase{"an empty text", "", 0, 0, 4, 0, 0},
                    StretchCase{"an empty window hands a line", kLines, 0, 0, 0, 0, 5}),
    NamedBy([](const StretchCase& c) { return c.name; }));

}  // namespace
