#include <gtest/gtest.h>

#include "foundation/morphology.h"
#include "passes/english/english_passes.h"
#include "passes/english/verb_groups.h"
#include "passes/english/word_forms.h"
#include "tests/passes/english/english_fixture.h"

namespace {

using Texts = std::vector<std::string>;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Continuous verb groups.
TEST_F(EnglishPassTest, NegatedPastContinuousBlanksBeAndNot) {
  dictionary_.Add("work", "pracovat", " ", "C");
  Make({{"Yesterday", {{"v\xE8" "era", "P"}}},
        {"they", {{"oni", "T"}}, "NH PRON", "they"},
        {"were", {{"byli", "C"}}, "VA V PAST", "be"},
        {"not", {{"ne", "P"}}, "NEG", "not"},
        {"working", {{"pr\xE1" "ce", "A"}}, "VA ING", "work"}});
  EXPECT_EQ(ResolveEnglishVerbGroups(Phrases()), 1);
  EXPECT_EQ(FirstText(4), "pracovat");
  EXPECT_TRUE(Has(FirstClasses(4), "#\x9D"));
  EXPECT_EQ(FirstText(2), " ");
  EXPECT_EQ(FirstText(3), " ");
}

TEST_F(EnglishPassTest, ContinuousGroupPutsTheVerbSensesFirst) {
  // Dictionary order: an entry without translation, a noun without class,
  // a noun, the verb without class, and a verb with its class.
  dictionary_.Add("play", " ", " ", "C");
  dictionary_.Add("play", "hra", " ", " ");
  dictionary_.Add("play", "z\xE1pas", " ", "A");
  dictionary_.Add("play", "hr\xE1t", " ", " ");
  dictionary_.Add("play", "zahr\xE1t si", " ", "C");
  Make({{"They", {{"oni", "T"}}, "NH PRON PL", "they"},
        {"are", {{"jsou", "C"}}, "AUX V PRES", "be"},
        {"playing", {{"hran\xED", "A"}}, "VA ING", "play"}});
  ASSERT_EQ(ResolveEnglishVerbGroups(Phrases()), 1);
  const CPhrase& playing = Phrases()[2];
  std::vector<std::string> texts, classes;
  for (int k = 0; k < playing.GetVariantCount(); ++k) {
    std::string text, source, cls;
    int score = 0, record = 0;
    playing.GetVariant(k, text, score, record, source, cls);
    texts.push_back(text);
    classes.push_back(cls.substr(0, 1));
  }
  EXPECT_EQ(texts, (Texts{"hr\xE1t", "zahr\xE1t si", "hra", "z\xE1pas", " "}));
  // The verb read by its ending is given the verb class.
  EXPECT_EQ(classes, (Texts{"C", "C", " ", "A", "C"}));
  EXPECT_EQ(FirstText(1), " ");
}

// A dictionary unit opened by the -ing word ("going home") is the verb of
// the group where the parser reads it so; its entries are ordered as a
// word's are, and the word-by-word variant goes.
TEST_F(EnglishPassTest, UnitOpenedByTheIngWordJoinsTheGroupOnlyWhenReadAsAVerb) {
  for (const char* reading : {"&VA V", "&NH N"}) {
    Make({{"He", {{"on", "H"}}, "NH PRON SG3", "he"},
          {"is", {{"je", "C"}}, "AUX V PRES", "be"},
          {"going home",
           {{"n\xE1vrat", "A", " ", 100, 7}, {"j\xEDt dom\xF9", " ", " ", 99, 8}, {"chod\xED" "c\xED doma", "\xA7", " ", 1, 9}},
           reading}});
    const bool verb = std::string(reading) == "&VA V";
    EXPECT_EQ(ResolveEnglishVerbGroups(Phrases()), verb ? 1 : 0) << reading;
    EXPECT_EQ(FirstText(2), verb ? "j\xEDt dom\xF9" : "n\xE1vrat") << reading;
    EXPECT_EQ(Phrases()[2].GetVariantCount(), verb ? 2 : 3) << reading;
    if (verb) {
      EXPECT_EQ(FirstClasses(2).substr(0, 1), "C");
    }
    EXPECT_EQ(FirstText(1), verb ? " " : "je") << reading;
  }
}

TEST_F(EnglishPassTest, FutureContinuousFindsWillBeforeBe) {
  dictionary_.Add("rain", "pr\x9A" "et", " ", "C");
  Make({{"It", {{"to", "I"}}, "NH PRON", "it"},
        {"will", {{"bude", " "}}, "AUX", "will"},
        {"be", {{"b\xFDt", "C"}}, "VA V INF", "be"},
        {"raining", {{"d\xE9\x9A\x9D", "A"}}, "VA ING", "rain"}});
  ResolveEnglishVerbGroups(Phrases());
  EXPECT_TRUE(Has(FirstClasses(3), "\xEC"));
  EXPECT_FALSE(Has(FirstClasses(3), "\x9D"));
  EXPECT_EQ(FirstText(2), " ");
  EXPECT_EQ(FirstText(1), "bude");
}

struct ThirdPlaceCase {
  const char* subject;
  const char* isReading;
  const char* goingReading;
  const char* going;  // the -ing word's first variant afterwards
  const char* is;     // and that of "is"
};

class IngAtThirdPlaceTest : public EnglishPassTest, public testing::WithParamInterface<ThirdPlaceCase> {};

TEST_P(IngAtThirdPlaceTest, GerundUnlessTheParserReadsAVerbGroup) {
  const ThirdPlaceCase& c = GetParam();
  dictionary_.Add("going", "chozen\xED", " ", "A");
  dictionary_.Add("go", "chodit", " ", "C");
  const bool parsed = *c.isReading != 0;
  Make({{c.subject, {{"on", "H"}}, parsed ? "NH PRON" : "", parsed ? "he" : ""},
        {"is", {{"je", "C"}}, c.isReading, parsed ? "be" : ""},
        {"going", {{"j\xEDt", "C", " ", 100, 1}, {"chozen\xED", "A", " ", 90, 1}}, c.goingReading,
         parsed ? "go" : ""}});
  ResolveEnglishVerbGroups(Phrases());
  EXPECT_EQ(FirstText(2), c.going);
  EXPECT_EQ(FirstText(1), c.is);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, IngAtThirdPlaceTest,
    testing::Values(ThirdPlaceCase{"Work", "", "", "chozen\xED", "je"},  // no parser, a noun before: the gerund rule
                    // no parser, a pronoun subject: no gerund, the verb stays
                    ThirdPlaceCase{"He", "", "", "j\xEDt", "je"},
                    ThirdPlaceCase{"He", "VA V PRES", "NH ING", "chozen\xED", "je"},   // read as a gerund
                    ThirdPlaceCase{"He", "AUX V PRES SG3", "VA ING", "chodit", " "},  // read as a verb group
                    ThirdPlaceCase{"He", "&VA V", "&VA V", "chodit", " "}));

TEST_F(EnglishPassTest, WithoutParseNotesTheWordsStandForTheirBaseForms) {
  Make({{"are", {{"jsou", "C"}}}, {"not", {{"ne", "P"}}}});
  EXPECT_EQ(ParseBaseForm(Phrases()[0]), "be");
  EXPECT_EQ(ParseBaseForm(Phrases()[1]), "not");
  // An -ing word stands for the lemma it was made from, whatever the order.
  const std::pair<std::vector<std::string>, std::string> ing[] = {
      {{"reading", "readings", "read"}, "read"},
      {{"making", "make"}, "make"},
      {{"running", "runnings", "run"}, "run"},
      {{"morning", "mornings"}, "mornings"},
  };
  for (const auto& [codes, base] : ing) {
    Make({{codes[0], {{"x", "A"}}}});
    for (size_t k = 1; k < codes.size(); ++k) Phrases()[0].codes[k] = codes[k];
    EXPECT_EQ(ParseBaseForm(Phrases()[0]), base) << codes[0];
  }
}

TEST_F(EnglishPassTest, GenitiveNoteNearTheEndWithoutAFollowingVerb) {
  Make({{"I", {{"j\xE1", "Q"}}}, {"like", {{"m\xEDt r\xE1" "d", "C"}}}, {"swimming", {{"plav\xE1n\xED", "A"}}},
        {".", {{".", " "}}}});
  ResolveEnglishVerbGroups(Phrases());
  EXPECT_EQ(FirstText(2), "plav\xE1n\xED (2.p.)");
}

// "would" and the verb after it.
struct WouldCase {
  const char* name;
  std::vector<Word> words;
  int verb;
  const char* wouldMark;
  const char* verbFront;
};

class WouldTest : public EnglishPassTest, public testing::WithParamInterface<WouldCase> {};

TEST_P(WouldTest, MarksFollowAnEarlierEdWord) {
  const WouldCase& c = GetParam();
  Make(c.words);
  EXPECT_EQ(ApplyInfinitivesAndParticiples(Phrases()), 1);
  const int would = c.verb - 1;
  EXPECT_TRUE(Has(FirstMarks(would), c.wouldMark));
  EXPECT_EQ(FirstClasses(c.verb).substr(0, 1), c.verbFront);
}

const Word kWould{"would", {{"by", " "}}};
const Word kCome{"come", {{"p\xF8ijít", "C"}}, "VA V INF", "come"};

INSTANTIATE_TEST_SUITE_P(
    Cases, WouldTest,
    testing::Values(WouldCase{"Conditional",
                              {{"She", {{"ona", "O"}}}, {"said", {{"\xF8" "ekla", "C"}}}, {"he", {{"on", "H"}}}, kWould, kCome},
                              4, "\xEC", "\xEC"},
                    WouldCase{"PastWithoutEdWord", {{"He", {{"on", "H"}}}, kWould, kCome}, 2, "\x9A", "'"}),
    [](const testing::TestParamInfo<WouldCase>& info) { return std::string(info.param.name); });

TEST_F(EnglishPassTest, WouldWithoutEdWordDropsTheInfinitiveReading) {
  Make({{"He", {{"on", "H"}}}, kWould, kCome});
  ApplyInfinitivesAndParticiples(Phrases());
  EXPECT_FALSE(Has(Phrases()[2].parseInfo.tags.front(), "INF"));
}

TEST_F(EnglishPassTest, HasBeforeAPastFormIsDroppedAndTheVerbTakesThePast) {
  Make({{"She", {{"ona", "O"}}}, {"has", {{"m\xE1", "C"}}}, {"lost", {{"ztratit", "C"}}, "VA V PAST", "lose"},
        {"her", {{"jej\xED", " "}}}, {"key", {{"kl\xED\xE8", "A"}}}});
  EXPECT_EQ(ApplyInfinitivesAndParticiples(Phrases()), 1);
  EXPECT_EQ(FirstText(1), " ");
  EXPECT_EQ(FirstClasses(2).substr(0, 1), "'");
}

TEST_F(EnglishPassTest, HasBeforeAPresentFormIsKept) {
  Make({{"She", {{"ona", "O"}}}, {"has", {{"m\xE1", "C"}}}, {"work", {{"pracovat", "C"}}, "VA V PRES", "work"}});
  ApplyInfinitivesAndParticiples(Phrases());
  EXPECT_EQ(FirstText(1), "m\xE1");
}

TEST_F(EnglishPassTest, PastAuxiliaryStartIsLeftAlone) {
  Make({{"He", {{"on", "H"}}}, kWould, {"come", {{"jsem p\xF8i\x9A" "el", "C"}}}});
  ApplyInfinitivesAndParticiples(Phrases());
  EXPECT_EQ(FirstClasses(2), "C");
}

TEST(PastAuxiliary, TargetLanguageForms) {
  EXPECT_EQ(StartsWithPastAuxiliary("jsem byl"), 1);
  EXPECT_EQ(StartsWithPastAuxiliary("jsme"), 0);
  const int16_t saved = g_bSlovakTarget;
  g_bSlovakTarget = 1;
  EXPECT_EQ(StartsWithPastAuxiliary("som bol"), 1);
  EXPECT_EQ(StartsWithPastAuxiliary("jsem byl"), 0);
  g_bSlovakTarget = saved;
}

// Do-questions.
TEST_F(EnglishPassTest, DoQuestionBlanksDo) {
  Make({{"Do", {{"d\xEClat", "C"}, {"ud\xEClat", "C"}}}, {"cats", {{"ko\xE8ky", "A"}, {"ko\xE8i\xE8ky", "A"}}},
        {"eat", {{"j\xEDst", "C"}}}, {"?", {{"?", " "}}}});
  EXPECT_EQ(ApplyDoAuxiliary(Phrases()), 1);
  EXPECT_EQ(FirstText(0), " ");
  EXPECT_EQ(Chosen(0).find_first_not_of(' '), std::string::npos);
}

TEST_F(EnglishPassTest, DidQuestionAsksForPastForms) {
  Make({{"Did", {{"d\xEClal", "C"}, {"ud\xEClal", "C"}}}, {"cats", {{"ko\xE8ky", "A"}, {"ko\xE8i\xE8ky", "A"}}},
        {"eat", {{"j\xEDst", "C~"}, {"jedl", "C"}}}});
  ApplyDoAuxiliary(Phrases());
  EXPECT_EQ(FirstClasses(2), "'C");
}

TEST_F(EnglishPassTest, DoBeforeASingleVariantPronounStays) {
  Make({{"Do", {{"d\xEClat", "C"}, {"ud\xEClat", "C"}}}, {"they", {{"oni", "T"}}}, {"eat", {{"j\xEDst", "C"}}}});
  EXPECT_EQ(ApplyDoAuxiliary(Phrases()), 0);
}

// Tense and mood from the parser's readings.
struct MoodCase {
  const char* name;
  std::vector<Word> words;
  int phrase;
  const char* classes;
  const char* text;
};

class TenseMoodTest : public EnglishPassTest, public testing::WithParamInterface<MoodCase> {};

TEST_P(TenseMoodTest, FirstReadingMarksTheVariant) {
  const MoodCase& c = GetParam();
  Make(c.words);
  WithParser();
  ApplyTenseAndMood(Phrases());
  EXPECT_EQ(FirstClasses(c.phrase), c.classes);
  EXPECT_EQ(FirstText(c.phrase), c.text);
}

const Word kWant{"want", {{"cht\xEDt", "C"}}, "VA V PRES"};
const Word kTo{"to", {{"k", " "}}, "INFMARK>"};

INSTANTIATE_TEST_SUITE_P(
    Cases, TenseMoodTest,
    testing::Values(
        MoodCase{"ToGo", {{"I", {{"j\xE1", "Q"}}}, kWant, kTo, {"go", {{"j\xEDt (kam)", "C"}}, "VA V INF"}}, 3, "C~",
                 "j\xEDt"},
        MoodCase{"WillGoStays", {{"He", {{"on", "H"}}}, {"will", {{"bude", " "}}}, {"go", {{"j\xEDt", "C"}}, "VA V INF"}},
                 2, "C", "j\xEDt"},
        MoodCase{"NegatedBeforeStays", {{"not", {{"ne", " "}}, "NEG"}, {"go", {{"j\xEDt", "C"}}, "VA V INF"}}, 1, "C",
                 "j\xEDt"},
        MoodCase{"PhrasalTranslationStays",
                 {kTo, {"go", {{"j\xEDt pry\xE8", "C"}}, "VA V INF"}}, 1, "C", "j\xEDt pry\xE8"},
        MoodCase{"GoHome", {{"Go", {{"j\xEDt", "C"}}, "VA V IMP"}, {"home", {{"dom\xF9", "P"}}, "ADV"}}, 0, "C\xED",
                 "j\xEDt"},
        MoodCase{"GoAlone", {{"Go", {{"j\xEDt", "C"}}, "VA V IMP"}, {".", {{".", " "}}}}, 0, "C", "j\xEDt"},
        MoodCase{"GoExclaimed", {{"Go", {{"j\xEDt", "C"}}, "VA V IMP"}, {"!", {{"!", " "}}}}, 0, "C\xED", "j\xEDt"},
        MoodCase{"PastForm", {{"He", {{"on", "H"}}}, {"worked", {{"pracoval", "C"}}, "VA V PAST"}}, 1, "C'",
                 "pracoval"},
        MoodCase{"PastWithAuxiliary", {{"I", {{"j\xE1", "Q"}}}, {"worked", {{"jsem pracoval", "C"}}, "VA V PAST"}}, 1,
                 "C", "jsem pracoval"},
        MoodCase{"PastWithoutLForm", {{"He", {{"on", "H"}}}, {"put", {{"polo\x9Eit", "C"}}, "VA V PAST"}}, 1, "C",
                 "polo\x9Eit"},
        MoodCase{"Premodifier", {{"steel", {{"steel", "A"}}, ">N"}, {"door", {{"dve\xF8" "e", "A"}}, "NH N"}}, 0, "B",
                 "steel"}),
    [](const testing::TestParamInfo<MoodCase>& info) { return std::string(info.param.name); });

TEST_F(EnglishPassTest, TenseAndMoodNeedsTheParser) {
  Make({{"Go", {{"j\xEDt", "C"}}, "VA V IMP"}, {"home", {{"dom\xF9", "P"}}, "ADV"}});
  EXPECT_EQ(ApplyTenseAndMood(Phrases()), 0);
  EXPECT_EQ(FirstClasses(0), "C");
}

TEST_F(EnglishPassTest, InfinitiveAfterAPhraseWithoutVariantsGoesOn) {
  Make({{"I", {{"j\xE1", "Q"}}}, {"\"", {}}, {"go", {{"j\xEDt", "C"}}, "VA V INF"}});
  WithParser();
  ApplyTenseAndMood(Phrases());
  EXPECT_EQ(FirstClasses(2), "C~");
}

TEST_F(EnglishPassTest, RelativePronounTakesKtery) {
  Make({{"books", {{"knihy", "A"}}}, {"which", {{"jen\x9E", " "}, {"kter\xFD", " "}}, "<Rel> PRON"}});
  WithParser();
  EXPECT_EQ(ApplyTenseAndMood(Phrases()), 1);
  EXPECT_EQ(Chosen(1), "kter\xFD");
}

TEST_F(EnglishPassTest, ThirdPersonSingularCarriesItsReading) {
  Make({{"He", {{"on", "H"}}}, {"works", {{"pracovat", "C", "x=old"}}, "VA V PRES SG3"}});
  WithParser();
  ApplyTenseAndMood(Phrases());
  EXPECT_EQ(FirstMarks(1), "x=VA V PRES SG3");
}

// Forms of "be".
struct BeCase {
  const char* name;
  int slovak;
  const char* code;
  const char* text;
  const char* result;
};

class BeFormTest : public EnglishPassTest, public testing::WithParamInterface<BeCase> {};

TEST_P(BeFormTest, FormAgreesWithTheEnglishForm) {
  const BeCase& c = GetParam();
  const int16_t saved = g_bSlovakTarget;
  g_bSlovakTarget = static_cast<int16_t>(c.slovak);
  Make({{"He", {{"on", "H"}}}, {c.code, {{c.text, "C"}}}});
  TranslateBeForms(Phrases());
  EXPECT_EQ(FirstText(1), c.result);
  g_bSlovakTarget = saved;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BeFormTest,
    testing::Values(BeCase{"IsFromPlural", 0, "is", "jsou dob\xF8\xED", "je dob\xF8\xED"},
                    BeCase{"IsFromPluralSlovak", 1, "is", "s\xFA dobr\xED", "je dobr\xED"},
                    BeCase{"IsFromFirstPerson", 0, "is", "jsem tu", "je tu"},
                    BeCase{"AreFromSingular", 0, "are", "je tu", "jsou tu"},
                    BeCase{"AreSlovak", 1, "are", "je tu", "s\xFA tu"},
                    BeCase{"BeInfinitive", 0, "be", "je", "b\xFDt"},
                    BeCase{"NotAWord", 0, "is", "jsoucno", "jsoucno"},
                    BeCase{"OtherWord", 0, "was", "jsou", "jsou"}),
    [](const testing::TestParamInfo<BeCase>& info) { return std::string(info.param.name); });

TEST_F(EnglishPassTest, DictionaryOwnTranslationIsKept) {
  dictionary_.Add("is", "jsou");
  Make({{"He", {{"on", "H"}}}, {"is", {{"jsou", "C", " ", 100, 1}}}});
  TranslateBeForms(Phrases());
  EXPECT_EQ(FirstText(1), "jsou");
}

// Reflexives.
TEST_F(EnglishPassTest, ReflexiveMovesBeforeTheVerbAfterAName) {
  dictionary_.Add("laugh", "sm\xE1t se");
  Make({{"He", {{"on", "H"}}}, {"Veronica", {{"Veronika", "#O"}}}, {"laughs", {{"sm\xE1t se", "C", " ", 100, 1}}}});
  PlaceReflexives(Phrases());
  EXPECT_EQ(FirstText(2), "se sm\xE1t");
}

TEST_F(EnglishPassTest, ReflexiveStaysAfterAConjunctionOrShortWord) {
  Make({{"He", {{"on", "H"}}}, {"and", {{"a", "J"}}}, {"laughs", {{"sm\xE1t si", " "}}}});
  PlaceReflexives(Phrases());
  EXPECT_EQ(FirstText(2), "sm\xE1t si");
}

// Clause commas and "that".
TEST_F(EnglishPassTest, ZeIsInsertedOnceOverThreeRuns) {
  Make({{"I", {{"j\xE1", "Q"}}}, {"think", {{"myslet", "C"}}, "VA V PRES"}, {"he", {{"on", "H"}}, "NH PRON"},
        {"is", {{"je", "C"}}, "VA V PRES"}, {"here", {{"tady", "P"}}, "ADV"}, {".", {{".", " "}}}});
  EXPECT_EQ(InsertClauseCommas(Phrases()), 1);
  InsertClauseCommas(Phrases());
  InsertClauseCommas(Phrases());
  EXPECT_EQ(FirstText(1), "myslet , \x9E" "e");
  EXPECT_EQ(Chosen(1).find("\x9E" "e"), Chosen(1).rfind("\x9E" "e"));
  EXPECT_NE(Chosen(1).find(", \x9E" "e"), std::string::npos);
}

TEST_F(EnglishPassTest, ZeBeforeAPronounMergedWithItsVerb) {
  // "he is" as one unit: its own reading carries the verb; three runs insert
  // once.
  const struct {
    const char* reading;
    const char* expected;
  } rows[] = {{"NH PRON SG3 VA V PRES SG3", "\xF8\xEDk\xE1 , \x9E" "e"}, {"NH PRON SG3", "\xF8\xEDk\xE1"}};
  for (const auto& row : rows) {
    Make({{"She", {{"ona", "O"}}, "NH PRON"}, {"says", {{"\xF8\xEDk\xE1", "C"}}, "VA V PRES"},
          {"he is", {{"on je", " "}}, row.reading}, {"here", {{"tady", "P"}}, "ADV"}, {".", {{".", " "}}}});
    for (int run = 0; run < 3; ++run) InsertClauseCommas(Phrases());
    EXPECT_EQ(FirstText(1), row.expected) << row.reading;
  }
}

TEST_F(EnglishPassTest, ZeAfterAPronounMergedWithItsVerb) {
  // "I think" as one unit at the start: the verb the parser reads in it
  // takes the comma; without that reading nothing is inserted.
  const struct {
    const char* reading;
    const char* expected;
  } rows[] = {{"NH PRON VA V PRES", "mysl\xEDm , \x9E" "e"}, {"NH PRON", "mysl\xEDm"}};
  for (const auto& row : rows) {
    Make({{"I think", {{"mysl\xEDm", " "}}, row.reading}, {"he", {{"on", "H"}}, "NH PRON"},
          {"is", {{"je", "C"}}, "VA V PRES"}, {"here", {{"tady", "P"}}, "ADV"}, {".", {{".", " "}}}});
    for (int run = 0; run < 3; ++run) InsertClauseCommas(Phrases());
    EXPECT_EQ(FirstText(0), row.expected) << row.reading;
  }
}

TEST_F(EnglishPassTest, NoZeInAQuestion) {
  Make({{"Do", {{"d\xEClat", "C"}}}, {"think", {{"myslet", "C"}}, "VA V PRES"}, {"he", {{"on", "H"}}, "NH PRON"},
        {"is", {{"je", "C"}}, "VA V PRES"}, {"?", {{"?", " "}}}});
  EXPECT_EQ(InsertClauseCommas(Phrases()), 0);
}

TEST_F(EnglishPassTest, KteryAfterANounBeforeAClause) {
  Make({{"The", {{"ten", "9"}}}, {"man", {{"mu\x9E", "A"}}, "NH N"}, {"I", {{"j\xE1", "Q"}}, "NH PRON"},
        {"saw", {{"vid\xEC" "l", "C"}}, "VA V PAST"}, {"left", {{"ode\x9E" "el", "C"}}, "VA V PAST"}});
  EXPECT_EQ(InsertClauseCommas(Phrases()), 1);
  EXPECT_EQ(FirstText(1), "mu\x9E, kter\xFD");
}

struct ThatCase {
  const char* name;
  std::vector<Word> words;
  int that;
  const char* result;
};

class ThatTest : public EnglishPassTest, public testing::WithParamInterface<ThatCase> {};

TEST_P(ThatTest, TranslatedByItsRole) {
  const ThatCase& c = GetParam();
  Make(c.words);
  EXPECT_EQ(TranslateThat(Phrases()), 1);
  EXPECT_EQ(FirstText(c.that), c.result);
  EXPECT_EQ(Chosen(c.that), c.result);
}

const Word kThat{"that", {{"ten", " "}, {"\x9E" "e", "J"}, {"kter\xFD", " "}, {"to", " "}}};
const Word kHe{"he", {{"on", "H"}}};
const Word kDot{".", {{".", " "}}};

INSTANTIATE_TEST_SUITE_P(
    Cases, ThatTest,
    testing::Values(
        ThatCase{"ThinkThatHe", {{"I", {{"j\xE1", "Q"}}}, {"think", {{"myslet", "C"}}}, kThat, kHe}, 2, "\x9E" "e"},
        ThatCase{"SaidThat", {{"He", {{"on", "H"}}}, {"said", {{"\xF8" "ekl", "C"}}}, kThat, {"it", {{"to", "I"}}}}, 2,
                 "\x9E" "e"},
        ThatCase{"ThatAtTheEnd", {{"I", {{"j\xE1", "Q"}}}, {"know", {{"v\xEC" "d\xEC" "t", "C"}}}, kThat, kDot}, 2, "to"},
        ThatCase{"BooksThat",
                 {{"the", {{"ten", "9"}}}, {"books", {{"knihy", "A"}}}, kThat, {"are", {{"jsou", "C"}}}}, 2,
                 "kter\xFD"},
        ThatCase{"ParserConjunction", {{"So", {{"tak", "P"}}}, {"that", {{"ten", " "}}, "CS CS"}, kHe}, 1, "\x9E" "e"},
        ThatCase{"ParserPronoun", {{"that", {{"\x9E" "e", " "}}, "PRON"}, {"is", {{"je", "C"}}}}, 0, "to"},
        ThatCase{"AfterCommaAndNoun",
                 {{"house", {{"d\xF9m", "A"}}}, {",", {{",", " "}}}, kThat, {"big", {{"velk\xFD", "B"}}}}, 2, "ten"}),
    [](const testing::TestParamInfo<ThatCase>& info) { return std::string(info.param.name); });

// Noun or verb at a clause start.
TEST_F(EnglishPassTest, CheckTheOilTakesTheVerb) {
  Make({{"Check", {{"kontrola", "A"}, {"\x9A" "ek", "A"}, {"kontrolovat", "C"}}},
        {"the", {{"ten", "9"}}},
        {"oil", {{"olej", "A"}}},
        kDot});
  EXPECT_EQ(SelectNounOrVerb(Phrases()), 1);
  EXPECT_EQ(FirstText(0), "kontrolovat");
  EXPECT_EQ(Chosen(0), "kontrolovat");
}

TEST_F(EnglishPassTest, AVerbOpeningTheSentenceIsMarkedImperative) {
  struct Case {
    const char* end;
    bool imperative;
  } cases[] = {{".", true}, {"!", true}, {"?", false}};
  for (const Case& c : cases) {
    Make({{"Check", {{"kontrola", "A"}, {"kontrolovat", "C"}}},
          {"the", {{"ten", "9"}}},
          {"oil", {{"olej", "A"}}},
          {c.end, {{c.end, " "}}}});
    EXPECT_EQ(SelectNounOrVerb(Phrases()), 1) << c.end;
    EXPECT_EQ(FirstText(0), "kontrolovat") << c.end;
    EXPECT_EQ(Has(FirstClasses(0), "\xED"), c.imperative) << c.end;
  }
  // A verb there already takes only the mark; before another verb it is
  // no imperative.
  Make({{"Wait", {{"\xE8" "ekat", "C"}}}, {"for", {{"na", " "}}}, {"me", {{"m\xEC", "Q"}}}, kDot});
  EXPECT_EQ(SelectNounOrVerb(Phrases()), 1);
  EXPECT_TRUE(Has(FirstClasses(0), "\xED"));
  Make({{"Let", {{"nechat", "C"}}}, {"go", {{"j\xEDt", "C"}}}, kDot});
  SelectNounOrVerb(Phrases());
  EXPECT_FALSE(Has(FirstClasses(0), "\xED"));
  // A verb of the dictionary is marked the same way.
  dictionary_.Add("water", "voda", " ", "A").Add("water", "zal\xE9vat", " ", "C");
  Make({{"Water", {{"voda", "A"}}}, {"the", {{"ten", "9"}}}, {"plants", {{"rostliny", "A"}}}, kDot});
  EXPECT_EQ(SelectNounOrVerb(Phrases()), 1);
  EXPECT_TRUE(Has(FirstClasses(0), "\xED"));
}

// With the parser its readings decide; only a command whose translation
// has no class at all, which the selection by readings passes over, takes
// its verb sense here.
TEST_F(EnglishPassTest, WithTheParserOnlyAnUnclassedCommandTakesTheVerb) {
  struct Case {
    const char* name;
    const char* firstClasses;
    const char* reading;
    int changed;
    const char* text;
  } cases[] = {
      {"unclassed command", " ", "VA V IMP", 1, "uzav\xF8\xEDt"},
      {"unclassed, no command", " ", "VA V PRES", 0, "bl\xEDzko"},
      {"noun sense left to the readings", "A", "VA V IMP", 0, "bl\xEDzko"},
  };
  for (const Case& c : cases) {
    Make({{"Close", {{"bl\xEDzko", c.firstClasses}, {"uzav\xF8\xEDt", "C"}}, c.reading},
          {"the", {{"ten", "9"}}, "DET"},
          {"door", {{"dve\xF8" "e", "A"}}, "NH N SG"},
          kDot});
    WithParser();
    EXPECT_EQ(SelectNounOrVerb(Phrases()), c.changed) << c.name;
    EXPECT_EQ(FirstText(0), c.text) << c.name;
    EXPECT_EQ(Has(FirstClasses(0), "\xED"), c.changed == 1) << c.name;
  }
}

TEST_F(EnglishPassTest, ClauseStartBeforeOfKeepsTheNoun) {
  Make({{"Check", {{"kontrola", "A"}, {"kontrolovat", "C"}}}, {"of", {{"z", " "}}}, {"oil", {{"olej", "A"}}}});
  EXPECT_EQ(SelectNounOrVerb(Phrases()), 0);
}

TEST_F(EnglishPassTest, GerundSubjectEndsTheClauseStartPass) {
  Make({{"Swimming", {{"plav\xE1n\xED", "A"}, {"plavat", "C"}}}, {"is", {{"je", "C"}}}, {"fun", {{"z\xE1" "bava", "A"}}}});
  EXPECT_EQ(SelectNounOrVerb(Phrases()), 0);
}

TEST_F(EnglishPassTest, LowerCaseSentenceStartIsRefused) {
  Make({{"check", {{"kontrola", "A"}, {"kontrolovat", "C"}}}, {"the", {{"ten", "9"}}}, {"oil", {{"olej", "A"}}}});
  EXPECT_EQ(SelectNounOrVerb(Phrases()), 0);
}

TEST_F(EnglishPassTest, VerbSenseFromTheDictionaryWhenNoVariantHasIt) {
  dictionary_.Add("water", "voda", " ", "A").Add("water", "zal\xE9vat", " ", "C");
  Make({{"Water", {{"voda", "A"}}}, {"the", {{"ten", "9"}}}, {"plants", {{"rostliny", "A"}}}});
  EXPECT_EQ(SelectNounOrVerb(Phrases()), 1);
  EXPECT_EQ(FirstText(0), "zal\xE9vat");
}

// Reverse-direction word forms.
struct ReverseCase {
  const char* name;
  const char* source;
  const char* cor;
  const char* text;
  const char* result;
};

class ReverseFormTest : public EnglishPassTest, public testing::WithParamInterface<ReverseCase> {};

TEST_P(ReverseFormTest, FormCodeBuildsTheTargetForm) {
  const ReverseCase& c = GetParam();
  LanguageScope reverse("EN", 1);
  dictionary_.cor[c.source] = c.cor;
  Make({{"on", {{"he", "H"}}}, {c.source, {{c.text, "C"}}}});
  ApplyReverseDirection(Phrases());
  EXPECT_EQ(FirstText(1), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReverseFormTest,
    testing::Values(ReverseCase{"Goes", "jde", "j\xEDt*/s", "go", "goes"},
                    ReverseCase{"Works", "pracuje", "pracovat*/s", "work", "works"},
                    ReverseCase{"Tries", "zkou\x9A\xED", "zkou\x9A" "et*/s", "try", "tries"},
                    ReverseCase{"Watches", "sleduje", "sledovat*/s", "watch", "watches"},
                    ReverseCase{"Plays", "hraje", "hr\xE1t*/s", "play", "plays"},
                    ReverseCase{"Has", "m\xE1", "m\xEDt*/s", "have", "has"},
                    ReverseCase{"Liked", "l\xED" "bilo", "l\xED" "bit*/d", "like", "liked"},
                    ReverseCase{"Stopped", "zastavil", "zastavit*/d", "stop", "stopped"},
                    ReverseCase{"Tried", "zkusil", "zkusit*/d", "try", "tried"},
                    ReverseCase{"Went", "\x9E" "el", "j\xEDt*/d", "go", "went"},
                    ReverseCase{"Visited", "nav\x9At\xEDvil", "nav\x9At\xEDvit*/d", "visit", "visited"},
                    ReverseCase{"Will", "p\xF9jde", "j\xEDt*/w", "go", "will go"},
                    ReverseCase{"WillNot", "nep\xF9jde", "j\xEDt*/m", "go", "will not go"},
                    ReverseCase{"NoStar", "jde", "j\xEDt/s", "go", "go"},
                    ReverseCase{"UnknownCode", "jde", "j\xEDt*/q", "go", "go"}),
    [](const testing::TestParamInfo<ReverseCase>& info) { return std::string(info.param.name); });

TEST_F(EnglishPassTest, ReversePastOnlyInAPlainStatement) {
  LanguageScope reverse("EN", 1);
  dictionary_.cor["pracoval"] = "pracovat*/d";
  Make({{"pracoval", {{"work", "C"}}}, {"?", {{"?", " "}}}});
  ApplyReverseDirection(Phrases());
  EXPECT_EQ(FirstText(0), "work");
}

TEST_F(EnglishPassTest, ReverseConvertsOnce) {
  LanguageScope reverse("EN", 1);
  dictionary_.cor["jde"] = "j\xEDt*/s";
  Make({{"jde", {{"go", "C"}}}});
  ApplyReverseDirection(Phrases());
  ApplyReverseDirection(Phrases());
  EXPECT_EQ(FirstText(0), "goes");
}

TEST_F(EnglishPassTest, ReverseNeedsTheReverseDirection) {
  dictionary_.cor["jde"] = "j\xEDt*/s";
  Make({{"jde", {{"go", "C"}}}});
  EXPECT_EQ(ApplyReverseDirection(Phrases()), 0);
  EXPECT_EQ(FirstText(0), "go");
}

TEST(EnglishWordForms, StandardSpelling) {
  EXPECT_EQ(EnglishPlural("boy"), "boys");
  EXPECT_EQ(EnglishPlural("box"), "boxes");
  EXPECT_EQ(EnglishPlural("city"), "cities");
  EXPECT_EQ(EnglishPlural("do"), "dos");
  EXPECT_EQ(EnglishThirdPerson("kiss"), "kisses");
  EXPECT_EQ(EnglishPast("plan"), "planned");
  EXPECT_EQ(EnglishPast("play"), "played");
  EXPECT_EQ(EnglishPast("Go"), "Went");
  EXPECT_EQ(EnglishPast("need"), "needed");
}

}  // namespace
