// The data record check: a listed file is taken only as the data build made
// it; an unlisted one, or one in a folder without a record, passes.
#include "1-platform/files/data_file_record.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const std::string kSound = "entries of a list\nand more of them\n";

// A folder whose record lists "LIST.TXT" as kSound.
void WriteRecordedFolder(const fs::path& folder) {
  WriteFileBytes(folder / kDataRecordFile, "# made by the test\n" + DataRecordLine("LIST.TXT", kSound) + "\n");
}

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(DataFileRecord, TheLineIsNameSizeAndCrc32) {
  EXPECT_EQ(DataRecordLine("MORPH.DAT", "123456789"), "MORPH.DAT 9 cbf43926");
  EXPECT_EQ(DataRecordLine("EMPTY", ""), "EMPTY 0 00000000");
}

TEST(DataFileRecord, AListedFileMustBeAsRecorded) {
  struct Case {
    const char* what;
    std::string bytes;  // what the file holds; "<none>" for no file
    const char* said;   // "" when the file passes
  };
  std::string flipped = kSound;
  flipped[5] = static_cast<char>(flipped[5] ^ 1);
  const Case cases[] = {
      {"as recorded", kSound, ""},
      {"one byte short", kSound.substr(0, kSound.size() - 1), "is damaged: it holds 34 bytes, the data build wrote 35"},
      {"one byte longer", kSound + "x", "is damaged: it holds 36 bytes"},
      {"one bit flipped", flipped, "is damaged: its checksum differs"},
      {"missing", "<none>", "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir folder;
    WriteRecordedFolder(folder.Path());
    const std::string path = (folder.Path() / "LIST.TXT").string();
    if (c.bytes != "<none>") WriteFileBytes(path, c.bytes);
    std::string why;
    const bool sound = CheckDataFile(path, &why);
    EXPECT_EQ(sound, std::string(c.said).empty()) << why;
    if (sound) continue;
    EXPECT_EQ(why.rfind(path + " ", 0), 0u) << why;  // names the file first
    EXPECT_NE(why.find(c.said), std::string::npos) << why;
    // Asked again, the answer stands and the file is listed once.
    EXPECT_FALSE(CheckDataFile(path));
    EXPECT_EQ(Count(DamagedDataFiles(), path + " "), 1u) << DamagedDataFiles();
  }
}

TEST(DataFileRecord, WhatTheRecordDoesNotListPasses) {
  TempDir recorded, bare;
  WriteRecordedFolder(recorded.Path());
  WriteFileBytes(recorded.Path() / "OTHER.TXT", "anything at all");
  WriteFileBytes(bare.Path() / "LIST.TXT", "not the recorded bytes");
  EXPECT_TRUE(CheckDataFile((recorded.Path() / "OTHER.TXT").string()));
  EXPECT_TRUE(CheckDataFile((bare.Path() / "LIST.TXT").string()));
  // A record line that cannot be read lists nothing.
  TempDir broken;
  WriteFileBytes(broken.Path() / kDataRecordFile, "LIST.TXT 35 notahex!\nLIST.TXT\n");
  WriteFileBytes(broken.Path() / "LIST.TXT", "other bytes");
  EXPECT_TRUE(CheckDataFile((broken.Path() / "LIST.TXT").string()));
}

// A file replaced after a sound check is checked again; an open descriptor
// is read in place of the path (the file a reader holds is the one checked).
TEST(DataFileRecord, AReplacedFileIsCheckedAgainAndADescriptorIsRead) {
  TempDir folder;
  WriteRecordedFolder(folder.Path());
  const fs::path path = folder.Path() / "LIST.TXT";
  WriteFileBytes(path, kSound);
  EXPECT_TRUE(CheckDataFile(path.string()));
  const int held = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  std::string damaged = kSound;
  damaged[0] = 'E';
  WriteFileBytes(folder.Path() / "new", damaged);
  fs::rename(folder.Path() / "new", path);
  std::string why;
  EXPECT_FALSE(CheckDataFile(path.string(), &why));
  EXPECT_NE(why.find("checksum differs"), std::string::npos) << why;
  EXPECT_TRUE(CheckDataFile(path.string(), nullptr, held));
  ::close(held);
}

std::string Flipped() {
  std::string bytes = kSound;
  bytes[3] = static_cast<char>(bytes[3] ^ 4);
  return bytes;
}

// Sound checks kept in the cache folder between runs: a later run reads a
// file through only when the file, its record line or the kept checks
// changed, and still refuses a damaged file.
class KeptDataChecks : public testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_CACHE_HOME", cache_.Path().c_str(), 1);
    SetDataCheckSettleSeconds(-1);  // keep checks of files however new
    ForgetDataFileChecks();
  }
  void TearDown() override {
    SetDataCheckSettleSeconds(2);
    ForgetDataFileChecks();
    unsetenv("XDG_CACHE_HOME");
  }
  // Checks PATH as a new run would; *readThrough says whether it was read.
  static bool CheckAsNewRun(const fs::path& path, bool* readThrough, std::string* why = nullptr) {
    ForgetDataFileChecks();
    const long before = DataFilesReadThrough();
    const bool sound = CheckDataFile(path.string(), why);
    *readThrough = DataFilesReadThrough() != before;
    return sound;
  }
  fs::path KeptFile() const {
    for (const auto& entry : fs::directory_iterator(cache_.Path() / "Quenvar" / "checks")) return entry.path();
    return {};
  }
  TempDir cache_;
};

TEST_F(KeptDataChecks, ALaterRunReadsOnlyWhatChanged) {
  struct Case {
    const char* what;
    void (*change)(const fs::path& folder, const fs::path& kept);
    bool sound;
    const char* said;
  };
  const Case cases[] = {
      {"nothing changed", [](const fs::path&, const fs::path&) {}, true, ""},
      {"a bit flipped in place",
       [](const fs::path& folder, const fs::path&) { WriteFileBytes(folder / "LIST.TXT", Flipped()); },
       false, "checksum differs"},
      {"cut short", [](const fs::path& folder, const fs::path&) { fs::resize_file(folder / "LIST.TXT", 10); }, false,
       "it holds 10 bytes"},
      {"the record lists other bytes",
       [](const fs::path& folder, const fs::path&) {
         WriteFileBytes(folder / kDataRecordFile, DataRecordLine("LIST.TXT", Flipped()) + "\n");
       },
       false, "checksum differs"},
      {"the file and its record both new",
       [](const fs::path& folder, const fs::path&) {
         WriteFileBytes(folder / kDataRecordFile, DataRecordLine("LIST.TXT", Flipped()) + "\n");
         WriteFileBytes(folder / "LIST.TXT", Flipped());
       },
       true, ""},
      {"a kept line altered",
       [](const fs::path&, const fs::path& kept) {
         std::string text = ReadFileBytes(kept);
         const size_t digit = text.find(" 35 ") + 2;
         text[digit] = '6';
         WriteFileBytes(kept, text);
       },
       true, ""},
      {"the kept checks cut short",
       [](const fs::path&, const fs::path& kept) {
         const std::string text = ReadFileBytes(kept);
         WriteFileBytes(kept, text.substr(0, text.find("END")));
       },
       true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(cache_.Path() / "Quenvar");  // only this case's folder's checks
    TempDir folder;
    WriteRecordedFolder(folder.Path());
    const fs::path path = folder.Path() / "LIST.TXT";
    WriteFileBytes(path, kSound);
    bool readThrough = false;
    ASSERT_TRUE(CheckAsNewRun(path, &readThrough));
    EXPECT_TRUE(readThrough);
    ASSERT_TRUE(CheckAsNewRun(path, &readThrough));
    EXPECT_FALSE(readThrough) << "the kept check was not used";
    // A change within the tick of the check would leave the change time as
    // it was (what the settling time guards against outside this test).
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    c.change(folder.Path(), KeptFile());
    std::string why;
    EXPECT_EQ(CheckAsNewRun(path, &readThrough, &why), c.sound) << why;
    // Only a file of the recorded size is read through.
    EXPECT_EQ(readThrough, std::string(c.what) != "nothing changed" && std::string(c.what) != "cut short");
    EXPECT_NE(why.find(c.said), std::string::npos) << why;
  }
}

TEST_F(KeptDataChecks, AFileChangedLatelyIsNotKept) {
  SetDataCheckSettleSeconds(60);
  TempDir folder;
  WriteRecordedFolder(folder.Path());
  const fs::path path = folder.Path() / "LIST.TXT";
  WriteFileBytes(path, kSound);
  bool readThrough = false;
  ASSERT_TRUE(CheckAsNewRun(path, &readThrough));
  ASSERT_TRUE(CheckAsNewRun(path, &readThrough));
  EXPECT_TRUE(readThrough);
  EXPECT_FALSE(fs::exists(cache_.Path() / "Quenvar" / "checks"));
}

}  // namespace
