// Opening an English-Czech pair from a fixture data folder: the file names,
// the read-only rules, the missing-index paths, and that a failed or
// repeated opening leaves no table open twice.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "4-translation/engine/corrections/list_lookups.h"
#include "4-translation/engine/dictionary/entry_codec.h"
#include "4-translation/engine/dictionary/pair_frequency.h"
#include "4-translation/engine/pair_files.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/morphology.h"
#include "2-foundation/packed_writer.h"
#include "2-foundation/string_table.h"
#include "4-translation/phrase/synthesis/model_word_lists.h"
#include "1-platform/dbase/dbase.h"
#include "tests/support/morph_container_fixture.h"
#include "tests/platform/dbase/table_builder.h"
#include "tests/support/temp_dir.h"
#include "tests/support/without_file_rights.h"

namespace {

namespace fs = std::filesystem;

// Builds a small English-Czech data folder and drives CTrnEngine through opening, switching
// direction, reloading, saving and closing. File names come from the string table, the language
// from a settings file in a temporary folder, and the data from TRN_DATA_DIR, so these must be in
// place before an engine is made. The size of the connection's open list is the recurring measure:
// two for main and part table, more with optional tables, none after a failure or a close. Later
// tests follow the correction lists, which load partly in the background, and the look-ups that
// read them.
class PairOpeningTest : public testing::Test {
 protected:
  void SetUp() override {
    // A value left in the environment would make the pair read-only and change the results of
    // tests that write.
    unsetenv("TRNLOCK");
    Profile().SetPath(settings_ / "Zylan32.INI");
    Strings().Clear();
    const char* pairs[] = {"Czech CZ",     "Portuguese PT", "English EN",   "German GR",   "Russian RU",
                           "Italian IT",   "French FR",     "Spanish SP",   "Slovak SK",   "Polish PL",
                           "Hungarian HU", "Croatian HR",   "Slovenian SL", "Romanian RO", "Serbian SR"};
    const char* codes[] = {"CZ", "PT", "EN", "GR", "RU", "IT", "FR", "SP",
                           "SK", "PL", "HU", "HR", "SL", "RO", "SR"};
    // Both arrays must keep the same order, because one index serves three ranges of strings.
    // English is 2, which gives 2002 "English EN", 2103 "ENCZ.DBF" and 2402 "MORPH.EN".
    for (int i = 0; i < 15; ++i) {
      Strings().Set(2000 + i, pairs[i]);
      Strings().Set(2101 + i, std::string(codes[i]) + "CZ.DBF");
      Strings().Set(2400 + i, std::string("MORPH.") + codes[i]);
    }
    // Replaces the "MORPH.CZ" that the loop has just stored for index 0, so it must come after the
    // loop. BuildPair writes the morphology under this name.
    Strings().Set(2400, "MORPH.DAT");
    Strings().Set(10, "Languages");
    Strings().Set(13, "Language");
    Strings().Set(15, "The file cannot be opened.");
    Strings().Set(16, "A dictionary error occurred.");
    Strings().Set(17, ".CDX");
    Strings().Set(18, "The dictionary index cannot be opened.");
    Strings().Set(30, "Direction");
    Strings().Set(32, "Options");
    Strings().Set(110, "The morphology cannot be loaded.");
    // The two bases of the correction list names. Letters go before the dot and a language code
    // after it, as in CORRX.EN.
    Strings().Set(1006, "CORR.");
    Strings().Set(61263, "CORRM.");
    data_ = std::getenv("TRN_DATA_DIR");
    fs::remove_all(data_);
    fs::create_directories(data_);
  }

  void TearDown() override {
    unsetenv("TRNLOCK");
    // Detaches the profile from the settings file before the temporary folder is destroyed along
    // with the fixture.
    Profile().SetPath({});
    fs::remove_all(data_);
    fs::create_directories(data_);
  }

  std::string Data(const std::string& name) const { return (data_ / name).string(); }

  // ENCZ.DBF with three entries, its part table and both index descriptors,
  // the morphology container and a few correction lists.
  void BuildPair(bool partTable = true, bool reverseIndex = true) {
    CODE4 code;
    DATA4* main = d4create(&code, Data("ENCZ.DBF"), MainDictionaryFields());
    ASSERT_NE(main, nullptr) << code.errorText;
    // The order fixes the record numbers: house is 1, car 2 and tree 3. Both columns get the same
    // word, so either index finds an entry by it.
    for (const char* word : {"house", "car", "tree"}) {
      ASSERT_EQ(d4appendStart(main), 0);
      ASSERT_EQ(d4blank(main), 0);
      f4assign(d4field(main, "ANGL"), word);
      f4assign(d4field(main, "CSKY"), word);
      ASSERT_EQ(d4append(main), 0);
    }
    ASSERT_EQ(d4close(main), 0);
    // Without this table the pair still opens, but only for reading.
    if (partTable) {
      DATA4* part = d4create(&code, Data("ENCZ2.DBF"), {{"PART", 'C', 230, 0}});
      ASSERT_NE(part, nullptr);
      ASSERT_EQ(d4appendStart(part), 0);
      ASSERT_EQ(d4blank(part), 0);
      f4assign(d4field(part, "PART"), "0");
      ASSERT_EQ(d4append(part), 0);
      ASSERT_EQ(d4close(part), 0);
    }
    ASSERT_EQ(i4create(&code, Data("ENCZ.CDX"), {{"ANGL", "ANGL"}}), 0);
    if (reverseIndex) {
      ASSERT_EQ(i4create(&code, Data("CZEN.CDX"), {{"CSKY", "CSKY"}}), 0);
    }
    ASSERT_TRUE(WritePackedFile(Data("MORPH.DAT"), EncodePackedContainer(EnglishCzechSubFiles())));
    // The four backslashes in the literal are two in the file, where they part the left side of an
    // entry from the right.
    WriteFileBytes(data_ / "CORRF.EN", "big car \\\\ big-car\n");
    WriteFileBytes(data_ / "CORRX.EN", "house \\\\ dum\n");
    WriteFileBytes(data_ / "CORR.EN", "one \\\\ sg\n");
    WriteFileBytes(data_ / "CORR.CZ", "jeden \\\\ sg\n");
  }

  // The language has to be in the profile first, because the constructor itself opens the pair.
  // Tests therefore build their data before calling this, and change the environment before it
  // too.
  std::unique_ptr<CTrnEngine> Engine() {
    Profile().WriteProfileString("Languages", "Language", "English EN");
    auto engine = std::make_unique<CTrnEngine>();
    return engine;
  }

  static std::vector<int> Messages(CTrnEngine& engine) {
    std::vector<int> messages = engine.PendingMessages();
    return messages;
  }

  TempDir settings_{"trn-pair"};
  fs::path data_;
};

// These checks need no files, only strings. The reverse name swaps the last two pairs of letters
// before the dot, so ENCZ becomes CZEN, and a leading X stays where it is.
TEST(PairFiles, NamesFollowTheMainTable) {
  EXPECT_EQ(ForwardIndexPath("/d/ENCZ.DBF", ".CDX"), "/d/ENCZ.CDX");
  // The dot in the folder name must not be taken for the start of an extension.
  EXPECT_EQ(ForwardIndexPath("/d.x/ENCZ", ".CDX"), "/d.x/ENCZ.CDX");
  EXPECT_EQ(PartTablePath("/d/ENCZ.DBF"), "/d/ENCZ2.DBF");
  std::string reverse;
  EXPECT_TRUE(ReverseIndexPath("/d/ENCZ.CDX", reverse));
  EXPECT_EQ(reverse, "/d/CZEN.CDX");
  EXPECT_TRUE(ReverseIndexPath("/d/XENCZ.CDX", reverse));
  EXPECT_EQ(reverse, "/d/XCZEN.CDX");
  // Fewer than four characters before the '.': no reverse name at all.
  for (const char* shortName : {"/d/ENC.CDX", "/dir.long/EN.CDX", "/d/.CDX", "ENCZ"}) {
    EXPECT_FALSE(ReverseIndexPath(shortName, reverse)) << shortName;
    // The output is emptied on failure, so a name from an earlier call cannot be used by mistake.
    EXPECT_TRUE(reverse.empty());
  }

  CorrectionListNames names;
  // Of "CORRM.TXT" only the part up to the dot counts: the table becomes CORRMEN.DBF and the text
  // CORRM.EN. The codes EN and CZ are taken from the main table's name.
  ASSERT_TRUE(FormCorrectionListNames("/d/ENCZ.DBF", "/p/", "CORRM.TXT", "CORR.", names));
  const std::vector<std::pair<std::string, std::string>> expected = {
      {names.fList, "/p/CORRF.EN"},        {names.xList, "/p/CORRX.EN"},
      {names.pjsList, "/p/CORR.PJS"},      {names.ruList, "/p/CORR.RU"},
      {names.numberList0, "/p/CORR.EN"},   {names.endingList0, "/p/CORR.EN0"},
      {names.numberList1, "/p/CORR.CZ"},   {names.endingList1, "/p/CORR.CZ0"},
      {names.mainTable, "/p/CORRMEN.DBF"}, {names.mainIndex, "/p/CORRMEN.CDX"},
      {names.mainText, "/p/CORRM.EN"}};
  for (const auto& [got, want] : expected) EXPECT_EQ(got, want);
  EXPECT_FALSE(FormCorrectionListNames("/d/ENC", "/p/", "CORRM.", "CORR.", names));
  // Empty bases are no failure; they give empty list names.
  ASSERT_TRUE(FormCorrectionListNames("/d/ENCZ.DBF", "/p/", "", "", names));
  EXPECT_TRUE(names.fList.empty());
  EXPECT_TRUE(names.mainTable.empty());
}

TEST_F(PairOpeningTest, OpensThePairWithItsTablesListsAndMorphology) {
  BuildPair();
  auto engine = Engine();
  // The queued messages are printed on failure, since their numbers tell which step of the opening
  // refused.
  ASSERT_EQ(engine->IsPairOpen(), 1) << testing::PrintToString(Messages(*engine));
  EXPECT_TRUE(Messages(*engine).empty());
  EXPECT_EQ(engine->GetDictionaryPath(), Data("ENCZ.DBF"));
  EXPECT_EQ(engine->IsReadOnly(), 0);
  EXPECT_EQ(engine->IsForwardIndexOpen(), 1);
  EXPECT_EQ(engine->IsReverseIndexOpen(), 1);
  EXPECT_EQ(engine->IsPartTableOpen(), 1);
  EXPECT_STREQ(g_pszLangCode, "EN");
  // Main table and part table; the correction lists read text files.
  EXPECT_EQ(engine->Connection().open.size(), 2u);

  // A list keeps the name of its source even when the file does not exist, as the PJS list below
  // shows. GetSource tells where a list belongs, IsLoaded whether it was read.
  EXPECT_EQ(engine->FList()->GetSource(), Data("CORRF.EN"));
  EXPECT_EQ(engine->XList()->GetSource(), Data("CORRX.EN"));
  EXPECT_EQ(engine->PjsList()->GetSource(), Data("CORR.PJS"));
  EXPECT_EQ(engine->RuList()->GetSource(), Data("CORR.RU"));
  EXPECT_EQ(engine->NumberList(0)->GetSource(), Data("CORR.EN"));
  EXPECT_EQ(engine->EndingList(0)->GetSource(), Data("CORR.EN0"));
  EXPECT_EQ(engine->NumberList(1)->GetSource(), Data("CORR.CZ"));
  EXPECT_EQ(engine->EndingList(1)->GetSource(), Data("CORR.CZ0"));
  EXPECT_TRUE(engine->XList()->IsLoaded());
  EXPECT_TRUE(engine->NumberList(1)->IsLoaded());
  EXPECT_FALSE(engine->PjsList()->IsLoaded());  // no such file

  engine->CloseDictionarySet();
  EXPECT_EQ(engine->IsPairOpen(), 0);
  EXPECT_TRUE(engine->Connection().open.empty());
  EXPECT_STREQ(g_pszLangCode, "");
  // The path outlives the closing, unlike the language code, which is emptied.
  EXPECT_EQ(engine->GetLastDictionary(), Data("ENCZ.DBF"));
}

// The files are renamed to lower case while the string table keeps upper case. An open pair also
// proves that the morphology was found, because opening fails without it.
TEST_F(PairOpeningTest, DataFileNamesMatchInAnyCase) {
  BuildPair();
  fs::rename(data_ / "ENCZ.CDX", data_ / "encz.cdx");
  fs::rename(data_ / "MORPH.DAT", data_ / "morph.dat");
  fs::rename(data_ / "CORRX.EN", data_ / "corrx.en");
  auto engine = Engine();
  ASSERT_EQ(engine->IsPairOpen(), 1) << testing::PrintToString(Messages(*engine));
  EXPECT_EQ(engine->IsForwardIndexOpen(), 1);
  EXPECT_TRUE(engine->XList()->IsLoaded());
}

// Two separate causes make a pair read-only: TRNLOCK set to ON in upper or lower case, or a
// missing part table. Each round builds a new folder and a new engine, so one case cannot colour
// the next.
TEST_F(PairOpeningTest, ReadOnlyUnderTrnlockOrWithoutPartTable) {
  struct Case {
    const char* name;
    const char* trnlock;
    bool partTable;
    int readOnly;
  };
  const Case cases[] = {
      {"writable", nullptr, true, 0},  {"TRNLOCK=ON", "ON", true, 1},        {"TRNLOCK=On", "On", true, 1},
      {"TRNLOCK=off", "off", true, 0}, {"no part table", nullptr, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(data_);
    fs::create_directories(data_);
    BuildPair(c.partTable);
    if (c.trnlock != nullptr) {
      setenv("TRNLOCK", c.trnlock, 1);
    } else {
      unsetenv("TRNLOCK");
    }
    auto engine = Engine();
    ASSERT_EQ(engine->IsPairOpen(), 1);
    EXPECT_EQ(engine->IsReadOnly(), c.readOnly);
    // Every write is refused on a read-only pair, and the table is unchanged.
    std::string source = "house", target = "dum", type, clen;
    d4goLow2(engine->Dictionary().mainTable, 1);
    const int written = engine->WriteEntry(&source, &target, &type, &clen);
    if (c.readOnly) {
      EXPECT_NE(written, kEntryWritten);
      EXPECT_EQ(d4readOnly(engine->Dictionary().mainTable), 1);
      EXPECT_NE(engine->AppendEntry(1, "new"), kEntryWritten);
      // Still the three records from BuildPair, so the refused AppendEntry left no blank record
      // behind.
      EXPECT_EQ(d4recCountDo2(engine->Dictionary().mainTable), 3);
    } else {
      EXPECT_EQ(written, kEntryWritten);
    }
    // Lets go of the tables before the next round deletes their files.
    engine.reset();
  }
}

// Root may write to a file whatever its permission bits say, so the engine has to run without such
// rights for the read-only index to matter. The checks inside gather their findings in a string,
// and the single expectation at the end compares it with an empty one.
TEST_F(PairOpeningTest, ReadOnlyIndexFileMakesThePairReadOnly) {
  BuildPair();
  // The engine still has to reach the data and the settings once its rights are reduced.
  OpenToEveryone({data_, settings_.Path()});
  fs::permissions(data_ / "CZEN.CDX", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string failures = RunWithoutFileRights([&] {
    std::string wrong;
    // Only the index refuses writing: the table itself could be written.
    if (access(Data("ENCZ.DBF").c_str(), W_OK) != 0) wrong += "the table is not writable; ";
    if (access(Data("CZEN.CDX").c_str(), W_OK) == 0) wrong += "the index is writable; ";
    auto engine = Engine();
    if (engine->IsPairOpen() != 1) return wrong + "the pair did not open";
    if (engine->IsReadOnly() != 1) wrong += "the pair is not read-only; ";
    if (d4readOnly(engine->Dictionary().mainTable) != 1) wrong += "the table was opened for writing; ";
    return wrong;
  });
  EXPECT_EQ(failures, "");
}

// The forward direction does not need the reverse index, so the pair opens. A switch is then
// refused without a message and changes nothing, whereas opening the pair in reverse fails
// outright.
TEST_F(PairOpeningTest, MissingReverseIndexKeepsTheForwardDirection) {
  BuildPair(true, false);
  auto engine = Engine();
  ASSERT_EQ(engine->IsPairOpen(), 1);
  EXPECT_EQ(engine->IsReverseIndexOpen(), 0);
  // Empties the queue, so that the count after SwitchDirection shows only what the switch itself
  // reported.
  engine->DeliverPendingMessages();
  EXPECT_EQ(engine->SwitchDirection(), 0);
  EXPECT_EQ(engine->PendingMessages().size(), 0u);
  EXPECT_EQ(engine->IsPairOpen(), 1);
  EXPECT_EQ(engine->GetDirection(), 0);
  EXPECT_EQ(engine->Connection().open.size(), 2u);

  // Asking for the reverse direction of that pair closes it with message 18.
  engine->OpenDictionarySet("English EN", Data("ENCZ.DBF"), 1, {});
  EXPECT_EQ(engine->IsPairOpen(), 0);
  EXPECT_TRUE(engine->Connection().open.empty());
}

// Both indexes belong to the one main table, so a switch opens no further table and the count
// stays at two. The global flag has to follow the engine's own direction.
TEST_F(PairOpeningTest, SwitchingDirectionKeepsThePairOpen) {
  BuildPair();
  auto engine = Engine();
  ASSERT_EQ(engine->IsPairOpen(), 1);
  EXPECT_EQ(engine->SwitchDirection(), 1);
  EXPECT_EQ(engine->GetDirection(), 1);
  EXPECT_EQ(g_bReverseDirection, 1);
  EXPECT_EQ(engine->IsPairOpen(), 1);
  EXPECT_EQ(engine->SwitchDirection(), 1);
  EXPECT_EQ(engine->GetDirection(), 0);
  EXPECT_EQ(engine->Connection().open.size(), 2u);
}

TEST_F(PairOpeningTest, EveryFailureLeavesNothingOpen) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> breakIt;
    int direction;
    int message;
  };
  // A missing file and an unreadable one differ: the main table gives 15 when absent and 16 when
  // damaged. The reverse index differs too: a damaged one fails even the forward opening, but a
  // missing one fails only when direction 1 is asked for.
  const std::vector<Case> cases = {
      {"no dictionary", [](const fs::path& d) { fs::remove(d / "ENCZ.DBF"); }, 0, 15},
      {"broken dictionary", [](const fs::path& d) { WriteFileBytes(d / "ENCZ.DBF", "not a table"); }, 0, 16},
      {"no forward index", [](const fs::path& d) { fs::remove(d / "ENCZ.CDX"); }, 0, 18},
      {"broken forward index", [](const fs::path& d) { WriteFileBytes(d / "ENCZ.CDX", "garbage"); }, 0, 18},
      {"broken reverse index", [](const fs::path& d) { WriteFileBytes(d / "CZEN.CDX", "garbage"); }, 0, 18},
      {"no reverse index, reverse asked", [](const fs::path& d) { fs::remove(d / "CZEN.CDX"); }, 1, 18},
      {"no morphology", [](const fs::path& d) { fs::remove(d / "MORPH.DAT"); }, 0, 110},
      {"broken part table", [](const fs::path& d) { WriteFileBytes(d / "ENCZ2.DBF", "xx"); }, 0, 16},
  };
  // One engine goes through all the cases, so a table or a state left over from one failure would
  // show up in the next.
  auto engine = Engine();  // no data yet: nothing to open
  ASSERT_EQ(engine->IsPairOpen(), 0);
  EXPECT_TRUE(engine->PendingMessages().empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(data_);
    fs::create_directories(data_);
    BuildPair();
    c.breakIt(data_);
    // The queue is not emptied between cases, so the check is for exactly one new message, placed
    // last.
    const std::size_t before = engine->PendingMessages().size();
    engine->OpenDictionarySet("English EN", Data("ENCZ.DBF"), c.direction, {});
    EXPECT_EQ(engine->IsPairOpen(), 0);
    EXPECT_TRUE(engine->Connection().open.empty());
    EXPECT_EQ(engine->IsForwardIndexOpen(), 0);
    EXPECT_EQ(engine->IsPartTableOpen(), 0);
    EXPECT_STREQ(g_pszLangCode, "");
    ASSERT_EQ(engine->PendingMessages().size(), before + 1);
    EXPECT_EQ(engine->PendingMessages().back(), c.message);
    // The next opening of the mended pair opens every table once.
    fs::remove_all(data_);
    fs::create_directories(data_);
    BuildPair();
    engine->OpenDictionarySet("English EN", Data("ENCZ.DBF"), 0, {});
    EXPECT_EQ(engine->IsPairOpen(), 1);
    EXPECT_EQ(engine->Connection().open.size(), 2u);
    // The tables must be closed before the next round removes their files.
    engine->CloseDictionarySet();
  }
}

// Opening the path that is already open keeps the handles and only takes over the new subject
// codes. Equal pointers prove that the main table was not closed and opened again.
TEST_F(PairOpeningTest, ReopeningThePairKeepsItsTables) {
  BuildPair();
  auto engine = Engine();
  ASSERT_EQ(engine->IsPairOpen(), 1);
  DATA4* main = engine->Dictionary().mainTable;
  engine->OpenDictionarySet("English EN", Data("ENCZ.DBF"), 0, "AB");
  EXPECT_EQ(engine->Dictionary().mainTable, main);
  EXPECT_EQ(engine->Connection().open.size(), 2u);
  EXPECT_EQ(engine->GetSubjectCodes(), "AB");
  // A different path closes the old set before opening the new one.
  fs::copy_file(data_ / "ENCZ.DBF", data_ / "ENCZCOPY.DBF");
  // The index name follows the table name, so a copy of the table without an index of its own
  // cannot open. The old pair is closed by then, which is why nothing stays open.
  engine->OpenDictionarySet("English EN", Data("ENCZCOPY.DBF"), 0, {});
  EXPECT_EQ(engine->IsPairOpen(), 0);  // ENCZCOPY.CDX does not exist
  EXPECT_TRUE(engine->Connection().open.empty());
  engine->OpenDictionarySet("English EN", Data("ENCZ.DBF"), 0, {});
  EXPECT_EQ(engine->IsPairOpen(), 1);
  EXPECT_EQ(engine->Connection().open.size(), 2u);
}

// hasClen says that the table has the column, clenHidden that it is not to be shown. The setting
// is read when an engine is made, so the first engine goes away before the profile changes.
TEST_F(PairOpeningTest, ClenColumnHiddenForEnglishUnlessAsked) {
  BuildPair();
  {
    auto engine = Engine();
    EXPECT_EQ(engine->Options().hasClen, 1);
    EXPECT_EQ(engine->Options().clenHidden, 1);
  }
  Profile().WriteProfileInt("TOOLS", "CLEN", 1);
  auto engine = Engine();
  EXPECT_EQ(engine->Options().clenHidden, 0);
  // The test writes neither of these settings, so they show the values an engine starts with.
  EXPECT_EQ(engine->Options().untranslatedNotContain.size(), 44u);
  EXPECT_EQ(engine->Options().untranslatedMinimumChars, 2);
}

TEST_F(PairOpeningTest, ReloadKeepsThePairAndReadsTheListsAgain) {
  BuildPair();
  auto engine = Engine();
  ASSERT_EQ(engine->IsPairOpen(), 1);
  // This list had no file when the pair opened, so finding it loaded afterwards proves that the
  // reload went back to the disk.
  WriteFileBytes(data_ / "CORR.PJS", "ing \\\\ ed\n");
  engine->ReloadCorrections();
  EXPECT_TRUE(engine->PjsList()->IsLoaded());
  EXPECT_EQ(engine->IsPairOpen(), 1);
  EXPECT_EQ(engine->Connection().open.size(), 2u);
}

}  // namespace

namespace {

// First only the text file exists, and the list is read from it in the background. Then a table
// with its index is added while the text stays in place, and the next engine chooses the table.
TEST_F(PairOpeningTest, MainListComesFromItsTableOrItsTextInTheBackground) {
  BuildPair();
  WriteFileBytes(data_ / "CORRM.EN", "house \\\\ dum\n");
  {
    auto engine = Engine();
    ASSERT_EQ(engine->IsPairOpen(), 1);
    EXPECT_FALSE(engine->MainList()->IsTableMode());
    EXPECT_EQ(engine->MainList()->GetSource(), Data("CORRM.EN"));
    // Waits at most 1000 times 10 ms, about ten seconds, so that a loader that hangs fails the
    // test instead of blocking it.
    for (int i = 0; i < 1000 && engine->MainList()->IsLoading(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(engine->MainList()->IsLoaded());
  }
  CODE4 code;
  DATA4* table = d4create(&code, Data("CORRMEN.DBF"), {{"ORIG", 'C', 20, 0}, {"GRAM", 'C', 40, 0}});
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(d4appendStart(table), 0);
  ASSERT_EQ(d4blank(table), 0);
  f4assign(d4field(table, "ORIG"), "house");
  f4assign(d4field(table, "GRAM"), "dum");
  ASSERT_EQ(d4append(table), 0);
  d4close(table);
  ASSERT_EQ(i4create(&code, Data("CORRMEN.CDX"), {{"ORIG", "ORIG"}}), 0);
  auto engine = Engine();
  ASSERT_EQ(engine->IsPairOpen(), 1);
  EXPECT_TRUE(engine->MainList()->IsTableMode());
  // The main list's table is the third, next to the main and part tables. It uses the engine's
  // connection and must be gone after the close as well.
  EXPECT_EQ(engine->Connection().open.size(), 3u);
  engine->CloseDictionarySet();
  EXPECT_FALSE(engine->MainList()->IsTableMode());
  EXPECT_TRUE(engine->Connection().open.empty());
}

}  // namespace

namespace {

// Gives up after about ten seconds without reporting it, so the caller's next expectation has to
// show the failure.
void WaitForMainList(CTrnEngine& engine) {
  for (int i = 0; i < 1000 && engine.MainList()->IsLoading(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

TEST_F(PairOpeningTest, LookupsReadTheOpenPairsListsAndNamesUntilItCloses) {
  BuildPair();
  auto engine = Engine();
  ASSERT_EQ(engine->IsPairOpen(), 1);
  // A reference, kept on purpose across the close below: the engine clears this same object, so
  // holders see null tables and unloaded lists instead of old pointers.
  const LookupSources& sources = engine->Lookups();
  EXPECT_NE(sources.table, nullptr);
  EXPECT_EQ(sources.namesTable, &engine->NamesTable());
  std::string text;
  EXPECT_EQ(LookupXList(sources.lists, "house", text), kCorGrmFound);
  EXPECT_EQ(text, "dum");
  // Side 0 (forward) reads the second language's list, side 1 the first's.
  short number = 0;
  EXPECT_EQ(LookupNumberList(sources.lists, 0, "jeden", {}, text, number), kCorGrmFound);
  EXPECT_EQ(text, "sg");
  EXPECT_EQ(LookupNumberList(sources.lists, 1, "one", {}, text, number), kCorGrmFound);
  // The word is in the other language's list, so this shows that the sides do not fall back on
  // each other.
  EXPECT_EQ(LookupNumberList(sources.lists, 0, "one", {}, text, number), kCorGrmNotFound);

  // The passes' first look-up goes through the wired table.
  s_EntryLookup entry;
  engine->LookupFirstEntry("car", entry);
  EXPECT_EQ(entry.source, "car");
  // car was the second entry that BuildPair wrote.
  EXPECT_EQ(entry.record, 2);

  // Inflection reads the same lists on the side of the current direction.
  EXPECT_EQ(LookupNumberListCurrent(engine.get(), "jeden", {}, text, number), kCorGrmFound);
  EXPECT_EQ(LookupNumberListCurrent(engine.get(), "one", {}, text, number), kCorGrmNotFound);

  ASSERT_EQ(engine->SwitchDirection(), 1);
  EXPECT_EQ(engine->Lookups().lists.xList, engine->XList());
  // Before the switch the same call did not find this word. LookupNumberListCurrent takes its side
  // from the engine's direction at the time of the call, not from the opening.
  EXPECT_EQ(LookupNumberListCurrent(engine.get(), "one", {}, text, number), kCorGrmFound);

  engine->CloseDictionarySet();
  // A closed pair answers "not loaded", which a caller can tell from a word that is missing in a
  // loaded list.
  EXPECT_EQ(LookupNumberListCurrent(engine.get(), "one", {}, text, number), kCorGrmNotLoaded);
  EXPECT_EQ(LookupEndingListCurrent(engine.get(), "one", {}, text), kCorGrmNotLoaded);
  EXPECT_EQ(sources.table, nullptr);
  EXPECT_EQ(sources.namesTable, nullptr);
  EXPECT_EQ(LookupXList(sources.lists, "house", text), kCorGrmNotLoaded);
  EXPECT_EQ(LookupNumberList(sources.lists, 0, "jeden", {}, text, number), kCorGrmNotLoaded);
}

TEST_F(PairOpeningTest, SavingListsRewritesTheirFilesUnlessReadOnly) {
  BuildPair();
  // The same bytes that BuildPair puts into CORRX.EN; both halves of the test compare the file
  // with them.
  const std::string original = "house \\\\ dum\n";
  {
    setenv("TRNLOCK", "on", 1);
    auto engine = Engine();
    ASSERT_EQ(engine->IsPairOpen(), 1);
    ASSERT_EQ(engine->IsReadOnly(), 1);
    WaitForMainList(*engine);
    // A read-only pair gives a result above zero and leaves the file as it was; zero means that
    // nothing failed.
    EXPECT_GT(engine->SaveCorGrmLists(), 0);
    EXPECT_EQ(ReadFileBytes(data_ / "CORRX.EN"), original);
    unsetenv("TRNLOCK");
  }
  auto engine = Engine();
  ASSERT_EQ(engine->IsPairOpen(), 1);
  WaitForMainList(*engine);  // a list still loading refuses to be saved
  EXPECT_EQ(engine->SaveCorGrmLists(), 0);
  const std::string saved = ReadFileBytes(data_ / "CORRX.EN");
  // A saved list is more than the old text: the entry is still there word for word, but the file
  // as a whole has changed.
  EXPECT_NE(saved, original);
  EXPECT_NE(saved.find(original), std::string::npos);
  EXPECT_FALSE(fs::exists(data_ / "CORR.PJS"));  // the PJS list is not saved
  engine->CloseDictionarySet();
  EXPECT_EQ(engine->SaveCorGrmLists(), 0);  // nothing open, nothing written
}

TEST_F(PairOpeningTest, LoaderOwnerHearsOfTheMainListUntilCleared) {
  BuildPair();
  WriteFileBytes(data_ / "CORRM.EN", "house \\\\ dum\n");
  auto engine = Engine();
  ASSERT_EQ(engine->IsPairOpen(), 1);
  // The load begun by the opening must be over before the owner is set, or its report could be
  // counted with the one from the reload.
  WaitForMainList(*engine);
  // Atomic because the main list loads in the background, so the report may come from another
  // thread than the one that reads these values.
  std::atomic<int> reports{0};
  std::atomic<int> parameter{-1};
  engine->SetLoaderOwner([&](int p) {
    parameter = p;
    ++reports;
  });
  engine->ReloadCorrections();
  WaitForMainList(*engine);
  // One reload gives one report, although several lists are read again.
  EXPECT_EQ(reports.load(), 1);
  EXPECT_EQ(parameter.load(), 0);

  // The function refers to local variables declared after the engine, which are therefore
  // destroyed before it. Clearing the owner here keeps a later load from calling into them.
  engine->SetLoaderOwner({});
  engine->ReloadCorrections();
  WaitForMainList(*engine);
  EXPECT_TRUE(engine->MainList()->IsLoaded());
  EXPECT_EQ(reports.load(), 1);
}

TEST_F(PairOpeningTest, PairFrequencyReadsThePairsCorAndFrequencyTables) {
  BuildPair();
  {
    auto engine = Engine();
    ASSERT_EQ(engine->IsPairOpen(), 1);
    // Starts with old content to show that the key is emptied even when no table can be asked.
    std::string key = "stale";
    EXPECT_EQ(engine->GetPairFrequency("big", "car", &key), kPairNotFound);  // no tables
    EXPECT_TRUE(key.empty());
  }
  // The first engine is gone by now; the tables are made before the next one, which finds them
  // when it opens the pair.
  MakeTable(data_ / "COR4EN.DBF", {{"ORIG", 'C', 20, 0}, {"TRANSL", 'C', 20, 0}, {"GRAM", 'C', 5, 0}},
            {{"cars", "car*", ""}});
  MakeIndex(data_ / "COR4EN.CDX", {{"ORIG", "ORIG"}});
  MakeTable(data_ / "TW.DBF", {{"ANGL", 'C', 30, 0}, {"CETNOST", 'N', 6, 0}}, {{"big car", "42"}});
  MakeIndex(data_ / "TW.CDX", {{"ANGL", "ANGL"}});
  auto engine = Engine();
  ASSERT_EQ(engine->IsPairOpen(), 1);
  std::string key;
  // Traced: "cars" is found in COR4EN with the base "car*", which turns the key into "big car",
  // and the TW row for that key holds 42.
  EXPECT_EQ(engine->GetPairFrequency("big", "cars", &key), 42);
  EXPECT_EQ(key, "big car");
  // Two and three words joined are refused with a result of their own, distinct from a pair that
  // is merely absent.
  EXPECT_EQ(engine->GetPairFrequency("one two", "three four five", &key), kPairTooLong);
  engine->CloseDictionarySet();
  // After the close the same question gives "not found", although the files are still on disk.
  EXPECT_EQ(engine->GetPairFrequency("big", "cars", &key), kPairNotFound);
}

}  // namespace
