// The packed numbers of the example corpus and the opening and closing of
// its tables through the engine's handle slots.
#include "4-translation/engine/more_wrd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "2-foundation/string_table.h"
#include "1-platform/dbase/dbase.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Tests two layers: the arithmetic of packed numbers and occurrence entries, and then CMoreWrd
// opening a tiny corpus that the fixture writes to TRN_DATA_DIR. The corpus tests build the files
// first, call Open with the fixture's connection and slots, and compare the connection's list of
// open tables with the slots. Both must agree after success, failure and closing. The form table
// is the special case, because the engine may already have it open in its slot.
TEST(PackedNumber, ReadsAndWritesTheThreeForms) {
  struct Case {
    std::vector<unsigned char> bytes;
    long value;
  };
  // The digits are in base 253, and a byte of 254 means that the place is unused. So {254, 3, 7}
  // is 3 * 253 + 7 = 766, and {1, 2, 3} is 64009 + 2 * 253 + 3 = 64518. A digit may itself be 253,
  // which is why 64009 still fits two digits as {254, 253, 0} and three digits begin at 64010.
  const Case cases[] = {
      {{254, 254, 7}, 7},
      {{254, 3, 7}, 766},
      {{1, 2, 3}, 64518},
      {{254, 254, 253}, 253},
      {{254, 253, 0}, 64009},
      {{1, 0, 1}, 64010},
      {{254, 254, 0}, 0},
      {{254, 1, 1}, 254},
      {{0x20, 0x00, 0x20}, 0x20 * 64009L + 0x20},
      {{253, 252, 252}, 253 * 64009L + 252 * 253 + 252},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadPackedNumber(c.bytes.data()), c.value) << c.value;
  }
  // The writer's forms for the values the data files hold.
  for (const Case& c : {cases[0], cases[1], cases[2], cases[3], cases[4], cases[5], cases[6], cases[7]}) {
    unsigned char out[3] = {};
    ASSERT_TRUE(WritePackedNumber(c.value, out));
    EXPECT_EQ(std::vector<unsigned char>(out, out + 3), c.bytes) << c.value;
  }
  // The range crosses both changes of form, from 253 to 254 and from 64009 to 64010.
  for (long v = 0; v < 200000; v += 97) {
    unsigned char out[3] = {};
    ASSERT_TRUE(WritePackedNumber(v, out));
    EXPECT_EQ(ReadPackedNumber(out), v);
  }
  unsigned char out[3] = {};
  EXPECT_FALSE(WritePackedNumber(-1, out));
  // This value would need 254 as its first digit, and that byte already means an unused place.
  EXPECT_FALSE(WritePackedNumber(254 * 64009L, out));
}

// Entries count from 1 and take three bytes each, 84 to a record of 252 bytes. Entry 84 starts at
// 83 * 3 = 249, and entry 85 opens the next record.
TEST(PackedNumber, OccurrenceEntriesRunOverRecords) {
  EXPECT_EQ(OccurrenceRecord(1), 1);
  EXPECT_EQ(OccurrenceOffset(1), 0);
  EXPECT_EQ(OccurrenceRecord(84), 1);
  EXPECT_EQ(OccurrenceOffset(84), 249);
  EXPECT_EQ(OccurrenceRecord(85), 2);
  EXPECT_EQ(OccurrenceOffset(85), 0);
}

class MoreWrdTest : public testing::Test {
 protected:
  void SetUp() override {
    Strings().Clear();
    Strings().Set(2103, "ENCZ.DBF");
    Strings().Set(15, "cannot open");
    Strings().Set(16, "database error");
    data_ = std::getenv("TRN_DATA_DIR");
    fs::remove_all(data_);
    fs::create_directories(data_);
    for (std::size_t i = 0; i < tables_.size(); ++i) tableSlots_[i] = &tables_[i];
    for (std::size_t i = 0; i < indexes_.size(); ++i) indexSlots_[i] = &indexes_[i];
  }
  void TearDown() override {
    more_.CloseAll();
    fs::remove_all(data_);
    fs::create_directories(data_);
  }

  // Writes a table with one blank record. It uses a connection of its own, so that code_.open
  // later counts only what the test itself opened.
  void Table(const std::string& name, const std::vector<FIELD4INFO>& fields) {
    CODE4 code;
    DATA4* table = d4create(&code, (data_ / name).string(), fields);
    ASSERT_NE(table, nullptr) << code.errorText;
    ASSERT_EQ(d4appendStart(table), 0);
    ASSERT_EQ(d4blank(table), 0);
    ASSERT_EQ(d4append(table), 0);
    d4close(table);
  }
  // Gives each index file a single tag named after its field; the tag counts in the tests rest on
  // this.
  void Index(const std::string& name, const std::string& field) {
    CODE4 code;
    ASSERT_EQ(i4create(&code, (data_ / name).string(), {{field, field}}), 0);
  }

  // Five tables are required. The form and synonym tables bring two index files each, hence the
  // two tags expected on either one after opening.
  void BuildCorpus(bool forms, bool synonyms) {
    const std::vector<FIELD4INFO> words = {{"SLOVO", 'C', 20, 0}, {"OD", 'C', 3, 0}, {"POCET", 'C', 3, 0}};
    Table("CSENTCX.DBF", words);
    Index("CSENTCX.CDX", "SLOVO");
    Table("ENCSTCX.DBF", words);
    Index("ENCSTCX.CDX", "SLOVO");
    Table("CSENTCX2.DBF", {{"VETA", 'C', 252, 0}});
    Table("ENCSTCX2.DBF", {{"VETA", 'C', 252, 0}});
    Table("ENTCX70.DBF", {{"VETA", 'C', 100, 0}, {"BARVA", 'C', 1, 0}});
    if (forms) {
      Table("COR4EN.DBF", {{"ORIG", 'C', 20, 0}, {"TRANSL", 'C', 40, 0}});
      Index("COR4EN.CDX", "ORIG");
      Index("COR4EN2.CDX", "TRANSL");
    }
    if (synonyms) {
      Table("SYNON.DBF", {{"SLOVO", 'C', 20, 0}, {"CISLO", 'C', 6, 0}});
      Index("SYNON1.CDX", "SLOVO");
      Index("SYNON2.CDX", "CISLO");
    }
  }

  int Open() { return more_.Open(2, &code_, tableSlots_, indexSlots_); }

  static int TagCount(DATA4* table) {
    int n = 0;
    for (TAG4* tag = d4tagNext(table, nullptr); tag != nullptr; tag = d4tagNext(table, tag)) ++n;
    return n;
  }

  fs::path data_;
  CODE4 code_;
  std::array<DATA4*, 7> tables_{};
  std::array<INDEX4*, 6> indexes_{};
  std::array<DATA4**, 7> tableSlots_{};
  std::array<INDEX4**, 6> indexSlots_{};
  CMoreWrd more_;
};

// Side 1 names the tables that start with CS, side 0 those that start with the language code, and
// the path has no extension. BuildTableName counts kinds from 1 while IsOpen counts from 0: forms
// and synonyms are 4 and 6 here, but 3 and 5 there.
TEST_F(MoreWrdTest, TableNamesFollowTheLanguageCode) {
  const std::string folder = data_.string() + "/";
  const std::vector<std::tuple<int, int, std::string>> cases = {
      {1, 1, "CSENTCX"}, {1, 0, "ENCSTCX"}, {2, 1, "CSENTCX2"}, {2, 0, "ENCSTCX2"},
      {3, 0, "ENTCX70"}, {4, 0, "COR4EN"},  {5, 0, "EN"},       {6, 0, "SYNON"},
  };
  for (const auto& [kind, side, name] : cases) {
    std::string path;
    CMoreWrd::BuildTableName(kind, side, path, 2);
    EXPECT_EQ(path, folder + name);
  }
}

TEST_F(MoreWrdTest, OpensTheCorpusReadOnlyOnceAndClosesEverything) {
  BuildCorpus(true, true);
  EXPECT_EQ(more_.IsReady(), 0);
  ASSERT_EQ(Open(), 1);
  EXPECT_EQ(more_.IsReady(), 1);
  // Two word tables, two occurrence tables, the sentence table, the forms and the synonyms.
  EXPECT_EQ(code_.open.size(), 7u);
  for (DATA4* table : tables_) {
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(d4readOnly(table), 1);
  }
  EXPECT_EQ(code_.readOnly, 0);  // the connection's own flag comes back
  EXPECT_EQ(TagCount(tables_[5]), 2);
  EXPECT_EQ(TagCount(tables_[6]), 2);
  // A second opening while open reopens nothing.
  DATA4* first = tables_[0];
  EXPECT_EQ(Open(), 1);
  EXPECT_EQ(tables_[0], first);
  EXPECT_EQ(code_.open.size(), 7u);

  more_.CloseAll();
  EXPECT_TRUE(code_.open.empty());
  for (DATA4* table : tables_) EXPECT_EQ(table, nullptr);
  for (INDEX4* index : indexes_) EXPECT_EQ(index, nullptr);
  EXPECT_EQ(more_.IsReady(), 0);
  EXPECT_EQ(more_.IsOpen(0, 0), 0);
}

TEST_F(MoreWrdTest, FormsAndSynonymsAreOptional) {
  BuildCorpus(false, false);
  EXPECT_EQ(Open(), 1);
  EXPECT_EQ(more_.IsOpen(3, 0), 0);
  EXPECT_EQ(more_.IsOpen(5, 0), 0);
  EXPECT_EQ(code_.open.size(), 5u);
}

// Open works as a whole or not at all: whichever required file is missing, the tables opened
// before it are closed again. A missing index counts like a missing table.
TEST_F(MoreWrdTest, AMissingCorpusTableLeavesNothingOpen) {
  for (const char* missing : {"CSENTCX.DBF", "ENCSTCX.CDX", "CSENTCX2.DBF", "ENCSTCX2.DBF", "ENTCX70.DBF"}) {
    SCOPED_TRACE(missing);
    fs::remove_all(data_);
    fs::create_directories(data_);
    BuildCorpus(true, true);
    fs::remove(data_ / missing);
    EXPECT_EQ(Open(), 0);
    EXPECT_TRUE(code_.open.empty());
    for (int kind = 0; kind < CMoreWrd::kKinds; ++kind) {
      EXPECT_EQ(more_.IsOpen(kind, 0), 0);
      EXPECT_EQ(more_.IsOpen(kind, 1), 0);
    }
    for (DATA4* table : tables_) EXPECT_EQ(table, nullptr);
  }
}

TEST_F(MoreWrdTest, ABrokenTableIsReportedAndNotLeftInItsSlot) {
  BuildCorpus(true, true);
  WriteFileBytes(data_ / "ENTCX70.DBF", "broken");
  EXPECT_EQ(Open(), 0);
  // The failed opening leaves no error behind on the connection, which the engine shares.
  EXPECT_EQ(code_.errorCode, 0);
  EXPECT_EQ(more_.IsOpen(2, 0), 0);
  EXPECT_TRUE(code_.open.empty());
}

// A form table found in its slot belongs to the caller. Open only adds the second index to it, and
// CloseAll takes that index away again but leaves the table open with its first tag.
TEST_F(MoreWrdTest, TheEnginesOwnFormTableStaysOpenAndGetsItsSecondIndexOnce) {
  BuildCorpus(true, true);
  tables_[5] = d4open(&code_, (data_ / "COR4EN.DBF").string());
  ASSERT_NE(tables_[5], nullptr);
  ASSERT_NE(i4open(tables_[5], (data_ / "COR4EN.CDX").string()), nullptr);
  ASSERT_EQ(Open(), 1);
  EXPECT_EQ(more_.FormTableMode(), CMoreWrd::kSharedFormTable);
  EXPECT_EQ(TagCount(tables_[5]), 2);
  more_.CloseAll();
  ASSERT_NE(tables_[5], nullptr);
  EXPECT_EQ(code_.open.size(), 1u);
  EXPECT_EQ(TagCount(tables_[5]), 1);
  // The first tag must be selected again, since the caller's look-ups go on with this table.
  EXPECT_EQ(d4tagSelected(tables_[5]), d4tagNext(tables_[5], nullptr));
  ASSERT_EQ(Open(), 1);
  EXPECT_EQ(TagCount(tables_[5]), 2);
  more_.CloseAll();
  // CloseAll leaves this table alone, so the test that opened it closes it.
  d4close(tables_[5]);
}

}  // namespace
