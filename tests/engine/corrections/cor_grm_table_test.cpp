// The main list served from a table: statuses -3 and -2, the fields as
// stored, refusals that leave the engine's slots alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "4-translation/engine/corrections/cor_grm.h"
#include "tests/platform/dbase/table_builder.h"
#include "tests/support/temp_dir.h"

namespace {

class CorGrmTableTest : public testing::Test {
 protected:
  CorGrmTableTest() {
    context.showMessage = [this](int id) { messages.push_back(id); };
    list.SetContext(&context);
  }
  void MakeMainTable(const std::vector<FIELD4INFO>& fields, const Rows& rows) {
    MakeTable(dir / "MAIN.DBF", fields, rows);
    MakeIndex(dir / "MAIN.CDX", {{"ORIG", "ORIG"}});
  }
  int Open() { return list.OpenTable(dir / "MAIN.DBF", dir / "MAIN.CDX", &code, &table, &index); }

  TempDir dir;
  CorrectionContext context;
  std::vector<int> messages;
  CODE4 code;
  DATA4* table = nullptr;
  INDEX4* index = nullptr;
  CCorGrm list;
};

const std::vector<FIELD4INFO> kMainFields = {{"ORIG", 'C', 12, 0}, {"GRAM", 'C', 5, 0}, {"SOUND", 'C', 8, 0}};

TEST_F(CorGrmTableTest, AnswersFromTheTableWhateverTheListHolds) {
  MakeMainTable(kMainFields, {{"house", " ab", "hs.wav"}, {"houses", "cd", ""}});
  ASSERT_EQ(Open(), 1);
  EXPECT_TRUE(list.IsTableMode());
  struct Case {
    std::string word;
    short status;
    std::string text, sound;
  };
  const Case cases[] = {{"house", kCorGrmTableHit, " ab  ", "hs.wav"},
                        {"hous", kCorGrmTableMiss, "", ""},
                        {"horse", kCorGrmTableMiss, "", ""},
                        {"zebra", kCorGrmTableMiss, "", ""}};
  for (const Case& c : cases) {
    std::string text, sound = "stale";
    EXPECT_EQ(list.Lookup(c.word, "", text, sound), c.status) << c.word;
    EXPECT_EQ(text, c.text) << c.word;
    EXPECT_EQ(sound, c.sound) << c.word;
  }
  std::string key, text, sound;
  EXPECT_EQ(list.SeekTable("hous", key, text, sound), 2);
  EXPECT_EQ(key, "house       ");

  list.CloseTable();
  EXPECT_FALSE(list.IsTableMode());
  EXPECT_EQ(table, nullptr);
  EXPECT_EQ(index, nullptr);
  EXPECT_EQ(list.LookupText("house", "", text), kCorGrmNotLoaded);
  EXPECT_TRUE(messages.empty());
}

TEST_F(CorGrmTableTest, RefusalsLeaveListModeAndTheSlotsAlone) {
  // Without "GRAM" the table is no list.
  MakeMainTable({{"ORIG", 'C', 12, 0}}, {{"house"}});
  EXPECT_EQ(Open(), 0);
  EXPECT_FALSE(list.IsTableMode());
  EXPECT_EQ(table, nullptr);

  // A slot that holds a table is not taken over, and no look-up goes there.
  MakeMainTable(kMainFields, {{"house", "ab", ""}});
  CODE4 other;
  DATA4* held = d4open(&other, (dir / "MAIN.DBF").string());
  ASSERT_NE(held, nullptr);
  table = held;
  EXPECT_EQ(Open(), 0);
  EXPECT_FALSE(list.IsTableMode());
  EXPECT_EQ(table, held);
  std::string text;
  EXPECT_EQ(list.LookupText("house", "", text), kCorGrmNotLoaded);
  table = nullptr;

  // A broken table file is reported once, and the list stays in list mode.
  WriteFileBytes(dir / "MAIN.DBF", "garbage");
  EXPECT_EQ(Open(), 0);
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(code.errorCode, 0);
  EXPECT_FALSE(list.IsTableMode());
  // Missing files are no error.
  EXPECT_EQ(list.OpenTable(dir / "NONE.DBF", dir / "NONE.CDX", &code, &table, &index), 0);
  EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
