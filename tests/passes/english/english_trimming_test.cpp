#include <gtest/gtest.h>

#include <string>

#include "2-foundation/string_helpers.h"
#include "4-translation/passes/english/english_common.h"

namespace {

struct TrimCase {
  std::string text;
  std::string trimmed;
  int words;
};

const TrimCase kTrimCases[] = {
    {"", "", 0},
    {"   ", "", 0},
    {"he", "he", 1},
    {"  he", "he", 1},
    {"he  ", "he", 1},
    {"  he is  ", "he is", 2},
    {"he  is", "he  is", 2},
    {"\the\t", "\the\t", 1},  // only spaces are blanks here
    {" a b c ", "a b c", 3},
};

TEST(EnglishTrimming, TrimBothCutsSpacesAtBothEndsOnly) {
  for (const TrimCase& c : kTrimCases) {
    EXPECT_EQ(english::TrimBoth(c.text), c.trimmed) << '"' << c.text << '"';
  }
}

// The clause commas count a unit's words without trimming it first: the
// count must not depend on the spaces at its ends.
TEST(EnglishTrimming, WordCountIgnoresSpacesAtTheEnds) {
  for (const TrimCase& c : kTrimCases) {
    EXPECT_EQ(CountWords(c.text), c.words) << '"' << c.text << '"';
    EXPECT_EQ(CountWords(c.text), CountWords(english::TrimBoth(c.text))) << '"' << c.text << '"';
    const bool single = english::TrimBoth(c.text).find(' ') == std::string::npos;
    EXPECT_EQ(single, CountWords(c.text) <= 1) << '"' << c.text << '"';
  }
}

}  // namespace
