#include "passes/selection/selection_passes.h"

#include <gtest/gtest.h>

#include "tests/passes/selection/selection_fixture.h"

namespace {

using Texts = std::vector<std::string>;

// Marker rules: the word before constrains the next word.
struct PatternCase {
  const char* name;
  const char* lang;
  std::vector<Word> words;
  bool parser;
  Texts chosen;
};

class VerbPatternTest : public SelectionTest, public testing::WithParamInterface<PatternCase> {};

TEST_P(VerbPatternTest, NextWordFollowsTheMarkers) {
  const PatternCase& c = GetParam();
  LanguageScope language(c.lang);
  Make(c.words);
  if (c.parser) WithParserReadings();
  SelectVerbPatterns(Phrases());
  EXPECT_EQ(ChosenAll(), c.chosen);
}

const Word kBook{"book", {{"rezervovat", "C"}, {"kniha", "A"}, {"kni\x9En\xED", "B"}}};
const Word kWork{"work", {{"pracovat", "C"}, {"pr\xE1" "ce", "A"}}};
const Word kQuestion{"?", {{"?", " "}}};

INSTANTIATE_TEST_SUITE_P(
    Rules, VerbPatternTest,
    testing::Values(
        // An English "-ed" word read as a noun without parser readings.
        PatternCase{"EdWord", "EN", {{"painted", {{"malba", "A"}, {"malovan\xFD", "B"}}}, kBook}, false,
                    {"malovan\xFD", "rezervovat"}},
        PatternCase{"EdWordWithReadings", "EN", {{"painted", {{"malba", "A"}, {"malovan\xFD", "B"}}}, kBook}, true,
                    {"malba", "rezervovat"}},
        // The grave accent: no verb next (not in English); '_': no verb or adjective next.
        PatternCase{"GraveAccentGerman", "GR", {{"ein", {{"jeden", " ", "`"}}}, kWork}, false, {"jeden", "pr\xE1" "ce"}},
        PatternCase{"GraveAccentEnglish", "EN", {{"a", {{"jeden", " ", "`"}}}, kWork}, false, {"jeden", "pracovat"}},
        PatternCase{"Underscore", "EN", {{"my", {{"m\xF9j", " ", "_"}}}, kBook}, false, {"m\xF9j", "kniha"}},
        // A particle between is passed over.
        PatternCase{"GraveAccentOverParticle", "GR", {{"ein", {{"jeden", " ", "`"}}}, {"sehr", {{"velmi", "P"}}}, kWork},
                    false, {"jeden", "velmi", "pr\xE1" "ce"}},
        // 3a: a number or article class, only without readings.
        PatternCase{"DigitClass", "EN", {{"two", {{"dva", "0"}}}, kWork}, false, {"dva", "pr\xE1" "ce"}},
        PatternCase{"DigitClassWithReadings", "EN", {{"two", {{"dva", "0"}}}, kWork}, true, {"dva", "pracovat"}},
        // 3a before 3b when both hold.
        PatternCase{"DigitBeforeMarker", "EN", {{"two", {{"dva", "0>"}}}, kWork}, false, {"dva", "pr\xE1" "ce"}},
        // 3b: '>' wants a verb next.
        PatternCase{"VerbWanted", "EN", {{"to", {{"aby", ">"}}}, {"work", {{"pr\xE1" "ce", "A"}, {"pracovat", "C"}}}}, false,
                    {"aby", "pracovat"}},
        // 3c: '[' neither noun nor adjective next, but not in a question.
        PatternCase{"NoNounNext", "EN", {{"will", {{"bude", " ", "["}}}, kBook}, false, {"bude", "rezervovat"}},
        PatternCase{"NoNounNextAgain", "EN",
                    {{"will", {{"bude", " ", "["}}}, {"book", {{"kniha", "A"}, {"rezervovat", "C"}}}}, false,
                    {"bude", "rezervovat"}},
        PatternCase{"NoNounNextInQuestion", "EN",
                    {{"will", {{"bude", " ", "["}}}, {"book", {{"kniha", "A"}, {"rezervovat", "C"}}}, kQuestion}, false,
                    {"bude", "kniha", "?"}},
        // 3d: ']' neither noun nor verb next.
        PatternCase{"AdjectiveNext", "EN", {{"very", {{"velmi", " ", "]"}}}, kBook}, false, {"velmi", "kni\x9En\xED"}},
        // 3f: '/' as '[' without the question test.
        PatternCase{"SlashClass", "EN",
                    {{"must", {{"mus\xED", "/"}}}, {"book", {{"kniha", "A"}, {"rezervovat", "C"}}}, kQuestion}, false,
                    {"mus\xED", "rezervovat", "?"}},
        // 3e: the section mark: an adjective after a word read as a verb.
        PatternCase{"SectionMarker", "EN",
                    {{"seems", {{"zd\xE1 se", " ", "\xA7"}}}, {"tired", {{"unavit", "C"}, {"unaven\xFD", "B"}}}}, false,
                    {"zd\xE1 se", "unaven\xFD"}},
        PatternCase{"NoNextWord", "EN", {{"will", {{"bude", " ", "["}}}}, false, {"bude"}}),
    [](const testing::TestParamInfo<PatternCase>& info) { return std::string(info.param.name); });

TEST_F(SelectionTest, InfinitiveMarkAfterColonClass) {
  Make({{"let", {{"nechat", ":"}}}, {"go", {{"j\xEDt ", "C  "}}}});
  EXPECT_EQ(SelectVerbPatterns(Phrases()), 1);
  EXPECT_EQ(FirstClasses(1), "C~");
  // Already marked: the rewrite still happens and reports a change.
  Make({{"let", {{"nechat", ":"}}}, {"go", {{"j\xEDt", "C~"}}}});
  EXPECT_EQ(SelectVerbPatterns(Phrases()), 1);
  EXPECT_EQ(FirstClasses(1), "C~");
}

TEST_F(SelectionTest, ReverseDirectionChangesNothing) {
  LanguageScope reverse("EN", 1);
  Make({{"painted", {{"malba", "A"}, {"malovan\xFD", "B"}}}});
  EXPECT_EQ(SelectVerbPatterns(Phrases()), 0);
  EXPECT_EQ(SelectCoordinatedClasses(Phrases()), 0);
  EXPECT_EQ(SelectIngForms(Phrases()), 0);
  EXPECT_EQ(SelectWordClasses(Phrases(), 1), 0);
  EXPECT_EQ(SelectClassesByContext(Phrases()), 0);
  EXPECT_EQ(Chosen(0), "malba");
}

// -ing forms and words after pronouns and modal verbs.
TEST_F(SelectionTest, DogBarking) {
  Make({{"the", {{"", "0"}}}, {"dog", {{"pes", "A"}}}, {"barking", {{"\x9Atek\xE1n\xED", "A"}, {"\x9At\xECkaj\xED" "c\xED", "B"}}}});
  EXPECT_EQ(SelectIngForms(Phrases()), 1);
  EXPECT_EQ(Chosen(2), "\x9At\xECkaj\xED" "c\xED");
  EXPECT_EQ(FirstText(2), "\x9At\xECkaj\xED" "c\xED");
}

TEST_F(SelectionTest, DogBarkingWithOnlyNounVariantsWalksTheEntries) {
  dictionary_.Add("barking", "\x9Atek\xE1n\xED", " ", "A").Add("barking", "\x9At\xECkat", " ", "C");
  Make({{"dog", {{"pes", "A"}}}, {"barking", {{"\x9Atek\xE1n\xED", "A"}}}});
  EXPECT_EQ(SelectIngForms(Phrases()), 1);
  EXPECT_EQ(FirstText(1), "\x9At\xECkat");
}

TEST_F(SelectionTest, HeCanFish) {
  Make({{"he", {{"on", "H"}}},
        {"can", {{"konzerva", "A"}, {"moci", "C"}, {"plechovka", "A"}}},
        {"fish", {{"ryba", "A"}, {"ryba\xF8it", "C"}, {"rybi\xE8ka", "A"}}}});
  EXPECT_EQ(SelectIngForms(Phrases()), 1);
  EXPECT_EQ(ChosenAll(), (Texts{"on", "moci", "ryba\xF8it"}));
}

TEST_F(SelectionTest, IngRulesNeedNoParserReadings) {
  WithParserReadings();
  Make({{"dog", {{"pes", "A"}}}, {"barking", {{"\x9Atek\xE1n\xED", "A"}, {"\x9At\xECkaj\xED" "c\xED", "B"}}}});
  WithParserReadings();
  EXPECT_EQ(SelectIngForms(Phrases()), 0);
  EXPECT_EQ(Chosen(1), "\x9Atek\xE1n\xED");
}

TEST_F(SelectionTest, IngWordRules) {
  // "ing" alone and the first word never count; four letters do.
  Make({{"king", {{"kr\xE1l", "A"}, {"kr\xE1lovsk\xFD", "B"}}}, {"dog", {{"pes", "A"}}},
        {"sing", {{"zp\xECv", "A"}, {"zp\xEDvat", "C"}}}, {"ing", {{"ing", "A"}, {"x", "B"}}}});
  SelectIngForms(Phrases());
  EXPECT_EQ(ChosenAll(), (Texts{"kr\xE1l", "pes", "zp\xEDvat", "ing"}));
}

// Runs, numbers and articles.
TEST_F(SelectionTest, ThePoorAre) {
  Make({{"the", {{"", "0"}}}, {"poor", {{"chud\xFD", "B"}, {"chud\xED", "A"}}}, {"are", {{"jsou", "C"}}}});
  EXPECT_EQ(SelectCoordinatedClasses(Phrases()), 1);
  EXPECT_EQ(ChosenAll(), (Texts{"", "chud\xED", "jsou"}));
}

TEST_F(SelectionTest, NumberAdjectiveCommaAdjectiveChangesNothing) {
  Make({{"two", {{"dva", "0"}}}, {"big", {{"velk\xFD", "B"}, {"velik\xE1n", "A"}}}, {",", {{",", " "}}},
        {"red", {{"\xE8" "erven\xFD", "B"}, {"\xE8" "erve\xF2", "A"}}}});
  SelectCoordinatedClasses(Phrases());
  EXPECT_EQ(ChosenAll(), (Texts{"dva", "velk\xFD", ",", "\xE8" "erven\xFD"}));
}

TEST_F(SelectionTest, TwoAdjectivesBeforeFullStop) {
  Make({{"pretty", {{"hezk\xFD", "B"}, {"hezk\xE1", "A"}}}, {"cool", {{"chladn\xFD", "B"}, {"chladit", "C"}}},
        {".", {{".", " "}}}});
  SelectCoordinatedClasses(Phrases());
  EXPECT_EQ(ChosenAll(), (Texts{"hezk\xE1", "chladit", "."}));
}

TEST_F(SelectionTest, VerbsInARowBeforeFullStop) {
  Make({{"go", {{"j\xEDt", "C"}}}, {"open", {{"otev\xF8\xEDt", "C"}, {"otev\xF8" "en\xFD", "B"}}},
        {"closed", {{"zav\xF8\xEDt", "C"}, {"zav\xF8" "en\xFD", "B"}}}, {".", {{".", " "}}}});
  SelectCoordinatedClasses(Phrases());
  EXPECT_EQ(ChosenAll(), (Texts{"j\xEDt", "otev\xF8" "en\xFD", "zav\xF8" "en\xFD", "."}));
}

TEST_F(SelectionTest, AfterNumberNoVerbAndNeverTheWordByWordReading) {
  Make({{"three", {{"t\xF8i", "9"}}}, {"books", {{"rezervuje", "C"}, {"knihy slovo", "A\xA7"}, {"knihy", "A"}}}});
  SelectCoordinatedClasses(Phrases());
  EXPECT_EQ(Chosen(1), "knihy");
}

TEST_F(SelectionTest, ConjunctionTagMarksParticle) {
  Make({{"and", {{"a", "J"}}}});
  Phrases()[0].parseInfo.tags = {"CC CC"};
  EXPECT_EQ(SelectCoordinatedClasses(Phrases()), 1);
  EXPECT_EQ(FirstClasses(0), "JP");
}

TEST_F(SelectionTest, WithParserReadingsOnlyMarkerRulesRun) {
  Make({{"the", {{"", "0"}}}, {"poor", {{"chud\xFD", "B"}, {"chud\xED", "A"}}}, {"are", {{"jsou", "C"}}},
        {"to", {{"aby", ">"}}}, {"work", {{"pracovat", "C"}, {"pr\xE1" "ce", "A"}}}});
  WithParserReadings();
  SelectCoordinatedClasses(Phrases());
  EXPECT_EQ(ChosenAll(), (Texts{"", "chud\xFD", "jsou", "aby", "pr\xE1" "ce"}));
}

// Clause by clause.
TEST_F(SelectionTest, PronounBeforeNounReading) {
  Make({{"I", {{"j\xE1", "Q"}}}, {"want", {{"pot\xF8" "eba", "A"}, {"cht\xEDt", "C"}}}, {"a", {{"", "0"}}},
        {"book", {{"kniha", "A"}}}});
  EXPECT_EQ(SelectWordClasses(Phrases(), 0), 1);
  EXPECT_EQ(Chosen(1), "cht\xEDt");
}

TEST_F(SelectionTest, ModifiersBeforeANoun) {
  Make({{"light", {{"sv\xECtlo", "A"}, {"lehk\xFD", "B"}}}, {"box", {{"krabice", "A"}}}});
  SelectWordClasses(Phrases(), 1);
  EXPECT_EQ(ChosenAll(), (Texts{"lehk\xFD", "krabice"}));
}

TEST_F(SelectionTest, ClauseDoneSetPreventsADoubleChange) {
  // Phase 1 (after the number) and phase 3 (after the pronoun) both want
  // to choose for "light": only the first change is made.
  Make({{"it", {{"to", "I0"}}}, {"light", {{"sv\xECtlo", "A"}, {"lehk\xFD", "B"}, {"sv\xEDtit", "C"}}}});
  EXPECT_EQ(SelectWordClasses(Phrases(), 1), 1);
  EXPECT_EQ(Chosen(1), "lehk\xFD");
  Make({{"it", {{"to", "I0"}}}, {"light", {{"sv\xECtlo", "A"}, {"lehk\xFD", "B"}, {"sv\xEDtit", "C"}}}});
  SelectWordClasses(Phrases(), 0);
  EXPECT_EQ(Chosen(1), "lehk\xFD");
}

TEST_F(SelectionTest, AfterANumberTheNextWordIsNoAdjective) {
  const Word two{"two", {{"dva", "0"}}};
  const Word reds{"reds", {{"\xE8" "erven\xE9", "B"}, {"\xE8" "erven\xED", "C"}, {"rud\xED", "A"}}};
  Make({two, reds});
  EXPECT_EQ(SelectWordClasses(Phrases(), 1), 1);
  EXPECT_EQ(Chosen(1), "rud\xED");
  // The word right before the clause's end phrase is not looked at.
  Make({two, reds, {".", {{".", " "}}}});
  SelectWordClasses(Phrases(), 1);
  EXPECT_EQ(Chosen(1), "\xE8" "erven\xE9");
  // A noun already in the clause: nothing to do.
  Make({two, reds, {"dogs", {{"psi", "A"}}}});
  SelectWordClasses(Phrases(), 1);
  EXPECT_EQ(Chosen(1), "\xE8" "erven\xE9");
}

TEST_F(SelectionTest, RedAndBlueCars) {
  Make({{"red", {{"\xE8" "erven\xFD", "B"}}}, {"and", {{"a", " "}}}, {"blue", {{"modr\xE1", "A"}, {"modr\xFD", "B"}}},
        {"cars", {{"auta", "A"}}}});
  SelectWordClasses(Phrases(), 1);
  EXPECT_EQ(Chosen(2), "modr\xFD");
  Make({{"blue", {{"modr\xE1", "A"}, {"modr\xFD", "B"}}}, {"and", {{"a", " "}}}, {"red", {{"\xE8" "erven\xFD", "B"}}},
        {"cars", {{"auta", "A"}}}});
  SelectWordClasses(Phrases(), 1);
  // Right after the conjunction a noun-first word is not converted.
  EXPECT_EQ(Chosen(0), "modr\xE1");
}

// Context codes.
struct CodeCase {
  const char* name;
  std::vector<Word> words;
  int word;
  const char* chosen;
};

class ContextCodeTest : public SelectionTest, public testing::WithParamInterface<CodeCase> {};

TEST_P(ContextCodeTest, FirstHoldingConditionWins) {
  const CodeCase& c = GetParam();
  Make(c.words);
  SelectClassesByContext(Phrases());
  EXPECT_EQ(Chosen(c.word), c.chosen);
}

const Word kYear{"1989", {{"1989", "N"}}};

INSTANTIATE_TEST_SUITE_P(
    Codes, ContextCodeTest,
    testing::Values(
        CodeCase{"YearFollows", {{"in", {{"v", "Pl"}, {"za", "P?"}}}, kYear}, 0, "v"},
        CodeCase{"TooEarlyForAYear", {{"in", {{"v", "Pl"}, {"za", "P?"}}}, {"1864", {{"1864", "N"}}}}, 0, "za"},
        CodeCase{"EarlyEnough", {{"in", {{"v", "Pl"}, {"za", "P?"}}}, {"1865", {{"1865", "N"}}}}, 0, "v"},
        CodeCase{"FirstWord", {{"well", {{"nu", "Pv"}, {"dob\xF8" "e", "P?"}}}, {"done", {{"hotovo", "B"}}}}, 0, "nu"},
        CodeCase{"AfterComma",
                 {{"yes", {{"ano", " "}}}, {",", {{",", " "}}}, {"well", {{"nu", "Pv"}, {"dob\xF8" "e", "P?"}}}},
                 2, "nu"},
        CodeCase{"NotAfterWord", {{"is", {{"je", "C"}}}, {"well", {{"nu", "Pv"}, {"dob\xF8" "e", "P?"}}}}, 1,
                 "dob\xF8" "e"},
        CodeCase{"NextAdjective", {{"so", {{"tak", "Pb"}, {"tedy", "P?"}}}, {"big", {{"velk\xFD", "B"}}}}, 0, "tak"},
        CodeCase{"PreviousNoun", {{"dog", {{"pes", "A"}}}, {"only", {{"jen", "Pd"}, {"jedin\xFD", "B?"}}}}, 1, "jen"},
        CodeCase{"NextVerbAfterNoun",
                 {{"dog", {{"pes", "A"}}}, {"that", {{"kter\xFD", "J\xE1"}, {"\x9E" "e", "J?"}}}, {"runs", {{"b\xECh\xE1", "C"}}}},
                 1, "kter\xFD"},
        CodeCase{"NoCodeFirstLeftAlone", {{"in", {{"za", "P"}, {"v", "Pl"}}}, kYear}, 0, "za"},
        CodeCase{"SecondCandidate", {{"in", {{"za", "Pb"}, {"v", "Pl"}, {"do", "P?"}}}, kYear}, 0, "v"},
        CodeCase{"FirstFallbackKept", {{"in", {{"za", "Pb"}, {"do", "P?"}, {"na", "P?"}}}, kYear}, 0, "do"},
        CodeCase{"EndFollows", {{"too", {{"tak\xE9", "Px"}, {"p\xF8\xEDli\x9A", "P?"}}}, {".", {{".", " "}}}}, 0,
                 "tak\xE9"},
        CodeCase{"PronounFollows", {{"so", {{"tak\x9E" "e", "Pz"}, {"tak", "P?"}}}, {"he", {{"on", "H"}}}}, 0,
                 "tak\x9E" "e"}),
    [](const testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

TEST_F(SelectionTest, YearCodeTakesYearsUpToTenYearsAhead) {
  Make({{"in", {{"v", "Pl"}, {"za", "P?"}}}, {"2030", {{"2030", "N"}}}});
  SelectClassesByContext(Phrases());
  EXPECT_EQ(Chosen(0), "v");
  Make({{"in", {{"v", "Pl"}, {"za", "P?"}}}, {"2150", {{"2150", "N"}}}});
  SelectClassesByContext(Phrases());
  EXPECT_EQ(Chosen(0), "za");
}

TEST_F(SelectionTest, WordByWordVariantEndsTheVariantsAndEntriesFollow) {
  dictionary_.Add("in", "v roce", " ", "Pl");
  Make({{"in", {{"za", "Pb"}, {"v t\xE9" "to", "P\xA7"}, {"v", "Pl"}}}, kYear});
  EXPECT_EQ(SelectClassesByContext(Phrases()), 1);
  EXPECT_EQ(FirstText(0), "v roce");
}

TEST_F(SelectionTest, DropCodeLeavesTheWordOut) {
  Make({{"more", {{"v\xED" "c", "Pq"}, {"v\xED" "ce", "P?"}}}, {"v\xED" "ce", {{"v\xED" "ce", "B"}}}});
  SelectClassesByContext(Phrases());
  EXPECT_EQ(FirstText(0), " ");
  Make({{"not", {{"ne", "Pq"}, {"nikoliv", "P?"}}}, {"nebo", {{"nebo", "J"}}}});
  SelectClassesByContext(Phrases());
  EXPECT_EQ(FirstText(0), "ne");
}

}  // namespace
