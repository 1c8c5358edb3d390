/*
 * Checks that lines of number, tab and UTF-8 text become code page 1250 strings found by their
 * number. Most tests fill a table of their own from text in memory, then read it with Get, which
 * gives an empty text for a missing number, or Lookup, which also tells whether the number exists.
 * The process-wide table is loaded from a temporary data folder and must be cleared afterwards,
 * since it outlives the test. The last test reads the real tables from the source tree.
 */
#include "2-foundation/string_table.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/cp1250_literal.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(StringTable, LoadsUtf8AsCodePage1250) {
  StringTable table;
  std::string error;
  ASSERT_TRUE(
      table.LoadText("\xEF\xBB\xBF# comment\n"
                     "\n"
                     "2000\tCZECH\n"
                     "2025\tSoubor %s nelze otev\xC5\x99\xC3\xADt.\r\n"  // otevřít
                     "15\tline\\none\\ttab\\\\ \\q\n"
                     "16\t\n"
                     "17\t\xE2\x82\xAC \xE4\xB8\xAD\n",  // € (in 1250) and a character 1250 lacks
                     &error))
      << error;
  EXPECT_EQ(table.Get(2000), "CZECH");
  EXPECT_EQ(table.Get(2025), CP1250("Soubor %s nelze otevřít."));
  // An escape that is not known, here \q, keeps its backslash.
  EXPECT_EQ(table.Get(15), "line\none\ttab\\ \\q");
  std::string text = "stale";
  // Number 16 exists with an empty text, which Get could not tell from a missing number.
  EXPECT_TRUE(table.Lookup(16, text));
  EXPECT_EQ(text, "");
  // The euro sign is byte 0x80 in code page 1250; the Chinese character has no place there and
  // becomes '?'.
  EXPECT_EQ(table.Get(17), "\x80 ?");
  EXPECT_FALSE(table.Lookup(9999, text));
  EXPECT_EQ(text, "");
}

TEST(StringTable, LaterLinesAndSetStringsReplaceEarlierOnes) {
  StringTable table;
  ASSERT_TRUE(table.LoadText("30\tfirst\n10\tten\n30\tsecond\n20\ttwenty\n30\tthird\n"));
  struct Case {
    int id;
    const char* text;
  };
  table.Set(20, "set over a loaded one");
  table.Set(5, "set below the loaded ones");
  table.Set(40, "set above them");
  table.Set(40, "set twice");
  const Case cases[] = {{5, "set below the loaded ones"},
                        {10, "ten"},
                        {20, "set over a loaded one"},
                        {30, "third"},
                        {40, "set twice"}};
  for (const Case& c : cases) EXPECT_EQ(table.Get(c.id), c.text) << c.id;
  // One number below all entries, two in the gaps between them and one above.
  for (const int missing : {0, 15, 35, 41}) EXPECT_EQ(table.Get(missing), "") << missing;
  // A new load replaces what was set.
  ASSERT_TRUE(table.LoadText("7\tseven\n"));
  EXPECT_EQ(table.Get(7), "seven");
  EXPECT_EQ(table.Get(40), "");
  table.Clear();
  EXPECT_EQ(table.Get(7), "");
}

TEST(StringTable, ReportsBadLinesAndKeepsTheGoodOnes) {
  StringTable table;
  std::string error;
  EXPECT_FALSE(table.LoadText("1\tone\nnot a line\nx2\ttwo\n3\tthree\n", &error));
  EXPECT_EQ(error, "line 2 is not <number><TAB><text>");
  EXPECT_EQ(table.Get(1), "one");
  EXPECT_EQ(table.Get(3), "three");

  TempDir dir;
  EXPECT_FALSE(table.LoadFile(dir / "missing.txt", &error));
  EXPECT_NE(error.find("missing.txt"), std::string::npos);
  EXPECT_EQ(table.Get(3), "three");  // an unreadable file changes nothing
}

TEST(StringTable, ProcessWideTableFromTheDataFolder) {
  TempDir dir;
  std::filesystem::create_directories(dir.Path() / "strings");
  WriteFileBytes(dir.Path() / "strings" / "C.txt", "2029\tNedostatek paměti.\n");
  ASSERT_TRUE(LoadStringTable(dir.Path(), 'C'));
  EXPECT_EQ(LoadResourceString(2029), CP1250("Nedostatek paměti."));
  std::string text = "stale";
  LoadResourceString(text, 4242);
  EXPECT_EQ(text, "");
  EXPECT_FALSE(LoadStringTable(dir.Path(), 'Q'));
  // Leaves no strings behind for other tests in the same process.
  Strings().Clear();
}

// The shipped tables load cleanly and name every language pair.
TEST(StringTable, ShippedTablesAreWellFormed) {
  for (char letter : {'C', 'A'}) {
    StringTable table;
    std::string error;
    ASSERT_TRUE(table.LoadFile(
        std::filesystem::path(TRN_SOURCE_DIR) / "data" / "strings" / (std::string(1, letter) + ".txt"),
        &error))
        << error;
    // Loading accepts a table that lacks a number or gives it no text; this catches both.
    for (int id = 2000; id <= 2014; ++id) EXPECT_FALSE(table.Get(id).empty()) << letter << id;
    for (int id = 2025; id <= 2029; ++id) EXPECT_FALSE(table.Get(id).empty()) << letter << id;
  }
}

}  // namespace
