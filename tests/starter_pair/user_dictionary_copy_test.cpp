// An installed pair (its tables listed in the data folder's record) is never
// written in place: a user's first dictionary edit copies its tables to that
// user's data folder, later runs read the copies, and two users' edits stay
// apart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "tests/starter_pair/dictionary_edit_fixture.h"
#include "tests/starter_pair/starter_pair_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The tables an edit writes: copied into the installed folder, so that a
// write in place would show there (and never reach the build's files).
const char* const kTables[] = {"ENCZ.DBF", "ENCZ2.DBF", "ENCZ.CDX", "CZEN.CDX", "DATA.SUM"};

class UserDictionaryCopy : public testing::Test {
 protected:
  void SetUp() override {
    TRN_REQUIRE_STARTER_PAIR();
    for (const auto& entry : fs::directory_iterator(StarterPairFolder())) {
      const fs::path name = entry.path().filename();
      bool table = false;
      for (const char* copied : kTables) table = table || name == copied;
      if (table)
        fs::copy_file(entry.path(), installed_.Path() / name);
      else
        fs::create_symlink(entry.path(), installed_.Path() / name);
    }
    for (const char* name : kTables) shipped_[name] = ReadFileBytes(installed_.Path() / name);
    const char* data = std::getenv("TRN_DATA_DIR");
    savedDataDir_ = data != nullptr ? data : "";
    setenv("TRN_DATA_DIR", (installed_.Path().string() + "/").c_str(), 1);
    unsetenv("TRNLOCK");
  }
  void TearDown() override {
    setenv("TRN_DATA_DIR", savedDataDir_.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
  }

  // An engine on the installed pair as the user whose home is HOME.
  std::unique_ptr<CTrnEngine> OpenAs(const fs::path& home) {
    auto engine = OpenPairAsUser(installed_.Path(), home);
    EXPECT_TRUE(engine != nullptr && engine->IsPairOpen());
    return engine;
  }

  void ExpectInstalledUnchanged() {
    for (const char* name : kTables)
      EXPECT_TRUE(ReadFileBytes(installed_.Path() / name) == shipped_[name]) << name << " was written";
  }

  TempDir installed_, first_, second_;
  std::map<std::string, std::string> shipped_;
  std::string savedDataDir_;
};

TEST_F(UserDictionaryCopy, EditsGoToEachUsersCopyAndStayApart) {
  {
    auto engine = OpenAs(first_.Path());
    ASSERT_TRUE(engine);
    EXPECT_TRUE(engine->OnShippedTables());
    EXPECT_TRUE(engine->IsReadOnly());
    ASSERT_EQ(AddEntry(*engine, "quenfirst"), CEntryCommands::Status::kDone);
    EXPECT_FALSE(engine->OnShippedTables());
    EXPECT_TRUE(DictionaryShows(*engine, "quenfirst"));
    EXPECT_TRUE(DictionaryShows(*engine, "house"));
  }
  ExpectInstalledUnchanged();
  // The copies are in the first user's data folder, whole.
  size_t copies = 0;
  for (const auto& entry : fs::recursive_directory_iterator(first_.Path() / "data" / "Quenvar" / "pairs"))
    copies += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(copies, 4u);
  {
    auto engine = OpenAs(second_.Path());
    ASSERT_TRUE(engine);
    EXPECT_TRUE(engine->OnShippedTables());
    EXPECT_FALSE(DictionaryShows(*engine, "quenfirst"));
    ASSERT_EQ(AddEntry(*engine, "quensecond"), CEntryCommands::Status::kDone);
    EXPECT_TRUE(DictionaryShows(*engine, "quensecond"));
  }
  {
    // The first user's next run reads the copies, writable at once.
    auto engine = OpenAs(first_.Path());
    ASSERT_TRUE(engine);
    EXPECT_FALSE(engine->OnShippedTables());
    EXPECT_FALSE(engine->IsReadOnly());
    EXPECT_TRUE(DictionaryShows(*engine, "quenfirst"));
    EXPECT_FALSE(DictionaryShows(*engine, "quensecond"));
  }
  ExpectInstalledUnchanged();
}

// The set of the multi-word headwords' beginnings describes the shipped
// tables: the user's copies, and a pair without the set, are looked up
// without it.
TEST_F(UserDictionaryCopy, TheUnitStartSetServesOnlyTheShippedTables) {
  {
    auto engine = OpenAs(first_.Path());
    ASSERT_TRUE(engine);
    ASSERT_NE(engine->UnitStartsInUse(), nullptr);
    EXPECT_FALSE(engine->MayStartMultiWordEntry("quenunit word"));
    ASSERT_EQ(AddEntry(*engine, "quenunit word"), CEntryCommands::Status::kDone);
    EXPECT_FALSE(engine->OnShippedTables());
    EXPECT_EQ(engine->UnitStartsInUse(), nullptr);
    EXPECT_TRUE(engine->MayStartMultiWordEntry("quenunit word"));
    EXPECT_TRUE(DictionaryShows(*engine, "quenunit word"));
  }
  fs::remove(installed_.Path() / "ENCZ.UST");
  auto engine = OpenAs(second_.Path());
  ASSERT_TRUE(engine);
  EXPECT_TRUE(engine->OnShippedTables());
  EXPECT_EQ(engine->UnitStartsInUse(), nullptr);
  EXPECT_TRUE(engine->MayStartMultiWordEntry("quenunit word"));
}

// Translating never makes copies, and a user without copies reads the
// shipped tables, read-only.
TEST_F(UserDictionaryCopy, ALockedRunNeverCopies) {
  setenv("TRNLOCK", "on", 1);
  {
    auto engine = OpenAs(first_.Path());
    ASSERT_TRUE(engine);
    EXPECT_EQ(AddEntry(*engine, "quenlocked"), CEntryCommands::Status::kReadOnly);
    EXPECT_TRUE(engine->OnShippedTables());
  }
  unsetenv("TRNLOCK");
  EXPECT_FALSE(fs::exists(first_.Path() / "data" / "Quenvar"));
  ExpectInstalledUnchanged();
}

}  // namespace
