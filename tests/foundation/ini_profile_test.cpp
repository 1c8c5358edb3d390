#include "2-foundation/ini_profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/cp1250_literal.h"
#include "tests/support/growth.h"
#include "tests/support/temp_dir.h"
#include "tests/support/without_file_rights.h"

namespace {

class IniProfileTest : public testing::Test {
 protected:
  TempDir dir_;
  std::filesystem::path path_ = dir_ / "settings.ini";
  IniProfile profile_{path_};

  void Write(const std::string& text) { WriteFileBytes(path_, text); }
  std::string Read() { return ReadFileBytes(path_); }
  int FilesInFolder() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_.Path())) ++n;
    return n;
  }
};

TEST_F(IniProfileTest, ReadsWithWindowsRules) {
  Write(
      "; comment=1\r\n"
      "[Tools]\r\n"
      "  Info = 56  \r\n"
      "Quoted=\" padded \"\r\n"
      "Single='x'\r\n"
      "Empty=\r\n"
      "Raw=\x8A\xE8\xFF=tail\r\n"
      "[\xC8\x45SK\xDD]\r\n"
      "Key=accented section\r\n"
      "[tools]\r\n"
      "Info=99\r\n"
      "Late=only in the second section\r\n");
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"TOOLS", "INFO", "56"},
      {" tools ", "info", "56"},
      {"Tools", "Quoted", " padded "},
      {"Tools", "Single", "x"},
      {"Tools", "Empty", ""},
      {"Tools", "Raw", "\x8A\xE8\xFF=tail"},
      {CP1250("český"), "KEY", "accented section"},  // "český" matches "ČESKÝ"
      {"Tools", "Late", "default"},                  // duplicate sections: the first counts
      {"Tools", "Missing", "default"},
      {"Nowhere", "Info", "default"},
      {"Tools", "; comment", "default"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(profile_.GetProfileString(c.section, c.key, "default"), c.expected)
        << c.section << "/" << c.key;
}

TEST_F(IniProfileTest, IntegersFollowTheOriginalParsing) {
  Write("[S]\nA=42\nB=-1\nC=12abc\nD=abc\nE=\nF=0x1F\nG=+7\nH=4294967295\n");
  struct Case {
    const char* key;
    int expected;
  } cases[] = {{"A", 42}, {"B", -1}, {"C", 12}, {"D", 0}, {"E", 5}, {"F", 31}, {"G", 7}, {"H", -1}, {"Z", 5}};
  for (const Case& c : cases) EXPECT_EQ(profile_.GetProfileInt("S", c.key, 5), c.expected) << c.key;
}

TEST_F(IniProfileTest, WritesInPlaceAndAppends) {
  Write("; settings\n[One]\nA=1\n\n[Two]\nB=2\n");
  ASSERT_TRUE(profile_.WriteProfileString("one", "a", "changed"));
  ASSERT_TRUE(profile_.WriteProfileString("ONE", "New", "added"));
  ASSERT_TRUE(profile_.WriteProfileInt("Three", "C", -17));
  EXPECT_EQ(Read(), "; settings\n[One]\nA=changed\nNew=added\n\n[Two]\nB=2\n\n[Three]\nC=-17\n");
  EXPECT_EQ(profile_.GetProfileInt("three", "c", 0), -17);

  // A second profile object on the same file sees the writes.
  IniProfile other(path_);
  EXPECT_EQ(other.GetProfileString("One", "New"), "added");
  ASSERT_TRUE(other.WriteProfileString("Two", "B", CP1250("šč")));
  EXPECT_EQ(profile_.GetProfileString("Two", "B"), CP1250("šč"));
  // Quick rewrites of the same size are seen too.
  for (int i = 10; i < 40; ++i) {
    ASSERT_TRUE(other.WriteProfileInt("Two", "B", i));
    ASSERT_EQ(profile_.GetProfileInt("Two", "B", 0), i);
  }
}

TEST_F(IniProfileTest, AReadRunSeesTheFileAsItWasAtItsFirstRead) {
  Write("[One]\nA=1\n");
  IniProfile other(path_);
  {
    IniProfile::ReadRun run;
    EXPECT_EQ(profile_.GetProfileInt("One", "A", 0), 1);
    ASSERT_TRUE(other.WriteProfileString("One", "A", "22"));
    // Another object's change waits for the run's end; the run's own write
    // is seen at once, and the write did not lose the other's change.
    EXPECT_EQ(profile_.GetProfileInt("One", "A", 0), 1);
    {
      IniProfile::ReadRun nested;
      EXPECT_EQ(profile_.GetProfileInt("One", "A", 0), 1);
    }
    EXPECT_EQ(profile_.GetProfileInt("One", "A", 0), 1);
    ASSERT_TRUE(profile_.WriteProfileString("One", "B", "3"));
    EXPECT_EQ(profile_.GetProfileInt("One", "B", 0), 3);
    EXPECT_EQ(profile_.GetProfileInt("One", "A", 0), 22);
    ASSERT_TRUE(other.WriteProfileString("One", "A", "4"));
    EXPECT_EQ(profile_.GetProfileInt("One", "A", 0), 22);
  }
  EXPECT_EQ(profile_.GetProfileInt("One", "A", 0), 4);
  {
    IniProfile::ReadRun next;
    EXPECT_EQ(profile_.GetProfileInt("One", "A", 0), 4);
  }
}

TEST_F(IniProfileTest, CreatesTheFileAndKeepsCrLf) {
  ASSERT_TRUE(profile_.WriteProfileString("Options", "Mixed", "1"));
  EXPECT_EQ(Read(), "[Options]\nMixed=1\n");

  Write("[A]\r\nx=1\r\n");
  ASSERT_TRUE(profile_.WriteProfileString("A", "y", "2"));
  EXPECT_EQ(Read(), "[A]\r\nx=1\r\ny=2\r\n");
}

TEST_F(IniProfileTest, ByteOrderMarksKeepTheFirstSectionAndWritesReadBack) {
  // Two marks before the first section: a write must read back, from this
  // profile and from a fresh one, and the file keeps one mark.
  Write("\xEF\xBB\xBF\xEF\xBB\xBF[fuzz");
  ASSERT_TRUE(profile_.WriteProfileString("Fuzz", "Key", "x"));
  EXPECT_EQ(profile_.GetProfileString("fuzz", "key"), "x");
  EXPECT_EQ(IniProfile(path_).GetProfileString("fuzz", "key"), "x");
  EXPECT_EQ(Read(), "\xEF\xBB\xBF[fuzz\nKey=x\n");

  Write("\xEF\xBB\xBF[A]\nx=1\n");
  EXPECT_EQ(profile_.GetProfileString("A", "x"), "1");
  ASSERT_TRUE(profile_.WriteProfileString("A", "y", "2"));
  EXPECT_EQ(Read(), "\xEF\xBB\xBF[A]\nx=1\ny=2\n");
}

TEST_F(IniProfileTest, KeysAddedToEarlierSectionsKeepLaterOnesFound) {
  Write("[A]\nx=1\n\n[B]\ny=2\n[a]\nz=3\n[C]\nw=4\n");
  ASSERT_TRUE(profile_.WriteProfileString("A", "new", "5"));
  ASSERT_TRUE(profile_.WriteProfileString("B", "more", "6"));
  ASSERT_TRUE(profile_.WriteProfileString("D", "last", "7"));
  ASSERT_TRUE(profile_.WriteProfileString("B", "y", "8"));
  EXPECT_EQ(Read(), "[A]\nx=1\nnew=5\n\n[B]\ny=8\nmore=6\n[a]\nz=3\n[C]\nw=4\n\n[D]\nlast=7\n");
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {{"a", "new", "5"}, {"A", "z", "-"}, {"B", "more", "6"}, {"C", "w", "4"}, {"D", "last", "7"}};
  for (const Case& c : cases) {
    EXPECT_EQ(profile_.GetProfileString(c.section, c.key, "-"), c.expected) << c.section << c.key;
    EXPECT_EQ(IniProfile(path_).GetProfileString(c.section, c.key, "-"), c.expected) << c.section << c.key;
  }
}

TEST_F(IniProfileTest, AFileThatWentIsWrittenAnew) {
  Write("[A]\nx=1\n\n[B]\ny=2\n");
  ASSERT_EQ(profile_.GetProfileString("B", "y"), "2");
  std::filesystem::remove(path_);
  ASSERT_TRUE(profile_.WriteProfileString("B", "z", "3"));
  EXPECT_EQ(Read(), "[B]\nz=3\n");
}

TEST_F(IniProfileTest, WritingTheValueAKeyHasLeavesTheFileAsItIs) {
  Write("[A]\nx=1\n");
  struct stat before {};
  ASSERT_EQ(stat(path_.c_str(), &before), 0);
  ASSERT_TRUE(profile_.WriteProfileString("A", "x", "1"));
  struct stat after {};
  ASSERT_EQ(stat(path_.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  ASSERT_TRUE(profile_.WriteProfileString("A", "x", "2"));
  EXPECT_EQ(Read(), "[A]\nx=2\n");
}

// A file of many sections: each read and write looks at its own section
// only, so reading every section takes time in proportion to the file.
TEST_F(IniProfileTest, ManySectionsAreReadInLinearTime) {
  auto run = [&](size_t scale) {
    const int sections = static_cast<int>(300 * scale);
    std::string text;
    for (int i = 0; i < sections; ++i)
      text += "[Dictionary " + std::to_string(i) + "]\r\nPath=/dictionaries/user" + std::to_string(i) +
              ".dbf\r\nLastWord=house\r\n";
    Write(text);
    IniProfile profile(path_);
    for (int i = 0; i < sections; ++i)
      ASSERT_EQ(profile.GetProfileString("dictionary " + std::to_string(i), "lastword"), "house");
    ASSERT_TRUE(profile.WriteProfileString("Dictionary 1", "LastWord", "tree"));
  };
  EXPECT_LT(GrowthAt16x(run), 48.0);
}

TEST_F(IniProfileTest, RefusesWhatWouldChangeTheFileStructure) {
  Write("[A]\nx=1\n");
  const std::string before = Read();
  struct Case {
    std::string section, key, value;
  } cases[] = {
      {"A", "x", "1\n[Evil]\ny=2"},
      {"A", "x", "1\r"},
      {"A", "k\ney", "1"},
      {"A", "k=ey", "1"},
      {"A", "[k]", "1"},
      {"A", ";k", "1"},
      {"A", "", "1"},
      {"A]x", "k", "1"},
      {"A\nB", "k", "1"},
      {"A", "x", std::string("a\0b", 3)},
  };
  for (const Case& c : cases) EXPECT_FALSE(profile_.WriteProfileString(c.section, c.key, c.value)) << c.key;
  EXPECT_EQ(Read(), before);
  EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(IniProfileTest, RewriteReplacesTheFileWhole) {
  Write("[A]\nx=1\n");
  // A reader holding the old file keeps reading the old, complete text: the
  // new text goes to a new file that is renamed over the old one.
  std::ifstream oldFile(path_, std::ios::binary);
  ASSERT_TRUE(profile_.WriteProfileString("A", "x", std::string(100000, 'v')));
  std::stringstream oldText;
  oldText << oldFile.rdbuf();
  EXPECT_EQ(oldText.str(), "[A]\nx=1\n");
  EXPECT_EQ(profile_.GetProfileString("A", "x").size(), 100000u);
  EXPECT_EQ(FilesInFolder(), 1);  // no temporary file left behind
}

TEST_F(IniProfileTest, UnsyncedWritesRewriteTheFileInPlace) {
  profile_.SetSyncWrites(false);
  // A file that is not there yet is made; one that is there keeps its
  // identity and gets the new text whole, shorter or longer.
  ASSERT_TRUE(profile_.WriteProfileString("A", "x", std::string(300, 'v')));
  struct stat made {};
  ASSERT_EQ(stat(path_.c_str(), &made), 0);
  struct Case {
    const char* key;
    std::string value;
  };
  const Case cases[] = {{"x", "1"}, {"y", std::string(5000, 'w')}, {"y", ""}};
  for (const Case& c : cases) {
    ASSERT_TRUE(profile_.WriteProfileString("A", c.key, c.value)) << c.key;
    struct stat now {};
    ASSERT_EQ(stat(path_.c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, made.st_ino);
    EXPECT_EQ(IniProfile(path_).GetProfileString("A", c.key, "-"), c.value) << c.key;
  }
  EXPECT_EQ(Read(), "[A]\nx=1\ny=\n");
  EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(IniProfileTest, LinkedSettingsFileStaysALink) {
  const std::filesystem::path real = dir_ / "real.ini";
  WriteFileBytes(real, "[A]\nx=1\n");
  std::filesystem::create_symlink(real, path_);
  ASSERT_TRUE(profile_.WriteProfileString("A", "y", "2"));
  EXPECT_TRUE(std::filesystem::is_symlink(path_));
  EXPECT_EQ(ReadFileBytes(real), "[A]\nx=1\ny=2\n");
  EXPECT_EQ(FilesInFolder(), 2);
}

TEST_F(IniProfileTest, FailedWriteLeavesNothingBehind) {
  // The settings path is a folder: the rename fails, the folder stays as it
  // was, no temporary file is left, and reads give defaults.
  std::filesystem::create_directories(path_ / "inside");
  EXPECT_FALSE(profile_.WriteProfileString("A", "x", "1"));
  EXPECT_TRUE(std::filesystem::is_directory(path_ / "inside"));
  EXPECT_EQ(FilesInFolder(), 1);
  EXPECT_EQ(profile_.GetProfileInt("A", "x", 7), 7);

  IniProfile none;
  EXPECT_FALSE(none.WriteProfileString("A", "x", "1"));
  EXPECT_EQ(none.GetProfileString("A", "x", "d"), "d");
  IniProfile missingFolder(dir_ / "no" / "such" / "file.ini");
  EXPECT_FALSE(missingFolder.WriteProfileString("A", "x", "1"));
}

TEST_F(IniProfileTest, UnreadableFileIsNeverWrittenOver) {
  Write("[A]\nx=1\n");
  OpenToEveryone({dir_.Path()});
  std::filesystem::permissions(path_, std::filesystem::perms::none);
  const std::string failures = RunWithoutFileRights([&] {
    std::string wrong;
    // The folder is writable: only the unreadable file keeps the write away.
    if (access(dir_.Path().c_str(), W_OK) != 0) wrong += "the folder is not writable; ";
    if (profile_.GetProfileInt("A", "x", 5) != 5) wrong += "an unreadable file gave a value; ";
    if (profile_.WriteProfileString("A", "y", "2")) wrong += "an unreadable file was written over; ";
    return wrong;
  });
  EXPECT_EQ(failures, "");
  std::filesystem::permissions(path_,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(Read(), "[A]\nx=1\n");
}

TEST_F(IniProfileTest, AProfileKeptInMemoryNeverWritesItsFile) {
  const std::string text = "; kept\r\n[A]\r\nx=1\r\n[B]\r\ny=2\r\n";
  Write(text);
  profile_.SetPathInMemory(path_);
  EXPECT_EQ(profile_.GetProfileInt("A", "x", 0), 1);
  ASSERT_TRUE(profile_.WriteProfileInt("A", "x", 5));
  ASSERT_TRUE(profile_.WriteProfileString("A", "new", "n"));
  ASSERT_TRUE(profile_.WriteProfileString("C", "z", "3"));
  EXPECT_FALSE(profile_.WriteProfileString("A", "bad\nkey", "v"));
  // An edit on disk meanwhile is not seen: the profile answers what the
  // file held at first and its own writes.
  Write("[A]\nx=9\n");
  EXPECT_EQ(profile_.GetProfileInt("A", "x", 0), 5);
  EXPECT_EQ(profile_.GetProfileString("a", "NEW"), "n");
  EXPECT_EQ(profile_.GetProfileInt("B", "y", 0), 2);
  EXPECT_EQ(profile_.GetProfileInt("C", "z", 0), 3);
  EXPECT_EQ(Read(), "[A]\nx=9\n");
  EXPECT_EQ(FilesInFolder(), 1);
  // Pointed at a file again, it reads and writes that file.
  profile_.SetPath(path_);
  EXPECT_EQ(profile_.GetProfileInt("A", "x", 0), 9);
  ASSERT_TRUE(profile_.WriteProfileInt("A", "x", 4));
  EXPECT_EQ(Read(), "[A]\nx=4\n");
}

TEST_F(IniProfileTest, AProfileKeptInMemoryStartsEmptyWithoutAReadableFile) {
  struct Case {
    const char* name;
    std::filesystem::path path;
  };
  const Case cases[] = {{"no file", dir_ / "missing.ini"},
                        {"no folder", dir_ / "no" / "such" / "file.ini"},
                        {"no path", {}},
                        {"a folder", dir_.Path()}};
  for (const Case& c : cases) {
    IniProfile profile;
    profile.SetPathInMemory(c.path);
    EXPECT_EQ(profile.GetProfileInt("A", "x", 7), 7) << c.name;
    ASSERT_TRUE(profile.WriteProfileInt("A", "x", 8)) << c.name;
    EXPECT_EQ(profile.GetProfileInt("A", "x", 7), 8) << c.name;
    EXPECT_EQ(FilesInFolder(), 0) << c.name;
  }
}

TEST_F(IniProfileTest, ProcessWideProfileCanBePointedAtATestFile) {
  Write("[Colors]\nNoTranslated=255,0,255\n");
  Profile().SetPath(path_);
  EXPECT_EQ(Profile().GetProfileString("COLORS", "notranslated"), "255,0,255");
  Profile().SetPath({});
  EXPECT_EQ(Profile().GetProfileString("COLORS", "notranslated", "none"), "none");
}

TEST_F(IniProfileTest, EveryWriterOfAFileSharesOneObject) {
  // The user's settings file is the process-wide profile itself.
  Profile().SetPath(path_);
  EXPECT_EQ(&SharedProfile(path_), &Profile());
  EXPECT_EQ(&SharedProfile(dir_.Path() / "sub" / ".." / "settings.ini"), &Profile());
  // Another file has its own object, the same for every spelling of its path.
  const std::filesystem::path other = dir_ / "other.ini";
  IniProfile& first = SharedProfile(other);
  EXPECT_NE(&first, &Profile());
  EXPECT_EQ(&SharedProfile(dir_.Path() / "." / "other.ini"), &first);
  // Writers of two sections through their shared objects keep both, and
  // 8-bit keys and values stay as written.
  ASSERT_TRUE(SharedProfile(path_).WriteProfileString("Settings", CP1250("Čtyři"), CP1250("š")));
  ASSERT_TRUE(Profile().WriteProfileInt("Fonts", "Size", 12));
  EXPECT_EQ(SharedProfile(path_).GetProfileString("settings", CP1250("čTYŘI")), CP1250("š"));
  EXPECT_EQ(SharedProfile(path_).GetProfileInt("FONTS", "size", 0), 12);
  EXPECT_EQ(Read(), CP1250("[Settings]\nČtyři=š\n\n[Fonts]\nSize=12\n"));
  Profile().SetPath({});
  // Once the user's file is elsewhere, the path gets an object of its own.
  EXPECT_NE(&SharedProfile(path_), &Profile());
  EXPECT_EQ(SharedProfile(path_).GetProfileInt("Fonts", "Size", 0), 12);
}

}  // namespace
