// The export of entries to the vocabulary trainer's lessons: the pair's
// texts, lesson 01 from the template, the next lesson when one is full, the
// stop after lesson 99, and tables another dBASE reader still reads.
#include "5-models/dictwin_model/trainer_export.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "2-foundation/letters.h"
#include "1-platform/dbase/dbase.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Runs the lesson export on real dBASE tables in a temporary folder and reads the results back
// from disk. A test builds lesson or template tables with MakeLessonTable, exports pairs, and then
// checks the returned code, the records, the collected reports or a file's raw bytes. The helpers
// open and close their own tables, so they hold none open while the export works. The last two
// tests check the pair's texts and the choice of folder without any table.
class TrainerExportTest : public testing::Test {
 protected:
  void SetUp() override {
    d4syncWrites(false);
    trainer_ = (dir_ / "trainer").string() + "/";
    fs::create_directories(trainer_);
    tables_.report = [this](int id, const std::string& path) { reports_.push_back({id, path}); };
  }
  void TearDown() override { d4syncWrites(true); }

  // A table with the lesson's fields and `records` records, the first
  // `filled` pair slots taken.
  static void MakeLessonTable(const std::string& path, long records, long filled, const char* title = "SA") {
    CODE4 code;
    DATA4* table = d4create(&code, path,
                            {{"DOMACI", 'C', 40, 0}, {"CIZI", 'C', 40, 0}, {"ZAZNAM", 'C', 6, 0},
                             {"ZAZNAMC", 'C', 6, 0}});
    // A fatal assertion in a helper leaves only the helper; the calling test still goes on,
    // without the table.
    ASSERT_NE(table, nullptr) << code.errorText;
    for (long record = 1; record <= records; ++record) {
      d4appendStart(table);
      // Blanked first, so the fields not assigned below hold spaces; Pair then shows an unused
      // slot as a bare '|'.
      d4blank(table);
      if (record == 1) f4assign(d4field(table, "DOMACI"), title);
      // Slots are taken from kFirstPairRecord on: with filled = 3, that record and the next two.
      // The loop ends at records, so a larger filled simply takes every slot.
      if (record >= kFirstPairRecord && record < kFirstPairRecord + filled) {
        f4assign(d4field(table, "DOMACI"), "slovo");
        f4assign(d4field(table, "CIZI"), "word");
        f4assign(d4field(table, "ZAZNAM"), "3");
      }
      d4append(table);
    }
    d4close(table);
  }

  // DOMACI and CIZI of a record, trimmed, joined by '|'.
  static std::string Pair(const std::string& path, long record) {
    CODE4 code;
    code.readOnly = 1;
    DATA4* table = d4open(&code, path);
    if (table == nullptr) return "<no table>";
    d4goLow2(table, record);
    std::string domaci = f4str(d4field(table, "DOMACI")), cizi = f4str(d4field(table, "CIZI"));
    d4close(table);
    while (!domaci.empty() && domaci.back() == ' ') domaci.pop_back();
    while (!cizi.empty() && cizi.back() == ' ') cizi.pop_back();
    return domaci + "|" + cizi;
  }

  std::string Lesson(int number) const { return LessonPath(trainer_, number, 'A'); }
  // Takes the foreign text first, while Pair shows the Czech one first: Export("dog", "pes") is
  // read back as "pes|dog". Both folder arguments are the same, so template and lessons lie side
  // by side.
  CLessonTables::Export Export(const char* foreign, const char* czech) {
    return tables_.ExportPair(trainer_, trainer_, 'A', {foreign, czech}, "Lesson");
  }

  TempDir dir_{"trn-trainer"};
  std::string trainer_;
  CLessonTables tables_;
  std::vector<std::pair<int, std::string>> reports_;
};

TEST_F(TrainerExportTest, TheFirstLessonComesFromTheTemplate) {
  EXPECT_EQ(Export("dog", "pes"), CLessonTables::Export::kNoLesson);
  // The template has its own title and three taken slots, so the checks below can tell emptying
  // and retitling from plain copying.
  MakeLessonTable(TemplatePath(trainer_, 'A'), kLessonRecords, 3);
  EXPECT_EQ(Export("dog", "pes"), CLessonTables::Export::kAdded);
  // Emptied, titled with its number, the pair in the first slot.
  EXPECT_EQ(Pair(Lesson(1), 1), "Lesson 01|");
  EXPECT_EQ(Pair(Lesson(1), kFirstPairRecord), "pes|dog");
  EXPECT_EQ(Pair(Lesson(1), kFirstPairRecord + 1), "|");
  EXPECT_EQ(Export("cat", "kocka"), CLessonTables::Export::kAdded);
  EXPECT_EQ(Pair(Lesson(1), kFirstPairRecord + 1), "kocka|cat");
  ASSERT_EQ(reports_.size(), 2u);
  EXPECT_EQ(reports_[0].first, CLessonTables::kMsgPairAdded);
}

TEST_F(TrainerExportTest, AFullLessonIsFollowedByTheNextInTheUnbrokenRun) {
  // Plus one because both ends count, kFirstPairRecord and kLessonRecords. With slots - 1 taken,
  // lesson 02 has only its very last record free.
  const long slots = kLessonRecords - kFirstPairRecord + 1;
  MakeLessonTable(Lesson(1), kLessonRecords, slots);
  MakeLessonTable(Lesson(2), kLessonRecords, slots - 1);
  MakeLessonTable(Lesson(4), kLessonRecords, 0);
  // Lesson 02 takes its last slot; 04 is not part of the run.
  EXPECT_EQ(Export("dog", "pes"), CLessonTables::Export::kAdded);
  EXPECT_EQ(Pair(Lesson(2), kLessonRecords), "pes|dog");
  EXPECT_EQ(Export("cat", "kocka"), CLessonTables::Export::kAdded);
  // This test makes no template, so 03 has to come about without one; its title and blank slots
  // must still be right.
  EXPECT_EQ(Pair(Lesson(3), 1), "Lesson 03|");
  EXPECT_EQ(Pair(Lesson(3), kFirstPairRecord), "kocka|cat");
  EXPECT_EQ(Pair(Lesson(3), kLessonRecords), "|");
  EXPECT_FALSE(fs::exists(Lesson(3) + ".new"));
  EXPECT_EQ(Pair(Lesson(4), kFirstPairRecord), "|");

  // Another dBASE reader reads the lessons written here.
  std::string out;
  // Needs dbfread installed for /usr/bin/python3, otherwise the exit code is not 0. The newline is
  // there because Python allows no for after a semicolon; building the list makes dbfread read
  // every record.
  EXPECT_EQ(RunCommand("/usr/bin/python3 -c \"import dbfread,sys\nfor p in sys.argv[1:]:\n"
                       " assert len(list(dbfread.DBF(p))) == 1231, p\" " +
                           Lesson(2) + " " + Lesson(3),
                       &out),
            0)
      << out;
}

TEST_F(TrainerExportTest, TheNumberingStopsAfterLesson99) {
  MakeLessonTable(Lesson(1), kLessonRecords, kLessonRecords);
  for (int n = 2; n <= kLastLesson; ++n) fs::copy_file(Lesson(1), Lesson(n));
  const std::string before = ReadFileBytes(Lesson(kLastLesson));
  EXPECT_EQ(Export("dog", "pes"), CLessonTables::Export::kLessonsFull);
  EXPECT_FALSE(fs::exists(LessonPath(trainer_, 100, 'A')));
  EXPECT_EQ(ReadFileBytes(Lesson(kLastLesson)), before);
}

TEST_F(TrainerExportTest, ATableThatIsNoLessonIsLeftAlone) {
  MakeLessonTable(Lesson(1), 40, 0);  // too few records
  const std::string before = ReadFileBytes(Lesson(1));
  EXPECT_EQ(Export("dog", "pes"), CLessonTables::Export::kFailed);
  EXPECT_EQ(ReadFileBytes(Lesson(1)), before);
  WriteFileBytes(Lesson(1), "not a table");
  EXPECT_EQ(Export("dog", "pes"), CLessonTables::Export::kFailed);
  ASSERT_FALSE(reports_.empty());
  EXPECT_EQ(reports_.back().first, CLessonTables::kMsgCannotOpen);
}

// The clen letters choose the German article, and "n" gives none here. For English the
// pronunciation is trimmed, converted and joined with one space: the five bytes between the outer
// spaces come back as four.
TEST_F(TrainerExportTest, PairTexts) {
  struct Case {
    const char* foreign;
    const char* clen;
    const char* pronunciation;
    int language;
    const char* want;
  } cases[] = {
      {"Rose", "re", "", kLangGerman, "die Rose"},  // "e" is looked for first
      {"Tisch", "r", "", kLangGerman, "der Tisch"},
      {"Haus", "s", "", kLangGerman, "das Haus"},
      {"Haus", "n", "", kLangGerman, "Haus"},
      {"dog", "", " d\xB5g\xF7\x95 ", kLangEnglish, "dog d\xF7g\xF0"},
      {"dog", "", "d\xB5g", kLangFrench, "dog"},  // only English takes the pronunciation
  };
  for (const Case& c : cases)
    EXPECT_EQ(PrepareTrainerPair(c.foreign, "x", c.clen, c.pronunciation, c.language).foreign, c.want) << c.foreign;
  EXPECT_TRUE(PrepareTrainerPair("", "", "", "", kLangEnglish).Empty());

  TrainerPair pair{"dog  [dog]", "pes"};
  // With true the text stays as it is; with false the cut takes the bracket and both spaces before
  // it.
  CutBracketedPart(pair, true, kLangEnglish);
  EXPECT_EQ(pair.foreign, "dog  [dog]");
  CutBracketedPart(pair, false, kLangEnglish);
  EXPECT_EQ(pair.foreign, "dog");
  EXPECT_EQ(LessonLetter(1), 0);
  EXPECT_EQ(LessonLetter(9), 0);
}

TEST_F(TrainerExportTest, ASharedTrainerKeepsLessonsInTheDocumentsFolder) {
  const std::string documents = (dir_ / "documents").string();
  EXPECT_EQ(LessonFolder(trainer_, documents), trainer_);
  // An empty file is enough, its presence switches the folder. The documents path goes in without
  // a slash and comes back with one.
  WriteFileBytes(trainer_ + "DORVNET.DAT", "");
  EXPECT_EQ(LessonFolder(trainer_, documents), documents + "/");
}

}  // namespace
