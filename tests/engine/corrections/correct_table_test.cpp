// Keyed correction stores served from tables: exact seeks only, long values
// in the companion .DAT file, codes, fallbacks between table and text file,
// the frequency table, and the one table opening of the correction stores
// as each store uses it (read-only or not, the index needed or not, what a
// broken file costs).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "4-translation/engine/corrections/cor_grm.h"
#include "4-translation/engine/corrections/correct.h"
#include "4-translation/engine/corrections/correct_tw.h"
#include "4-translation/engine/corrections/correction_loading.h"
#include "4-translation/engine/corrections/correction_lookups.h"
#include "2-foundation/string_table.h"
#include "tests/platform/dbase/table_builder.h"
#include "tests/support/temp_dir.h"

namespace {

// The five bytes that address offset and length in a companion file.
std::string Reference(unsigned long long offset, int length) {
  const unsigned long long number = offset * 1000 + static_cast<unsigned long long>(length);
  const unsigned long long groups[5] = {number / 100000000, number / 1000000 % 100, number / 10000 % 100,
                                        number / 100 % 100, number % 100};
  std::string bytes;
  for (unsigned long long g : groups) bytes += static_cast<char>(g + 32);
  return bytes;
}

const std::vector<FIELD4INFO> kCorrectionFields = {
    {"ORIG", 'C', 20, 0}, {"TRANSL", 'C', 20, 0}, {"GRAM", 'C', 5, 0}, {"ROD", 'C', 4, 0}};

// A store opening TABLE.DBF with TABLE.CDX, and letting go of it.
struct Store {
  std::string name;
  bool readOnly;    // opens the table read-only whatever the connection says
  bool needsIndex;  // fails without its index
  std::function<int(const TempDir&, CODE4*, DATA4**, INDEX4**)> open;
  std::function<void()> close;
};

std::vector<Store> Stores(const CorrectionContext* context) {
  auto general = std::make_shared<CCorrect>(context);
  auto unindexed = std::make_shared<CCorrect>(context);
  auto frequency = std::make_shared<CCorrectTW>(context);
  auto mainList = std::make_shared<CCorGrm>();
  mainList->SetContext(context);
  return {
      {"correction list", true, true,
       [general](const TempDir& dir, CODE4* code, DATA4** data, INDEX4** index) {
         return general->OpenTable(dir / "TABLE.DBF", dir / "TABLE.CDX", code, data, index, 1);
       },
       [general] { general->CloseTable(); }},
      {"correction list without index", true, false,
       [unindexed](const TempDir& dir, CODE4* code, DATA4** data, INDEX4** index) {
         return unindexed->OpenTable(dir / "TABLE.DBF", dir / "TABLE.CDX", code, data, index, 0);
       },
       [unindexed] { unindexed->CloseTable(); }},
      {"frequency table", true, true,
       [frequency](const TempDir& dir, CODE4* code, DATA4** data, INDEX4** index) {
         return frequency->OpenTable(dir / "TABLE.DBF", dir / "TABLE.CDX", code, data, index);
       },
       [frequency] { frequency->Close(); }},
      {"main list", false, true,
       [mainList](const TempDir& dir, CODE4* code, DATA4** data, INDEX4** index) {
         return mainList->OpenTable(dir / "TABLE.DBF", dir / "TABLE.CDX", code, data, index);
       },
       [mainList] { mainList->CloseTable(); }},
  };
}

class CorrectTableTest : public testing::Test {
 protected:
  CorrectTableTest() {
    context.programFolder = dir.Path();
    context.showMessage = [this](int id) { messages.push_back(id); };
    Strings().Set(kLanguageCodeBaseId + 1, "EN");
    Strings().Set(kLanguageCodeBaseId + 3, "RU");
  }
  void MakeNames(const Rows& rows, const std::string& dat) {
    MakeTable(dir / "NAME.DBF", kCorrectionFields, rows);
    MakeIndex(dir / "NAME.CDX", {{"ORIG", "ORIG"}});
    if (!dat.empty()) WriteFileBytes(dir / "NAME.DAT", dat);
  }
  // One table every store accepts, as TABLE.DBF with TABLE.CDX.
  void MakeTableEveryStoreAccepts() {
    MakeTable(dir / "TABLE.DBF",
              {{"ORIG", 'C', 10, 0},
               {"TRANSL", 'C', 10, 0},
               {"GRAM", 'C', 5, 0},
               {"ANGL", 'C', 10, 0},
               {"CETNOST", 'N', 6, 0}},
              {{"dog", "pes", "", "big dog", "3"}});
    MakeIndex(dir / "TABLE.CDX", {{"ORIG", "ORIG"}});
  }
  TempDir dir;
  CorrectionContext context;
  std::vector<int> messages;
  CODE4 code;
  DATA4* data = nullptr;
  INDEX4* index = nullptr;
};

TEST_F(CorrectTableTest, LooksUpExactKeysWithLongValuesAndCodes) {
  MakeNames({{"Jan", "Honza", "", "F   "},
             {"Karel", "short", Reference(1, 9), "M"},
             {"Blank", "plain", "     ", ""},
             {"Broken", "x", Reference(0, 5), ""},
             {"Forms", "first<inner>last", "", ""}},
            "#long text#");
  CCorrectNAMES names(&context);
  ASSERT_EQ(OpenNames(1, &code, &data, &index, names), 1);
  EXPECT_EQ(names.GetSource(), CCorrect::kTableSource);
  EXPECT_NE(data, nullptr);
  EXPECT_EQ(code.readOnly, 0);  // restored after the open

  struct Case {
    std::string key;
    int found;
    std::string text, code;
  };
  const Case cases[] = {
      {"Jan", 1, "Honza", "#F"}, {"Karel", 1, "long text", "#M"},
      {"Blank", 1, "plain", ""},  // an all-blank reference is no reference
      {"Broken", 0, "", ""},      // a malformed reference fails, with an empty text
      {"Ja", 0, kNoText, ""},     // a longer key begins with it: inexact
      {"Jb", 0, kNoText, ""},     // the next greater key: inexact
      {"Zzz", 0, kNoText, ""},
  };
  for (const Case& c : cases) {
    std::string text, rodCode;
    EXPECT_EQ(LookupName(c.key, text, rodCode, 0, names), c.found) << c.key;
    EXPECT_EQ(text, c.text) << c.key;
    EXPECT_EQ(rodCode, c.code) << c.key;
  }
  std::string text;
  EXPECT_EQ(LookupCor("Forms", text, 1, names), 1);
  EXPECT_EQ(text, "last");

  std::string orig, transl, gram, rod;
  EXPECT_EQ(names.Seek("Ja", orig, transl, gram, rod), 2);
  EXPECT_EQ(orig, "Jan");
  EXPECT_EQ(rod, "F   ");  // untrimmed
  EXPECT_EQ(gram.size(), 5u);

  // Without its companion file a reference is the value itself (trimmed as
  // every value is).
  std::filesystem::remove(dir / "NAME.DAT");
  EXPECT_EQ(names.LookupText("Karel", text, 0), 1);
  EXPECT_EQ(text, "*)");
  EXPECT_EQ(Reference(1, 9), "   *)");

  UnloadNames(names);
  EXPECT_EQ(data, nullptr);
  EXPECT_EQ(index, nullptr);
  EXPECT_EQ(names.IsLoaded(), 0);
  EXPECT_TRUE(messages.empty());
}

// A key no index key begins with rules out every longer one; the answer is
// kept, and given up when the table changes, while lookups answer as before.
TEST_F(CorrectTableTest, MayBeginKeyAnswersFromTheIndexAndFollowsChanges) {
  MakeNames({{"dog", "pes", "", ""}, {"dog house", "psi bouda", "", ""}}, "");
  CCorrectNAMES names(&context);
  ASSERT_EQ(OpenNames(1, &code, &data, &index, names), 1);
  const struct {
    const char* text;
    bool may;
  } cases[] = {{"do", true}, {"dog", true}, {"dog h", true}, {"dogs", false}, {"cat", false}, {"", true}};
  for (int round = 0; round < 2; ++round) {  // the second answers from what the first kept
    for (const auto& c : cases) EXPECT_EQ(names.MayBeginKey(c.text), c.may) << c.text << " round " << round;
  }
  std::string text;
  EXPECT_EQ(names.LookupText("cat", text, 0), 0);
  EXPECT_EQ(text, kNoText);
  EXPECT_EQ(names.LookupText("dog house", text, 0), 1);
  EXPECT_EQ(text, "psi bouda");
  UnloadNames(names);

  MakeNames({{"cat", "kocka", "", ""}, {"dog", "pes", "", ""}}, "");
  ASSERT_EQ(OpenNames(1, &code, &data, &index, names), 1);
  EXPECT_TRUE(names.MayBeginKey("cat"));
  EXPECT_FALSE(names.MayBeginKey("dog house"));
  EXPECT_EQ(names.LookupText("cat", text, 0), 1);
  EXPECT_EQ(text, "kocka");
  UnloadNames(names);

  // A text file answers from where its lines' keys start; a key opening
  // with a blank may stand anywhere.
  WriteFileBytes(dir / "NAME.XXX", "Eva \\\\ Evka\r\n  dog house \\\\ psi bouda\n");
  std::filesystem::remove(dir / "NAME.DBF");
  ASSERT_EQ(OpenNames(1, &code, &data, &index, names), 1);
  ASSERT_EQ(names.GetSource(), CCorrect::kTextSource);
  const struct {
    const char* text;
    bool may;
  } textCases[] = {{"Ev", true},          {"Eva", true},  {"dog h", true}, {"dog house", true},
                   {"dog houses", false}, {"zzz", false}, {"Evka", false}, {"psi", false},
                   {" Eva", true},        {"", true}};
  for (const auto& c : textCases) EXPECT_EQ(names.MayBeginKey(c.text), c.may) << c.text;
  EXPECT_EQ(names.LookupText("dog house", text, 0), 1);
  EXPECT_EQ(text, "psi bouda");
  EXPECT_TRUE(messages.empty());
}

TEST_F(CorrectTableTest, FallsBackToTheTextFileAndReportsBrokenTables) {
  // A table without "GRAM" is not a correction table: mode 0 reads the text.
  MakeTable(dir / "NAME.DBF", {{"ORIG", 'C', 10, 0}, {"TRANSL", 'C', 10, 0}}, {{"a", "b"}});
  MakeIndex(dir / "NAME.CDX", {{"ORIG", "ORIG"}});
  WriteFileBytes(dir / "NAME.XXX", "Eva \\\\ Evka\n");
  CCorrectNAMES names(&context);
  ASSERT_EQ(OpenNames(1, &code, &data, &index, names), 1);
  EXPECT_EQ(names.GetSource(), CCorrect::kTextSource);
  EXPECT_EQ(data, nullptr);
  EXPECT_TRUE(messages.empty());
  names.Unload();

  // A table that cannot be read costs one message, then the text file serves.
  WriteFileBytes(dir / "NAME.DBF", "not a table at all");
  ASSERT_EQ(OpenNames(1, &code, &data, &index, names), 1);
  EXPECT_EQ(names.GetSource(), CCorrect::kTextSource);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(code.errorCode, 0);
  std::string text, rodCode;
  EXPECT_EQ(LookupName("Eva", text, rodCode, 0, names), 1);
  EXPECT_EQ(text, "Evka");
  EXPECT_EQ(rodCode, "");
}

TEST_F(CorrectTableTest, ModesAndTheOccupiedSlot) {
  MakeTable(dir / "CZL.DBF", kCorrectionFields, {{"in front of", "before", "", ""}});
  MakeIndex(dir / "CZL.CDX", {{"ORIG", "ORIG"}});
  WriteFileBytes(dir / "CORRECT.CZL", "in front of \\\\ from text\n");
  CCorrectCZL dictionary0(&context), dictionary1(&context);
  ASSERT_EQ(OpenPhraseDict(1, &code, &data, &index, 0, 0, dictionary0, dictionary1), 1);
  ASSERT_EQ(OpenPhraseDict(1, &code, &data, &index, 1, 0, dictionary0, dictionary1), 1);
  EXPECT_EQ(GetPhraseDictSource(0, dictionary0, dictionary1), CCorrect::kTableSource);
  EXPECT_EQ(GetPhraseDictSource(1, dictionary0, dictionary1), CCorrect::kTextSource);
  std::string text;
  EXPECT_EQ(LookupPhraseDict("in front of", text, 2, 0, dictionary0, dictionary1), 1);
  EXPECT_EQ(text, "before");
  EXPECT_EQ(LookupPhraseDict("in front of", text, 2, 1, dictionary0, dictionary1), 1);
  EXPECT_EQ(text, "from text");

  // Another store cannot open into a slot that holds a table.
  DATA4* held = data;
  CCorrectCZL other(&context);
  EXPECT_EQ(other.Load(1, &code, &data, &index, CCorrect::kTableOnly, 1), 0);
  EXPECT_EQ(data, held);
  EXPECT_EQ(other.IsLoaded(), 0);

  // Table only with no table fails.
  UnloadPhraseDict(0, dictionary0, dictionary1);
  std::filesystem::remove(dir / "CZL.DBF");
  EXPECT_EQ(OpenPhraseDict(1, &code, &data, &index, 0, 0, dictionary0, dictionary1), 0);
  EXPECT_EQ(IsPhraseDictLoaded(0, dictionary0, dictionary1), 0);
}

TEST_F(CorrectTableTest, OpenCorFallsBackToLanguageOne) {
  WriteFileBytes(dir / "COR.EN", "dom \\\\ house\n");
  CCorrectCOR cor(&context);
  ASSERT_EQ(OpenCor(3, &code, &data, &index, cor), 1);
  std::string text;
  EXPECT_EQ(LookupCor("dom", text, 0, cor), 1);
  EXPECT_EQ(text, "house");
  UnloadCor(cor);
  // Its own file wins when it exists.
  WriteFileBytes(dir / "COR.RU", "dom \\\\ russian\n");
  ASSERT_EQ(OpenCor(3, &code, &data, &index, cor), 1);
  EXPECT_EQ(LookupCor("dom", text, 0, cor), 1);
  EXPECT_EQ(text, "russian");
}

TEST_F(CorrectTableTest, FrequencyTableSeeksWithTheIndexVerdict) {
  MakeTable(dir / "TW.DBF", {{"ANGL", 'C', 20, 0}, {"CETNOST", 'N', 6, 0}},
            {{"big car", "    42"}, {"red car", "7"}});
  CCorrectTW tw(&context);
  EXPECT_EQ(tw.Open(1, &code, &data, &index), 0);  // no index yet
  MakeIndex(dir / "TW.CDX", {{"ANGL", "ANGL"}});
  ASSERT_EQ(tw.Open(1, &code, &data, &index), 1);
  EXPECT_EQ(tw.IsOpen(), 1);
  struct Case {
    std::string key;
    int result;
    std::string angl;
    int count;
  };
  const Case cases[] = {{"big car", 1, "big car", 42},
                        {"big", 1, "big car", 42},
                        {"blue", 2, "red car", 7},
                        {"zebra", 0, "", 0}};
  for (const Case& c : cases) {
    std::string angl;
    int count = -1;
    EXPECT_EQ(tw.Seek(c.key, angl, count), c.result) << c.key;
    EXPECT_EQ(angl, c.angl) << c.key;
    EXPECT_EQ(count, c.count) << c.key;
  }
  tw.Close();
  EXPECT_EQ(data, nullptr);
  EXPECT_EQ(tw.IsOpen(), 0);
}

TEST_F(CorrectTableTest, EachStoreOpensAsItAlwaysHas) {
  MakeTableEveryStoreAccepts();
  for (const Store& store : Stores(&context)) {
    SCOPED_TRACE(store.name);
    ASSERT_EQ(store.open(dir, &code, &data, &index), 1);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(d4readOnly(data), store.readOnly ? 1 : 0);
    EXPECT_EQ(index != nullptr, store.needsIndex);
    EXPECT_EQ(code.readOnly, 0);  // the connection's setting is back
    EXPECT_EQ(d4tagSelected(data), store.needsIndex ? d4tagNext(data, nullptr) : nullptr);
    store.close();
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(index, nullptr);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(CorrectTableTest, MissingIndexFailsOnlyWhereTheIndexIsNeeded) {
  MakeTableEveryStoreAccepts();
  std::filesystem::remove(dir / "TABLE.CDX");
  for (const Store& store : Stores(&context)) {
    SCOPED_TRACE(store.name);
    EXPECT_EQ(store.open(dir, &code, &data, &index), store.needsIndex ? 0 : 1);
    EXPECT_EQ(data != nullptr, !store.needsIndex);
    EXPECT_EQ(index, nullptr);
    store.close();
    EXPECT_EQ(data, nullptr);
  }
  EXPECT_TRUE(messages.empty());  // a missing file is no error
}

TEST_F(CorrectTableTest, BrokenFilesCostOneMessageAndHoldNothing) {
  struct Case {
    std::string what;
    std::string file;
  };
  const Case cases[] = {{"table", "TABLE.DBF"}, {"index", "TABLE.CDX"}};
  for (const Case& c : cases) {
    MakeTableEveryStoreAccepts();
    WriteFileBytes(dir / c.file, "not a database file");
    for (const Store& store : Stores(&context)) {
      SCOPED_TRACE(c.what + " of the " + store.name);
      messages.clear();
      const bool usesFile = c.file == "TABLE.DBF" || store.needsIndex;
      EXPECT_EQ(store.open(dir, &code, &data, &index), usesFile ? 0 : 1);
      EXPECT_EQ(messages.size(), usesFile ? 1u : 0u);
      EXPECT_EQ(data != nullptr, !usesFile);
      EXPECT_EQ(index, nullptr);
      EXPECT_EQ(code.errorCode, 0);
      EXPECT_EQ(code.readOnly, 0);
      store.close();
      EXPECT_EQ(data, nullptr);
    }
  }
}

TEST_F(CorrectTableTest, AReadOnlyConnectionKeepsEveryTableReadOnly) {
  MakeTableEveryStoreAccepts();
  code.readOnly = 1;
  for (const Store& store : Stores(&context)) {
    SCOPED_TRACE(store.name);
    ASSERT_EQ(store.open(dir, &code, &data, &index), 1);
    EXPECT_EQ(d4readOnly(data), 1);
    EXPECT_EQ(code.readOnly, 1);  // left as the caller set it
    store.close();
  }
}

}  // namespace
