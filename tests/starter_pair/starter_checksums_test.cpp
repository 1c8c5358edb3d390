// The starter pair is built by whichever trntool the build names (an
// optimised one in scripts/test, the tree's own elsewhere); whichever it was,
// the files are the ones recorded in data/starter_pair_checksums.txt.
// A change of the language data changes them on purpose: the failure prints
// the new record to put in that file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/starter_pair/starter_pair_fixture.h"

namespace {

// Compares the files a record names with what the build made; `skipped` is
// a file whose bytes depend on a switch the record was not made with.
void ExpectRecordedFiles(const std::string& recordName, const std::string& skipped) {
  const std::filesystem::path record = std::filesystem::path(TRN_TEST_DATA_DIR) / recordName;
  std::ifstream in(record);
  ASSERT_TRUE(in) << record;
  std::ostringstream now;
  std::string line;
  int files = 0;
  bool same = true;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') {
      now << line << '\n';
      continue;
    }
    std::istringstream fields(line);
    std::string name;
    uint64_t recordedSize = 0;
    std::string recordedCrc;
    ASSERT_TRUE(fields >> name >> recordedSize >> recordedCrc) << "bad line: " << line;
    ++files;
    if (name == skipped) {
      now << line << '\n';
      continue;
    }
    uint64_t size = 0;
    uint32_t crc = 0;
    if (!FileChecksum(StarterPairFolder() / name, &size, &crc)) {
      ADD_FAILURE() << name << " is missing from " << StarterPairFolder();
      same = false;
      continue;
    }
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", crc);
    if (size != recordedSize || recordedCrc != hex) {
      ADD_FAILURE() << name << ": " << size << " bytes, CRC " << hex << "; recorded " << recordedSize << " bytes, CRC "
                    << recordedCrc;
      same = false;
    }
    now << name << ' ' << size << ' ' << hex << '\n';
  }
  EXPECT_GT(files, 0) << record << " names no file";
  EXPECT_TRUE(same) << "If the language data or its builders changed on purpose, " << record
                    << " becomes:\n"
                    << now.str();
}

// The starter pair's record is of the default build, whose morphology
// container holds the German, French, Spanish, Italian and Russian lexicons
// as well.
TEST(StarterPairChecksums, TheBuiltFilesAreTheRecordedOnes) {
  TRN_REQUIRE_STARTER_PAIR();
  const bool allPivotPairs = TRN_GERMAN_PAIR_ON && TRN_FRENCH_PAIR_ON && TRN_SPANISH_PAIR_ON && TRN_ITALIAN_PAIR_ON &&
                             TRN_RUSSIAN_PAIR_ON;
  ExpectRecordedFiles("starter_pair_checksums.txt", allPivotPairs ? "" : "MORPH.DAT");
}

TEST(StarterPairChecksums, ThePivotPairsFilesAreTheRecordedOnes) {
  const struct {
    bool built;
    const char* record;
  } pairs[] = {
      {TRN_GERMAN_PAIR_ON != 0, "german_pair_checksums.txt"},
      {TRN_FRENCH_PAIR_ON != 0, "french_pair_checksums.txt"},
      {TRN_SPANISH_PAIR_ON != 0, "spanish_pair_checksums.txt"},
      {TRN_ITALIAN_PAIR_ON != 0, "italian_pair_checksums.txt"},
      {TRN_RUSSIAN_PAIR_ON != 0, "russian_pair_checksums.txt"},
  };
  TRN_REQUIRE_STARTER_PAIR();
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.record);
    if (pair.built) ExpectRecordedFiles(pair.record, "");  // a pair switched off has no files to check
  }
}

}  // namespace
