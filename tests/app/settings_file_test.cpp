/*
 * Exercises the making of the user's INI file from the template, on real files rather than a mock.
 * The start-up tests use IsolatedSettings for the user's folder and, where they alter the shared
 * template, TemplateGuard to put it back. They arrange a template, call FindOrCreateUserSettings
 * and then look at both the file's bytes and the folder's contents. CopySettingsTemplate is tried
 * directly in a temporary folder, and the last tests read the project's own template through
 * IniProfile. The guard must be made before the template is touched, because it saves whatever it
 * finds at that moment.
 */
#include "7-front/app/startup/settings_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "7-front/app/base/app_profile.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/string_table.h"
#include "tests/app/app_test_support.h"

namespace fs = std::filesystem;

namespace {

// A template longer than one copy block, so a failure can strike midway.
std::string LongTemplate() {
  // The 60 filler lines are 51 or 52 bytes each, so with the two leading lines the text comes to
  // 3140 bytes. The second-block fault needs a text that does not fit in the first block.
  std::string text = "[Translation]\nMORE MEANINGS=1\n";
  for (int i = 0; i < 60; ++i)
    text += "; a comment line that only makes the file longer " + std::to_string(i) + "\n";
  return text;
}

// Every file in the folder, to see that nothing was left behind.
std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

// Keeps the template's bytes in memory while a test overwrites or removes it, and writes them back
// on every way out of the test, a failed ASSERT included.
class TemplateGuard {
 public:
  TemplateGuard() : saved_(ReadFileBytes(SettingsTemplatePath())) {}
  ~TemplateGuard() {
    std::error_code ec;
    // A test may have put a folder at this path, and a file cannot be written over a folder, so it
    // goes first. The error code keeps the destructor from throwing.
    fs::remove_all(SettingsTemplatePath(), ec);
    WriteFileBytes(SettingsTemplatePath(), saved_);
  }

 private:
  std::string saved_;
};

}  // namespace

TEST(SettingsFile, FirstStartCopiesTheTemplateAndLaterStartsKeepTheFile) {
  IsolatedSettings settings;
  TemplateGuard guard;
  const std::string text = LongTemplate();
  WriteFileBytes(SettingsTemplatePath(), text);

  const std::string path = FindOrCreateUserSettings();
  ASSERT_EQ(path, settings.IniPath());
  EXPECT_EQ(ReadFileBytes(path), text);
  EXPECT_EQ(FilesIn(fs::path(path).parent_path()), std::vector<std::string>{"Zylan32.INI"});

  // The user's own settings survive the next start, also when the template
  // changed meanwhile.
  WriteFileBytes(path, "[Options]\nWordSel=0\n");
  // The two values differ, so a second copy of the template would show up as WordSel=1 below.
  WriteFileBytes(SettingsTemplatePath(), "[Options]\nWordSel=1\n");
  EXPECT_EQ(FindOrCreateUserSettings(), path);
  EXPECT_EQ(ReadFileBytes(path), "[Options]\nWordSel=0\n");
}

TEST(SettingsFile, NoHomeMeansNoSettingsFile) {
  ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
  ScopedEnv home("HOME", std::nullopt);
  EXPECT_EQ(FindOrCreateUserSettings(), "");
}

enum class CopyFault { kNoTemplate, kTemplateIsFolder, kWriteFailsAtSecondBlock, kWriteFailsAtOnce };
[[maybe_unused]] void PrintTo(CopyFault fault, std::ostream* out) {
  // Indexed by the enum's value, so the names must stay in the order of CopyFault. Googletest
  // calls PrintTo to show the parameter.
  constexpr const char* kNames[] = {"no template", "template is a folder", "write fails at the second block",
                                    "write fails at once"};
  *out << kNames[static_cast<int>(fault)];
}

class FailedCopy : public testing::TestWithParam<CopyFault> {};

TEST_P(FailedCopy, LeavesNoIniBehind) {
  IsolatedSettings settings;
  TemplateGuard guard;
  fs::remove_all(SettingsTemplatePath());
  int blocks = 0;
  // Stays empty for the two template faults; only the write faults put a function in it.
  BlockWriter writer;
  switch (GetParam()) {
    case CopyFault::kNoTemplate:
      break;
    case CopyFault::kTemplateIsFolder:
      fs::create_directory(SettingsTemplatePath());
      break;
    case CopyFault::kWriteFailsAtSecondBlock:
    case CopyFault::kWriteFailsAtOnce:
      WriteFileBytes(SettingsTemplatePath(), LongTemplate());
      writer = [&blocks](int fd, const char* data, size_t size) {
        const int failAt = GetParam() == CopyFault::kWriteFailsAtOnce ? 1 : 2;
        // With failAt 2 the first call makes blocks 1 and really writes, and the second makes it 2
        // and fails. Part of the text has then been written, which is the case where a leftover is
        // possible.
        if (++blocks >= failAt) return false;  // as a full disk would
        return ::write(fd, data, size) == static_cast<ssize_t>(size);
      };
      break;
  }

  const std::string path = FindOrCreateUserSettings(writer);
  // A failed copy still yields the path, since the program needs it for its first write.
  EXPECT_EQ(path, settings.IniPath());
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(FilesIn(fs::path(path).parent_path()).empty());
  if (GetParam() == CopyFault::kWriteFailsAtSecondBlock) {
    EXPECT_EQ(blocks, 2);
  }

  // The program then runs on defaults and its first write makes the file.
  Profile().SetPath(path);
  // The long template has 1 here, so getting the default 0 shows that no part of it is being read.
  EXPECT_EQ(AppProfileInt("Translation", "MORE MEANINGS", 0), 0);
  EXPECT_TRUE(WriteAppProfileInt("Options", "WordSel", 1));
  EXPECT_TRUE(fs::exists(path));
}

INSTANTIATE_TEST_SUITE_P(Faults, FailedCopy,
                         testing::Values(CopyFault::kNoTemplate, CopyFault::kTemplateIsFolder,
                                         CopyFault::kWriteFailsAtSecondBlock, CopyFault::kWriteFailsAtOnce));

TEST(SettingsFile, CopyNeverReplacesAFileThatAppearedMeanwhile) {
  TempDir dir;
  WriteFileBytes(dir / "Zylan32.CFG", "[Translation]\nMORE MEANINGS=1\n");
  WriteFileBytes(dir / "Zylan32.INI", "[Options]\nUnits=0\n");
  EXPECT_FALSE(CopySettingsTemplate((dir / "Zylan32.CFG").string(), (dir / "Zylan32.INI").string()));
  EXPECT_EQ(ReadFileBytes(dir / "Zylan32.INI"), "[Options]\nUnits=0\n");
  // Two files, the same as before the call: the refused copy leaves no extra file either.
  EXPECT_EQ(FilesIn(dir.Path()).size(), 2u);
}

TEST(SettingsFile, ProjectTemplateSetsMoreMeaningsInTheSectionOfEveryTable) {
  const IniProfile projectTemplate(SourceFolder() + "/data/settings/Zylan32.CFG");
  for (const char letter : {'A', 'C', 'G', 'S'}) {
    SCOPED_TRACE(letter);
    StringTable table;
    ASSERT_TRUE(table.LoadFile(SourceFolder() + "/data/strings/" + letter + ".txt"));
    const std::string section = table.Get(32);
    ASSERT_FALSE(section.empty());
    // The defaults 0 and -1 differ from the expected values, so a missing section or key fails
    // instead of passing by chance.
    EXPECT_EQ(projectTemplate.GetProfileInt(section, "MORE MEANINGS", 0), 1);
    EXPECT_EQ(projectTemplate.GetProfileInt(section, "SKIN", -1), 2);
  }
}

TEST(SettingsFile, ProjectTemplateLeavesTheSentenceAnalysisOff) {
  const IniProfile projectTemplate(SourceFolder() + "/data/settings/Zylan32.CFG");
  EXPECT_EQ(projectTemplate.GetProfileInt("TOOLS", "INFO", 0), 60);
}
