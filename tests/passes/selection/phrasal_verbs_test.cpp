/*
 * Exercises two passes that deal with verbs and the words belonging to them.
 * JoinPhrasalVerbParticles moves a particle such as "off" back to stand right behind its verb when
 * the dictionary has the pair as a headword, and marks the verb. ApplyProvideWith replaces the
 * text of a later "with" or "to" by a case or infinitive marker. Word order is checked through the
 * source codes and markers through the chosen texts, so each half of the tests looks only at what
 * its pass alters.
 */
#include "4-translation/passes/rules/phrasal_verbs.h"

#include <gtest/gtest.h>

#include "tests/passes/selection/selection_fixture.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/print_fields.h"

namespace {

using Texts = std::vector<std::string>;

class PhrasalVerbTest : public SelectionTest {
 protected:
  // Reads the source words in phrase order, which is how a moved particle shows up; the target
  // texts play no part in it.
  Texts Codes() {
    Texts codes;
    for (int i = 0; i < Phrases().GetSize(); ++i) codes.push_back(Phrases()[i].codes[0]);
    return codes;
  }
};

const Word kPhrasalVerbsThe{"the", {{"", "0"}}};
const Word kLight{"light", {{CP1250("světlo"), "A"}}};
const Word kOff{"off", {{CP1250("vypnutý"), "B"}}};

struct ParticleCase {
  const char* name;
  std::vector<Word> words;
  Texts codes;
  int changed;
};
TRN_PRINT_FIELDS(ParticleCase, 4)

class ParticleTest : public PhrasalVerbTest, public testing::WithParamInterface<ParticleCase> {};

TEST_P(ParticleTest, ParticleJoinsItsVerb) {
  const ParticleCase& c = GetParam();
  // The entry is in lower case while the table's verb is "Turn", so the joined cases also show
  // that the capital does not prevent the match.
  dictionary_.Add("turn off", "vypnout", " ", "C");
  Make(c.words);
  EXPECT_EQ(JoinPhrasalVerbParticles(Phrases()), c.changed);
  EXPECT_EQ(Codes(), c.codes);
  // The mark on the verb is checked only after a move. The verb is the first word in each joined
  // case of the table, hence index 0.
  if (c.changed != 0) {
    EXPECT_EQ(Phrases()[0].marks[0], 1);
  }
}

const Word kTurn{"Turn", {{CP1250("otočit"), "C"}}};

TEST_F(PhrasalVerbTest, PastFormJoinsByItsLemma) {
  // "He turned it off": the headword is the lemma's, "turn off".
  dictionary_.Add("turn off", "vypnout", " ", "C");
  Make({{"He", {{"on", "O"}}}, {"turned", {{CP1250("otočil"), "C"}}}, {"it", {{"ono", " "}}}, kOff});
  // The second code holds the lemma. The source word "turned" would give "turned off", which is
  // not in the dictionary; "turn" gives the headword that is.
  Phrases()[1].codes[1] = "turn";
  EXPECT_EQ(JoinPhrasalVerbParticles(Phrases()), 1);
  EXPECT_EQ(Codes(), (Texts{"He", "turned", "off", "it"}));
  EXPECT_EQ(Phrases()[1].marks[0], 1);
}

// The particle finds a verb up to four places back: "off" at index 3 or 4 moves to index 1 behind
// "Turn", while at index 5 it stays. At index 1 it already follows the verb and nothing is
// reported. "Paint" stands as near as in the first case, but "paint off" is no headword, so
// distance alone does not cause a move.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleTest,
    testing::Values(
        ParticleCase{"ThreeBack", {kTurn, kPhrasalVerbsThe, kLight, kOff}, {"Turn", "off", "the", "light"}, 1},
        ParticleCase{"FourBack",
                     {kTurn, kPhrasalVerbsThe, {"old", {{CP1250("staré"), "B"}}}, kLight, kOff},
                     {"Turn", "off", "the", "old", "light"},
                     1},
        ParticleCase{"FiveBackIsTooFar",
                     {kTurn,
                      kPhrasalVerbsThe,
                      {"old", {{CP1250("staré"), "B"}}},
                      {"red", {{CP1250("červené"), "B"}}},
                      kLight,
                      kOff},
                     {"Turn", "the", "old", "red", "light", "off"},
                     0},
        ParticleCase{"SecondWordNeverExamined", {kTurn, kOff}, {"Turn", "off"}, 0},
        ParticleCase{"NoHeadwordNoMove",
                     {{"Paint", {{CP1250("natřít"), "C"}}}, kPhrasalVerbsThe, kLight, kOff},
                     {"Paint", "the", "light", "off"},
                     0}),
    [](const testing::TestParamInfo<ParticleCase>& info) { return std::string(info.param.name); });

struct MarkerCase {
  const char* name;
  std::vector<Word> words;
  std::vector<std::string> readings;  // first reading per word
  int marked;                         // the word that gets the marker, -1 none
  // Not compared when marked is -1, so those cases leave it empty.
  const char* marker;
};
TRN_PRINT_FIELDS(MarkerCase, 5)

class MarkerTest : public PhrasalVerbTest, public testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkerTest, ObjectMarker) {
  const MarkerCase& c = GetParam();
  Make(c.words);
  // An empty reading leaves the phrase's tags as Make created them and does not store an empty
  // tag.
  for (size_t i = 0; i < c.readings.size(); ++i)
    if (!c.readings[i].empty()) Phrases()[static_cast<int>(i)].parseInfo.tags = {c.readings[i]};
  // Taken before the pass runs, because the expected result is this list with at most one text
  // replaced. Any other word the pass touched would fail the comparison.
  const Texts before = ChosenAll();
  // The pass returns 0 even in the cases where it sets a marker, so a caller cannot learn from the
  // result that a text was changed.
  EXPECT_EQ(ApplyProvideWith(Phrases()), 0);
  Texts expected = before;
  if (c.marked >= 0) expected[c.marked] = c.marker;
  EXPECT_EQ(ChosenAll(), expected);
}

const Word kWe{"We", {{"my", "O"}}};
// The two case notes in the text are what qualifies the verb; OneCaseNote has the same sentence
// pattern with a single note and gets no marker.
const Word kProvide{"provide", {{CP1250("zásobit 4.p., 7.p."), "C"}}};
const Word kSchool{"school", {{CP1250("školu"), "A"}}};
const Word kWith{"with", {{"s", " "}}};
const Word kBooks{"books", {{"knihy", "A"}}};

// In ProvideWith the verb at index 1 reaches over the article and noun to "with" at index 4, whose
// text "s" becomes "(4.p.)". Another verb on the way ends the search, and so does the joined word
// "according to". The past form "provided" is left alone although its text has both notes. For
// "to" the reading decides: INFMARK gives "(inf.)", even after the adjective "required", while
// PREP keeps "k".
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkerTest,
    testing::Values(MarkerCase{"ProvideWith",
                               {kWe, kProvide, kPhrasalVerbsThe, kSchool, kWith, kBooks},
                               {"NH PRON", "VA V PRES", "DET", "NH N SG", "AH PREP", "NH N PL"},
                               4,
                               "(4.p.)"},
                    MarkerCase{"VerbBetween",
                               {kWe, kProvide, kSchool, {"lies", {{CP1250("leží"), "C"}}}, kWith, kBooks},
                               {"NH PRON", "VA V PRES", "NH N SG", "VA V PRES SG3", "AH PREP", "NH N PL"},
                               -1,
                               ""},
                    MarkerCase{"OneCaseNote",
                               {kWe, {"provide", {{"poskytnout 4.p.", "C"}}}, kSchool, kWith, kBooks},
                               {"NH PRON", "VA V PRES", "NH N SG", "AH PREP", "NH N PL"},
                               -1,
                               ""},
                    MarkerCase{
                        "PastFormLeftAlone",
                        {kWe, {"provided", {{CP1250("zásobil 4.p., 7.p."), "C"}}}, kSchool, kWith, kBooks},
                        {"NH PRON", "VA V PAST", "NH N SG", "AH PREP", "NH N PL"},
                        -1,
                        ""},
                    MarkerCase{"AllowsTo",
                               {{"It", {{"to", "O"}}},
                                {"allows", {{CP1250("umožňuje 3.p., 4.p."), "C"}}},
                                {"users", {{CP1250("uživatelům"), "A"}}},
                                {"to", {{"k", " "}}},
                                {"log", {{CP1250("přihlásit"), "C"}}}},
                               {"NH PRON", "VA V PRES SG3", "NH N PL", "INFMARK>", "VA V INF"},
                               3,
                               "(inf.)"},
                    MarkerCase{"InfinitiveMarkAfterAnAdjective",
                               {{"required", {{CP1250("nutné"), "B"}}},
                                {"to", {{"k", " "}}},
                                {"install", {{"nainstalovat", "C"}}}},
                               {"VP EN", "INFMARK> INFMARK", "VA V INF"},
                               1,
                               "(inf.)"},
                    MarkerCase{"PrepositionToKept",
                               {{"go", {{CP1250("jít"), "C"}}}, {"to", {{"k", " "}}}, {"work", {{"práce", "A"}}}},
                               {"VA V INF", "!c AH PREP", "NH N SG"},
                               -1,
                               ""},
                    MarkerCase{"JoinedToEndsTheWalk",
                               {{"allows", {{CP1250("umožňuje 3.p., 4.p."), "C"}}},
                                {"users", {{CP1250("uživatelům"), "A"}}},
                                {"according to", {{"podle", " "}}},
                                {"to", {{"k", " "}}}},
                               {"VA V PRES SG3", "NH N PL", "", ""},
                               -1,
                               ""}),
    [](const testing::TestParamInfo<MarkerCase>& info) { return std::string(info.param.name); });

}  // namespace
