/*
 * Checks the string tables in the data folder against each other and against the program's list of
 * interface languages. Each test loads the real files into StringTable objects and compares what
 * Lookup finds. Two go through the languages one by one, while the middle one reads the whole
 * folder, so it also covers a table that no language uses.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "7-front/app/base/interface_language.h"
#include "7-front/app/base/settings_strings.h"
#include "2-foundation/string_table.h"
#include "tests/app/app_test_support.h"

TEST(StringTables, EveryInterfaceLanguageHasATable) {
  for (const InterfaceLanguage& language : kInterfaceLanguages) {
    StringTable table;
    EXPECT_TRUE(table.LoadFile(SourceFolder() + "/data/strings/" + language.letter + ".txt"))
        << language.letter;
  }
}

TEST(StringTables, SettingsNamesAreTheSameInEveryTable) {
  std::map<char, StringTable> tables;
  for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() + "/data/strings")) {
    const std::string name = entry.path().filename().string();
    // The first letter of the file name is the key, so each file needs a letter of its own.
    ASSERT_TRUE(tables[name[0]].LoadFile(entry.path())) << name;
  }
  ASSERT_GE(tables.size(), 4u);
  const StringTable& english = tables.at('A');
  int present = 0;
  for (const int id : SettingsStringIds()) {
    std::string reference;
    const bool inEnglish = english.Lookup(id, reference);
    present += inEnglish ? 1 : 0;
    for (const auto& [letter, table] : tables) {
      std::string text;
      // A string may be missing, but then from every table. Both texts stay empty in that case, so
      // the comparison below holds as well.
      EXPECT_EQ(table.Lookup(id, text), inEnglish) << "string " << id << " in table " << letter;
      EXPECT_EQ(text, reference) << "string " << id << " in table " << letter;
    }
  }
  // The list names strings that exist, not only ones to come.
  EXPECT_GE(present, 40);
}

// The status bar names the panes' languages from every table.
TEST(StringTables, EveryTableNamesEveryLanguage) {
  for (const InterfaceLanguage& language : kInterfaceLanguages) {
    StringTable table;
    ASSERT_TRUE(table.LoadFile(SourceFolder() + "/data/strings/" + language.letter + ".txt"));
    // Both ends count, so each table needs these 15 names, and an empty one is as bad as a missing
    // one.
    for (int id = 2040; id <= 2054; ++id) {
      std::string name;
      EXPECT_TRUE(table.Lookup(id, name) && !name.empty()) << "string " << id << " in table " << language.letter;
    }
  }
}
