/*
 * Checks what a bracketed parse does to the phrases of a sentence. WalkConstituents matches the
 * words of the parse to the phrases and settles their readings by the label around them, while
 * WalkLinks gives phrases a link with the label and its nesting level. ConstituentSummary then
 * reads those links, so it needs WalkLinks first. The parse goes in as plain text, so no fake
 * analyser is set here, and MakeSentence has to come before anything is set on a phrase.
 */
#include <gtest/gtest.h>

#include "tests/support/print_fields.h"

#include "4-translation/passes/analysis/syntax_analysis.h"
#include "tests/passes/analysis/analysis_fixture.h"

namespace {

using Tags = std::vector<std::string>;

struct LabelCase {
  const char* name;
  const char* parse;        // the bracketed parse of "the big dog runs"
  int word;                 // the phrase whose readings are set
  Tags before;
  Tags after;
  int marked;
};
// The number is the struct's field count and has to change with it.
TRN_PRINT_FIELDS(LabelCase, 6)

class ConstituentRuleTest : public AnalysisTest, public testing::WithParamInterface<LabelCase> {};

TEST_P(ConstituentRuleTest, LabelSettlesTheReadings) {
  const LabelCase& c = GetParam();
  MakeSentence("the big dog runs");
  SetReadings(c.word, c.before);
  WalkConstituents(Phrases(), c.parse);
  EXPECT_EQ(Readings(c.word), c.after);
  EXPECT_EQ(Phrases()[c.word].parseInfo.kind, c.marked);
}

const char* const kParse = "(S (NP the big dog) (VP runs))";

// SetBeforeWord and SetAtLineEnd give "big" the same readings: with "dog" after it on the line it
// becomes "&>N N", with the line ending there "NH N". A kind of 1 does not mean that the readings
// changed: VerbPhraseThirdPerson keeps "VA V PRES SG3" and still expects 1. Labels are
// case-sensitive, so "np" leaves a verb reading alone, where "NP" adds "&NH N" to it.
INSTANTIATE_TEST_SUITE_P(
    Rules, ConstituentRuleTest,
    testing::Values(
        // A set reading inside a noun phrase: a premodifier before another
        // word of it, the head at its end.
        LabelCase{"SetBeforeWord", kParse, 1, {"NH A", "&>N N"}, {"&>N N"}, 1},
        LabelCase{"SetAtEnd", kParse, 2, {"NH N SG", "&>N N"}, {"NH N"}, 1},
        LabelCase{"SetAtLineEnd", "(S (NP the big\n dog))", 1, {"NH A", "&>N N"}, {"NH N"}, 1},
        // An "&" only as the first character does not count.
        LabelCase{"LeadingSetOnly", kParse, 1, {"&X"}, {"&X"}, 0},
        LabelCase{"HeadThenPremodifier", kParse, 1, {"NH N SG", ">N N SG"}, {">N N SG"}, 1},
        LabelCase{"PremodifierThenHead", kParse, 1, {">N N SG", "NH N SG"}, {">N N SG"}, 1},
        LabelCase{"NumberPicksNoun", kParse, 2, {"VA V PRES", "NH N PL"}, {"NH N PL"}, 1},
        LabelCase{"NumberWithoutNoun", kParse, 2, {"AH SG3"}, {"&NH N"}, 1},
        LabelCase{"VerbInNounPhrase", kParse, 2, {"VA V PRES"}, {"VA V PRES", "&NH N"}, 1},
        LabelCase{"NothingToDo", kParse, 2, {"DET"}, {"DET"}, 0},
        LabelCase{"LowerCaseLabel", "(S (np the big dog) (VP runs))", 2, {"VA V PRES"}, {"VA V PRES"}, 0},
        // Verb phrases.
        LabelCase{"VerbPhraseSet", kParse, 3, {"NH N", "&VA V"}, {"VA V PAST"}, 1},
        LabelCase{"VerbPhraseThirdPerson", kParse, 3, {"VA V PRES SG3"}, {"VA V PRES SG3"}, 1},
        LabelCase{"VerbPhraseNumberNoVerb", kParse, 3, {"NH N PL"}, {"&VA V"}, 1},
        LabelCase{"VerbAndAdverb", kParse, 3, {"VA ING", "AH ADV"}, {"&VA V"}, 1},
        LabelCase{"VerbAndAdverbWithVerb", kParse, 3, {"AH ADV", "VA V INF"}, {"VA V INF"}, 1},
        LabelCase{"NoReadings", kParse, 3, {}, {}, 0}),
    [](const testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

TEST_F(AnalysisTest, MultiWordTokenTakesEachOfItsWords) {
  MakeSentence("in_front_of the house");
  SetReadings(0, {"VA V"});
  WalkConstituents(Phrases(), "(S (PP in front of) (NP the house))");
  EXPECT_EQ(Readings(0), Tags({"VA V"}));
  // "house" is phrase 2, because "in front of" takes up one phrase for three words of the parse.
  // Phrase 0 enters the second walk with the "VA V" it kept from the first.
  SetReadings(2, {"NH N SG", ">N N SG"});
  // "in" adds a noun reading; "front" then finds a set reading and, with a
  // word after it, makes the phrase a premodifier.
  WalkConstituents(Phrases(), "(S (NP in front of) (NP the house))");
  EXPECT_EQ(Readings(0), Tags({"&>N N"}));
  EXPECT_EQ(Phrases()[0].parseInfo.kind, 1);
  EXPECT_EQ(Readings(2), Tags({">N N SG"}));

  WalkLinks(Phrases(), "(S (NP in front of) (NP the house))");
  EXPECT_TRUE(Phrases()[0].links.empty());
  EXPECT_TRUE(Phrases()[1].links.empty());
  EXPECT_TRUE(Phrases()[2].links.empty());
}

TEST_F(AnalysisTest, DoubleBlankAfterBracketDoesNotRunThePhrasesOut) {
  MakeSentence("the dog runs");
  SetReadings(2, {"NH N PL"});
  WalkConstituents(Phrases(), "(S (NP the dog)  (VP runs))");
  EXPECT_EQ(Readings(2), Tags({"&VA V"}));
  WalkLinks(Phrases(), "(S (NP the dog)  (VP runs) )");
  ASSERT_EQ(Phrases()[2].links.GetSize(), 1);
  EXPECT_EQ(Phrases()[2].links[0].tag, "VP");
}

TEST_F(AnalysisTest, MissingWordsAreSkippedWithTheTokensPassed) {
  MakeSentence("the dog runs");
  SetReadings(2, {"NH N PL"});
  // "cat" is no token: the walk passes every phrase looking for it, and no
  // later word is matched.
  WalkConstituents(Phrases(), "(S (NP the cat) (VP runs))");
  // With "dog" in the parse this reading would have become "&VA V", as in the test above.
  EXPECT_EQ(Readings(2), Tags({"NH N PL"}));
}

// An empty label is not the same as "-": it expects a link with an empty tag, "-" expects no link
// at all.
struct LinkCase {
  const char* parse;
  std::vector<std::string> labels;  // per phrase, "-" when it has no link
  std::vector<int> levels;
};
TRN_PRINT_FIELDS(LinkCase, 3)

class LinkWalkTest : public AnalysisTest, public testing::WithParamInterface<LinkCase> {};

TEST_P(LinkWalkTest, EachWordLinksToItsConstituent) {
  MakeSentence("the old dog saw a cat");
  const LinkCase& c = GetParam();
  WalkLinks(Phrases(), c.parse);
  for (int i = 0; i < Phrases().GetSize(); ++i) {
    const LinkList& links = Phrases()[i].links;
    if (c.labels[i] == "-") {
      EXPECT_TRUE(links.empty()) << i;
      continue;
    }
    ASSERT_EQ(links.GetSize(), 1) << i;
    EXPECT_EQ(links[0].tag, c.labels[i]) << i;
    EXPECT_EQ(links[0].node, c.levels[i]) << i;
    EXPECT_EQ(links[0].index, -1);
    EXPECT_EQ(links[0].word, Phrases()[i].codes[0]);
  }
}

// The level counts the open brackets: in the first parse "saw" stands inside S and VP, level 2,
// and "a cat" inside one more NP, level 3. In the last parse the count is back at 0 after "dog)",
// and the second ")" must not take it below that: "saw" gets level 0 and the next NP level 1.
INSTANTIATE_TEST_SUITE_P(
    Parses, LinkWalkTest,
    testing::Values(
        LinkCase{"(S (NP the old dog) (VP saw (NP a cat)))", {"NP", "NP", "NP", "VP", "NP", "NP"}, {2, 2, 2, 2, 3, 3}},
        // Directly nested noun phrases: the words take the outer level.
        LinkCase{"(S (NP (NP the old dog)) (VP saw (NP a cat)))",
                 {"NP", "NP", "NP", "VP", "NP", "NP"},
                 {2, 2, 2, 2, 3, 3}},
        // Lines carry the open constituents over; a stray ")" closes all.
        LinkCase{"(S (NP the old dog)\n(VP saw (NP a cat)))", {"NP", "NP", "NP", "VP", "NP", "NP"}, {2, 2, 2, 2, 3, 3}},
        LinkCase{"(NP the old dog)) saw (NP a cat)", {"NP", "NP", "NP", "", "NP", "NP"}, {1, 1, 1, 0, 1, 1}}));

TEST_F(AnalysisTest, SummaryPairsNounAndVerbGroups) {
  MakeSentence("the old dog saw a cat");
  WalkLinks(Phrases(), "(S (NP the old dog) (VP saw (NP a cat)))");
  const std::string summary = ConstituentSummary(Phrases());
  // Numbers are phrase indexes: a pair names the first phrase of each group, here 0 for "the" and
  // 3 for "saw", a single group lists all its phrases.
  EXPECT_NE(summary.find("0+3 NP the old dog VP saw"), std::string::npos) << summary;
  EXPECT_NE(summary.find("0+1+2 the old dog"), std::string::npos) << summary;
  EXPECT_NE(summary.find("4+5 a cat"), std::string::npos) << summary;
  // Building the sentence again deletes the linked phrases, so the summary has nothing to report.
  MakeSentence("the old dog saw a cat");
  EXPECT_TRUE(ConstituentSummary(Phrases()).empty());
}

}  // namespace
