// Journalled runs: a run that ends leaves its writes and no journal; a run
// whose writes fail anywhere, or that never ends, is undone at the table's
// next open for writing, byte for byte; the handle of a failed run writes
// nothing more.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "1-platform/dbase/dbase.h"
#include "tests/platform/dbase/table_builder.h"
#include "tests/support/failing_writer.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class JournalTest : public testing::Test {
 protected:
  void SetUp() override {
    d4syncWrites(false);
    MakeTable(Path(), {{"WORD", 'C', 12, 0}, {"NOTE", 'C', 30, 0}},
              {{"apple", "a fruit"}, {"bank", "money"}, {"cat", "an animal"}});
  }
  void TearDown() override { d4syncWrites(true); }

  std::string Path() const { return (dir_ / "T.DBF").string(); }
  std::string Journal() const { return Path() + ".JNL"; }
  std::string Bytes() const { return ReadFileBytes(Path()); }

  // The run of the tests: two records written over and one appended.
  static int Run(DATA4* data) {
    if (d4journalStart(data) != 0) return -1;
    int rc = d4goLow2(data, 1);
    if (rc == 0) rc = f4assign(d4field(data, "NOTE"), "a round fruit");
    if (rc == 0) rc = d4goLow2(data, 3);
    if (rc == 0) rc = f4assign(d4field(data, "WORD"), "kitten");
    if (rc == 0) rc = d4appendStart(data);
    if (rc == 0) rc = d4blank(data);
    if (rc == 0) rc = f4assign(d4field(data, "WORD"), "dog");
    if (rc == 0) rc = d4append(data);
    const int ended = d4journalEnd(data);
    return rc != 0 ? rc : ended;
  }

  TempDir dir_{"trn-journal"};
};

TEST_F(JournalTest, AnEndedRunKeepsItsWritesAndLeavesNoJournal) {
  CODE4 code;
  DATA4* data = d4open(&code, Path());
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(Run(data), 0) << code.errorText;
  EXPECT_FALSE(fs::exists(Journal()));
  ASSERT_EQ(d4close(data), 0);
  data = d4open(&code, Path());
  ASSERT_EQ(d4recCountDo2(data), 4);
  d4goLow2(data, 3);
  EXPECT_EQ(Trimmed(data, "WORD"), "kitten");
  d4goLow2(data, 4);
  EXPECT_EQ(Trimmed(data, "WORD"), "dog");
  d4close(data);
}

// Every byte count at which the disk could fail, from the journal's first
// byte to the run's last: the next open puts the table back as it was.
TEST_F(JournalTest, ARunThatFailsAnywhereIsUndoneAtTheNextOpen) {
  const std::string before = Bytes();
  long long total = 0;
  {
    const std::string copy = (dir_ / "COPY.DBF").string();
    fs::copy_file(Path(), copy);
    CODE4 code;
    DATA4* data = d4open(&code, copy);
    InterruptingWriter counting = InterruptingWriter::FailAfterBytes(-1);
    ASSERT_EQ(Run(data), 0);
    total = InterruptingWriter::BytesAsked();
    d4close(data);
  }
  ASSERT_GT(total, 100);
  for (long long budget = 0; budget < total; ++budget) {
    WriteFileBytes(Path(), before);
    CODE4 code;
    DATA4* data = d4open(&code, Path());
    ASSERT_NE(data, nullptr);
    {
      InterruptingWriter failing = InterruptingWriter::FailAfterBytes(budget);
      EXPECT_NE(Run(data), 0) << budget;
      code.errorCode = 0;
      // The handle of a failed run writes nothing, not even when it closes.
      if (d4goLow2(data, 2) == 0) f4assign(d4field(data, "NOTE"), "changed after the failure");
      d4close(data);
      code.errorCode = 0;
    }
    ASSERT_TRUE(fs::exists(Journal())) << budget;
    data = d4open(&code, Path());
    ASSERT_NE(data, nullptr) << budget << ": " << code.errorText;
    EXPECT_FALSE(fs::exists(Journal())) << budget;
    d4close(data);
    ASSERT_EQ(Bytes(), before) << "failed after " << budget << " bytes";
  }
}

TEST_F(JournalTest, AReadOnlyOpenLeavesAJournalForTheWriter) {
  const std::string before = Bytes();
  {
    CODE4 code;
    DATA4* data = d4open(&code, Path());
    InterruptingWriter failing = InterruptingWriter::FailAfterBytes(150);
    EXPECT_NE(Run(data), 0);
    code.errorCode = 0;
    d4close(data);
  }
  ASSERT_TRUE(fs::exists(Journal()));
  CODE4 reader;
  reader.readOnly = 1;
  DATA4* data = d4open(&reader, Path());
  ASSERT_NE(data, nullptr);
  d4close(data);
  EXPECT_TRUE(fs::exists(Journal()));
  CODE4 writer;
  data = d4open(&writer, Path());
  ASSERT_NE(data, nullptr);
  d4close(data);
  EXPECT_EQ(Bytes(), before);
}

TEST_F(JournalTest, AJournalCutInItsHeaderIsDroppedAndANewTableDropsAnOldOne) {
  const std::string before = Bytes();
  WriteFileBytes(Journal(), "TRNJNL1\n\x01\x02");
  CODE4 code;
  DATA4* data = d4open(&code, Path());
  ASSERT_NE(data, nullptr);
  d4close(data);
  EXPECT_FALSE(fs::exists(Journal()));
  EXPECT_EQ(Bytes(), before);

  // A stale journal beside a table made anew must not undo anything there.
  {
    CODE4 writer;
    DATA4* table = d4open(&writer, Path());
    InterruptingWriter failing = InterruptingWriter::FailAfterBytes(150);
    EXPECT_NE(Run(table), 0);
    writer.errorCode = 0;
    d4close(table);
  }
  ASSERT_TRUE(fs::exists(Journal()));
  MakeTable(Path(), {{"WORD", 'C', 12, 0}}, {{"new"}});
  EXPECT_FALSE(fs::exists(Journal()));
  data = d4open(&code, Path());
  ASSERT_NE(data, nullptr);
  d4goLow2(data, 1);
  EXPECT_EQ(Trimmed(data, "WORD"), "new");
  d4close(data);
}

}  // namespace
