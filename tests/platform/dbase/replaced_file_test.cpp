// Tables and side files that other programs change under a reader: a copy
// over the table, a table created anew, a truncated or planted side file.
// The reader reports an error or falls back to sorting; it never dies of
// SIGBUS and never waits forever.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "1-platform/dbase/dbase.h"
#include "tests/platform/dbase/table_builder.h"
#include "tests/support/child_process.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const std::vector<FIELD4INFO> kFields = {{"SLOVO", 'C', 24, 0}, {"CISLO", 'C', 8, 0}};

Rows Words(int count, const std::string& prefix) {
  Rows rows;
  for (int i = 0; i < count; ++i) {
    const int n = (i * 7919) % count;
    rows.push_back({prefix + std::to_string(n), std::to_string(count - n)});
  }
  return rows;
}

std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TAG4* TagNamed(DATA4* data, const std::string& name) {
  TAG4* tag = d4tagNext(data, nullptr);
  while (tag != nullptr && t4alias(tag) != name) tag = d4tagNext(data, tag);
  return tag;
}

// A large table with an index, and a reader that has it open and sorted.
class ReplacedTable : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    d4mapRecords(GetParam());
    MakeTable(table_, kFields, Words(3000, "word"));
    MakeIndex(index_, {{"SLOVO", "SLOVO"}, {"CISLO", "CISLO"}});
    MakeTable(small_, kFields, Words(10, "other"));
    code_.readOnly = 1;
    reader_ = d4open(&code_, table_.string());
    ASSERT_NE(reader_, nullptr) << code_.errorText;
    ASSERT_NE(i4open(reader_, index_.string()), nullptr) << code_.errorText;
    ASSERT_EQ(d4tagSelect(reader_, TagNamed(reader_, "SLOVO")), 0);
    ASSERT_EQ(d4top(reader_), 0);
    ASSERT_EQ(d4goLow2(reader_, 2900), 0);
  }
  void TearDown() override { d4mapRecords(true); }

  // Every kind of read the reader may do next: each gives an error, and
  // the error says what happened.
  void ExpectEveryReadRefused(const std::string& why) {
    struct Read {
      const char* what;
      int (*run)(DATA4*);
    } reads[] = {
        {"go", [](DATA4* data) { return d4goLow2(data, 2950); }},
        {"skip", [](DATA4* data) { return d4skip(data, -1); }},
        {"seek", [](DATA4* data) { return d4seek(data, "word2999"); }},
        {"bottom", [](DATA4* data) { return d4bottom(data); }},
        {"a tag sorted now",
         [](DATA4* data) {
           d4tagSelect(data, TagNamed(data, "CISLO"));
           return d4bottom(data);
         }},
    };
    for (const Read& read : reads) {
      SCOPED_TRACE(read.what);
      code_.errorCode = 0;
      EXPECT_LT(read.run(reader_), 0);
      EXPECT_EQ(code_.errorCode, e4read);
      EXPECT_NE(code_.errorText.find(why), std::string::npos) << code_.errorText;
    }
    code_.errorCode = 0;
  }

  TempDir dir_;
  fs::path table_ = dir_ / "words.dbf";
  fs::path index_ = dir_ / "words.cdx";
  fs::path small_ = dir_ / "small.dbf";
  CODE4 code_;
  DATA4* reader_ = nullptr;
};

TEST_P(ReplacedTable, ACopyOverTheTableWhileItIsReadIsAnError) {
  // cp truncates the file in place and writes the small table into it.
  std::string out;
  ASSERT_EQ(RunCommand("cp '" + small_.string() + "' '" + table_.string() + "'", &out), 0) << out;
  ExpectEveryReadRefused("shrank");
  EXPECT_EQ(d4close(reader_), 0);
}

TEST_P(ReplacedTable, ATableCreatedAnewWhileItIsReadIsAnError) {
  const std::string result = RunInChild([] { return std::string(); },
                                        [this] {
                                          CODE4 code;
                                          DATA4* data = d4create(&code, table_.string(), kFields);
                                          if (data == nullptr) return "not created: " + code.errorText;
                                          d4appendStart(data);
                                          d4blank(data);
                                          f4assign(d4field(data, "SLOVO"), "new");
                                          d4append(data);
                                          return d4close(data) == 0 ? std::string() : code.errorText;
                                        });
  ASSERT_EQ(result, "");
  // The old file is still there for this reader: it is told once the file
  // under the name is looked at again (every 50 ms of reading).
  usleep(80 * 1000);
  ExpectEveryReadRefused("replaced");
  EXPECT_EQ(d4close(reader_), 0);
  CODE4 code;
  DATA4* data = d4open(&code, table_.string());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(d4recCountDo2(data), 1);
  d4close(data);
}

INSTANTIATE_TEST_SUITE_P(MappedOrRead, ReplacedTable, testing::Bool());

TEST(CreateTable, AnUnfinishedCreateKeepsTheOldRows) {
  TempDir dir;
  const fs::path table = dir / "words.dbf";
  MakeTable(table, kFields, Words(50, "word"));
  const std::string before = ReadFileBytes(table);

  // A run killed while it fills the new table.
  const std::string result = RunInChild([] { return std::string(); },
                                        [&]() -> std::string {
                                          CODE4 code;
                                          DATA4* data = d4create(&code, table.string(), kFields);
                                          if (data == nullptr) return code.errorText;
                                          d4appendStart(data);
                                          d4blank(data);
                                          d4append(data);
                                          _exit(0);
                                        });
  ASSERT_EQ(result, "");
  EXPECT_EQ(ReadFileBytes(table), before);
  EXPECT_EQ(FileNames(dir.Path()).size(), 2u);  // the table and what the killed run left

  // A build that fails and lets its connection go: nothing is put in place.
  {
    CODE4 code;
    DATA4* data = d4create(&code, table.string(), kFields);
    ASSERT_NE(data, nullptr) << code.errorText;
    ASSERT_EQ(d4appendStart(data), 0);
    ASSERT_EQ(d4append(data), 0);
  }
  EXPECT_EQ(ReadFileBytes(table), before);
  // The killed run's temporary went with the next create.
  EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"words.dbf"});

  // Only d4close puts the new table in place.
  CODE4 code;
  DATA4* data = d4create(&code, table.string(), kFields);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(ReadFileBytes(table), before);
  ASSERT_EQ(d4close(data), 0);
  DATA4* opened = d4open(&code, table.string());
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(d4recCountDo2(opened), 0);
  d4close(opened);
}

// A table and its index with a persisted order of the SLOVO tag.
class SideFile : public testing::Test {
 protected:
  void TearDown() override { d4ordersBesideIndexes(false); }
  void SetUp() override {
    d4ordersBesideIndexes(true);  // the side file where the test looks
    MakeTable(table_, kFields, Words(400, "word"));
    MakeIndex(index_, {{"SLOVO", "SLOVO"}});
    struct timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 3600;  // orders are kept only for a settled table
    times[1] = times[0];
    ASSERT_EQ(utimensat(AT_FDCWD, table_.c_str(), times, 0), 0);
  }

  // Opens the table and its index with the SLOVO tag selected.
  DATA4* Open(CODE4& code) {
    code.readOnly = 1;
    DATA4* data = d4open(&code, table_.string());
    if (data == nullptr || i4open(data, index_.string()) == nullptr) return nullptr;
    d4tagSelect(data, TagNamed(data, "SLOVO"));
    return data;
  }
  static std::vector<std::string> Walk(DATA4* data) {
    std::vector<std::string> words;
    for (int rc = d4top(data); rc == 0; rc = d4skip(data, 1)) words.push_back(Trimmed(data, "SLOVO"));
    return words;
  }
  std::vector<std::string> Expected() const {
    std::vector<std::string> words;
    for (int n = 0; n < 400; ++n) words.push_back("word" + std::to_string(n));
    std::sort(words.begin(), words.end());
    return words;
  }

  TempDir dir_;
  fs::path table_ = dir_ / "words.dbf";
  fs::path index_ = dir_ / "words.cdx";
  fs::path side_ = dir_ / "words.cdx.ord";
};

TEST_F(SideFile, TruncatedAfterItWasTakenChangesNothingBeforeItAFreshSort) {
  CODE4 first;
  DATA4* data = Open(first);
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(Walk(data), Expected());
  d4close(data);
  ASSERT_TRUE(fs::exists(side_));

  const long sorted = d4ordersSorted();
  CODE4 second;
  data = Open(second);
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(d4seek(data, "word1"), 0);  // the order taken from the side file
  EXPECT_EQ(d4ordersSorted(), sorted);
  ASSERT_EQ(truncate(side_.c_str(), 0), 0);
  EXPECT_EQ(Walk(data), Expected());
  EXPECT_EQ(second.errorCode, 0);
  d4close(data);

  CODE4 third;
  data = Open(third);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(Walk(data), Expected());
  EXPECT_EQ(d4ordersSorted(), sorted + 1);
  d4close(data);
}

TEST_F(SideFile, APipeInPlaceOfASideFileOrAnIndexIsNotWaitedFor) {
  ASSERT_EQ(mkfifo(side_.c_str(), 0600), 0);
  const fs::path pipeIndex = dir_ / "pipe.cdx";
  ASSERT_EQ(mkfifo(pipeIndex.c_str(), 0600), 0);
  // A wait that never ends ends the child instead of the tests.
  const std::string result = RunInChild(
      [] {
        alarm(60);
        return std::string();
      },
      [&]() -> std::string {
        CODE4 code;
        DATA4* data = Open(code);
        if (data == nullptr) return "not opened: " + code.errorText;
        if (Walk(data) != Expected()) return "a wrong order";
        if (i4open(data, pipeIndex.string()) != nullptr || code.errorCode != e4open)
          return "a pipe opened as an index";
        code.errorCode = 0;
        d4close(data);
        return std::string();
      });
  EXPECT_EQ(result, "");
}

}  // namespace
