#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// Where the build puts the starter English-Czech pair.
const std::filesystem::path& StarterPairFolder();
// Whether the build made the starter pair (TRN_BUILD_STARTER_PAIR).
bool StarterPairBuilt();
// Whether the build was asked to make it; then a missing or empty file of
// the pair is a failure, not a reason to skip.
bool StarterPairSwitchedOn();
// Empty when every file the checksum record names is there and not empty;
// else what is wrong.
std::string StarterPairProblem();

// Size and CRC-32 of a pair file, with a dBASE table's date of last update
// (bytes 1-3 of its header) counted as zeros: the writer stamps the day it
// ran. False when the file cannot be read.
bool FileChecksum(const std::filesystem::path& path, uint64_t* size, uint32_t* crc);

// In a test or its SetUp: skips when the build makes no starter pair, fails
// when it should and the pair's files are missing or empty.
#define TRN_REQUIRE_STARTER_PAIR()                                                                \
  do {                                                                                            \
    if (!StarterPairSwitchedOn()) GTEST_SKIP() << "the starter pair is switched off (TRN_BUILD_STARTER_PAIR)"; \
    const std::string starterProblem = StarterPairProblem();                                      \
    ASSERT_TRUE(starterProblem.empty()) << starterProblem;                                        \
  } while (0)

// The starter pair set up as the program finds it, for one test: the data
// folder points at it and its files are opened read-only (the build's files
// stay as they are), the profile is a file of the test's own folder naming
// the English-Czech direction, and the English strings are loaded. All of it
// is put back when the object goes.
class StarterPairSetting {
 public:
  explicit StarterPairSetting(const std::filesystem::path& profileFolder);
  ~StarterPairSetting();
  StarterPairSetting(const StarterPairSetting&) = delete;
  StarterPairSetting& operator=(const StarterPairSetting&) = delete;

  // False with *error set when the pair's string table cannot be read.
  bool Ready(std::string* error) const;

 private:
  std::string savedDataDir_;
  bool stringsLoaded_ = false;
  std::string error_;
};
