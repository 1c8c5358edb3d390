/*
 * Checks how RepairReadings corrects the readings of a whole sentence, each word judged by its
 * neighbours, and how HasCaseDigitBefore looks back from a word for a case digit. Each test builds
 * its phrases with MakeSentence, sets readings, texts or variants on them, runs one call and
 * compares the phrases afterwards. MakeSentence has to come first each time, because it deletes
 * the phrases along with all that was set on them. The repairs also depend on more than readings:
 * base forms, translations, capitals and the stage number all change the outcome in some case
 * below.
 */
#include <gtest/gtest.h>

#include "4-translation/passes/analysis/syntax_analysis.h"
#include "tests/passes/analysis/analysis_fixture.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/print_fields.h"

namespace {

using Tags = std::vector<std::string>;

// The lists before and after hold one entry per word of the sentence, in order. The list of base
// forms may be shorter: words beyond its end get an empty base. Stage 1 is the default, and the
// cases below all use it.
struct RepairCase {
  const char* name;
  const char* sentence;
  std::vector<Tags> before;
  std::vector<Tags> after;
  std::vector<std::string> bases = {};
  std::vector<int> blank = {};  // phrases whose one translation is empty
  int stage = 1;
};
// The number is the struct's field count, fields with defaults included.
TRN_PRINT_FIELDS(RepairCase, 7)

class ReadingRepairTest : public AnalysisTest, public testing::WithParamInterface<RepairCase> {};

TEST_P(ReadingRepairTest, SweepsSettleTheReadings) {
  const RepairCase& c = GetParam();
  MakeSentence(c.sentence);
  // A sentence and its readings must agree in length, or the loop below would index past the end
  // of the lists.
  ASSERT_EQ(static_cast<int>(c.before.size()), Phrases().GetSize());
  for (int i = 0; i < Phrases().GetSize(); ++i) {
    const bool blank = std::find(c.blank.begin(), c.blank.end(), i) != c.blank.end();
    // Each word gets a translation besides its source entry, for example "xdog" for "dog". A
    // phrase listed as blank gets a single blank instead, which counts as untranslated.
    Phrases()[i].AddVariant(blank ? " " : "x" + Phrases()[i].codes[0], 100, 0, " ", " ");
    SetReadings(i, c.before[i], i < static_cast<int>(c.bases.size()) ? c.bases[i] : "");
  }
  RepairReadings(Phrases(), c.stage);
  for (int i = 0; i < Phrases().GetSize(); ++i) EXPECT_EQ(Readings(i), c.after[i]) << "phrase " << i;
}

// The expected readings are those after the last sweep, not after the sweep a case is listed
// under. In OnlyVerbCandidateBecomesVerb "fish" also ends with its two readings joined, and in
// IngAfterBy "by" also becomes "!c AH PREP". Base forms are given where a rule looks for a certain
// verb, such as "be" for "is". The two DoesNot cases differ only in the translation of phrase 2,
// "not": with one, "know" becomes "&VA V PRES SG3", without one it stays "VA V INF".
INSTANTIATE_TEST_SUITE_P(
    Sweeps, ReadingRepairTest,
    testing::Values(
        // Sweep 1: two premodifier readings, noun-or-verb premodifiers, the
        // first word, imperatives.
        RepairCase{"TwoPremodifierReadings", "a big dog", {{"DET"}, {">N A", "NH A ABS"}, {"NH N SG"}},
                   {{"DET"}, {">N A"}, {"NH N SG"}}},
        RepairCase{"PremodifierOrVerbIsNoNoun", "a light dog", {{"DET"}, {">N N SG", "VA V PRES"}, {"NH N SG"}},
                   {{"DET"}, {"!a"}, {"NH N SG"}}},
        RepairCase{"PremodifierOrNounIsNoVerb", "a stone wall", {{"DET"}, {">N N SG", "NH N SG"}, {"NH N SG"}},
                   {{"DET"}, {"!c"}, {"NH N SG"}}},
        RepairCase{"FirstWordWithoutVerbReading", "report ready", {{"NH N SG", "DET"}, {"AH ADV"}},
                   {{"!c"}, {"AH ADV"}}},
        RepairCase{"LowerCaseImperative", "open the door", {{"VA V IMP"}, {"DET"}, {"NH N SG"}},
                   {{"&VA V"}, {"DET"}, {"NH N SG"}}},
        RepairCase{"CapitalImperativeKept", "Open the door", {{"VA V IMP"}, {"DET"}, {"NH N SG"}},
                   {{"VA V IMP"}, {"DET"}, {"NH N SG"}}},
        RepairCase{"ImperativeWithoutVerbDropped", "please sit", {{"AH ADV IMP"}, {"VA V INF"}}, {{}, {"VA V INF"}}},
        // Sweep 2: the first noun-or-verb word, participles, adjectives.
        RepairCase{"OnlyVerbCandidateBecomesVerb", "they can fish", {{"NH PRON"}, {"VA V PRES", "NH N SG"}, {"NH N PL", "NH N SG"}},
                   {{"NH PRON"}, {"&VA V"}, {"NH N PL NH N SG"}}},
        RepairCase{"LaterVerbCandidateLeavesBoth", "we saw them run",
                   {{"NH PRON"}, {"VA V PAST", "VA V PRES"}, {"NH PRON"}, {"VA V INF", "VA V PRES"}},
                   {{"NH PRON"}, {"VA V PAST", "VA V PRES"}, {"NH PRON"}, {"VA V INF", "VA V PRES"}}},
        RepairCase{"ParticipleReading", "the broken cup", {{"DET"}, {"VP EN", "NH A"}, {"NH N SG"}},
                   {{"DET"}, {"&VP EN"}, {"NH N SG"}}},
        RepairCase{"AdjectiveAfterBe", "it is cold", {{"NH PRON"}, {"VA V PRES SG3"}, {"&NH A ABS"}},
                   {{"NH PRON"}, {"VA V PRES SG3"}, {"&>N N"}}, {"it", "be", "cold"}},
        RepairCase{"AdjectiveElsewhere", "a cold day", {{"DET"}, {"&NH A ABS"}, {"NH N SG"}},
                   {{"DET"}, {"&AH ADV >N N NH N"}, {"NH N SG"}}},
        RepairCase{"OtherAdjective", "a colder day", {{"DET"}, {"NH A CMP"}, {"NH N SG"}},
                   {{"DET"}, {"&>N N NH N"}, {"NH N SG"}}},
        RepairCase{"DoesNotGivesThirdPerson", "he does not know",
                   {{"NH PRON"}, {"AUX"}, {"NEG"}, {"VA V INF"}},
                   {{"NH PRON"}, {"AUX"}, {"NEG"}, {"&VA V PRES SG3"}}, {"he", "do", "not", "know"}},
        RepairCase{"DoesNotUntranslatedKeeps", "he does not know",
                   {{"NH PRON"}, {"AUX"}, {"NEG"}, {"VA V INF"}},
                   {{"NH PRON"}, {"AUX"}, {"NEG"}, {"VA V INF"}}, {"he", "do", "not", "know"}, {2}},
        RepairCase{"GerundReading", "I like swimming", {{"NH PRON"}, {"VA V PRES"}, {"NH ING"}},
                   {{"NH PRON"}, {"VA V PRES"}, {"&NH N "}}},
        RepairCase{"IngAfterBy", "by running fast", {{"AH PREP"}, {"VA ING"}, {"AH ADV"}},
                   {{"!c AH PREP"}, {"&NH N "}, {"AH ADV"}}},
        RepairCase{"IngAfterBe", "is running away", {{"VA V PRES SG3"}, {"VA ING"}, {"AH ADV"}},
                   {{"VA V PRES SG3"}, {"&VA V"}, {"AH ADV"}}, {"be", "run", "away"}},
        RepairCase{"IngAfterVerb", "they hate talking", {{"NH PRON"}, {"VA V PRES"}, {"VA ING"}},
                   {{"NH PRON"}, {"VA V PRES"}, {"&NH N "}}},
        // The imperative's "&VA V" holds no " V ": the -ing word at the end
        // keeps one empty reading.
        RepairCase{"IngAfterImperative", "stop talking", {{"VA V IMP"}, {"VA ING"}}, {{"&VA V"}, {""}}},
        RepairCase{"IngAtTheEnd", "dogs running", {{"NH N PL"}, {"VA ING"}}, {{"NH N PL"}, {""}}},
        // A capital -ing word first gets a gerund reading beside its verb one,
        // which the last sweep then finds doubtful and drops.
        RepairCase{"CapitalIngFirst", "Running water", {{"VA ING"}, {"NH N SG"}}, {{}, {"NH N SG"}}},
        RepairCase{"LowerIngFirstBeforeNoun", "running water", {{"VA ING"}, {"NH N SG"}}, {{"&>N ING"}, {"NH N SG"}}},
        RepairCase{"PremodifierBeforeNumber", "June 5", {{">N N"}, {"NUM"}}, {{}, {"NUM"}}},
        RepairCase{"PastAndParticiple", "was seen", {{"AUX"}, {"VA V PAST VP EN"}}, {{"AUX"}, {"VP EN"}}},
        // Sweep 3: participles after auxiliaries, -ing words after "be".
        RepairCase{"ParticipleAfterAuxiliary", "has gone .", {{"AUX"}, {"VA EN"}, {"."}},
                   {{"AUX"}, {"VA V PAST"}, {"."}}},
        RepairCase{"ParticipleAfterAdverb", "has already gone .", {{"AUX"}, {"AH ADV"}, {"VA EN"}, {"."}},
                   {{"AUX"}, {"AH ADV"}, {"VA V PAST"}, {"."}}},
        RepairCase{"IngWithoutReadingAfterBe", "is going", {{"VA V"}, {}}, {{"VA V"}, {"&VA V"}}, {"be", ""}},
        RepairCase{"EmptyIngReadingBeforeDeterminer", "reading the book", {{""}, {"DET"}, {"NH N SG"}},
                   {{"&NH N "}, {"DET"}, {"NH N SG"}}},
        RepairCase{"NoReadingBeforeNoun", "stone wall", {{}, {"NH N SG"}}, {{"&>N N "}, {"NH N SG"}}},
        // Sweep 5: joined readings.
        RepairCase{"ReadingsJoined", "the dog", {{"DET"}, {"NH N SG", "AH ADV"}}, {{"DET"}, {"NH N SG AH ADV"}}},
        // Sweep 6: the one past verb at the end of an unpunctuated sentence.
        RepairCase{"LastPastVerbWithoutFullStop", "he left", {{"NH PRON"}, {"VA V PAST"}}, {{"NH PRON"}, {"&VP EN"}}},
        RepairCase{"LastPastVerbWithFullStop", "he left .", {{"NH PRON"}, {"VA V PAST"}, {"."}},
                   {{"NH PRON"}, {"VA V PAST"}, {"."}}},
        // Sweep 7: prepositions, -ing forms, "like".
        RepairCase{"NounAndVerbIng", "swimming is fun", {{"NH ING", "VA ING"}, {"VA V PRES SG3"}, {"NH N SG"}},
                   {{}, {"VA V PRES SG3"}, {"NH N SG"}}},
        RepairCase{"IngAfterNounBeforeArticle", "man carrying a box",
                   {{"NH N SG"}, {"VA ING"}, {"DET"}, {"NH N SG"}},
                   {{"NH N SG"}, {"&NH ING"}, {"DET"}, {"NH N SG"}}},
        RepairCase{"LikeAsConjunction", "like this", {{"CS CS"}, {"NH PRON"}}, {{"!c CS CS"}, {"NH PRON"}}, {"like", "this"}},
        RepairCase{"PostmodifierPreposition", "the man of", {{"DET"}, {"NH N SG"}, {"N< PREP"}},
                   {{"DET"}, {"NH N SG"}, {"!c N< PREP"}}}),
    [](const testing::TestParamInfo<RepairCase>& info) { return std::string(info.param.name); });

// The same sentence goes through both stages. Stage 0 leaves the premodifier as it was, stage 1
// asks the word services for the name and adds the adjective found there as a variant.
TEST_F(AnalysisTest, NamedPremodifierGetsItsNameAdjective) {
  services_.names["Prague"] = {CP1250("pražský "), ""};
  for (int stage : {0, 1}) {
    // Built anew for each stage, so that nothing from stage 0 can reach stage 1.
    MakeSentence("Prague Castle");
    SetReadings(0, {">N N"});
    SetReadings(1, {"NH N SG"});
    Phrases()[0].parseInfo.text1 = "Prague";
    Phrases()[1].parseInfo.text1 = "castle";
    RepairReadings(Phrases(), stage);
    const CPhrase& prague = Phrases()[0];
    if (stage == 0) {
      EXPECT_EQ(Readings(0), Tags({">N N"}));
      EXPECT_EQ(prague.GetVariantCount(), 0);
      continue;
    }
    EXPECT_EQ(Readings(0), Tags({"&NH N"}));
    // The count leaves out the source entry: it is 0 in stage 0 although MakeSentence added one.
    // The new variant is therefore the item at index 1.
    ASSERT_EQ(prague.GetVariantCount(), 1);
    const CTextItem& name = prague.items.GetAt(1);
    // The blank at the end of the service's answer is gone from the variant.
    EXPECT_EQ(name.text, CP1250("pražský"));
    // Above the 20000 that MakeSentence gives the source entry.
    EXPECT_EQ(name.score, 21000);
    EXPECT_EQ(name.record, -154);
    EXPECT_EQ(name.classes, "B");
  }
}

// The parser's text for the second word is "street" while the sentence has "Street". After the
// capitalised premodifier "Baker" the capital is restored, already in stage 0, as long as the word
// has no translation of its own.
TEST_F(AnalysisTest, LowerCasedWordAfterCapitalPremodifierGetsItsCapital) {
  MakeSentence("Baker Street");
  SetReadings(0, {">N N"});
  SetReadings(1, {"NH N SG"});
  // SetReadings fills only the readings and the base form, so the parser's spelling is set by
  // hand.
  Phrases()[0].parseInfo.text1 = "Baker";
  Phrases()[1].parseInfo.text1 = "street";
  RepairReadings(Phrases(), 0);
  EXPECT_EQ(Phrases()[1].parseInfo.text1, "Street");
  // A dictionary word keeps the parser's spelling.
  MakeSentence("Baker Street");
  SetReadings(0, {">N N"});
  Phrases()[0].parseInfo.text1 = "Baker";
  Phrases()[1].parseInfo.text1 = "street";
  Phrases()[1].AddVariant("ulice", 100, 12, " ", "A");
  RepairReadings(Phrases(), 0);
  EXPECT_EQ(Phrases()[1].parseInfo.text1, "street");
}

// One class string per phrase: an empty one leaves the phrase with its source entry alone. The
// search starts from phrase i.
struct DigitCase {
  const char* sentence;
  std::vector<std::string> classes;
  int i;
  int expected;
};
TRN_PRINT_FIELDS(DigitCase, 4)

class CaseDigitTest : public AnalysisTest, public testing::WithParamInterface<DigitCase> {};

TEST_P(CaseDigitTest, LooksBackToTheComma) {
  const DigitCase& c = GetParam();
  MakeSentence(c.sentence);
  for (int k = 0; k < static_cast<int>(c.classes.size()); ++k)
    if (!c.classes[k].empty()) Phrases()[k].AddVariant("x", 100, 0, " ", c.classes[k]);
  EXPECT_EQ(HasCaseDigitBefore(Phrases(), c.i), c.expected);
}

// In "with the John" the search from 2 passes "the", which has no classes, and finds the 7 of
// "with": 1. A comma in between ends it: 0. The digit 0 of "the" in "about the John" is no case,
// and the "C" of "about" holds no digit: 0. In "A4" the digit counts although a letter stands
// before it. The first word of a sentence has nothing before it and gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, CaseDigitTest,
                         testing::Values(DigitCase{"with the John", {"7", "", ""}, 2, 1},
                                         DigitCase{"with , John", {"7", "", ""}, 2, 0},
                                         DigitCase{"about the John", {"C", "0", ""}, 2, 0},
                                         DigitCase{"John", {""}, 0, 0},
                                         DigitCase{"for the John", {"A4", "", ""}, 2, 1}));

}  // namespace
