/*
 * Exercises the building blocks that the selection passes share: finding a mark that fixes a
 * variant, finding the next word that counts, and SelectionRun, which makes a choice for one word.
 * Select takes a test on the class string, looks through the word's variants first and then
 * through the dictionary entries of the same headword. Its outcome says what was found, while
 * Changed says whether anything was altered, and the tests keep these two apart. A run also
 * consults a set of words already changed in the clause.
 */
#include "4-translation/passes/selection/selection_frame.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/passes/selection/selection_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/print_fields.h"

namespace {

// Both '*' and '!' count, and the result is the position of the earlier one: in "a*b!" that is 1,
// not 3. Without either mark the result is -1.
TEST(FindEntryMarker, FirstFixingMark) {
  EXPECT_EQ(FindEntryMarker(""), -1);
  EXPECT_EQ(FindEntryMarker("ab"), -1);
  EXPECT_EQ(FindEntryMarker("a*b!"), 1);
  EXPECT_EQ(FindEntryMarker("!"), 0);
}

struct NextCase {
  std::vector<Word> words;
  int start;
  // When 1, words ending in "ly" are passed over as well.
  int skipLy;
  int expected;
};
TRN_PRINT_FIELDS(NextCase, 4)

class NextWordTest : public SelectionTest, public testing::WithParamInterface<NextCase> {};

TEST_P(NextWordTest, PassesOverParticlesAndEmptyPhrases) {
  Make(GetParam().words);
  // Asks for the first word after start; the two fixed arguments are the same for all cases, so
  // only start and skipLy vary here.
  EXPECT_EQ(FindNthNextWord(Phrases(), GetParam().start, 1, 1, GetParam().skipLy), GetParam().expected);
}

const Word kVerb{"go", {{CP1250("jít"), "C"}}};
const Word kParticle{"up", {{"nahoru", "P"}}};
// A phrase without target variants, which the search does not count as a word.
const Word kBare{".", {}};
const Word kQuickly{"quickly", {{"rychle", "B"}}};
// A noun that merely ends in "ly". It is passed over too, because the ending decides and not the
// word class.
const Word kFly{"fly", {{"moucha", "A"}}};
// The ending with nothing before it is not passed over, so this word is found at index 1.
const Word kLy{"ly", {{"ly", "A"}}};

// When no word is left the result equals the phrase count, one past the last index, so a caller
// has to compare it with GetSize before using it. A lone verb gives 1, and a verb with only a
// particle behind it gives 2.
INSTANTIATE_TEST_SUITE_P(
    Words, NextWordTest,
    testing::Values(NextCase{{kVerb, kParticle, kVerb}, 0, 0, 2},
                    // Only punctuation without variants after: the phrase count.
                    NextCase{{kVerb, kBare, kBare}, 0, 0, 3},
                    // Only a particle after: nothing counted.
                    NextCase{{kVerb, kParticle}, 0, 0, 2},
                    NextCase{{kVerb, kQuickly, kVerb}, 0, 0, 1}, NextCase{{kVerb, kQuickly, kVerb}, 0, 1, 2},
                    NextCase{{kVerb, kFly, kVerb}, 0, 1, 2}, NextCase{{kVerb, kLy, kVerb}, 0, 1, 1},
                    NextCase{{kVerb}, 0, 0, 1}),
    NamedBy([](const NextCase& c) { return "from_" + std::to_string(c.start) + "_skip_" + std::to_string(c.skipLy); }));

// The adjective is in the list and would pass the test, but the '*' on the first variant stops the
// search. The outcome is kFixed, which a caller can tell from finding nothing.
TEST_F(SelectionTest, FixedFirstVariantKeepsItsChoice) {
  Make({{"light", {{CP1250("světlo"), "A", "*"}, {CP1250("lehký"), "B"}}}});
  SelectionRun run(Phrases());
  const SelectOutcome out = run.Select(0, [](const std::string& c) { return c.find('B') != std::string::npos; });
  EXPECT_EQ(out.found, SelectFound::kFixed);
  EXPECT_EQ(Chosen(0), CP1250("světlo"));
  EXPECT_EQ(run.Changed(), 0);
}

// A selection reports a change only when it makes one: wanting the variant
// that is already first changes nothing, so nothing is regenerated for it.
struct ReportCase {
  const char* name;
  std::vector<Var> variants;
  // Moves the wanted variant to the front of the list; otherwise only the choice changes and the
  // list keeps its order.
  bool makeFirst;
  bool rewriteFromVariant;
  bool wordDoneInClause;  // the clause has changed the word already
  int changed;
  std::string chosen;
  std::string first;
};
TRN_PRINT_FIELDS(ReportCase, 8)

class ChangeReportTest : public SelectionTest, public testing::WithParamInterface<ReportCase> {};

TEST_P(ChangeReportTest, OnlyAChangeMadeIsReported) {
  const ReportCase& c = GetParam();
  Make({{"light", c.variants}});
  SelectionRun run(Phrases());
  std::set<int> clause;
  // The test phrase has index 0, so this marks it as already changed by an earlier step in the
  // clause.
  if (c.wordDoneInClause) clause.insert(0);
  run.UseClauseSet(&clause);
  SelectOptions options;
  options.makeFirst = c.makeFirst;
  options.rewriteFromVariant = c.rewriteFromVariant;
  const SelectOutcome out = run.Select(
      0, [](const std::string& classes) { return classes.find('B') != std::string::npos; }, options);
  // Expected in all cases, even where the choice is not carried out: the outcome reports that a
  // fitting variant exists, and only Changed tells whether it was taken.
  EXPECT_EQ(out.found, SelectFound::kVariant);
  EXPECT_EQ(run.Changed(), c.changed);
  EXPECT_EQ(Chosen(0), c.chosen);
  EXPECT_EQ(FirstText(0), c.first);
}

const Var kLightAdjective{CP1250("lehký"), "B"};
const Var kLightNoun{CP1250("světlo"), "A"};

// The two orders of the same variants separate wanting from changing. With the adjective first,
// asking for it gives 0 with or without makeFirst. With the noun first it gives 1, and makeFirst
// then decides whether FirstText still shows "světlo" or has become "lehký".
INSTANTIATE_TEST_SUITE_P(Choices, ChangeReportTest,
                         testing::Values(ReportCase{"WantedFirst",
                                                    {kLightAdjective, kLightNoun},
                                                    false,
                                                    false,
                                                    false,
                                                    0,
                                                    kLightAdjective.text,
                                                    kLightAdjective.text},
                                         ReportCase{"WantedFirstMadeFirst",
                                                    {kLightAdjective, kLightNoun},
                                                    true,
                                                    false,
                                                    false,
                                                    0,
                                                    kLightAdjective.text,
                                                    kLightAdjective.text},
                                         ReportCase{"WantedSecond",
                                                    {kLightNoun, kLightAdjective},
                                                    false,
                                                    false,
                                                    false,
                                                    1,
                                                    kLightAdjective.text,
                                                    kLightNoun.text},
                                         ReportCase{"WantedSecondMadeFirst",
                                                    {kLightNoun, kLightAdjective},
                                                    true,
                                                    false,
                                                    false,
                                                    1,
                                                    kLightAdjective.text,
                                                    kLightAdjective.text},
                                         // A rewrite is a change even from the first variant.
                                         ReportCase{"WantedFirstRewritten",
                                                    {kLightAdjective, kLightNoun},
                                                    false,
                                                    true,
                                                    false,
                                                    1,
                                                    kLightAdjective.text,
                                                    kLightAdjective.text},
                                         // The clause has changed the word: the choice is not made.
                                         ReportCase{"WantedSecondWordDone",
                                                    {kLightNoun, kLightAdjective},
                                                    false,
                                                    false,
                                                    true,
                                                    0,
                                                    kLightNoun.text,
                                                    kLightNoun.text}),
                         NamedBy([](const ReportCase& c) { return std::string(c.name); }));

TEST_F(SelectionTest, EntryWalkTakesTheFirstPassingEntryWithTheBestScore) {
  // Five entries under one headword, of which only the last has the wanted class. The walk must go
  // past the four others and still stop before "runner", which would pass as well.
  for (const char* clen : {"A", "A", "P", "A", "C"}) dictionary_.Add("run", std::string("entry ") + clen, " ", clen);
  dictionary_.Add("runner", CP1250("bžec"), " ", "C");
  Make({{"run", {{CP1250("běh"), "A", " ", 300}, {CP1250("rozběh"), "A", " ", 500}}}});
  SelectionRun run(Phrases());
  const SelectOutcome out = run.Select(0, [](const std::string& c) { return c.find('C') != std::string::npos; });
  EXPECT_EQ(out.found, SelectFound::kEntry);
  EXPECT_EQ(FirstText(0), "entry C");
  // The new first variant takes the higher of the two scores already in the list, 500 and not 300,
  // so it does not rank below the variants it displaces. Its record is that of the fifth entry.
  EXPECT_EQ(Phrases()[0].items.GetAt(1).score, 500);
  EXPECT_EQ(Phrases()[0].items.GetAt(1).record, 5);
  EXPECT_EQ(Chosen(0), "entry C");
}

// "runner" begins with "run" and has the wanted class, but it is a different headword. The walk
// ends there, so nothing is found and the variant list stays as it was.
TEST_F(SelectionTest, EntryWalkEndsAtAnotherHeadword) {
  dictionary_.Add("run", CP1250("běh"), " ", "A").Add("runner", CP1250("bžec"), " ", "C");
  Make({{"run", {{CP1250("běh"), "A"}}}});
  SelectionRun run(Phrases());
  const SelectOutcome out = run.Select(0, [](const std::string& c) { return c.find('C') != std::string::npos; });
  EXPECT_EQ(out.found, SelectFound::kNothing);
  EXPECT_EQ(FirstText(0), CP1250("běh"));
}

// Repeating the same wish within one run leaves the adjective chosen, so rules that overlap on a
// word can both ask for it.
TEST_F(SelectionTest, AWordIsChosenOncePerRun) {
  Make({{"light", {{CP1250("světlo"), "A"}, {CP1250("lehký"), "B"}}}});
  SelectionRun run(Phrases());
  auto adjective = [](const std::string& c) { return c.find('B') != std::string::npos; };
  run.Select(0, adjective);
  run.Select(0, adjective);
  EXPECT_EQ(Chosen(0), CP1250("lehký"));
}

}  // namespace
