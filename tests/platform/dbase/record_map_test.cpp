// Records read through the table's shared map: another process's flushed
// writes show at the next move, whether the records come from the map or
// from one read each, and records appended here are read back.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "1-platform/dbase/dbase.h"
#include "tests/platform/dbase/table_builder.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs fn in a child process and answers whether it exited with 0.
template <typename Fn>
bool RunsInAnotherProcess(Fn fn) {
  const pid_t child = fork();
  if (child == 0) _exit(fn() ? 0 : 1);
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class RecordMap : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    d4mapRecords(GetParam());
    MakeTable(path_, {{"SLOVO", 'C', 12, 0}}, {{"alpha"}, {"beta"}, {"gamma"}});
  }
  void TearDown() override { d4mapRecords(true); }
  TempDir dir_;
  std::string path_ = (dir_ / "words.dbf").string();
};

TEST_P(RecordMap, AnotherProcessesFlushedWriteIsSeenAtTheNextMove) {
  CODE4 code;
  code.readOnly = 1;
  DATA4* data = d4open(&code, path_);
  ASSERT_NE(data, nullptr) << code.errorText;
  ASSERT_EQ(d4goLow2(data, 2), 0);
  EXPECT_EQ(Trimmed(data, "SLOVO"), "beta");

  ASSERT_TRUE(RunsInAnotherProcess([this] {
    CODE4 writer;
    DATA4* table = d4open(&writer, path_);
    if (table == nullptr || d4goLow2(table, 2) != 0) return false;
    if (f4assign(d4field(table, "SLOVO"), "delta") != 0) return false;
    return d4close(table) == 0;
  }));

  // The buffer keeps what was read; the next move reads the record again.
  EXPECT_EQ(Trimmed(data, "SLOVO"), "beta");
  ASSERT_EQ(d4goLow2(data, 1), 0);
  EXPECT_EQ(Trimmed(data, "SLOVO"), "alpha");
  ASSERT_EQ(d4goLow2(data, 2), 0);
  EXPECT_EQ(Trimmed(data, "SLOVO"), "delta");
  EXPECT_EQ(d4close(data), 0);
}

TEST_P(RecordMap, RecordsAppendedAfterTheFirstReadAreReadBack) {
  CODE4 code;
  DATA4* data = d4open(&code, path_);
  ASSERT_NE(data, nullptr) << code.errorText;
  ASSERT_EQ(d4goLow2(data, 3), 0);  // maps the file as it is
  // Enough records to take the file past the pages mapped first.
  for (int i = 0; i < 600; ++i) {
    ASSERT_EQ(d4appendStart(data), 0);
    ASSERT_EQ(d4blank(data), 0);
    ASSERT_EQ(f4assign(d4field(data, "SLOVO"), "word" + std::to_string(i)), 0);
    ASSERT_EQ(d4append(data), 0) << code.errorText;
  }
  for (int n : {1, 3, 4, 300, 603}) {
    ASSERT_EQ(d4goLow2(data, n), 0) << n;
    const std::string expected = n == 1 ? "alpha" : n == 3 ? "gamma" : "word" + std::to_string(n - 4);
    EXPECT_EQ(Trimmed(data, "SLOVO"), expected) << n;
  }
  EXPECT_EQ(d4goLow2(data, 604), r4entry);
  EXPECT_EQ(d4close(data), 0);
}

INSTANTIATE_TEST_SUITE_P(MappedAndRead, RecordMap, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Mapped" : "Read"; });

}  // namespace
