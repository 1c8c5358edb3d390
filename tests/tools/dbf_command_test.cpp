// trntool dbf: tables built from tab-separated rows dump back the same, and
// bad input is refused with a message.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/cp1250_literal.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace {

// The arguments go through a shell, so a case can add a redirection such as "< rows.txt", which is
// how create gets its rows. The return value is the exit status.
int RunDbf(const std::string& args, std::string* out) { return RunTrntool("dbf " + args, out); }

TEST(DbfCommand, CreateThenDumpGivesTheRowsBack) {
  TempDir dir;
  const std::string table = (dir / "t.dbf").string();
  // Czech bytes, a packed number with 0x00 and 0x01, a backslash, a short row.
  const std::string rows = CP1250("černý\t3\n\\xFE\\x00\\x01\\\\\t12\nx\n");
  WriteFileBytes(dir / "rows.txt", rows);
  std::string out;
  ASSERT_EQ(RunDbf("create " + table + " SLOVO:C:8 POCET:N:4 < " + (dir / "rows.txt").string(), &out), 0)
      << out;
  out.clear();
  ASSERT_EQ(RunDbf("dump " + table, &out), 0) << out;
  // Each dumped row opens with the record's flag byte, a space here, and a tab. 0xFE comes back as
  // a raw byte, while 0x00, 0x01 and the backslash stay escaped. The short row gets an empty
  // number. The literal is split after \xE8 because the "e" that follows would be read as another
  // hex digit.
  EXPECT_EQ(out,
            "SLOVO:C:8 POCET:N:4\n \t\xE8"
            "ern\xFD\t3\n \t\xFE\\x00\\x01\\\\\t12\n \tx\t\n");
  std::string bytes = ReadFileBytes(table);
  // The first record starts at 97: a 32-byte header, two 32-byte field descriptors and one
  // terminator byte. Its 13 bytes are the flag, 8 for SLOVO and 4 for POCET.
  EXPECT_EQ(bytes.substr(97, 13),
            CP1250(" černý      3"));  // numbers right-aligned
  out.clear();
  ASSERT_EQ(RunDbf("index " + (dir / "t.cdx").string() + " WORD:SLOVO NUM:POCET", &out), 0) << out;
  // The index file is plain text here, a signature line and then one "tag field" line per
  // argument, in argument order.
  EXPECT_EQ(ReadFileBytes(dir / "t.cdx"), "TRN-DBF-INDEX 1\nWORD SLOVO\nNUM POCET\n");
}

TEST(DbfCommand, BadInputIsRefused) {
  TempDir dir;
  const std::string table = (dir / "t.dbf").string();
  WriteFileBytes(dir / "long.txt", "toolong\n");
  WriteFileBytes(dir / "wide.txt", "a\tb\n");
  WriteFileBytes(dir / "escape.txt", "\\q\n");
  // A first byte of 0x83 marks a dBase table with a memo file. The explicit length and the count
  // constructor keep the zero bytes in the string.
  WriteFileBytes(dir / "memo.dbf", std::string("\x83", 1) + std::string(40, '\0'));
  struct Case {
    std::string args;
    int status;
    const char* says;
  };
  // Status 2 goes with arguments that do not parse, status 1 with a request that was understood
  // but refused. "toolong", for instance, has 7 bytes for a field of 3.
  const Case cases[] = {
      {"create " + table + " A:C", 2, "bad field"},
      {"create " + table + " A:X:3 < /dev/null", 1, "bad type"},
      {"create " + table + " A:C:3 < " + (dir / "long.txt").string(), 1, "longer than field A"},
      {"create " + table + " A:C:3 < " + (dir / "wide.txt").string(), 1, "more columns"},
      {"create " + table + " A:C:3 < " + (dir / "escape.txt").string(), 1, "bad escape"},
      {"create " + table + " --codepage=437 A:C:3 < /dev/null", 1, "code page"},
      {"dump " + (dir / "missing.dbf").string(), 1, "cannot open"},
      {"dump " + (dir / "memo.dbf").string(), 1, "memo"},
      {"index " + (dir / "t.cdx").string() + " WORD", 2, "bad tag"},
      {"frobnicate", 2, "usage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    std::string out;
    EXPECT_EQ(RunDbf(c.args, &out), c.status) << out;
    EXPECT_NE(out.find(c.says), std::string::npos) << out;
  }
}

}  // namespace
