// Command-line options at the start of a text: how much of it is the option.
#include "2-foundation/command_option.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CommandOption, LengthAtTheStart) {
  const struct {
    const char* text;
    size_t length;
  } cases[] = {
      {"--help", 6},
      {"--help.", 6},
      {"-v", 2},
      {"-v,", 2},
      {"--no-act", 8},
      {"--dry_run)", 9},
      {"-j3", 3},
      {"--foo=BAR", 9},
      {"--foo=BAR.", 9},
      {"--output=/tmp/a.txt,", 19},
      {"--foo=", 6},
      // not options: a minus, a dash, a number, a third hyphen, no Latin letter
      {"-5", 0},
      {"-", 0},
      {"--", 0},
      {"---x", 0},
      {"-.x", 0},
      {"word", 0},
      {"", 0},
      {"-\xE8" "ara", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(CommandOptionLength(c.text), c.length) << c.text;
}

TEST(CommandOption, WholeTextIsOneOption) {
  EXPECT_TRUE(IsCommandOption("--version"));
  EXPECT_TRUE(IsCommandOption("-f"));
  EXPECT_FALSE(IsCommandOption("--help."));
  EXPECT_FALSE(IsCommandOption("well-known"));
  EXPECT_FALSE(IsCommandOption("-5"));
  EXPECT_FALSE(IsCommandOption(""));
}

}  // namespace
