// The starter pair is built by whichever trntool the build names (an
// optimised one in scripts/test, the tree's own elsewhere); whichever it was,
// the files are the ones recorded in data/starter_pair_checksums.txt.
// A change of the language data changes them on purpose: the failure prints
// the new record to put in that file.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/starter_pair/starter_pair_fixture.h"

namespace {

// CRC-32 of the file, with a dBASE table's date of last update (bytes 1-3
// of its header) counted as zeros: the writer stamps the day it ran.
bool FileChecksum(const std::filesystem::path& path, uint64_t* size, uint32_t* crc) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string extension = path.extension().string();
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (extension == ".DBF" && bytes.size() >= 4) bytes.replace(1, 3, 3, '\0');
  *size = bytes.size();
  *crc = static_cast<uint32_t>(
      crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
  return true;
}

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
// container holds the German lexicon as well.
TEST(StarterPairChecksums, TheBuiltFilesAreTheRecordedOnes) {
  TRN_REQUIRE_STARTER_PAIR();
  ExpectRecordedFiles("starter_pair_checksums.txt", TRN_GERMAN_PAIR_ON ? "" : "MORPH.DAT");
}

TEST(StarterPairChecksums, TheGermanPairsFilesAreTheRecordedOnes) {
  if (TRN_GERMAN_PAIR_ON == 0) GTEST_SKIP() << "the German pair is switched off (TRN_BUILD_GERMAN_PAIR)";
  TRN_REQUIRE_STARTER_PAIR();
  ExpectRecordedFiles("german_pair_checksums.txt", "");
}

}  // namespace
