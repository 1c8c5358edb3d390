// The command-line tool's dispatch, help and exit status (0 success, 1
// failure, 2 usage), and errors that name their cause once.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs the tool with whole argument strings through RunTrntool and judges it by exit status and
// printed text. The per-command help test takes its names from the general help, so a command
// newly listed there is covered without a change here. The error table uses this count to require
// that a message appears exactly once, not merely somewhere.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  // The search resumes one character after the last hit, so overlapping hits count too: "aa" is
  // found twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The command names the general help lists, one per "  NAME ..." line.
std::vector<std::string> CommandNames() {
  std::string out;
  EXPECT_EQ(RunTrntool("--help", &out), 0);
  std::vector<std::string> names;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    // Exactly two leading spaces mark a command; the usage line and deeper-indented continuations
    // fail this test.
    if (line.size() > 3 && line[0] == ' ' && line[1] == ' ' && line[2] != ' ') {
      // For "  dbf dump" the next space is at 5, so three characters are taken. With no further
      // space the length becomes huge and substr stops at the end of the line.
      const std::string name = line.substr(2, line.find(' ', 2) - 2);
      // A command listed on several lines is kept once, at its first place.
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
  }
  return names;
}

TEST(Trntool, DispatchesKnownCommandsAndRefusesUnknownOnes) {
  std::string out;
  EXPECT_EQ(RunTrntool("version", &out), 0);
  EXPECT_NE(out.find("trntool"), std::string::npos);
  // Emptied between runs so that text from an earlier command cannot satisfy the next search.
  out.clear();
  EXPECT_EQ(RunTrntool("no-such-command", &out), 2);
  EXPECT_NE(out.find("unknown command"), std::string::npos);
  out.clear();
  EXPECT_EQ(RunTrntool("", &out), 2);
  EXPECT_NE(out.find("usage"), std::string::npos);
  for (const char* help : {"--help", "-h", "help"}) {
    out.clear();
    EXPECT_EQ(RunTrntool(help, &out), 0) << help;
    EXPECT_NE(out.find("version"), std::string::npos) << help;
    EXPECT_NE(out.find("EN-CZ"), std::string::npos) << help << ": the help says how a pair is written";
  }
}

// The general help: each command's line starts "  NAME", and a usage that
// goes on over more lines goes on indented below it, up to the closing
// note on pairs.
TEST(Trntool, HelpIndentsEveryContinuationLine) {
  std::string out;
  ASSERT_EQ(RunTrntool("--help", &out), 0);
  std::istringstream lines(out);
  std::string line;
  std::getline(lines, line);
  ASSERT_EQ(line.rfind("usage: trntool", 0), 0u) << line;
  int commands = 0;
  // The note on pairs starts at the margin, so the loop has to end before the indentation check
  // sees it.
  while (std::getline(lines, line) && !line.starts_with("A language pair")) {
    EXPECT_EQ(line.rfind("  ", 0), 0u) << "not indented: " << line;
    // Text in the third column is a command; anything else needs six spaces, so an indent of three
    // to five fails.
    if (line.size() > 2 && line[2] != ' ') ++commands;
    else EXPECT_EQ(line.rfind("      ", 0), 0u) << "a continuation not below the commands' usages: " << line;
  }
  EXPECT_GE(commands, 6);
}

TEST(Trntool, EveryCommandHasHelp) {
  const std::vector<std::string> names = CommandNames();
  // Without this floor, an empty list would let the loops below pass without running a single
  // command.
  ASSERT_GE(names.size(), 6u);
  for (const std::string& name : names) {
    for (const std::string& form : {name + " --help", name + " -h", "help " + name}) {
      std::string out;
      EXPECT_EQ(RunTrntool(form, &out), 0) << form << "\n" << out;
      EXPECT_EQ(out.rfind("usage: trntool " + name, 0), 0u) << form << "\n" << out;
    }
  }
}

TEST(Trntool, ErrorsNameTheirCauseOnceWithTheRightStatus) {
  TempDir dir;
  const std::string missing = (dir / "missing.dat").string();
  // An existing but empty file gets past the reading step, so the error is about the sub-file;
  // missing.dat is never created and fails at reading.
  WriteFileBytes(dir / "empty.dat", "");
  // Argument errors win over file errors: with the same missing file, XX-CZ gives 2, while the
  // well-formed EN-CZ gets as far as the set-up and gives 1.
  struct Case {
    std::string args;
    int status;
    std::string said;  // must appear exactly once
    std::string notSaid;
  } cases[] = {
      {"pack extract " + missing + " 0", 1, "cannot read '" + missing + "': No such file or directory",
       "sub-file"},
      {"pack extract " + (dir / "empty.dat").string() + " 0", 1, "there is no sub-file 0", ""},
      {"pack extract " + missing + " x", 2, "'x' is no sub-file number", ""},
      {"dbf dump " + missing, 1, "cannot open " + missing, ""},
      {"dict " + missing + " get 1", 1, "cannot open " + missing, ""},
      {"morph --pair XX-CZ " + missing + " word", 2, "'XX-CZ' is no language pair", ""},
      {"morph --pair EN " + missing + " word", 2, "'EN' is no language pair", ""},
      {"morph --pair EN-CZ " + missing + " word", 1, "cannot set up the morphology of EN-CZ", ""},
      {"translate --pair", 2, "--pair needs a language pair", ""},
      {"translate --pair english", 2, "'english' is no language pair", ""},
      {"translate --fast", 2, "unknown argument '--fast'", ""},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(RunTrntool(c.args, &out), c.status) << c.args << "\n" << out;
    EXPECT_EQ(Count(out, c.said), 1u) << c.args << "\n" << out;
    // An empty string is found at position 0 of any text, so cases with nothing to exclude must
    // skip this check.
    if (!c.notSaid.empty()) {
      EXPECT_EQ(out.find(c.notSaid), std::string::npos) << c.args << "\n" << out;
    }
  }
}

}  // namespace
