// The sequential reader of full scans: raw records in file order, and the
// table's current record kept in step with what was read.
#include <gtest/gtest.h>

#include "1-platform/dbase/dbase.h"
#include "tests/platform/dbase/table_builder.h"
#include "tests/support/temp_dir.h"

namespace {

class SeqReadTest : public testing::TestWithParam<unsigned> {
 protected:
  void SetUp() override {
    MakeTable(dir_ / "s.dbf", {{"WORD", 'C', 5, 0}}, {{"one"}, {"two"}, {"three"}, {"four"}});
    data_ = d4open(&code_, (dir_ / "s.dbf").string());
    ASSERT_NE(data_, nullptr);
    ASSERT_EQ(d4goLow2(data_, 2), 0);
    ASSERT_EQ(d4delete(data_), 0);
  }

  TempDir dir_;
  CODE4 code_;
  DATA4* data_ = nullptr;
};

// Buffer sizes: none, smaller than a record, one and a half records, large.
TEST_P(SeqReadTest, ReadsEveryRecordIntoTheBufferAndMakesItCurrent) {
  std::vector<char> buffer(GetParam());
  ASSERT_EQ(d4goLow2(data_, 3), 0);  // moving writes the deletion of record 2
  ASSERT_EQ(f4assign(d4field(data_, "WORD"), "drei"), 0);
  FILE4SEQ_READ reader;
  // The reader starts from what is stored: the change to record 3 goes first.
  ASSERT_EQ(file4seqReadInit(&reader, data_, d4recPosition(data_, 1),
                             buffer.empty() ? nullptr : buffer.data(), unsigned(buffer.size())),
            0);
  std::vector<std::string> seen;
  while (file4seqRead(&reader, d4recordLow(data_), d4recWidthLow(data_)) == d4recWidthLow(data_)) {
    seen.push_back(std::to_string(d4recNoLow(data_)) + (d4deleted(data_) ? "*" : " ") +
                   Trimmed(data_, "WORD"));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"1 one", "2*two", "3 drei", "4 four"}));
  // The read past the last record came back short: the table is at its end.
  EXPECT_EQ(d4eof(data_), 1);
  EXPECT_EQ(d4recNoLow(data_), 5);
  EXPECT_EQ(code_.errorCode, 0);
  // After a scan the cursor works from the record the scan stopped on.
  ASSERT_EQ(file4seqReadInit(&reader, data_, d4recPosition(data_, 3), buffer.data(), unsigned(buffer.size())),
            0);
  ASSERT_EQ(file4seqRead(&reader, d4recordLow(data_), d4recWidthLow(data_)), d4recWidthLow(data_));
  EXPECT_EQ(d4recNoLow(data_), 3);
  EXPECT_EQ(d4skip(data_, 1), 0);
  EXPECT_EQ(Trimmed(data_, "WORD"), "four");
}

INSTANTIATE_TEST_SUITE_P(Buffers, SeqReadTest, testing::Values(0u, 4u, 9u, 32768u));

TEST(SeqRead, RawReadsElsewhereLeaveTheCursorAlone) {
  TempDir dir;
  MakeTable(dir / "s.dbf", {{"WORD", 'C', 3, 0}}, {{"abc"}, {"def"}});
  CODE4 code;
  DATA4* data = d4open(&code, (dir / "s.dbf").string());
  ASSERT_EQ(d4goLow2(data, 1), 0);
  FILE4SEQ_READ reader;
  char buffer[16];
  ASSERT_EQ(file4seqReadInit(&reader, data, d4recPosition(data, 1) + 1, buffer, sizeof buffer), 0);
  char raw[32] = {};
  EXPECT_EQ(file4seqRead(&reader, raw, sizeof raw), 7u);  // stops after the last record
  EXPECT_EQ(std::string(raw, 7), "abc def");
  EXPECT_EQ(d4recNoLow(data), 1);
  EXPECT_EQ(file4seqRead(&reader, raw, sizeof raw), 0u);
}

}  // namespace
