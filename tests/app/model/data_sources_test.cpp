// The data sources' file as the About box reads it.
#include "5-models/app_model/data_sources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/temp_dir.h"

namespace {

// One text exercises the parser's rules together: a line starting with # is skipped even when it
// contains a field name, an indented line belongs to the field above it, blank lines end a block,
// and both CRLF and a missing final newline are accepted.
TEST(DataSources, BlocksFieldsAndContinuations) {
  const char* text =
      "# comment: Source: not a block\n"
      "Source: First dictionary (package a,\r\n"
      "  https://example.org/)\r\n"
      "Pairs: English-Czech,Czech-English , \n"
      "Takes: headwords\n"
      "Note: skipped\n"
      "  also skipped\n"
      "Licence: GPL 2\n"
      "\n"
      "\n"
      "Pairs: German-Czech\n"
      "Takes: a block without a source is dropped\n"
      "\n"
      "Source: Second\n"
      "Pairs: German-Czech, English-Czech,\n"
      "  Czech-German\n"
      "Licence: MPL 2.0";
  const std::vector<DataSource> sources = ParseDataSources(text);
  ASSERT_EQ(sources.size(), 2u);
  // The line break and the indent of the continuation shrink to a single space.
  EXPECT_EQ(sources[0].name, "First dictionary (package a, https://example.org/)");
  // Names are trimmed, and the comma at the end adds no empty pair.
  EXPECT_EQ(sources[0].pairs, (std::vector<std::string>{"English-Czech", "Czech-English"}));
  EXPECT_EQ(sources[0].takes, "headwords");
  EXPECT_EQ(sources[0].licence, "GPL 2");
  EXPECT_EQ(sources[1].name, "Second");
  EXPECT_EQ(sources[1].takes, "");
  EXPECT_EQ(sources[1].licence, "MPL 2.0");
  // The pairs of all sources are merged in order of first appearance: the second source adds
  // German-Czech and Czech-German, while its English-Czech is already listed.
  EXPECT_EQ(LanguagePairs(sources),
            (std::vector<std::string>{"English-Czech", "Czech-English", "German-Czech", "Czech-German"}));
}

TEST(DataSources, EmptyTextsAndMissingFiles) {
  for (const char* text : {"", "\n\n", "# only a comment\n", "  a continuation without a field\n", "Takes: x\n"})
    EXPECT_TRUE(ParseDataSources(text).empty()) << text;
  TempDir dir;
  // The vector starts filled so that a failed read is seen to empty it.
  std::vector<DataSource> sources = ParseDataSources("Source: left over\n");
  EXPECT_FALSE(ReadDataSources((dir.Path() / "missing.txt").string(), sources));
  EXPECT_TRUE(sources.empty());
  std::ofstream(dir.Path() / "sources.txt") << "Source: A\nPairs: English-Slovak\nLicence: L\n";
  ASSERT_TRUE(ReadDataSources((dir.Path() / "sources.txt").string(), sources));
  ASSERT_EQ(sources.size(), 1u);
  EXPECT_EQ(sources[0].pairs, std::vector<std::string>{"English-Slovak"});
}

}  // namespace
