// trntool build-notes: the notes and example files are put in place whole,
// as every file the program writes; a target its owner made read-only or a
// link planted under a target's name is never written through.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace {

// Sources lie in the temporary directory and results go to its "out" subdirectory, so a test can
// prepare a target there before calling Run. Each test gets a fresh directory.
class BuildNotes : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sources are UTF-8. The line starting with # gives no entry, as the expected results
    // show.
    WriteFileBytes(dir_ / "notes.txt", "# word, note\nhouse\tpodstatn\xC3\xA9 jm\xC3\xA9no\n");
    WriteFileBytes(dir_ / "examples.txt", "The house is big.\tD\xC5\xAFm je velk\xC3\xBD.\n");
    std::filesystem::create_directories(dir_ / "out");
  }
  int Run(std::string* out) {
    return RunTrntool("build-notes " + (dir_ / "notes.txt").string() + " " + (dir_ / "examples.txt").string() +
                          " " + (dir_ / "out").string(),
                      out);
  }
  TempDir dir_;
};

TEST_F(BuildNotes, WritesTheNotesAndTheExamples) {
  std::string out;
  ASSERT_EQ(Run(&out), 0) << out;
  const std::string grm = ReadFileBytes(dir_ / "out/ENCZ.GRM");
  // rfind with position 0 tests for a prefix. The text between the brackets is left unchecked.
  EXPECT_EQ(grm.rfind("\x01house [", 0), 0u) << grm;
  EXPECT_NE(grm.find("]\r\npodstatn\xE9 jm\xE9no"), std::string::npos) << grm;
  EXPECT_EQ(ReadFileBytes(dir_ / "out/CORRM.EN"), "house\\\\1\\\\\n");
  EXPECT_EQ(ReadFileBytes(dir_ / "out/ENCZ.TCX"), "\x01 The house is big.\r\n D\xF9m je velk\xFD. ");
  // The same sentence pair as in ENCZ.TCX with the sides exchanged. Both files are in CP1250, so
  // the two UTF-8 bytes C5 AF become the single byte F9.
  EXPECT_EQ(ReadFileBytes(dir_ / "out/CZEN.TCX"), "\x01 D\xF9m je velk\xFD.\r\n The house is big. ");
}

TEST_F(BuildNotes, ReadOnlyTargetIsRefusedAndKept) {
  WriteFileBytes(dir_ / "out/CORRM.EN", "old list\n");
  // Only the file loses its write permission. The directory stays writable, so replacing the file
  // by a rename would still be possible there, and the refusal has to come from the file's own
  // mode.
  std::filesystem::permissions(dir_ / "out/CORRM.EN", std::filesystem::perms::owner_read);
  std::string out;
  EXPECT_EQ(Run(&out), 1) << out;
  EXPECT_NE(out.find("trntool build-notes: cannot write into"), std::string::npos) << out;
  EXPECT_EQ(ReadFileBytes(dir_ / "out/CORRM.EN"), "old list\n");
}

TEST_F(BuildNotes, LinkUnderATargetNameIsReplacedNotWrittenThrough) {
  WriteFileBytes(dir_ / "elsewhere.txt", "not ours\n");
  // The link leads out of the target directory. Opening ENCZ.TCX for writing in the ordinary way
  // would follow it and overwrite elsewhere.txt.
  std::filesystem::create_symlink(dir_ / "elsewhere.txt", dir_ / "out/ENCZ.TCX");
  std::string out;
  ASSERT_EQ(Run(&out), 0) << out;
  EXPECT_EQ(ReadFileBytes(dir_ / "elsewhere.txt"), "not ours\n");
  // is_symlink looks at the name itself without following it, so this shows that a file of its own
  // now stands where the link was.
  EXPECT_FALSE(std::filesystem::is_symlink(dir_ / "out/ENCZ.TCX"));
  EXPECT_EQ(ReadFileBytes(dir_ / "out/ENCZ.TCX"), "\x01 The house is big.\r\n D\xF9m je velk\xFD. ");
}

}  // namespace
