// The read caches (the packed container held open and decoded, dictionary
// records read through a map, word analyses kept, tag orders persisted
// beside the index) change how fast the starter pair translates, never what
// it gives: real English prose translated with each cache switched off
// comes out byte for byte the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/run_command.h"
#include "tests/starter_pair/starter_pair_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kCachedSentences = 200;

// Sentences of running text from licence texts every Debian system has:
// paragraphs joined, cut after '.', '?' or '!' before a capital.
std::vector<std::string> LicenceSentences() {
  std::vector<std::string> sentences;
  for (const char* path : {"/usr/share/common-licenses/GPL-3", "/usr/share/common-licenses/Apache-2.0",
                           "/usr/share/common-licenses/MPL-2.0", "/usr/share/common-licenses/GFDL-1.3"}) {
    const std::string text = ReadFileBytes(path);
    std::string joined;
    for (size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '\n' || c == '\t' || c == ' ') {
        if (!joined.empty() && joined.back() != ' ') joined += ' ';
      } else {
        joined += c;
      }
      const bool sentenceEnd = (c == '.' || c == '?' || c == '!') && i + 2 < text.size() &&
                               (text[i + 1] == ' ' || text[i + 1] == '\n') && text[i + 2] >= 'A' &&
                               text[i + 2] <= 'Z';
      if (sentenceEnd || (c == '\n' && i + 1 < text.size() && text[i + 1] == '\n')) {
        while (!joined.empty() && joined.back() == ' ') joined.pop_back();
        // Four words or more: headings and list marks are left out.
        if (std::count(joined.begin(), joined.end(), ' ') >= 3 && joined.size() < 400)
          sentences.push_back(joined);
        joined.clear();
        if (sentences.size() == kCachedSentences) return sentences;
      }
    }
  }
  return sentences;
}

std::string TranslateCached(const fs::path& input, const std::string& uncached) {
  TempDir temp;
  const fs::path out = temp.Path() / "out.txt";
  std::string messages;
  const int status =
      RunCommand("TRN_UNCACHED='" + uncached + "' TRN_DATA_DIR='" + StarterPairFolder().string() + "' '" + TRN_BINARY_DIR +
                     "/bin/trntool' translate < '" + input.string() + "' > '" + out.string() + "'",
                 &messages);
  EXPECT_EQ(status, 0) << messages;
  return ReadFileBytes(out);
}

class ReadCaches : public ::testing::Test {
 protected:
  void SetUp() override {
    TRN_REQUIRE_STARTER_PAIR();
  }
};

TEST_F(ReadCaches, SwitchingEachOffGivesTheSameTranslation) {
  // The caches are what is compared: the syntactic analysis, which gives
  // the same answer every run but parses a few hundred sentences too slowly
  // for a sanitizer build, is switched off in the settings the runs copy.
  const char* config = std::getenv("XDG_CONFIG_HOME");
  ASSERT_NE(config, nullptr);
  fs::create_directories(fs::path(config) / "Quenvar");
  // The settings are the whole test program's: put back as they were when
  // the test ends, so that later tests translate with the analysis on.
  struct Restore {
    fs::path path;
    bool existed;
    std::string bytes;
    ~Restore() {
      std::error_code error;
      if (existed)
        WriteFileBytes(path, bytes);
      else
        fs::remove(path, error);
    }
  } restore{fs::path(config) / "Quenvar" / "Zylan32.INI", false, {}};
  restore.existed = fs::exists(restore.path);
  if (restore.existed) restore.bytes = ReadFileBytes(restore.path);
  WriteFileBytes(restore.path, "[TOOLS]\r\nINFO=60\r\n");
  const std::vector<std::string> sentences = LicenceSentences();
  ASSERT_EQ(sentences.size(), kCachedSentences) << "the licence texts of base-files are missing";
  TempDir temp;
  std::string text;
  for (const std::string& sentence : sentences) text += sentence + "\n";
  WriteFileBytes(temp.Path() / "in.txt", text);

  const std::string cached = TranslateCached(temp.Path() / "in.txt", "");
  // Every sentence gave a line, and the lines are translations.
  ASSERT_EQ(std::count(cached.begin(), cached.end(), '\n'), static_cast<long>(kCachedSentences));
  EXPECT_NE(cached, text);
  for (const char* cache : {"packed", "records", "analyses", "orders"}) {
    SCOPED_TRACE(cache);
    EXPECT_EQ(TranslateCached(temp.Path() / "in.txt", cache), cached);
  }
}

}  // namespace
