/*
 * Locates the built pair's files, checks them against the checksum record and sets up the process
 * to use them for one test. The file checks and StarterPairSetting all start from the folder that
 * StarterPairFolder gives. The setting changes environment variables, the profile and the string
 * table, which the whole process shares, so two settings must not overlap.
 */
#include "tests/starter_pair/starter_pair_fixture.h"

#include <zlib.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "2-foundation/ini_profile.h"
#include "2-foundation/string_table.h"

const std::filesystem::path& StarterPairFolder() {
  static const std::filesystem::path folder = std::filesystem::path(TRN_BINARY_DIR) / "share" / "zylan32";
  return folder;
}

bool StarterPairBuilt() { return std::filesystem::exists(StarterPairFolder() / "MORPH.DAT"); }

bool StarterPairSwitchedOn() { return TRN_STARTER_PAIR_ON != 0; }

bool FileChecksum(const std::filesystem::path& path, uint64_t* size, uint32_t* crc) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string extension = path.extension().string();
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Overwriting in place keeps the size unchanged, and a table shorter than four bytes is summed
  // as it is.
  if (extension == ".DBF" && bytes.size() >= 4) bytes.replace(1, 3, 3, '\0');
  *size = bytes.size();
  *crc = static_cast<uint32_t>(
      crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
  return true;
}

std::string StarterPairProblem() {
  const std::filesystem::path record = std::filesystem::path(TRN_TEST_DATA_DIR) / "starter_pair_checksums.txt";
  std::ifstream in(record);
  if (!in) return "cannot read " + record.string();
  std::string problems;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    // Only the name is read; comparing size and CRC is left to the checksum tests.
    fields >> name;
    std::error_code error;
    const std::filesystem::path file = StarterPairFolder() / name;
    // With an error_code a failed query does not throw but counts as missing.
    if (!std::filesystem::is_regular_file(file, error)) {
      problems += name + " is missing from " + StarterPairFolder().string() + "\n";
    } else if (std::filesystem::file_size(file, error) == 0) {
      problems += name + " is empty\n";
    }
  }
  return problems;
}

StarterPairSetting::StarterPairSetting(const std::filesystem::path& profileFolder) {
  const char* data = std::getenv("TRN_DATA_DIR");
  // Copied before setenv below, which may invalidate the pointer getenv returned.
  savedDataDir_ = data != nullptr ? data : "";
  setenv("TRN_DATA_DIR", (StarterPairFolder().string() + "/").c_str(), 1);
  setenv("TRNLOCK", "on", 1);
  Profile().SetPath(profileFolder / "Zylan32.INI");
  Strings().Clear();
  stringsLoaded_ = LoadStringTable(StarterPairFolder(), 'A', &error_);
  // The three texts are resource strings, so they are written only once the table has loaded, and
  // into the profile file chosen above.
  if (stringsLoaded_)
    Profile().WriteProfileString(LoadResourceString(10), LoadResourceString(13), LoadResourceString(2002));
}

StarterPairSetting::~StarterPairSetting() {
  Strings().Clear();
  Profile().SetPath({});
  unsetenv("TRNLOCK");
  setenv("TRN_DATA_DIR", savedDataDir_.c_str(), 1);
}

bool StarterPairSetting::Ready(std::string* error) const {
  // A constructor cannot return failure, so the load error was kept for here; on success *error is
  // left untouched.
  if (!stringsLoaded_) *error = error_;
  return stringsLoaded_;
}
