// trntool notes over the starter pair's grammar notes, pronunciation list
// and example corpus that the build writes into the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/starter_pair/starter_pair_fixture.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/run_command.h"

namespace {

namespace fs = std::filesystem;

// Runs the built trntool's notes subcommand through the shell against the starter pair's folder
// and checks both exit status and printed text. Each test walks a table of argument strings
// through Notes, which returns the status and fills the caller's string with the output. A query
// that finds something must give 0, one that finds nothing 3.
class NotesCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    TRN_REQUIRE_STARTER_PAIR();
  }
  // args goes in unquoted, so the shell splits it: "examples big house" arrives as three words
  // after notes. Shell metacharacters in a case would be interpreted.
  static int Notes(const std::string& args, std::string* out) {
    return RunCommand("TRN_DATA_DIR='" + StarterPairFolder().string() + "' '" + TRN_BINARY_DIR + "/bin/trntool' notes " + args,
                      out);
  }
};

TEST_F(NotesCommandTest, PrintsThePronunciationLineOfAHeadword) {
  struct Case {
    std::string headword, line;
  };
  // The literals break after \x88 because a hex escape takes every hex digit that follows, and the
  // "a" would be read into it.
  const Case cases[] = {
      {"house", " [h\xCB\x88" "a\xCA\x8As]\n"},
      {"the house", " [\xC3\xB0\xC9\x99 h\xCB\x88" "a\xCA\x8As]\n"},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(Notes("pron " + c.headword, &out), 0) << out;
    EXPECT_EQ(out, c.line) << c.headword;
  }
}

TEST_F(NotesCommandTest, PrintsRankedExamplePairsOnBothSides) {
  struct Case {
    std::string args, holds;
  };
  const Case cases[] = {
      {"examples house", "\tWe live in a small house near the river.\tBydlíme v malém domě u řeky.\n"},
      {"examples big house", "5000\tTheir new house is very big."},
      {"examples --czech dům", "The house has a red roof."},
      {"grammar house",
       "house [h\xCB\x88"
       "a\xCA\x8As]"},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(Notes(c.args, &out), 0) << out;
    // A substring is enough here, so other pairs may surround the expected one.
    EXPECT_NE(out.find(c.holds), std::string::npos) << c.args << "\n" << out;
  }
}

// Nothing found is exit status 3 with a message saying for what, never a
// blank line or a silent status.
TEST_F(NotesCommandTest, SaysWhenTheDataHoldsNothing) {
  struct Case {
    std::string args, said;
  };
  const Case cases[] = {
      {"pron xyzzy", "trntool notes: no pronunciation of \"xyzzy\"\n"},
      {"pron cat", "trntool notes: no pronunciation of \"cat\"\n"},
      {"examples xyzzy", "trntool notes: no example pairs hold \"xyzzy\"\n"},
      {"grammar xyzzy", "trntool notes: the grammar notes say nothing of \"xyzzy\"\n"},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(Notes(c.args, &out), 3) << c.args;
    EXPECT_TRUE(out.ends_with(c.said)) << c.args << "\n" << out;
    // For pron the whole output must match, so even a leading newline fails.
    if (c.args.starts_with("pron")) {
      EXPECT_EQ(out, c.said) << "no blank line";
    }
  }
}

}  // namespace
