// The command-line tool's dispatch: unknown commands fail, known ones run.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_command.h"

namespace {

TEST(Trntool, DispatchesKnownCommandsAndRefusesUnknownOnes) {
  std::string out;
  EXPECT_EQ(RunTrntool("version", &out), 0);
  EXPECT_NE(out.find("trntool"), std::string::npos);
  out.clear();
  EXPECT_EQ(RunTrntool("no-such-command", &out), 2);
  EXPECT_NE(out.find("unknown command"), std::string::npos);
  out.clear();
  EXPECT_EQ(RunTrntool("--help", &out), 0);
  EXPECT_NE(out.find("version"), std::string::npos);
}

}  // namespace
