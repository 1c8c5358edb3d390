// The settings folder, the data folder and the search for language data.
#include "2-foundation/settings_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "2-foundation/string_table.h"
#include "tests/support/temp_dir.h"

namespace {

// Sets an environment variable for the length of a test.
class ScopedEnv {
 public:
  // A value of nullopt removes the variable for the scope, which is not the same as setting it to
  // an empty string. The old value is copied into a string before the change, because setenv and
  // unsetenv may invalidate the pointer getenv returned. The name is kept as a bare pointer, so it
  // must outlive the object; the tests pass literals.
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  // A variable that did not exist before is removed again rather than left empty. Nested objects
  // for one name unwind in reverse order, so the inner one puts back what the outer one had set.
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SettingsFolder, CreatedUnderTheConfigHome) {
  TempDir home;
  {
    ScopedEnv config("XDG_CONFIG_HOME", (home.Path() / "cfg").string());
    const std::string folder = GetSettingsFolder();
    EXPECT_EQ(folder, (home.Path() / "cfg" / "Quenvar").string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(GetUserSettingsPath(), folder + "Zylan32.INI");
    EXPECT_EQ(GetDictSettingsPath(), folder + "ZYLDCTM.INI");
  }
  {
    ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
    ScopedEnv userHome("HOME", home.Path().string());
    EXPECT_EQ(GetSettingsFolder(), (home.Path() / ".config" / "Quenvar").string() + "/");
  }
  {
    // With neither variable set there is no base folder, and both results are empty instead of a
    // path relative to the current folder.
    ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
    ScopedEnv userHome("HOME", std::nullopt);
    EXPECT_EQ(GetSettingsFolder(), "");
    EXPECT_EQ(GetDictSettingsPath(), "");
  }
}

TEST(DataFolder, FromTheEnvironmentOrBesideTheProgram) {
  TempDir data;
  {
    ScopedEnv dir("TRN_DATA_DIR", data.Path().string());
    EXPECT_EQ(GetProgramDataFolder(), data.Path().string() + "/");
  }
  ScopedEnv dir("TRN_DATA_DIR", std::nullopt);
  // The test program lives in the build tree, so the build tree's folder.
  EXPECT_EQ(std::filesystem::weakly_canonical(GetProgramDataFolder()),
            std::filesystem::weakly_canonical(std::string(TRN_BINARY_DIR) + "/share/zylan32/"));
}

class LanguageData : public testing::Test {
 protected:
  // The ScopedEnv members are constructed before this runs, so the variables already point into
  // root_ when the folders and files are made.
  void SetUp() override {
    Strings().Clear();
    Strings().Set(2000, "Czech CZ");
    Strings().Set(2002, "English EN");
    Strings().Set(2103, "ZYLEN.DAT");
    // String 109 holds the name of the environment variable that list_ sets, which is how the
    // search comes to the "env" folder.
    Strings().Set(109, "TRN_TEST_LANGUAGE_PATH");
    for (const char* folder : {"a1", "a2", "program-listed", "env", "data", "cwd", "config"})
      std::filesystem::create_directories(root_.Path() / folder);
    std::filesystem::create_directories(root_.Path() / "config" / "Quenvar");
    // Relative entries and blanks are in the lists too; they must not count.
    WriteFileBytes(root_.Path() / "config" / "Quenvar" / "ZYLDCTM.INI",
                   "[DIRECTORIES]\nPATH=.;" + Folder("a1") + ",  " + Folder("a2") + ";;\n");
    WriteFileBytes(root_.Path() / "data" / "zyldctm1.ini",
                   "[Directories]\npath=" + Folder("program-listed") + "\n");
    // Each data file contains the name of its own folder, so reading a found file tells which
    // folder the search took it from.
    for (const char* folder : {"a1", "a2", "program-listed", "env", "data", "cwd"})
      WriteFileBytes(root_.Path() / folder / "ZYLEN.DAT", folder);
    oldCwd_ = std::filesystem::current_path();
    std::filesystem::current_path(root_.Path() / "cwd");
  }
  void TearDown() override {
    // The current folder belongs to the whole process, so it is put back before root_ is destroyed
    // and before the next test starts.
    std::filesystem::current_path(oldCwd_);
    Strings().Clear();
  }
  std::string Folder(const char* name) { return (root_.Path() / name).string(); }

  // Must stay declared ahead of the ScopedEnv members: their initializers read its path, and
  // members are initialized in declaration order.
  TempDir root_;
  std::filesystem::path oldCwd_;
  ScopedEnv config_{"XDG_CONFIG_HOME", (root_.Path() / "config").string()};
  ScopedEnv data_{"TRN_DATA_DIR", (root_.Path() / "data").string()};
  ScopedEnv list_{"TRN_TEST_LANGUAGE_PATH", (root_.Path() / "env").string()};
};

TEST_F(LanguageData, FoundInTheDocumentedOrderAndNeverInTheCurrentFolder) {
  const char* order[] = {"a1", "a2", "program-listed", "env", "data"};
  for (const char* folder : order) {
    std::string path;
    ASSERT_EQ(FindLanguageData("English EN", path), 1) << folder;
    EXPECT_EQ(ReadFileBytes(path), folder);
    // Removing the file just found makes the next pass fall through to the following folder, so
    // five passes walk the whole order.
    std::filesystem::remove(path);
  }
  std::string path;
  EXPECT_EQ(FindLanguageData("English EN", path), 0);
  EXPECT_EQ(path, Folder("data") + "/ZYLEN.DAT");  // the last candidate
  // The copy in the current folder is still there, so the failed search above shows that the "."
  // entry of the list was passed over.
  EXPECT_TRUE(std::filesystem::exists(root_.Path() / "cwd" / "ZYLEN.DAT"));
}

TEST_F(LanguageData, NamesMatchWithoutRegardToCaseAndUnknownNamesFail) {
  std::filesystem::rename(root_.Path() / "a1" / "ZYLEN.DAT", root_.Path() / "a1" / "zylen.dat");
  std::string path;
  ASSERT_EQ(FindLanguageData("English EN", path), 1);
  // The path carries the spelling found on disk, not the "ZYLEN.DAT" of the string table.
  EXPECT_EQ(path, Folder("a1") + "/zylen.dat");
  // A pair whose language has no data-file name finds nothing.
  EXPECT_EQ(FindLanguageData("Czech CZ", path), 0);
  // The path still held the earlier hit, so a failed search has to clear it.
  EXPECT_EQ(path, "");
}

TEST_F(LanguageData, DictionarySettingsIntegersPreferTheProgramFile) {
  WriteFileBytes(root_.Path() / "config" / "Quenvar" / "ZYLDCTM.INI", "[TOOLS]\nNET=3\nINFO=56\n");
  // The user's file says NET=3, yet the default comes back: the choice is made per file, not per
  // key. Once the program's file is removed below, the same call gives 3.
  EXPECT_EQ(GetDictIniInt("TOOLS", "NET", 0), 0);  // the program's file exists but lacks it
  std::filesystem::remove(root_.Path() / "data" / "zyldctm1.ini");
  EXPECT_EQ(GetDictIniInt("TOOLS", "NET", 0), 3);
  EXPECT_EQ(GetDictIniInt("tools", "info", 0), 56);
  EXPECT_EQ(GetDictIniInt("TOOLS", "NONE", -4), -4);
}

TEST_F(LanguageData, ReadingTheDictionarySettingsMakesNoSettingsFolder) {
  // A user who never started the program has no settings folder; a look at
  // the dictionary settings must not make one.
  const std::filesystem::path config = root_.Path() / "fresh";
  // Hides the fixture's config_ value until the test ends, so the user's ZYLDCTM.INI with a1 and
  // a2 is out of sight.
  ScopedEnv fresh("XDG_CONFIG_HOME", config.string());
  EXPECT_EQ(GetDictIniInt("TOOLS", "NET", -2), -2);
  std::filesystem::remove(root_.Path() / "data" / "zyldctm1.ini");
  EXPECT_EQ(GetDictIniInt("TOOLS", "NET", -3), -3);
  std::string path;
  ASSERT_EQ(FindLanguageData("English EN", path), 1);
  // No settings file lists folders any more, so a1, a2 and program-listed are skipped and the
  // environment's folder comes first.
  EXPECT_EQ(ReadFileBytes(path), "env");
  EXPECT_FALSE(std::filesystem::exists(config));
}

}  // namespace
