/*
 * Exercises SelectByParseTags, which picks or rewrites a word's target text from the parser
 * reading attached to its phrase. A table case goes through Prepare, which builds the phrases,
 * turns parser readings on and then attaches the tags; the test body compares the chosen texts and
 * checks the returned change flag against them. The single tests after the table look inside the
 * first variant, at its classes and score, and cover the dictionary and name lookups and a run
 * with no parser.
 */
#include <gtest/gtest.h>

#include "4-translation/passes/selection/selection_passes.h"
#include "tests/passes/selection/selection_fixture.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/print_fields.h"

namespace {

using Texts = std::vector<std::string>;
using Readings = std::vector<std::string>;

// No word below lists this text as a variant, so a case that expects it shows that the pass writes
// the object form itself instead of picking it from the list.
const char* const kHerObject = CP1250("jí");
const char* const kHerPossessive = CP1250("její");

struct TagCase {
  // Becomes part of the gtest name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  std::vector<Word> words;
  std::vector<Readings> readings;  // per word; empty: none
  Texts chosen;
};
TRN_PRINT_FIELDS(TagCase, 4)

class ParseTagSelectionTest : public SelectionTest, public testing::WithParamInterface<TagCase> {
 protected:
  // Tags go on last because Make deletes all phrases and would take earlier tags with them. A
  // shorter readings list leaves the remaining words without tags; a longer one than words would
  // index past the phrases.
  void Prepare(const TagCase& c) {
    Make(c.words);
    WithParserReadings();
    for (size_t i = 0; i < c.readings.size(); ++i) Phrases()[static_cast<int>(i)].parseInfo.tags = c.readings[i];
  }
};

TEST_P(ParseTagSelectionTest, ChoosesByReadings) {
  const TagCase& c = GetParam();
  Prepare(c);
  const int changed = SelectByParseTags(Phrases());
  EXPECT_EQ(ChosenAll(), c.chosen);
  // The result must agree with the texts: non-zero exactly when some chosen text differs from the
  // first variant the case began with. A word without variants counts as "-", which is also what
  // Chosen returns for it.
  EXPECT_EQ(changed != 0, ChosenAll() != [&] {
    Texts before;
    for (const Word& w : c.words) before.push_back(w.variants.empty() ? "-" : w.variants[0].text);
    return before;
  }());
}

const Word kI{"I", {{CP1250("já"), "O"}}};
const Word kGave{"gave", {{"dal", "C"}}};
const Word kHer{"her", {{kHerPossessive, "O", "&"}}};
const Word kThe{"the", {{"", "0"}}};
// The verb stands first, so "kniha" can only come out when a reading has changed the choice.
const Word kBook{"book", {{"rezervovat", "C"}, {"kniha", "A"}}};
const Word kDot{".", {{".", " "}}};

INSTANTIATE_TEST_SUITE_P(
    Rules, ParseTagSelectionTest,
    testing::Values(TagCase{"HerBeforeArticleIsObject",
                            {kI, kGave, kHer, kThe, kBook, kDot},
                            {{"NH PRON"}, {"VA V PAST"}, {"NH PRON SG3"}, {"DET"}, {"NH N SG"}, {}},
                            {CP1250("já"), "dal", kHerObject, "", "kniha", "."}},
                    TagCase{"HerBeforeNounIsPossessive",
                            {kI, kGave, kHer, kBook},
                            {{"NH PRON"}, {"VA V PAST"}, {"NH PRON SG3"}, {"NH N SG"}},
                            {CP1250("já"), "dal", kHerPossessive, "kniha"}},
                    TagCase{"HerLastIsObject",
                            {kI, kGave, kHer},
                            {{"NH PRON"}, {"VA V PAST"}, {"NH PRON SG3"}},
                            {CP1250("já"), "dal", kHerObject}},
                    TagCase{"HerAsDeterminerIsLeft",
                            {kI, kGave, kHer, kBook},
                            {{"NH PRON"}, {"VA V PAST"}, {">N PRON SG3 GEN"}, {"NH N SG"}},
                            {CP1250("já"), "dal", kHerPossessive, "kniha"}},
                    TagCase{"VerbReadingKeepsVerb",
                            {kI, kBook},
                            {{"NH PRON"}, {"VA V PRES"}},
                            {CP1250("já"), "rezervovat"}},
                    TagCase{"FixedFirstVariantIsKept",
                            {{"book", {{"rezervovat", "C", "!"}, {"kniha", "A"}}}},
                            {{"NH N SG"}},
                            {"rezervovat"}},
                    TagCase{"NoReadingNoChange", {kBook}, {}, {"rezervovat"}}),
    [](const testing::TestParamInfo<TagCase>& info) { return std::string(info.param.name); });

// A number read as a premodifier keeps its own class and gets P appended, so "é" becomes "éP".
TEST_F(SelectionTest, PremodifierNumberGetsParticleClass) {
  Make({{"three", {{CP1250("tři"), CP1250("é"), " ", 100, 7}}}, {"cars", {{"auta", "A"}}}});
  WithParserReadings();
  Phrases()[0].parseInfo.tags = {">N NUM CARD"};
  Phrases()[1].parseInfo.tags = {"NH N PL"};
  EXPECT_NE(SelectByParseTags(Phrases()), 0);
  EXPECT_EQ(FirstClasses(0), CP1250("éP"));
}

// The P is not appended a second time, and the pass reports no change.
TEST_F(SelectionTest, PremodifierWithParticleClassIsLeft) {
  Make({{"three", {{CP1250("tři"), CP1250("éP"), " ", 100, 7}}}});
  WithParserReadings();
  Phrases()[0].parseInfo.tags = {">N NUM CARD"};
  EXPECT_EQ(SelectByParseTags(Phrases()), 0);
  EXPECT_EQ(FirstClasses(0), CP1250("éP"));
}

// The only variant of "silver" is a noun, so the adjective has to come from elsewhere: first from
// the dictionary entries, and for "Golden", which has no entry, from the name table.
TEST_F(SelectionTest, AdjectiveSenseFromDictionaryThenNames) {
  dictionary_.Add("silver", CP1250("stříbrný"), " ", "B");
  Make({{"silver", {{CP1250("stříbro"), "A", " ", 100, 3}}}, {"spoon", {{CP1250("lžíce"), "A"}}}});
  WithParserReadings();
  Phrases()[0].parseInfo.tags = {">N A ABS"};
  EXPECT_NE(SelectByParseTags(Phrases()), 0);
  EXPECT_EQ(FirstText(0), CP1250("stříbrný"));
  EXPECT_EQ(FirstClasses(0), "B");

  dictionary_.names["Golden"] = {CP1250("Zlatý"), "H"};
  Make({{"Golden", {{"zlato", "A", " ", 100, 4}}}, {"spoon", {{CP1250("lžíce"), "A"}}}});
  WithParserReadings();
  Phrases()[0].parseInfo.tags = {">N A ABS"};
  EXPECT_NE(SelectByParseTags(Phrases()), 0);
  EXPECT_EQ(FirstText(0), CP1250("Zlatý"));
  // The first variant now carries 21000 and not the 100 it was built with.
  EXPECT_EQ(Phrases()[0].items.GetAt(1).score, 21000);
}

TEST_F(SelectionTest, NothingWithoutParser) {
  Make({kI, kGave, kHer});
  // A tag alone is not enough. With parser readings on, this same "her" at the end turns into the
  // object form, as in HerLastIsObject.
  Phrases()[2].parseInfo.tags = {"NH PRON SG3"};
  EXPECT_EQ(SelectByParseTags(Phrases()), 0);
  EXPECT_EQ(Chosen(2), kHerPossessive);
}

}  // namespace
