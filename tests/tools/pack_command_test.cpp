// trntool pack: build then extract gives back every sub-file; dump lists the
// directory; bad arguments fail.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <random>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

// Drives the built trntool through the shell and judges it by exit status and captured output.
// Arguments arrive already quoted, because the helper pastes them into the command line as they
// are; stdout and stderr both go to the given file, replacing what it held. A status of -1 means
// the command did not exit normally. One test round-trips four sub-files through each packing
// kind, the other expects 1 for failed work and 2 for bad usage.
int RunPack(const std::string& args, const std::filesystem::path& out) {
  const std::string command =
      std::string(TRN_BINARY_DIR) + "/bin/trntool pack " + args + " >'" + out.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PackCommand, BuildThenExtractGivesBackEverySubFile) {
  TempDir dir;
  // The fixed seed makes the data the same on every run, and the exact sizes expected of the dump
  // depend on it. The 7000 draws for the binary come first, so changing their number would also
  // change the text's length.
  std::mt19937 random(5);
  std::string binary(7000, '\0');
  for (char& c : binary) c = static_cast<char>(random() % 7);  // zeros and repeats
  std::string text;
  while (text.size() < 20000) text += "\nslovo" + std::to_string(random() % 1000) + "*A1sm";
  // The empty and the one-byte sub-file are the smallest cases; the 0xFF byte also shows that
  // bytes above 127 survive.
  const std::vector<std::string> subFiles = {text, "", binary, std::string(1, '\xFF')};
  std::string list;
  for (size_t k = 0; k < subFiles.size(); ++k) {
    const auto path = dir / ("sub" + std::to_string(k));
    WriteFileBytes(path, subFiles[k]);
    list += " '" + path.string() + "'";
  }
  for (const char* kind : {"--stored", "--fixed", "--dynamic"}) {
    SCOPED_TRACE(kind);
    const auto container = dir / "pair.dat";
    ASSERT_EQ(RunPack(std::string("build ") + kind + " '" + container.string() + "'" + list, dir / "log"), 0)
        << ReadFileBytes(dir / "log");
    for (size_t k = 0; k < subFiles.size(); ++k) {
      const auto out = dir / "extracted";
      // The extracted bytes share their file with stderr, so even a stray warning would break the
      // comparison below.
      ASSERT_EQ(RunPack("extract '" + container.string() + "' " + std::to_string(k), out), 0);
      EXPECT_EQ(ReadFileBytes(out), subFiles[k]) << k;
    }
    ASSERT_EQ(RunPack("dump '" + container.string() + "'", dir / "dump"), 0);
    const std::string dump = ReadFileBytes(dir / "dump");
    EXPECT_NE(dump.find("sub-files 4"), std::string::npos) << dump;
    // The text loop stops at the first length of at least 20000, which with this seed is 20010.
    EXPECT_NE(dump.find("sub-file 0: blocks 1, total 20010, size 20010"), std::string::npos) << dump;
    EXPECT_NE(dump.find("sub-file 2: blocks 1, total 7000, size 7000"), std::string::npos) << dump;
    EXPECT_NE(dump.find("block 0: units 10, offset 0, key 00000000"), std::string::npos) << dump;
  }
}

TEST(PackCommand, RefusesBadArgumentsAndBrokenFiles) {
  TempDir dir;
  const auto container = dir / "pair.dat";
  WriteFileBytes(dir / "sub", "data");
  ASSERT_EQ(RunPack("build '" + container.string() + "' '" + (dir / "sub").string() + "'", dir / "log"), 0);
  const auto log = dir / "log";
  // The container holds only sub-file 0, so 1 is well formed but out of range: status 1, where -1
  // below is a usage error.
  EXPECT_EQ(RunPack("extract '" + container.string() + "' 1", log), 1);
  // A sub-file number that is no number is a usage error.
  EXPECT_EQ(RunPack("extract '" + container.string() + "' x", log), 2);
  EXPECT_EQ(RunPack("extract '" + container.string() + "' -1", log), 2);
  EXPECT_EQ(RunPack("build '" + container.string() + "' '" + (dir / "missing").string() + "'", log), 1);
  EXPECT_EQ(RunPack("build --zip '" + container.string() + "' x", log), 2);
  EXPECT_EQ(RunPack("build", log), 2);
  EXPECT_EQ(RunPack("frobnicate", log), 2);
  // The sub-file offsets and their count close a container, so its first nine bytes have lost
  // them.
  WriteFileBytes(dir / "cut.dat", ReadFileBytes(container).substr(0, 9));
  EXPECT_EQ(RunPack("dump '" + (dir / "cut.dat").string() + "'", log), 1);
  EXPECT_EQ(RunPack("extract '" + (dir / "cut.dat").string() + "' 0", log), 1);
}

}  // namespace
