// Tables go both ways between this layer and Debian's python3-dbf and
// python3-dbfread.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "1-platform/dbase/dbase.h"
#include "tests/platform/dbase/table_builder.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace {

// Checks DBF exchange in both directions by running Python scripts as child processes and
// comparing exit codes and printed rows. One test builds a table here and has it dumped; the other
// has a script write one, then opens, indexes, seeks and edits it here. Each table is closed
// before a script reads it, so pending changes are in the file.
std::string Script(const char* name) {
  return std::string("/usr/bin/python3 ") + TRN_TEST_DATA_DIR + "/" + name;
}

TEST(Peers, DbfreadReadsWhatWeWrite) {
  TempDir dir;
  const std::string path = (dir / "ours.dbf").string();
  MakeTable(path, {{"SLOVO", 'C', 10, 0}, {"CISLO", 'N', 5, 0}},
            {{CP1250("černý"), "    3"}, {"dog", "   12"}, {"gone", "    7"}, {"", "    0"}});
  {
    CODE4 code;
    DATA4* data = d4open(&code, path);
    ASSERT_EQ(d4goLow2(data, 3), 0);
    ASSERT_EQ(d4delete(data), 0);
    ASSERT_EQ(d4close(data), 0);
  }
  std::string out;
  ASSERT_EQ(RunCommand(Script("read_dbfread.py") + " " + path, &out), 0) << out;
  // Live rows come first and deleted ones last, so record 3 follows record 4, marked with an
  // asterisk.
  EXPECT_EQ(out,
            "encoding cp1250\n"
            "fields SLOVO:C:10 CISLO:N:5\n"
            " \te865726efd\t3\n"  // "černý" as hex of its bytes
            " \t646f67\t12\n"
            " \t\t0\n"
            "*\t676f6e65\t7\n");
}

class PeersFromDbf : public testing::TestWithParam<const char*> {};

TEST_P(PeersFromDbf, TableWrittenByDbfOpensAndSeeks) {
  TempDir dir;
  const std::string path = (dir / "theirs.dbf").string();
  std::string out;
  ASSERT_EQ(RunCommand(Script("write_dbf.py") + " " + path + " " + GetParam(), &out), 0) << out;
  // Byte 29 of a DBF header is the language driver; 0xC8 means code page 1250.
  EXPECT_EQ((unsigned char)ReadFileBytes(path)[29], 0xC8);
  MakeIndex(dir / "theirs.cdx", {{"SLOVO", "SLOVO"}});
  CODE4 code;
  DATA4* data = d4open(&code, path);
  ASSERT_NE(data, nullptr) << code.errorText;
  ASSERT_NE(i4open(data, (dir / "theirs.cdx").string()), nullptr) << code.errorText;
  ASSERT_EQ(d4tagSelect(data, d4tagNext(data, nullptr)), 0);
  EXPECT_EQ(d4recCountDo2(data), 5);
  // A key's leading part is enough for a match.
  EXPECT_EQ(d4seek(data, CP1250("čern")), 0);
  EXPECT_EQ(d4recNoLow(data), 4);  // černá before černý
  EXPECT_EQ(Trimmed(data, "CISLO"), "    4");
  EXPECT_EQ(d4skip(data, 1), 0);
  EXPECT_EQ(Trimmed(data, "SLOVO"), CP1250("černý"));
  // Deleted records keep their index keys, so the seek still finds this one.
  EXPECT_EQ(d4seek(data, "cat "), 0);
  EXPECT_EQ(d4deleted(data), 1);
  // No key starts with this, but a greater one exists; 0xFF sorts past them all.
  EXPECT_EQ(d4seek(data, "dug"), r4after);
  EXPECT_EQ(d4seek(data, "\xFF"), r4eof);
  // We may write it too; dbfread still reads it.
  ASSERT_EQ(d4seek(data, "apple"), 0);
  ASSERT_EQ(f4assign(d4field(data, "SLOVO"), "apricot"), 0);
  ASSERT_EQ(d4close(data), 0);
  out.clear();
  ASSERT_EQ(RunCommand(Script("read_dbfread.py") + " " + path, &out), 0) << out;
  EXPECT_NE(out.find(" \t61707269636f74\t5\n"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(Kinds, PeersFromDbf, testing::Values("db3", "vfp"));

}  // namespace
