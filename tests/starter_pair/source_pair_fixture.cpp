/*
 * Runs the built trntool over a list of sentences and compares its output line by line, and
 * separately splits the text AnalyzeWord writes for a word into lines.
 */
#include "tests/starter_pair/source_pair_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "2-foundation/morphology.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

void ExpectPairTranslations(const std::string& pair, const std::vector<PairSentence>& cases) {
  const std::filesystem::path data = std::filesystem::path(TRN_BINARY_DIR) / "share" / "zylan32";
  std::string input;
  // Each sentence must hold no line break of its own, or the outputs would no longer line up with
  // the cases.
  for (const PairSentence& c : cases) input += std::string(c.source) + "\n";
  TempDir temp;
  WriteFileBytes(temp.Path() / "in.txt", input);
  std::string out;
  const int status = RunCommand("TRN_DATA_DIR='" + data.string() + "' '" + TRN_BINARY_DIR +
                                    "/bin/trntool' translate --pair " + pair + " < '" +
                                    (temp.Path() / "in.txt").string() + "'",
                                &out);
  ASSERT_EQ(status, 0) << out;
  std::istringstream lines(out);
  for (const PairSentence& c : cases) {
    std::string line;
    // Running out of lines ends the check, while a wrong translation lets the later sentences
    // still be compared.
    ASSERT_TRUE(std::getline(lines, line)) << "no translation of " << c.source << " in:\n" << out;
    EXPECT_EQ(line, c.czech) << c.source;
  }
}

std::vector<std::string> Analyses(const std::string& word) {
  // The buffer starts zeroed, so a call that writes nothing gives an empty list.
  std::vector<char> buffer(1024);
  AnalyzeWord(word, buffer.data(), static_cast<int>(buffer.size()));
  std::vector<std::string> lines;
  std::istringstream in(buffer.data());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}
