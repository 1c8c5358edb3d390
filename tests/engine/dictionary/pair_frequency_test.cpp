// Word-pair frequencies: both parts brought to base forms through the COR
// table, the reflexive pronoun put first, and only exact pairs counted.
#include "4-translation/engine/dictionary/pair_frequency.h"

#include <gtest/gtest.h>

#include <string>

#include "4-translation/engine/corrections/correct.h"
#include "4-translation/engine/corrections/correct_tw.h"
#include "tests/platform/dbase/table_builder.h"
#include "tests/support/temp_dir.h"

namespace {

class PairFrequencyTest : public testing::Test {
 protected:
  void SetUp() override {
    MakeTable(dir / "COR.DBF", {{"ORIG", 'C', 20, 0}, {"TRANSL", 'C', 20, 0}, {"GRAM", 'C', 5, 0}},
              {{"cars", "car*", ""},
               {"cars park", "phrase*", ""},
               {"divam", "divat*/divam", ""},
               {"running", "run", ""},
               {"odd", "*odd", ""},
               {"sis", "si*", ""}});
    MakeIndex(dir / "COR.CDX", {{"ORIG", "ORIG"}});
    MakeTable(dir / "TW.DBF", {{"ANGL", 'C', 30, 0}, {"CETNOST", 'N', 6, 0}},
              {{"big car", "42"},
               {"oni se divat", "5"},
               {"x se", "2"},
               {"fast running", "3"},
               {"red car park", "9"},
               {"a si b", "4"}});
    MakeIndex(dir / "TW.CDX", {{"ANGL", "ANGL"}});
    ASSERT_EQ(cor.OpenTable(dir / "COR.DBF", dir / "COR.CDX", &code, &corData, &corIndex, 1), 1);
    ASSERT_EQ(tw.OpenTable(dir / "TW.DBF", dir / "TW.CDX", &code, &twData, &twIndex), 1);
  }

  TempDir dir{"trn-pair"};
  CODE4 code;
  DATA4* corData = nullptr;
  INDEX4* corIndex = nullptr;
  DATA4* twData = nullptr;
  INDEX4* twIndex = nullptr;
  CCorrectCOR cor;
  CCorrectTW tw;
};

TEST_F(PairFrequencyTest, BaseFormsComeFromTheWordsOwnEntry) {
  const std::pair<const char*, const char*> cases[] = {
      {"cars", "car"},         // before the "*"
      {"divam", "divat"},      // cut at "/" first
      {"running", "running"},  // no "*": unchanged
      {"odd", "odd"},          // "*" only as the first character
      {"car", "car"},          // not in the table ("cars" only begins with it)
      {"cars ", "car"},
  };
  for (auto [word, base] : cases) EXPECT_EQ(LookupBaseForm(word, cor), base) << word;
}

TEST_F(PairFrequencyTest, PairsAreCountedFromTheirBaseForms) {
  struct Case {
    const char* first;
    const char* second;
    int result;
    const char* key;
  };
  const Case cases[] = {
      {"big", "cars", 42, "big car"},
      {"oni", "divam se", 5, "oni se divat"},  // the reflexive goes first
      {"x", "se", 2, "x se"},                  // alone it stays as it is
      {"fast", "running", 3, "fast running"},
      {"a", "b sis", 4, "a si b"},  // "si" as a base form
      {"red", "cars", -1, ""},      // only "red car park" begins with the pair
      {"big", "house", -1, ""},
      {"one two", "three four five", -154, ""},
  };
  for (const Case& c : cases) {
    std::string key = "stale";
    EXPECT_EQ(GetPairFrequency(cor, tw, c.first, c.second, &key), c.result) << c.first << " + " << c.second;
    EXPECT_EQ(key, c.key) << c.first << " + " << c.second;
  }
}

TEST_F(PairFrequencyTest, WithoutBothTablesNothingIsFound) {
  CCorrectCOR noCor;
  CCorrectTW noTw;
  std::string key = "stale";
  EXPECT_EQ(GetPairFrequency(noCor, tw, "big", "cars", &key), -1);
  EXPECT_EQ(key, "");
  EXPECT_EQ(GetPairFrequency(cor, noTw, "big", "cars", &key), -1);
}

}  // namespace
