/*
 * Exercises five passes that choose among a word's target variants by looking at its neighbours:
 * marker rules, -ing forms, runs of like words, rules applied clause by clause, and context codes
 * in the class string. A test builds a short sentence with Make, runs a pass and compares the
 * chosen texts. The order of variants in each word matters, since the first one is the starting
 * choice and a rule shows only when it moves away from it. Several rules stand back when parser
 * readings are present, so some sentences are run both with and without them.
 */
#include "4-translation/passes/selection/selection_passes.h"

#include <gtest/gtest.h>

#include "tests/passes/selection/selection_fixture.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/print_fields.h"

namespace {

using Texts = std::vector<std::string>;

// Marker rules: the word before constrains the next word.
struct PatternCase {
  const char* name;
  const char* lang;
  std::vector<Word> words;
  // Turns parser readings on without attaching any tags, so a case shows what their mere presence
  // switches off.
  bool parser;
  Texts chosen;
};
TRN_PRINT_FIELDS(PatternCase, 5)

class VerbPatternTest : public SelectionTest, public testing::WithParamInterface<PatternCase> {};

TEST_P(VerbPatternTest, NextWordFollowsTheMarkers) {
  const PatternCase& c = GetParam();
  // Replaces the fixture's English for this test only. It has to be in force before the pass runs,
  // because the same mark can act in one language and not in another.
  LanguageScope language(c.lang);
  Make(c.words);
  if (c.parser) WithParserReadings();
  SelectVerbPatterns(Phrases());
  EXPECT_EQ(ChosenAll(), c.chosen);
}

// Offers verb, noun and adjective in that order, so the chosen text tells which classes a rule has
// refused: "kniha" means the verb was skipped, "knižní" that the noun was skipped as well.
const Word kSelectionPassesBook{"book", {{"rezervovat", "C"}, {"kniha", "A"}, {CP1250("knižní"), "B"}}};
const Word kWork{"work", {{"pracovat", "C"}, {CP1250("práce"), "A"}}};
const Word kQuestion{"?", {{"?", " "}}};

// Each case puts a marker on one word and reads the effect on the following one. In
// DigitBeforeMarker the class "0>" asks for no verb and for a verb at once; "work" ends as the
// noun "práce", so the digit rule has won. The two question cases use the same "book" with the
// noun first: '[' leaves "kniha" because of the final "?", while '/' moves on to "rezervovat"
// regardless. NoNextWord places the marker on the last phrase, where there is nothing to look at.
INSTANTIATE_TEST_SUITE_P(
    Rules, VerbPatternTest,
    testing::Values(
        // An English "-ed" word read as a noun without parser readings.
        PatternCase{"EdWord",
                    "EN",
                    {{"painted", {{"malba", "A"}, {CP1250("malovaný"), "B"}}}, kSelectionPassesBook},
                    false,
                    {CP1250("malovaný"), "rezervovat"}},
        PatternCase{"EdWordWithReadings",
                    "EN",
                    {{"painted", {{"malba", "A"}, {CP1250("malovaný"), "B"}}}, kSelectionPassesBook},
                    true,
                    {"malba", "rezervovat"}},
        // The grave accent: no verb next (not in English); '_': no verb or adjective next.
        PatternCase{"GraveAccentGerman",
                    "GR",
                    {{"ein", {{"jeden", " ", "`"}}}, kWork},
                    false,
                    {"jeden", CP1250("práce")}},
        PatternCase{
            "GraveAccentEnglish", "EN", {{"a", {{"jeden", " ", "`"}}}, kWork}, false, {"jeden", "pracovat"}},
        PatternCase{"Underscore",
                    "EN",
                    {{"my", {{CP1250("můj"), " ", "_"}}}, kSelectionPassesBook},
                    false,
                    {CP1250("můj"), "kniha"}},
        // A particle between is passed over.
        PatternCase{"GraveAccentOverParticle",
                    "GR",
                    {{"ein", {{"jeden", " ", "`"}}}, {"sehr", {{"velmi", "P"}}}, kWork},
                    false,
                    {"jeden", "velmi", CP1250("práce")}},
        // 3a: a number or article class, only without readings.
        PatternCase{"DigitClass", "EN", {{"two", {{"dva", "0"}}}, kWork}, false, {"dva", CP1250("práce")}},
        PatternCase{
            "DigitClassWithReadings", "EN", {{"two", {{"dva", "0"}}}, kWork}, true, {"dva", "pracovat"}},
        // 3a before 3b when both hold.
        PatternCase{
            "DigitBeforeMarker", "EN", {{"two", {{"dva", "0>"}}}, kWork}, false, {"dva", CP1250("práce")}},
        // 3b: '>' wants a verb next.
        PatternCase{"VerbWanted",
                    "EN",
                    {{"to", {{"aby", ">"}}}, {"work", {{CP1250("práce"), "A"}, {"pracovat", "C"}}}},
                    false,
                    {"aby", "pracovat"}},
        // 3c: '[' neither noun nor adjective next, but not in a question.
        PatternCase{
            "NoNounNext", "EN", {{"will", {{"bude", " ", "["}}}, kSelectionPassesBook}, false, {"bude", "rezervovat"}},
        PatternCase{"NoNounNextAgain",
                    "EN",
                    {{"will", {{"bude", " ", "["}}}, {"book", {{"kniha", "A"}, {"rezervovat", "C"}}}},
                    false,
                    {"bude", "rezervovat"}},
        PatternCase{
            "NoNounNextInQuestion",
            "EN",
            {{"will", {{"bude", " ", "["}}}, {"book", {{"kniha", "A"}, {"rezervovat", "C"}}}, kQuestion},
            false,
            {"bude", "kniha", "?"}},
        // 3d: ']' neither noun nor verb next.
        PatternCase{"AdjectiveNext",
                    "EN",
                    {{"very", {{"velmi", " ", "]"}}}, kSelectionPassesBook},
                    false,
                    {"velmi", CP1250("knižní")}},
        // 3f: '/' as '[' without the question test.
        PatternCase{
            "SlashClass",
            "EN",
            {{"must", {{CP1250("musí"), "/"}}}, {"book", {{"kniha", "A"}, {"rezervovat", "C"}}}, kQuestion},
            false,
            {CP1250("musí"), "rezervovat", "?"}},
        // 3e: the section mark: an adjective after a word read as a verb.
        PatternCase{"SectionMarker",
                    "EN",
                    {{"seems", {{CP1250("zdá se"), " ", CP1250("§")}}},
                     {"tired", {{"unavit", "C"}, {CP1250("unavený"), "B"}}}},
                    false,
                    {CP1250("zdá se"), CP1250("unavený")}},
        PatternCase{"NoNextWord", "EN", {{"will", {{"bude", " ", "["}}}}, false, {"bude"}}),
    [](const testing::TestParamInfo<PatternCase>& info) { return std::string(info.param.name); });

TEST_F(SelectionTest, InfinitiveMarkAfterColonClass) {
  // The trailing blanks in the classes are cut before the mark is added: "C  " becomes "C~", not
  // "C  ~".
  Make({{"let", {{"nechat", ":"}}}, {"go", {{CP1250("jít "), "C  "}}}});
  EXPECT_EQ(SelectVerbPatterns(Phrases()), 1);
  EXPECT_EQ(FirstClasses(1), "C~");
  // Already marked: the rewrite still happens and reports a change.
  Make({{"let", {{"nechat", ":"}}}, {"go", {{CP1250("jít"), "C~"}}}});
  EXPECT_EQ(SelectVerbPatterns(Phrases()), 1);
  EXPECT_EQ(FirstClasses(1), "C~");
}

// The word is the one that EdWord changes to "malovaný" in the forward direction, so a pass that
// ignored the direction would have something to alter here.
TEST_F(SelectionTest, ReverseDirectionChangesNothing) {
  LanguageScope reverse("EN", 1);
  Make({{"painted", {{"malba", "A"}, {CP1250("malovaný"), "B"}}}});
  EXPECT_EQ(SelectVerbPatterns(Phrases()), 0);
  EXPECT_EQ(SelectCoordinatedClasses(Phrases()), 0);
  EXPECT_EQ(SelectIngForms(Phrases()), 0);
  EXPECT_EQ(SelectWordClasses(Phrases(), 1), 0);
  EXPECT_EQ(SelectClassesByContext(Phrases()), 0);
  EXPECT_EQ(Chosen(0), "malba");
}

// -ing forms and words after pronouns and modal verbs.
TEST_F(SelectionTest, DogBarking) {
  Make({{"the", {{"", "0"}}},
        {"dog", {{"pes", "A"}}},
        {"barking", {{CP1250("štekání"), "A"}, {CP1250("štěkající"), "B"}}}});
  // The noun "dog" before the -ing word makes it give up its own noun reading. The adjective is
  // chosen and also moved to the front, which the two checks below tell apart.
  EXPECT_EQ(SelectIngForms(Phrases()), 1);
  EXPECT_EQ(Chosen(2), CP1250("štěkající"));
  EXPECT_EQ(FirstText(2), CP1250("štěkající"));
}

// With no other variant in the list, the search goes on to the dictionary, skips the noun entry
// and brings in the verb as the new first variant.
TEST_F(SelectionTest, DogBarkingWithOnlyNounVariantsWalksTheEntries) {
  dictionary_.Add("barking", CP1250("štekání"), " ", "A").Add("barking", CP1250("štěkat"), " ", "C");
  Make({{"dog", {{"pes", "A"}}}, {"barking", {{CP1250("štekání"), "A"}}}});
  EXPECT_EQ(SelectIngForms(Phrases()), 1);
  EXPECT_EQ(FirstText(1), CP1250("štěkat"));
}

TEST_F(SelectionTest, HeCanFish) {
  Make({{"he", {{"on", "H"}}},
        {"can", {{"konzerva", "A"}, {"moci", "C"}, {"plechovka", "A"}}},
        {"fish", {{"ryba", "A"}, {CP1250("rybařit"), "C"}, {CP1250("rybička"), "A"}}}});
  // Two words change, "can" to "moci" and then "fish" to "rybařit", yet the result is 1: it says
  // that something changed and does not count the words.
  EXPECT_EQ(SelectIngForms(Phrases()), 1);
  EXPECT_EQ(ChosenAll(), (Texts{"on", "moci", CP1250("rybařit")}));
}

// The same pair as in DogBarking, but with readings on the noun is kept and no change is reported.
TEST_F(SelectionTest, IngRulesNeedNoParserReadings) {
  WithParserReadings();
  Make({{"dog", {{"pes", "A"}}}, {"barking", {{CP1250("štekání"), "A"}, {CP1250("štěkající"), "B"}}}});
  WithParserReadings();
  EXPECT_EQ(SelectIngForms(Phrases()), 0);
  EXPECT_EQ(Chosen(1), CP1250("štekání"));
}

TEST_F(SelectionTest, IngWordRules) {
  // "ing" alone and the first word never count; four letters do.
  Make({{"king", {{CP1250("král"), "A"}, {CP1250("královský"), "B"}}},
        {"dog", {{"pes", "A"}}},
        {"sing", {{CP1250("zpěv"), "A"}, {CP1250("zpívat"), "C"}}},
        {"ing", {{"ing", "A"}, {"x", "B"}}}});
  // "king" has an adjective to switch to but is the first word, and "ing" is too short; only
  // "sing", right after a noun, moves to its verb.
  SelectIngForms(Phrases());
  EXPECT_EQ(ChosenAll(), (Texts{CP1250("král"), "pes", CP1250("zpívat"), "ing"}));
}

// Runs, numbers and articles.
TEST_F(SelectionTest, ThePoorAre) {
  Make({{"the", {{"", "0"}}},
        {"poor", {{CP1250("chudý"), "B"}, {CP1250("chudí"), "A"}}},
        {"are", {{"jsou", "C"}}}});
  // An adjective between an article and a verb has no noun to belong to, so "poor" itself is read
  // as the noun "chudí".
  EXPECT_EQ(SelectCoordinatedClasses(Phrases()), 1);
  EXPECT_EQ(ChosenAll(), (Texts{"", CP1250("chudí"), "jsou"}));
}

// Both adjectives have a noun as second variant, so the test would notice if the number or the
// comma caused a switch.
TEST_F(SelectionTest, NumberAdjectiveCommaAdjectiveChangesNothing) {
  Make({{"two", {{"dva", "0"}}},
        {"big", {{CP1250("velký"), "B"}, {CP1250("velikán"), "A"}}},
        {",", {{",", " "}}},
        {"red", {{CP1250("červený"), "B"}, {CP1250("červeň"), "A"}}}});
  SelectCoordinatedClasses(Phrases());
  EXPECT_EQ(ChosenAll(), (Texts{"dva", CP1250("velký"), ",", CP1250("červený")}));
}

// With no noun after them, neither word stays an adjective. Each moves to the only other variant
// it has, a noun for "pretty" and a verb for "cool".
TEST_F(SelectionTest, TwoAdjectivesBeforeFullStop) {
  Make({{"pretty", {{CP1250("hezký"), "B"}, {CP1250("hezká"), "A"}}},
        {"cool", {{CP1250("chladný"), "B"}, {"chladit", "C"}}},
        {".", {{".", " "}}}});
  SelectCoordinatedClasses(Phrases());
  EXPECT_EQ(ChosenAll(), (Texts{CP1250("hezká"), "chladit", "."}));
}

// "open" and "closed" leave their verb readings for the adjectives. "go" has only a verb and
// therefore stays.
TEST_F(SelectionTest, VerbsInARowBeforeFullStop) {
  Make({{"go", {{CP1250("jít"), "C"}}},
        {"open", {{CP1250("otevřít"), "C"}, {CP1250("otevřený"), "B"}}},
        {"closed", {{CP1250("zavřít"), "C"}, {CP1250("zavřený"), "B"}}},
        {".", {{".", " "}}}});
  SelectCoordinatedClasses(Phrases());
  EXPECT_EQ(ChosenAll(), (Texts{CP1250("jít"), CP1250("otevřený"), CP1250("zavřený"), "."}));
}

// The verb is refused after a number, and the next variant, though a noun, carries the section
// mark and is passed over as well. The choice falls on the third variant.
TEST_F(SelectionTest, AfterNumberNoVerbAndNeverTheWordByWordReading) {
  Make({{"three", {{CP1250("tři"), "9"}}},
        {"books", {{"rezervuje", "C"}, {"knihy slovo", CP1250("A§")}, {"knihy", "A"}}}});
  SelectCoordinatedClasses(Phrases());
  EXPECT_EQ(Chosen(1), "knihy");
}

// The tag is enough by itself here, without turning parser readings on. P is appended to the
// existing class J and counts as a change.
TEST_F(SelectionTest, ConjunctionTagMarksParticle) {
  Make({{"and", {{"a", "J"}}}});
  Phrases()[0].parseInfo.tags = {"CC CC"};
  EXPECT_EQ(SelectCoordinatedClasses(Phrases()), 1);
  EXPECT_EQ(FirstClasses(0), "JP");
}

// "the poor are" now stays as it is, unlike in ThePoorAre, while "work" after "to" still changes.
// It moves from verb to noun, whereas SelectVerbPatterns wants a verb after the same "to", so
// expectations cannot be carried over between the two passes.
TEST_F(SelectionTest, WithParserReadingsOnlyMarkerRulesRun) {
  Make({{"the", {{"", "0"}}},
        {"poor", {{CP1250("chudý"), "B"}, {CP1250("chudí"), "A"}}},
        {"are", {{"jsou", "C"}}},
        {"to", {{"aby", ">"}}},
        {"work", {{"pracovat", "C"}, {CP1250("práce"), "A"}}}});
  WithParserReadings();
  SelectCoordinatedClasses(Phrases());
  EXPECT_EQ(ChosenAll(), (Texts{"", CP1250("chudý"), "jsou", "aby", CP1250("práce")}));
}

// Clause by clause.
TEST_F(SelectionTest, PronounBeforeNounReading) {
  Make({{"I", {{CP1250("já"), "Q"}}},
        {"want", {{CP1250("potřeba"), "A"}, {CP1250("chtít"), "C"}}},
        {"a", {{"", "0"}}},
        {"book", {{"kniha", "A"}}}});
  // The pronoun before "want" calls for a verb, so the noun in first place gives way to "chtít".
  EXPECT_EQ(SelectWordClasses(Phrases(), 0), 1);
  EXPECT_EQ(Chosen(1), CP1250("chtít"));
}

// A noun directly before another noun is taken as its modifier, so "light" switches to the
// adjective, while "box" keeps the noun.
TEST_F(SelectionTest, ModifiersBeforeANoun) {
  Make({{"light", {{CP1250("světlo"), "A"}, {CP1250("lehký"), "B"}}}, {"box", {{"krabice", "A"}}}});
  SelectWordClasses(Phrases(), 1);
  EXPECT_EQ(ChosenAll(), (Texts{CP1250("lehký"), "krabice"}));
}

// A pass reports a change only where the variant it wants was not first
// already: the marker of "ein" wants no verb next.
struct FirstWantedCase {
  const char* name;
  Word next;
  int changed;
  Texts chosen;
};
TRN_PRINT_FIELDS(FirstWantedCase, 4)

class FirstWantedTest : public SelectionTest, public testing::WithParamInterface<FirstWantedCase> {};

TEST_P(FirstWantedTest, WantedVariantAlreadyFirstIsNoChange) {
  const FirstWantedCase& c = GetParam();
  LanguageScope language("GR");
  Make({{"ein", {{"jeden", " ", "`"}}}, c.next});
  EXPECT_EQ(SelectVerbPatterns(Phrases()), c.changed);
  EXPECT_EQ(ChosenAll(), c.chosen);
  // The choice is made without reordering the list: in NounSecond the chosen text is "práce" while
  // the first variant is still "pracovat".
  EXPECT_EQ(FirstText(1), c.next.variants.front().text);
}

// Both orders end with the same chosen texts, so only the reported change tells them apart: 1 when
// the noun had to be fetched from second place, 0 when it was already there.
INSTANTIATE_TEST_SUITE_P(
    Orders, FirstWantedTest,
    testing::Values(FirstWantedCase{"NounSecond",
                                    {"Werk", {{"pracovat", "C"}, {CP1250("práce"), "A"}}},
                                    1,
                                    {"jeden", CP1250("práce")}},
                    FirstWantedCase{"NounFirst",
                                    {"Werk", {{CP1250("práce"), "A"}, {"pracovat", "C"}}},
                                    0,
                                    {"jeden", CP1250("práce")}}),
    [](const testing::TestParamInfo<FirstWantedCase>& info) { return std::string(info.param.name); });

TEST_F(SelectionTest, ClauseDoneSetPreventsADoubleChange) {
  // Phase 1 (after the number) and phase 3 (after the pronoun) both want
  // to choose for "light": only the first change is made.
  Make({{"it", {{"to", "I0"}}},
        {"light", {{CP1250("světlo"), "A"}, {CP1250("lehký"), "B"}, {CP1250("svítit"), "C"}}}});
  // The adjective is the middle variant, so this result can come neither from leaving the word
  // alone nor from a later step taking the verb.
  EXPECT_EQ(SelectWordClasses(Phrases(), 1), 1);
  EXPECT_EQ(Chosen(1), CP1250("lehký"));
  Make({{"it", {{"to", "I0"}}},
        {"light", {{CP1250("světlo"), "A"}, {CP1250("lehký"), "B"}, {CP1250("svítit"), "C"}}}});
  // The other value of the second argument must lead to the same choice.
  SelectWordClasses(Phrases(), 0);
  EXPECT_EQ(Chosen(1), CP1250("lehký"));
}

TEST_F(SelectionTest, AfterANumberTheNextWordIsNoAdjective) {
  const Word two{"two", {{"dva", "0"}}};
  // The adjective comes first and the verb second, so reaching "rudí" means passing over both.
  const Word reds{"reds", {{CP1250("červené"), "B"}, {CP1250("červení"), "C"}, {CP1250("rudí"), "A"}}};
  Make({two, reds});
  EXPECT_EQ(SelectWordClasses(Phrases(), 1), 1);
  EXPECT_EQ(Chosen(1), CP1250("rudí"));
  // The word right before the clause's end phrase is not looked at.
  Make({two, reds, {".", {{".", " "}}}});
  SelectWordClasses(Phrases(), 1);
  EXPECT_EQ(Chosen(1), CP1250("červené"));
  // A noun already in the clause: nothing to do.
  Make({two, reds, {"dogs", {{"psi", "A"}}}});
  SelectWordClasses(Phrases(), 1);
  EXPECT_EQ(Chosen(1), CP1250("červené"));
}

// "blue" is joined by "and" to an adjective before it and has a noun after it, so it takes its
// adjective. In the second sentence the order is turned round, and "blue" before the "and" keeps
// its noun although the same words are present.
TEST_F(SelectionTest, RedAndBlueCars) {
  Make({{"red", {{CP1250("červený"), "B"}}},
        {"and", {{"a", " "}}},
        {"blue", {{CP1250("modrá"), "A"}, {CP1250("modrý"), "B"}}},
        {"cars", {{"auta", "A"}}}});
  SelectWordClasses(Phrases(), 1);
  EXPECT_EQ(Chosen(2), CP1250("modrý"));
  Make({{"blue", {{CP1250("modrá"), "A"}, {CP1250("modrý"), "B"}}},
        {"and", {{"a", " "}}},
        {"red", {{CP1250("červený"), "B"}}},
        {"cars", {{"auta", "A"}}}});
  SelectWordClasses(Phrases(), 1);
  // Right after the conjunction a noun-first word is not converted.
  EXPECT_EQ(Chosen(0), CP1250("modrá"));
}

// Context codes.
struct CodeCase {
  const char* name;
  std::vector<Word> words;
  // Index of the word whose choice is compared; the other words only supply the context.
  int word;
  const char* chosen;
};
TRN_PRINT_FIELDS(CodeCase, 4)

class ContextCodeTest : public SelectionTest, public testing::WithParamInterface<CodeCase> {};

// The letter after the class names a condition on the neighbours, and '?' marks the fallback.
// Variants are tried in list order, so putting a fallback earlier would hide conditions listed
// after it.
TEST_P(ContextCodeTest, FirstHoldingConditionWins) {
  const CodeCase& c = GetParam();
  Make(c.words);
  SelectClassesByContext(Phrases());
  EXPECT_EQ(Chosen(c.word), c.chosen);
}

const Word kYear{"1989", {{"1989", "N"}}};

// In SecondCandidate "za" needs an adjective next and fails, then "v" needs a year and gets 1989,
// so "v" wins before the fallback "do". FirstFallbackKept has no holding condition and takes the
// earlier of two fallbacks. NoCodeFirstLeftAlone shows that a first variant without a code ends
// the matter, even though the second one would fit. The lower limit for years lies between 1864,
// which is refused, and 1865, which is accepted.
INSTANTIATE_TEST_SUITE_P(
    Codes, ContextCodeTest,
    testing::Values(
        CodeCase{"YearFollows", {{"in", {{"v", "Pl"}, {"za", "P?"}}}, kYear}, 0, "v"},
        CodeCase{
            "TooEarlyForAYear", {{"in", {{"v", "Pl"}, {"za", "P?"}}}, {"1864", {{"1864", "N"}}}}, 0, "za"},
        CodeCase{"EarlyEnough", {{"in", {{"v", "Pl"}, {"za", "P?"}}}, {"1865", {{"1865", "N"}}}}, 0, "v"},
        CodeCase{"FirstWord",
                 {{"well", {{"nu", "Pv"}, {CP1250("dobře"), "P?"}}}, {"done", {{"hotovo", "B"}}}},
                 0,
                 "nu"},
        CodeCase{
            "AfterComma",
            {{"yes", {{"ano", " "}}}, {",", {{",", " "}}}, {"well", {{"nu", "Pv"}, {CP1250("dobře"), "P?"}}}},
            2,
            "nu"},
        CodeCase{"NotAfterWord",
                 {{"is", {{"je", "C"}}}, {"well", {{"nu", "Pv"}, {CP1250("dobře"), "P?"}}}},
                 1,
                 CP1250("dobře")},
        CodeCase{"NextAdjective",
                 {{"so", {{"tak", "Pb"}, {"tedy", "P?"}}}, {"big", {{CP1250("velký"), "B"}}}},
                 0,
                 "tak"},
        CodeCase{"PreviousNoun",
                 {{"dog", {{"pes", "A"}}}, {"only", {{"jen", "Pd"}, {CP1250("jediný"), "B?"}}}},
                 1,
                 "jen"},
        CodeCase{"NextVerbAfterNoun",
                 {{"dog", {{"pes", "A"}}},
                  {"that", {{CP1250("který"), CP1250("Já")}, {CP1250("že"), "J?"}}},
                  {"runs", {{CP1250("běhá"), "C"}}}},
                 1,
                 CP1250("který")},
        CodeCase{"NoCodeFirstLeftAlone", {{"in", {{"za", "P"}, {"v", "Pl"}}}, kYear}, 0, "za"},
        CodeCase{"SecondCandidate", {{"in", {{"za", "Pb"}, {"v", "Pl"}, {"do", "P?"}}}, kYear}, 0, "v"},
        CodeCase{"FirstFallbackKept", {{"in", {{"za", "Pb"}, {"do", "P?"}, {"na", "P?"}}}, kYear}, 0, "do"},
        CodeCase{"EndFollows",
                 {{"too", {{CP1250("také"), "Px"}, {CP1250("příliš"), "P?"}}}, {".", {{".", " "}}}},
                 0,
                 CP1250("také")},
        CodeCase{"PronounFollows",
                 {{"so", {{CP1250("takže"), "Pz"}, {"tak", "P?"}}}, {"he", {{"on", "H"}}}},
                 0,
                 CP1250("takže")}),
    [](const testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

// Years are limited upwards too: 2030 is taken and 2150 is not. Both words have the same class, so
// the pass must be reading the number itself.
TEST_F(SelectionTest, YearCodeTakesYearsUpToTenYearsAhead) {
  Make({{"in", {{"v", "Pl"}, {"za", "P?"}}}, {"2030", {{"2030", "N"}}}});
  SelectClassesByContext(Phrases());
  EXPECT_EQ(Chosen(0), "v");
  Make({{"in", {{"v", "Pl"}, {"za", "P?"}}}, {"2150", {{"2150", "N"}}}});
  SelectClassesByContext(Phrases());
  EXPECT_EQ(Chosen(0), "za");
}

// The condition of "za" fails, and the variant with the section mark then closes the list, so the
// fitting "v" behind it is never reached. The search continues in the dictionary, and "v roce"
// with the same code becomes the first variant.
TEST_F(SelectionTest, WordByWordVariantEndsTheVariantsAndEntriesFollow) {
  dictionary_.Add("in", "v roce", " ", "Pl");
  Make({{"in", {{"za", "Pb"}, {CP1250("v této"), CP1250("P§")}, {"v", "Pl"}}}, kYear});
  EXPECT_EQ(SelectClassesByContext(Phrases()), 1);
  EXPECT_EQ(FirstText(0), "v roce");
}

TEST_F(SelectionTest, DropCodeLeavesTheWordOut) {
  Make(
      {{"more", {{CP1250("víc"), "Pq"}, {CP1250("více"), "P?"}}}, {CP1250("více"), {{CP1250("více"), "B"}}}});
  SelectClassesByContext(Phrases());
  // Leaving a word out means giving it a single blank as text. The phrase itself stays in the
  // array, so the indexes of its neighbours do not shift.
  EXPECT_EQ(FirstText(0), " ");
  // The same code before a conjunction drops nothing: the first variant keeps its text.
  Make({{"not", {{"ne", "Pq"}, {"nikoliv", "P?"}}}, {"nebo", {{"nebo", "J"}}}});
  SelectClassesByContext(Phrases());
  EXPECT_EQ(FirstText(0), "ne");
}

}  // namespace
