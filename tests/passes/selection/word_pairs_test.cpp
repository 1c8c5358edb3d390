/*
 * Runs SelectWordPairs over short hand-built sentences and checks which translation each word ends
 * up with when the dictionary holds frequencies for pairs of Czech words. A test builds the
 * phrases with Make, gives them parse tags with Read, fills dictionary_.pairs, calls the pass and
 * then looks at the chosen texts, the remaining variants or the score. That order matters, because
 * the tags are written into phrases that must already exist and the pass reads both tags and
 * pairs. The table of cases covers single decisions; the separate tests cover the profile switch,
 * the language direction, a verb between two nouns and a word with one variant.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "4-translation/engine/engine_profile.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/morphology.h"
#include "4-translation/passes/driver/target_handover.h"
#include "4-translation/passes/selection/selection_passes.h"
#include "4-translation/phrase/synthesis/target_functions.h"
#include "tests/passes/selection/selection_fixture.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/print_fields.h"
#include "tests/support/temp_dir.h"

namespace {

using Texts = std::vector<std::string>;
using Pairs = std::map<std::pair<std::string, std::string>, int>;

// Czech in code page 1250.
const char* const kBig = CP1250("velký");
const char* const kHigh = CP1250("vysoký");
const char* const kHouse = CP1250("dům");
const char* const kChamber = CP1250("sněmovna");
const char* const kBuild = CP1250("stavět");
// Plain ASCII, so the literal has the same bytes in code page 1250 and needs no CP1250 conversion.
const char kErect[] = "budovat";
const char* const kMan = CP1250("muž");

class WordPairTest : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    // The path is set before the key is written, so that the setting goes with a profile in this
    // test's own directory. If the write fails, the ASSERT keeps the test body from running with
    // the pass switched off.
    Profile().SetPath(dir_.Path() / "Zylan32.INI");
    ASSERT_TRUE(WriteEngineProfileInt("TOOLS", "DVOJICE", 1));
  }
  void TearDown() override {
    // Puts the key back to 0 before the base fixture is taken down; dir_ still exists here, since
    // members are destroyed only after TearDown.
    WriteEngineProfileInt("TOOLS", "DVOJICE", 0);
    SelectionTest::TearDown();
  }
  // Gives phrase i the single tag readings[i], replacing its whole tag list; an empty string
  // leaves that phrase's tags as they were. Call it after Make, with no more readings than there
  // are phrases.
  void Read(const std::vector<std::string>& readings) {
    for (size_t i = 0; i < readings.size(); ++i)
      if (!readings[i].empty()) Phrases()[static_cast<int>(i)].parseInfo.tags = {readings[i]};
  }
  // Every target variant of phrase i, the chosen one first.
  Texts TargetTexts(int i) {
    Texts all;
    for (int v = 0; v < TargetVariantsOf(&Engine(), i); ++v) {
      std::string text, marks, classes, note;
      int score = 0, record = 0;
      GetTargetVariantText(&Engine(), i, v, text, score, record, marks, classes, note);
      all.push_back(text);
    }
    return all;
  }
  // Score of variant 0, the place where the chosen translation stands after the pass.
  int FirstScore(int i) {
    int score = 0, record = 0;
    Phrases()[i].GetVariantScore(0, score, record);
    return score;
  }

  TempDir dir_;
};

// One row of the table. Readings belong to words by position, and the keys of pairs follow
// sentence order: adjective then noun, or noun then verb.
struct PairCase {
  const char* name;
  std::vector<Word> words;
  std::vector<std::string> readings;
  Pairs pairs;
  Texts chosen;
  bool changed;  // a pair was found (the choice may stay the same)
};
// The 6 is the number of fields in PairCase and has to change together with the struct.
TRN_PRINT_FIELDS(PairCase, 6)

class WordPairCases : public WordPairTest, public testing::WithParamInterface<PairCase> {};

TEST_P(WordPairCases, ChoosesByPairFrequency) {
  const PairCase& c = GetParam();
  Make(c.words);
  Read(c.readings);
  dictionary_.pairs = c.pairs;
  // Only zero against non-zero is compared. In FirstPairingTranslationWins the result is non-zero
  // although the first translation stays chosen.
  EXPECT_EQ(SelectWordPairs(Phrases()) != 0, c.changed);
  EXPECT_EQ(ChosenAll(), c.chosen);
}

// The variant order matters to the cases: kHigh stands in the middle because the last variant is
// not tried, so without a third entry it could never be picked.
const Word kBigWord{"big", {{kBig, "B"}, {kHigh, "B"}, {CP1250("obrovský"), "B"}}};
const Word kHouseWord{"house", {{kHouse, "A"}, {kChamber, "A"}, {"domov", "A"}}};

// Within one word the order of variants decides, not the frequency: with kBig at 3 and kHigh at 40
// beside kHouse, kBig is taken. With only the kHigh pair present, kBig finds nothing and kHigh is
// taken.
INSTANTIATE_TEST_SUITE_P(Pairs, WordPairCases,
                         testing::Values(
                             // The first translation that pairs with the noun's is taken.
                             PairCase{"AdjectiveTakesPairingTranslation",
                                      {kBigWord, kHouseWord},
                                      {">N A", "NH N SG"},
                                      {{{kHigh, kHouse}, 40}},
                                      {kHigh, kHouse},
                                      true},
                             PairCase{"FirstPairingTranslationWins",
                                      {kBigWord, kHouseWord},
                                      {">N A", "NH N SG"},
                                      {{{kBig, kHouse}, 3}, {{kHigh, kHouse}, 40}},
                                      {kBig, kHouse},
                                      true},
                             // Classes after '!' do not keep a word from being the noun.
                             PairCase{"NounClassesCutAtBang",
                                      {kBigWord, {"house", {{kHouse, "A !n"}, {kChamber, "A"}}}},
                                      {">N A", "NH N SG"},
                                      {{{kHigh, kHouse}, 40}},
                                      {kHigh, kHouse},
                                      true},
                             PairCase{"NounExcludedBeforeBang",
                                      {kBigWord, {"house", {{kHouse, "An!"}, {kChamber, "A"}}}},
                                      {">N A", "NH N SG"},
                                      {{{kHigh, kHouse}, 40}},
                                      {kBig, kHouse},
                                      false},
                             // The last variant is never tried.
                             PairCase{"LastVariantNotTried",
                                      {kBigWord, kHouseWord},
                                      {">N A", "NH N SG"},
                                      {{{CP1250("obrovský"), kHouse}, 40}},
                                      {kBig, kHouse},
                                      false},
                             // An adjective that pairs with nothing: the noun's translations are
                             // tried against the adjective's.
                             PairCase{"NounChosenForAdjective",
                                      {{"big", {{kBig, "B"}}}, kHouseWord},
                                      {">N A", "NH N SG"},
                                      {{{kBig, kChamber}, 7}},
                                      {kBig, kChamber},
                                      true},
                             // Without a reading as noun there is nothing to pair with.
                             PairCase{"NoNounReading",
                                      {kBigWord, kHouseWord},
                                      {">N A", ""},
                                      {{{kHigh, kHouse}, 40}},
                                      {kBig, kHouse},
                                      false},
                             // After the noun only verbs are partners.
                             PairCase{"VerbAfterNoun",
                                      {{"man", {{kMan, "A"}}},
                                       {"builds", {{kBuild, "C"}, {kErect, "C"}, {CP1250("zřizovat"), "C"}}}},
                                      {"NH N SG", "VA V PRES SG3"},
                                      {{{kMan, kErect}, 5}},
                                      {kMan, kErect},
                                      true},
                             PairCase{"AdjectiveAfterNounIsNoPartner",
                                      {kHouseWord, kBigWord},
                                      {"NH N SG", ">N A"},
                                      {{{kHouse, kHigh}, 40}},
                                      {kHouse, kBig},
                                      false},
                             // A word with excluded classes (a pronoun) is passed over.
                             PairCase{"ExcludedClassesPassedOver",
                                      {{"big", {{kBig, "Bo"}, {kHigh, "Bo"}, {"x", "B"}}}, kHouseWord},
                                      {">N A", "NH N SG"},
                                      {{{kHigh, kHouse}, 40}},
                                      {kBig, kHouse},
                                      false}),
                         [](const testing::TestParamInfo<PairCase>& info) {
                           // The name becomes part of the test's name, so each row needs a unique
                           // one made of letters, digits or underscores.
                           return std::string(info.param.name);
                         });

TEST_F(WordPairTest, SwitchedOffWithoutTheProfileKey) {
  // Overrides the 1 written by SetUp. Words, readings and pair are those that otherwise move the
  // choice to kHigh.
  WriteEngineProfileInt("TOOLS", "DVOJICE", 0);
  Make({kBigWord, kHouseWord});
  Read({">N A", "NH N SG"});
  dictionary_.pairs = {{{kHigh, kHouse}, 40}};
  EXPECT_EQ(SelectWordPairs(Phrases()), 0);
  // No query at all shows that the switch is tested before any lookup, not merely that no pair
  // matched.
  EXPECT_EQ(dictionary_.pairQueries, 0);
  EXPECT_EQ(ChosenAll(), (Texts{kBig, kHouse}));
}

TEST_F(WordPairTest, NothingInTheReverseDirection) {
  // A named object, so it lives until the end of the test; a temporary would be gone before Make.
  LanguageScope reverse("EN", 1);
  Make({kBigWord, kHouseWord});
  Read({">N A", "NH N SG"});
  dictionary_.pairs = {{{kHigh, kHouse}, 40}};
  EXPECT_EQ(SelectWordPairs(Phrases()), 0);
  EXPECT_EQ(ChosenAll(), (Texts{kBig, kHouse}));
}

// Two nouns pair with one verb: the later, rarer pair keeps the earlier
// choice, the displaced translation stays among the alternatives and the
// chosen one carries the score of the variants, not 0.
TEST_F(WordPairTest, SecondNounKeepsFirstChoice) {
  Make({{"man", {{kMan, "A"}}},
        {"builds", {{kBuild, "C", " ", 300}, {kErect, "C", " ", 100}, {CP1250("zřizovat"), "C"}}},
        {"houses", {{kHouse, "A"}}}});
  Read({"NH N SG", "VA V PRES SG3", "NH N PL"});
  // With kMan, kBuild has no pair and kErect has 5, so the verb becomes kErect. The pair with
  // kHouse then has only 3, less than 5, and changes nothing.
  dictionary_.pairs = {{{kMan, kErect}, 5}, {{kErect, kHouse}, 3}};
  EXPECT_NE(SelectWordPairs(Phrases()), 0);
  EXPECT_EQ(ChosenAll(), (Texts{kMan, kErect, kHouse}));
  const Texts verb = TargetTexts(1);
  EXPECT_EQ(std::count(verb.begin(), verb.end(), std::string(kBuild)), 1);
  EXPECT_EQ(std::count(verb.begin(), verb.end(), std::string(kErect)), 1);
  // kErect was built with 100, yet in first place it must show 300, the score kBuild was given.
  EXPECT_EQ(FirstScore(1), 300);
}

// A later noun with a more frequent pair moves the verb on; what it displaces
// stays an alternative and nothing appears twice.
TEST_F(WordPairTest, MoreFrequentLaterPairMovesTheChoice) {
  const char* const kRaise = CP1250("zřizovat");
  Make({{"man", {{kMan, "A"}}},
        {"builds", {{kBuild, "C"}, {kErect, "C"}, {kRaise, "C"}, {CP1250("tvořit"), "C"}}},
        {"houses", {{kHouse, "A"}}}});
  Read({"NH N SG", "VA V PRES SG3", "NH N PL"});
  // The verb first goes to kErect with 5, then kRaise with 9 beside kHouse outweighs it. kRaise is
  // third of four variants, so it is not the untried last one.
  dictionary_.pairs = {{{kMan, kErect}, 5}, {{kRaise, kHouse}, 9}};
  EXPECT_NE(SelectWordPairs(Phrases()), 0);
  EXPECT_EQ(Chosen(1), kRaise);
  Texts verb = TargetTexts(1);
  // Both lists are sorted because the order of the alternatives is not under test; comparing whole
  // lists still catches a lost or doubled translation.
  std::sort(verb.begin(), verb.end());
  Texts all{kBuild, kErect, kRaise, CP1250("tvořit")};
  std::sort(all.begin(), all.end());
  EXPECT_EQ(verb, all);
}

// A partner with one variant is tried through its dictionary entries.
TEST_F(WordPairTest, SingleVariantTriedThroughDictionary) {
  // kHigh is known only to the dictionary, not to the phrase. It is also the last entry added and
  // is still taken, unlike a last variant.
  dictionary_.Add("big", kBig, " ", "B").Add("big", kHigh, " ", "B");
  Make({{"big", {{kBig, "B"}}}, {"house", {{kHouse, "A"}}}});
  Read({">N A", "NH N SG"});
  dictionary_.pairs = {{{kHigh, kHouse}, 12}};
  EXPECT_NE(SelectWordPairs(Phrases()), 0);
  EXPECT_EQ(ChosenAll(), (Texts{kHigh, kHouse}));
  // The translation found in the dictionary must also stand as the phrase's first variant, though
  // the phrase began without it.
  EXPECT_EQ(FirstText(0), kHigh);
}

}  // namespace
