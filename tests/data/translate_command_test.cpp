// trntool translate over the starter English-Czech pair that the build
// writes into the build tree's data folder: sentences in, one translation a
// line out, no failure on unknown words or long sentences, and a clear
// refusal when the pair cannot be opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kPairDir = fs::path(TRN_BINARY_DIR) / "share" / "zylan32";

struct ToolRun {
  int status = -1;
  std::vector<std::string> lines;  // standard output
  std::string errors;              // standard error
};

// Runs `trntool translate ARGS` with the given data folder on the input
// text, keeping its output and its messages apart.
ToolRun Translate(const std::string& input, const fs::path& dataDir, const std::string& args = {},
                  const std::string& environment = {}) {
  TempDir temp;
  WriteFileBytes(temp.Path() / "in.txt", input);
  const fs::path outPath = temp.Path() / "out.txt", errPath = temp.Path() / "err.txt";
  std::string ignored;
  ToolRun run;
  run.status =
      RunCommand("{ " + environment + " TRN_DATA_DIR='" + dataDir.string() + "' '" + TRN_BINARY_DIR +
                     "/tools/trntool' translate " + args + " < '" + (temp.Path() / "in.txt").string() +
                     "' > '" + outPath.string() + "' 2> '" + errPath.string() + "'; }",
                 &ignored);
  std::istringstream out(ReadFileBytes(outPath));
  for (std::string line; std::getline(out, line);) run.lines.push_back(line);
  run.errors = ReadFileBytes(errPath);
  return run;
}

class TranslateCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kPairDir / "MORPH.DAT"))
      GTEST_SKIP() << "the starter pair is not built (TRN_BUILD_STARTER_PAIR is off)";
  }
};

TEST_F(TranslateCommand, TranslatesASimpleSentence) {
  const ToolRun run = Translate("The cat sleeps.\n", kPairDir);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  ASSERT_EQ(run.lines.size(), 1u);
  EXPECT_EQ(run.lines[0], "Kočka spí.");
}

TEST_F(TranslateCommand, KeepsAnUnknownWordAndTranslatesTheRest) {
  const ToolRun run = Translate("The cat sleeps in Zqwvorp.\n", kPairDir);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  ASSERT_EQ(run.lines.size(), 1u);
  // Untranslated words are kept as written, or in capitals when the user
  // has them marked so (the default).
  const bool kept =
      run.lines[0].find("Zqwvorp") != std::string::npos || run.lines[0].find("ZQWVORP") != std::string::npos;
  EXPECT_TRUE(kept) << run.lines[0];
  EXPECT_NE(run.lines[0].find("Kočka"), std::string::npos) << run.lines[0];
}

TEST_F(TranslateCommand, TranslatesEveryLineOfALongerText) {
  const std::string text =
      "The old farmer walked to the village and bought a small house near the river because his "
      "family needed a new home, but the house was very old and the roof was broken, so he worked "
      "every day in the summer and his children helped him after school.\n"
      "\n"
      "My neighbour reads a book.\n";
  const ToolRun run = Translate(text, kPairDir);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  ASSERT_EQ(run.lines.size(), 3u);
  EXPECT_NE(run.lines[0], "");
  EXPECT_EQ(run.lines[0].find("farmer"), std::string::npos) << run.lines[0];
  EXPECT_EQ(run.lines[1], "");
  // The possessive agrees with its noun and the object takes the fourth case.
  EXPECT_EQ(run.lines[2], "Můj soused čte knihu.");
}

TEST_F(TranslateCommand, OddInputNeverStopsTheText) {
  // Broken UTF-8, control characters, punctuation alone and an over-long
  // line: each gives one line out, and the last sentence still translates.
  std::string text = "\xff\xfe broken \xc3\n\t\x01\x02\n...!?\n";
  for (int i = 0; i < 400; ++i) text += "cat ";
  text += "\nThe cat sleeps.\n";
  const ToolRun run = Translate(text, kPairDir);
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 5u) << run.errors;
  EXPECT_EQ(run.lines[4], "Kočka spí.");
}

TEST_F(TranslateCommand, TranslatesBackwardsAndLeavesTheUserSettingsAlone) {
  TempDir config;
  const fs::path ini = config.Path() / "Quenvar" / "Zylan32.INI";
  fs::create_directories(ini.parent_path());
  const std::string settings = "[Languages]\nLanguage=German GR\nDirection=0\n";
  WriteFileBytes(ini, settings);
  const ToolRun run =
      Translate("Kočka spí.\n", kPairDir, "--reverse", "XDG_CONFIG_HOME='" + config.Path().string() + "'");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  ASSERT_EQ(run.lines.size(), 1u);
  EXPECT_NE(run.lines[0].find("sleeps"), std::string::npos) << run.lines[0];
  EXPECT_EQ(run.lines[0].find("spí"), std::string::npos) << run.lines[0];
  EXPECT_EQ(ReadFileBytes(ini), settings);
}

TEST_F(TranslateCommand, RefusesAPairItCannotOpen) {
  TempDir empty;
  fs::create_directories(empty.Path() / "strings");
  fs::copy_file(kPairDir / "strings" / "A.txt", empty.Path() / "strings" / "A.txt");
  const ToolRun missing = Translate("The cat sleeps.\n", empty.Path());
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(missing.lines.empty());
  EXPECT_NE(missing.errors, "");

  const ToolRun unknown = Translate("The cat sleeps.\n", kPairDir, "--pair XX-CZ");
  EXPECT_EQ(unknown.status, 1);
  EXPECT_NE(unknown.errors.find("XX-CZ"), std::string::npos) << unknown.errors;
}

}  // namespace
