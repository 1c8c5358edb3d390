/*
 * Runs the English verb and clause passes over small hand-built sentences and checks the texts,
 * classes and marks they leave. A test adds dictionary entries where a pass has to look a word up,
 * calls Make, installs the silent parser if the pass depends on one, and then runs the pass. Nouns
 * carry class A and verbs class C here, and the passes add further characters to that string as
 * marks for later inflection. Results are read from the phrase's first variant or from the
 * target's choice, and some tests run a pass repeatedly to show that it does not act twice.
 */
#include <gtest/gtest.h>

#include "2-foundation/morphology.h"
#include "4-translation/passes/english/english_passes.h"
#include "4-translation/passes/english/verb_groups.h"
#include "4-translation/passes/english/word_forms.h"
#include "tests/passes/english/english_fixture.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/print_fields.h"

namespace {

using Texts = std::vector<std::string>;

// Finds the mark at whatever position a pass has put it. The bytes are compared as they stand, so
// a mark outside ASCII has to go through CP1250 first.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Continuous verb groups.
TEST_F(EnglishPassTest, NegatedPastContinuousBlanksBeAndNot) {
  // The -ing word below offers only a noun, so the verb must be fetched under the base form "work"
  // from its parse note.
  dictionary_.Add("work", "pracovat", " ", "C");
  Make({{"Yesterday", {{CP1250("včera"), "P"}}},
        {"they", {{"oni", "T"}}, "NH PRON", "they"},
        {"were", {{"byli", "C"}}, "VA V PAST", "be"},
        {"not", {{"ne", "P"}}, "NEG", "not"},
        {"working", {{CP1250("práce"), "A"}}, "VA ING", "work"}});
  EXPECT_EQ(ResolveEnglishVerbGroups(Phrases()), 1);
  EXPECT_EQ(FirstText(4), "pracovat");
  // The past form "were" gives this mark; the future group further down must not contain its
  // second character.
  EXPECT_TRUE(Has(FirstClasses(4), CP1250("#ť")));
  // The verb now carries the whole group, so "were" and "not" turn blank; otherwise they would be
  // translated a second time.
  EXPECT_EQ(FirstText(2), " ");
  EXPECT_EQ(FirstText(3), " ");
}

TEST_F(EnglishPassTest, ContinuousGroupPutsTheVerbSensesFirst) {
  // Dictionary order: an entry without translation, a noun without class,
  // a noun, the verb without class, and a verb with its class.
  dictionary_.Add("play", " ", " ", "C");
  dictionary_.Add("play", "hra", " ", " ");
  dictionary_.Add("play", CP1250("zápas"), " ", "A");
  dictionary_.Add("play", CP1250("hrát"), " ", " ");
  dictionary_.Add("play", CP1250("zahrát si"), " ", "C");
  Make({{"They", {{"oni", "T"}}, "NH PRON PL", "they"},
        {"are", {{"jsou", "C"}}, "AUX V PRES", "be"},
        {"playing", {{CP1250("hraní"), "A"}}, "VA ING", "play"}});
  ASSERT_EQ(ResolveEnglishVerbGroups(Phrases()), 1);
  const CPhrase& playing = Phrases()[2];
  std::vector<std::string> texts, classes;
  for (int k = 0; k < playing.GetVariantCount(); ++k) {
    std::string text, source, cls;
    int score = 0, record = 0;
    playing.GetVariant(k, text, score, record, source, cls);
    texts.push_back(text);
    // Only the leading class letter is compared, which leaves room for the marks added to the
    // verb.
    classes.push_back(cls.substr(0, 1));
  }
  // Verbs come first and nouns after them, each in dictionary order. The entry without translation
  // goes last although its class is C.
  EXPECT_EQ(texts, (Texts{CP1250("hrát"), CP1250("zahrát si"), "hra", CP1250("zápas"), " "}));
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
           {{CP1250("návrat"), "A", " ", 100, 7},
            {CP1250("jít domů"), " ", " ", 99, 8},
            {CP1250("chodící doma"), CP1250("§"), " ", 1, 9}},
           reading}});
    const bool verb = std::string(reading) == "&VA V";
    EXPECT_EQ(ResolveEnglishVerbGroups(Phrases()), verb ? 1 : 0) << reading;
    // Read as a verb, "jít domů" overtakes the noun although its own class is blank and its score
    // is lower, 99 against 100.
    EXPECT_EQ(FirstText(2), verb ? CP1250("jít domů") : CP1250("návrat")) << reading;
    // The third variant, with class "§" and score 1, is the word-by-word one; it is dropped only
    // when the group is formed.
    EXPECT_EQ(Phrases()[2].GetVariantCount(), verb ? 2 : 3) << reading;
    if (verb) {
      EXPECT_EQ(FirstClasses(2).substr(0, 1), "C");
    }
    EXPECT_EQ(FirstText(1), verb ? " " : "je") << reading;
  }
}

TEST_F(EnglishPassTest, FutureContinuousFindsWillBeforeBe) {
  dictionary_.Add("rain", CP1250("pršet"), " ", "C");
  Make({{"It", {{"to", "I"}}, "NH PRON", "it"},
        {"will", {{"bude", " "}}, "AUX", "will"},
        {"be", {{CP1250("být"), "C"}}, "VA V INF", "be"},
        {"raining", {{CP1250("déšť"), "A"}}, "VA ING", "rain"}});
  ResolveEnglishVerbGroups(Phrases());
  // "will" before "be" makes the group future, which has a mark of its own in place of the past
  // one.
  EXPECT_TRUE(Has(FirstClasses(3), CP1250("ě")));
  EXPECT_FALSE(Has(FirstClasses(3), CP1250("ť")));
  EXPECT_EQ(FirstText(2), " ");
  // Only "be" is blanked; "bude" must stay, as it expresses the future in the translation.
  EXPECT_EQ(FirstText(1), "bude");
}

struct ThirdPlaceCase {
  const char* subject;
  // An empty string here means that no word of the case gets a reading or a base form.
  const char* isReading;
  const char* goingReading;
  const char* going;  // the -ing word's first variant afterwards
  const char* is;     // and that of "is"
};
// The number is the count of the struct's members, so adding a member calls for changing it too.
TRN_PRINT_FIELDS(ThirdPlaceCase, 5)

class IngAtThirdPlaceTest : public EnglishPassTest, public testing::WithParamInterface<ThirdPlaceCase> {};

TEST_P(IngAtThirdPlaceTest, GerundUnlessTheParserReadsAVerbGroup) {
  const ThirdPlaceCase& c = GetParam();
  // The outcome tells which way was taken: "chození" is the gerund of "going", "chodit" can only
  // come from the entry for "go", and "jít" is the sense that stood first already.
  dictionary_.Add("going", CP1250("chození"), " ", "A");
  dictionary_.Add("go", "chodit", " ", "C");
  const bool parsed = *c.isReading != 0;
  Make({{c.subject, {{"on", "H"}}, parsed ? "NH PRON" : "", parsed ? "he" : ""},
        {"is", {{"je", "C"}}, c.isReading, parsed ? "be" : ""},
        {"going",
         {{CP1250("jít"), "C", " ", 100, 1}, {CP1250("chození"), "A", " ", 90, 1}},
         c.goingReading,
         parsed ? "go" : ""}});
  ResolveEnglishVerbGroups(Phrases());
  EXPECT_EQ(FirstText(2), c.going);
  // "is" turns blank just in the two cases where a verb group is formed; with a gerund or an
  // untouched verb it keeps "je".
  EXPECT_EQ(FirstText(1), c.is);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, IngAtThirdPlaceTest,
    testing::Values(ThirdPlaceCase{"Work", "", "", CP1250("chození"),
                                   "je"},  // no parser, a noun before: the gerund rule
                                           // no parser, a pronoun subject: no gerund, the verb stays
                    ThirdPlaceCase{"He", "", "", CP1250("jít"), "je"},
                    ThirdPlaceCase{"He", "VA V PRES", "NH ING", CP1250("chození"), "je"},  // read as a gerund
                    ThirdPlaceCase{"He", "AUX V PRES SG3", "VA ING", "chodit", " "},  // read as a verb group
                    ThirdPlaceCase{"He", "&VA V", "&VA V", "chodit", " "}));

TEST_F(EnglishPassTest, WithoutParseNotesTheWordsStandForTheirBaseForms) {
  // Neither word has a note: "are" is traced to "be" by the word itself, and "not" stands for
  // itself.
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
    // Make sets only codes[0], the word as written, so the lemmas are added behind it by hand.
    for (size_t k = 1; k < codes.size(); ++k) Phrases()[0].codes[k] = codes[k];
    // "reading" passes over "readings" and finds "read" behind it. "morning" has no lemma it was
    // made from, so the one it has, "mornings", is returned.
    EXPECT_EQ(ParseBaseForm(Phrases()[0]), base) << codes[0];
  }
}

TEST_F(EnglishPassTest, GenitiveNoteNearTheEndWithoutAFollowingVerb) {
  Make({{"I", {{CP1250("já"), "Q"}}},
        {"like", {{CP1250("mít rád"), "C"}}},
        {"swimming", {{CP1250("plavání"), "A"}}},
        {".", {{".", " "}}}});
  ResolveEnglishVerbGroups(Phrases());
  // The note is added to the text itself, so it would be visible in the translation.
  EXPECT_EQ(FirstText(2), CP1250("plavání (2.p.)"));
}

// "would" and the verb after it.
struct WouldCase {
  // Used as the test's name, so it must be unique in its suite and consist of letters, digits and
  // underscores.
  const char* name;
  std::vector<Word> words;
  // The pass's "would" is expected directly before this phrase, so the index must be at least 1.
  int verb;
  const char* wouldMark;
  const char* verbFront;
};
TRN_PRINT_FIELDS(WouldCase, 5)

class WouldTest : public EnglishPassTest, public testing::WithParamInterface<WouldCase> {};

TEST_P(WouldTest, MarksFollowAnEarlierEdWord) {
  const WouldCase& c = GetParam();
  Make(c.words);
  EXPECT_EQ(ApplyInfinitivesAndParticiples(Phrases()), 1);
  const int would = c.verb - 1;
  // "would" takes its mark in the marks field, while the verb takes its own at the front of its
  // classes.
  EXPECT_TRUE(Has(FirstMarks(would), c.wouldMark));
  EXPECT_EQ(FirstClasses(c.verb).substr(0, 1), c.verbFront);
}

const Word kWould{"would", {{"by", " "}}};
const Word kCome{"come", {{"p\xF8ijít", "C"}}, "VA V INF", "come"};

// With the past "said" earlier in the sentence both words get the same mark; without such a word
// "would" and the verb get different ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, WouldTest,
    testing::Values(WouldCase{"Conditional",
                              {{"She", {{"ona", "O"}}},
                               {"said", {{CP1250("řekla"), "C"}}},
                               {"he", {{"on", "H"}}},
                               kWould,
                               kCome},
                              4,
                              CP1250("ě"),
                              CP1250("ě")},
                    WouldCase{
                        "PastWithoutEdWord", {{"He", {{"on", "H"}}}, kWould, kCome}, 2, CP1250("š"), "'"}),
    [](const testing::TestParamInfo<WouldCase>& info) { return std::string(info.param.name); });

TEST_F(EnglishPassTest, WouldWithoutEdWordDropsTheInfinitiveReading) {
  Make({{"He", {{"on", "H"}}}, kWould, kCome});
  ApplyInfinitivesAndParticiples(Phrases());
  // Make gave the verb "VA V INF". With that reading left in place, a later pass that goes by
  // readings would still treat the word as an infinitive.
  EXPECT_FALSE(Has(Phrases()[2].parseInfo.tags.front(), "INF"));
}

// A verb whose features already ask for the conditional keeps its classes:
// a past mark would give "čítal som" for "would read". The same verb
// without the conditional takes the mark.
TEST_F(EnglishPassTest, WouldLeavesAVerbAskedForTheConditional) {
  for (const bool conditional : {true, false}) {
    Make({{"He", {{"on", "H"}}}, kWould, kCome});
    // Added after Make, which deletes all phrases and their features. It is the only difference
    // between the two runs: with it the classes still begin with "C", without it with "'".
    if (conditional) Phrases().GetAt(2).targetFeatures.Add(0x2000010);
    ApplyInfinitivesAndParticiples(Phrases());
    EXPECT_EQ(FirstClasses(2).substr(0, 1), conditional ? "C" : "'") << conditional;
  }
}

TEST_F(EnglishPassTest, HasBeforeAPastFormIsDroppedAndTheVerbTakesThePast) {
  Make({{"She", {{"ona", "O"}}},
        {"has", {{CP1250("má"), "C"}}},
        {"lost", {{"ztratit", "C"}}, "VA V PAST", "lose"},
        {"her", {{CP1250("její"), " "}}},
        {"key", {{CP1250("klíč"), "A"}}}});
  EXPECT_EQ(ApplyInfinitivesAndParticiples(Phrases()), 1);
  // "has" has no counterpart in the Czech past, so it is blanked and the past mark goes to the
  // verb.
  EXPECT_EQ(FirstText(1), " ");
  EXPECT_EQ(FirstClasses(2).substr(0, 1), "'");
}

TEST_F(EnglishPassTest, HasBeforeAPresentFormIsKept) {
  Make({{"She", {{"ona", "O"}}},
        {"has", {{CP1250("má"), "C"}}},
        {"work", {{"pracovat", "C"}}, "VA V PRES", "work"}});
  ApplyInfinitivesAndParticiples(Phrases());
  // Here the word after "has" is read as present, so "has" is a verb in its own right and its
  // translation must stay.
  EXPECT_EQ(FirstText(1), CP1250("má"));
}

TEST_F(EnglishPassTest, PastAuxiliaryStartIsLeftAlone) {
  // The translation already contains the auxiliary "jsem", so a further past mark would express
  // the tense twice; the classes stay exactly "C". The word is spelled out because kCome has a
  // translation without it.
  Make({{"He", {{"on", "H"}}}, kWould, {"come", {{CP1250("jsem přišel"), "C"}}}});
  ApplyInfinitivesAndParticiples(Phrases());
  EXPECT_EQ(FirstClasses(2), "C");
}

TEST(PastAuxiliary, TargetLanguageForms) {
  EXPECT_EQ(StartsWithPastAuxiliary("jsem byl"), 1);
  EXPECT_EQ(StartsWithPastAuxiliary("jsme"), 0);
  // The target language is a global that later tests read, so it is put back at the end. EXPECT
  // lets the function run on to that line even after a mismatch.
  const int16_t saved = g_bSlovakTarget;
  g_bSlovakTarget = 1;
  EXPECT_EQ(StartsWithPastAuxiliary("som bol"), 1);
  // Each target language knows only its own auxiliary: "jsem" does not count once Slovak is set.
  EXPECT_EQ(StartsWithPastAuxiliary("jsem byl"), 0);
  g_bSlovakTarget = saved;
}

// A past form: a regular "-ed" word, or an irregular past that is not its
// base form as well ("put", "read" stay open).
TEST(EnglishPastWord, RegularAndIrregularForms) {
  const struct {
    const char* word;
    int past;
  } cases[] = {{"walked", 1},       {"Went", 1}, {"bought", 1}, {"arose", 1}, {"lay", 1}, {"opened it", 1},
               {"written down", 0}, {"put", 0},  {"read", 0},   {"go", 0},    {"", 0},    {"zzz", 0}};
  // Case is ignored, as "Went" shows, and "opened it" counts by its first word. "written down"
  // does not count, because "written" is a participle and not a past form.
  for (const auto& c : cases) EXPECT_EQ(IsEnglishPastWord(c.word), c.past) << c.word;
}

// Do-questions.
TEST_F(EnglishPassTest, DoQuestionBlanksDo) {
  Make({{"Do", {{CP1250("dělat"), "C"}, {CP1250("udělat"), "C"}}},
        {"cats", {{CP1250("kočky"), "A"}, {CP1250("kočičky"), "A"}}},
        {"eat", {{CP1250("jíst"), "C"}}},
        {"?", {{"?", " "}}}});
  EXPECT_EQ(ApplyDoAuxiliary(Phrases()), 1);
  EXPECT_EQ(FirstText(0), " ");
  // The target's choice must be blank as well; an empty text would also satisfy this.
  EXPECT_EQ(Chosen(0).find_first_not_of(' '), std::string::npos);
}

TEST_F(EnglishPassTest, DidQuestionAsksForPastForms) {
  Make({{"Did", {{CP1250("dělal"), "C"}, {CP1250("udělal"), "C"}}},
        {"cats", {{CP1250("kočky"), "A"}, {CP1250("kočičky"), "A"}}},
        {"eat", {{CP1250("jíst"), "C~"}, {"jedl", "C"}}}});
  ApplyDoAuxiliary(Phrases());
  // The past mark stands in front, and the "~" of the first variant is gone.
  EXPECT_EQ(FirstClasses(2), "'C");
}

TEST_F(EnglishPassTest, DoBeforeASingleVariantPronounStays) {
  // "they" has a single variant, where "cats" in the tests above has two. That alone makes the
  // pass leave "Do" as a full verb.
  Make({{"Do", {{CP1250("dělat"), "C"}, {CP1250("udělat"), "C"}}},
        {"they", {{"oni", "T"}}},
        {"eat", {{CP1250("jíst"), "C"}}}});
  EXPECT_EQ(ApplyDoAuxiliary(Phrases()), 0);
}

// Tense and mood from the parser's readings.
struct MoodCase {
  const char* name;
  std::vector<Word> words;
  int phrase;
  // The whole class string is compared, so a mark too many fails as surely as a missing one.
  const char* classes;
  const char* text;
};
TRN_PRINT_FIELDS(MoodCase, 5)

class TenseMoodTest : public EnglishPassTest, public testing::WithParamInterface<MoodCase> {};

TEST_P(TenseMoodTest, FirstReadingMarksTheVariant) {
  const MoodCase& c = GetParam();
  Make(c.words);
  // Must come before the pass, which does nothing while no parser is installed.
  WithParser();
  ApplyTenseAndMood(Phrases());
  EXPECT_EQ(FirstClasses(c.phrase), c.classes);
  EXPECT_EQ(FirstText(c.phrase), c.text);
}

const Word kWant{"want", {{CP1250("chtít"), "C"}}, "VA V PRES"};
const Word kTo{"to", {{"k", " "}}, "INFMARK>"};

// Marks follow the class here: "~" for an infinitive, "'" for a past form and "í" for a command.
// "jít (kam)" also loses its bracketed note. The infinitive stays plain after "will", "would" or
// "not" and where the translation has a second word, as in "jít pryč". A past form stays plain if
// the translation has "jsem" or, like "položit", is no past form. "Go." alone gets no mark, but
// "Go!" is a command.
INSTANTIATE_TEST_SUITE_P(
    Cases, TenseMoodTest,
    testing::Values(
        MoodCase{"ToGo",
                 {{"I", {{CP1250("já"), "Q"}}}, kWant, kTo, {"go", {{CP1250("jít (kam)"), "C"}}, "VA V INF"}},
                 3,
                 "C~",
                 CP1250("jít")},
        MoodCase{
            "WillGoStays",
            {{"He", {{"on", "H"}}}, {"will", {{"bude", " "}}}, {"go", {{CP1250("jít"), "C"}}, "VA V INF"}},
            2,
            "C",
            CP1250("jít")},
        MoodCase{"WouldGoUnitStays",
                 {{"He", {{"on", "H"}}}, {"would go", {{CP1250("šel"), "C"}}, "VA V INF"}},
                 1,
                 "C",
                 CP1250("šel")},
        MoodCase{"WillGoUnitStays",
                 {{"He", {{"on", "H"}}}, {"will go", {{CP1250("půjde"), "C"}}, "VA V INF"}},
                 1,
                 "C",
                 CP1250("půjde")},
        MoodCase{"NegatedBeforeStays",
                 {{"not", {{"ne", " "}}, "NEG"}, {"go", {{CP1250("jít"), "C"}}, "VA V INF"}},
                 1,
                 "C",
                 CP1250("jít")},
        MoodCase{"PhrasalTranslationStays",
                 {kTo, {"go", {{CP1250("jít pryč"), "C"}}, "VA V INF"}},
                 1,
                 "C",
                 CP1250("jít pryč")},
        MoodCase{"GoHome",
                 {{"Go", {{CP1250("jít"), "C"}}, "VA V IMP"},
                  {"home", {{CP1250("domů"), "P"}}, "ADV"},
                  {".", {{".", " "}}}},
                 0,
                 CP1250("Cí"),
                 CP1250("jít")},
        // A line without a stop is a title: its opening verb is the infinitive.
        MoodCase{"GoHomeAsATitle",
                 {{"Go", {{CP1250("jít"), "C"}}, "VA V IMP"}, {"home", {{CP1250("domů"), "P"}}, "ADV"}},
                 0,
                 "C~",
                 CP1250("jít")},
        MoodCase{"GoAlone",
                 {{"Go", {{CP1250("jít"), "C"}}, "VA V IMP"}, {".", {{".", " "}}}},
                 0,
                 "C",
                 CP1250("jít")},
        MoodCase{"GoExclaimed",
                 {{"Go", {{CP1250("jít"), "C"}}, "VA V IMP"}, {"!", {{"!", " "}}}},
                 0,
                 CP1250("Cí"),
                 CP1250("jít")},
        MoodCase{"PastForm",
                 {{"He", {{"on", "H"}}}, {"worked", {{"pracoval", "C"}}, "VA V PAST"}},
                 1,
                 "C'",
                 "pracoval"},
        MoodCase{"PastWithAuxiliary",
                 {{"I", {{CP1250("já"), "Q"}}}, {"worked", {{"jsem pracoval", "C"}}, "VA V PAST"}},
                 1,
                 "C",
                 "jsem pracoval"},
        MoodCase{"PastWithoutLForm",
                 {{"He", {{"on", "H"}}}, {"put", {{CP1250("položit"), "C"}}, "VA V PAST"}},
                 1,
                 "C",
                 CP1250("položit")},
        MoodCase{"Premodifier",
                 {{"steel", {{"steel", "A"}}, ">N"}, {"door", {{CP1250("dveře"), "A"}}, "NH N"}},
                 0,
                 "B",
                 "steel"}),
    [](const testing::TestParamInfo<MoodCase>& info) { return std::string(info.param.name); });

TEST_F(EnglishPassTest, TenseAndMoodNeedsTheParser) {
  // These are the words of the title case, which yields "C~" with the parser; without it they must
  // come back unchanged.
  Make({{"Go", {{CP1250("jít"), "C"}}, "VA V IMP"}, {"home", {{CP1250("domů"), "P"}}, "ADV"}});
  EXPECT_EQ(ApplyTenseAndMood(Phrases()), 0);
  EXPECT_EQ(FirstClasses(0), "C");
}

TEST_F(EnglishPassTest, InfinitiveAfterAPhraseWithoutVariantsGoesOn) {
  // The quotation mark has no variant at all. When the pass looks at the words before "go" it must
  // get past this phrase, and the infinitive still gets its mark.
  Make({{"I", {{CP1250("já"), "Q"}}}, {"\"", {}}, {"go", {{CP1250("jít"), "C"}}, "VA V INF"}});
  WithParser();
  ApplyTenseAndMood(Phrases());
  EXPECT_EQ(FirstClasses(2), "C~");
}

TEST_F(EnglishPassTest, RelativePronounTakesKtery) {
  Make({{"books", {{"knihy", "A"}}},
        {"which", {{CP1250("jenž"), " "}, {CP1250("který"), " "}}, "<Rel> PRON"}});
  WithParser();
  EXPECT_EQ(ApplyTenseAndMood(Phrases()), 1);
  // The wanted word is only the second variant, so the target's choice is checked.
  EXPECT_EQ(Chosen(1), CP1250("který"));
}

TEST_F(EnglishPassTest, ThirdPersonSingularCarriesItsReading) {
  Make({{"He", {{"on", "H"}}}, {"works", {{"pracovat", "C", "x=old"}}, "VA V PRES SG3"}});
  WithParser();
  ApplyTenseAndMood(Phrases());
  // The old value after "x=" is replaced by the full reading, not added to.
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
TRN_PRINT_FIELDS(BeCase, 5)

class BeFormTest : public EnglishPassTest, public testing::WithParamInterface<BeCase> {};

TEST_P(BeFormTest, FormAgreesWithTheEnglishForm) {
  const BeCase& c = GetParam();
  const int16_t saved = g_bSlovakTarget;
  // Set before Make, so that building the target and the pass both work for the same language.
  g_bSlovakTarget = static_cast<int16_t>(c.slovak);
  // The word has no reading, so its form is judged by the English spelling alone.
  Make({{"He", {{"on", "H"}}}, {c.code, {{c.text, "C"}}}});
  TranslateBeForms(Phrases());
  EXPECT_EQ(FirstText(1), c.result);
  g_bSlovakTarget = saved;
}

// Only the verb inside the translation is exchanged: "jsou dobří" becomes "je dobří". Both sides
// are matched as whole words, so "jsoucno" is left alone, and so are "this" and "been", which
// merely contain "is" and "be". Inside a unit the form is still found, first as in "are you" or
// last as in "it is". "was" is not among the forms treated.
INSTANTIATE_TEST_SUITE_P(
    Cases, BeFormTest,
    testing::Values(BeCase{"IsFromPlural", 0, "is", CP1250("jsou dobří"), CP1250("je dobří")},
                    BeCase{"IsFromPluralSlovak", 1, "is", CP1250("sú dobrí"), CP1250("je dobrí")},
                    BeCase{"IsFromFirstPerson", 0, "is", "jsem tu", "je tu"},
                    BeCase{"AreFromSingular", 0, "are", "je tu", "jsou tu"},
                    BeCase{"AreSlovak", 1, "are", "je tu", CP1250("sú tu")},
                    BeCase{"BeInfinitive", 0, "be", "je", CP1250("být")},
                    BeCase{"NotAWord", 0, "is", "jsoucno", "jsoucno"},
                    BeCase{"OtherWord", 0, "was", "jsou", "jsou"},
                    BeCase{"IsInAUnit", 0, "it is", CP1250("jsou dobří"), CP1250("je dobří")},
                    BeCase{"AreOpensAUnit", 0, "are you", "je tu", "jsou tu"},
                    BeCase{"IsInsideAWord", 0, "this", "jsou", "jsou"},
                    BeCase{"BeInsideAWord", 0, "been", "je", "je"}),
    [](const testing::TestParamInfo<BeCase>& info) { return std::string(info.param.name); });

TEST_F(EnglishPassTest, DictionaryOwnTranslationIsKept) {
  dictionary_.Add("is", "jsou");
  // Record 1 ties the variant to the entry added above. The variants of the previous suite have
  // record 0, so the same "jsou" is changed to "je" there.
  Make({{"He", {{"on", "H"}}}, {"is", {{"jsou", "C", " ", 100, 1}}}});
  TranslateBeForms(Phrases());
  EXPECT_EQ(FirstText(1), "jsou");
}

// Only a form of "be" is checked against its dictionary entry; any other
// word keeps its text and features and its entry is not read.
TEST_F(EnglishPassTest, OnlyFormsOfBeReadTheirEntries) {
  dictionary_.Add("is", "jsou").Add("works", "pracuje");
  Make({{"He", {{"on", "H"}}},
        {"is", {{"jsou", "C", " ", 100, 1}}},
        {"works", {{"pracuje", "C", " ", 100, 2}}}});
  // The feature is there to be lost: a pass that rebuilt the variant from its entry would drop or
  // double it.
  Phrases().GetAt(2).targetFeatures.Add(0x10);
  TranslateBeForms(Phrases());
  EXPECT_EQ(FirstText(1), "jsou");
  EXPECT_EQ(FirstText(2), "pracuje");
  ASSERT_EQ(Phrases().GetAt(2).targetFeatures.GetCount(), 1);
  EXPECT_EQ(Phrases().GetAt(2).targetFeatures.GetAt(0), 0x10u);
  // The counter would be 2 if the entry for "works" were read as well.
  EXPECT_EQ(dictionary_.recordReads, 1) << "the entry of \"is\" alone";
}

// Reflexives.
TEST_F(EnglishPassTest, ReflexiveMovesBeforeTheVerbAfterAName) {
  dictionary_.Add("laugh", CP1250("smát se"));
  Make({{"He", {{"on", "H"}}},
        {"Veronica", {{"Veronika", "#O"}}},
        {"laughs", {{CP1250("smát se"), "C", " ", 100, 1}}}});
  PlaceReflexives(Phrases());
  // Between a name and its verb the reflexive takes the second place in the clause, so "smát se"
  // becomes "se smát".
  EXPECT_EQ(FirstText(2), CP1250("se smát"));
}

TEST_F(EnglishPassTest, ReflexiveStaysAfterAConjunctionOrShortWord) {
  Make({{"He", {{"on", "H"}}}, {"and", {{"a", "J"}}}, {"laughs", {{CP1250("smát si"), " "}}}});
  PlaceReflexives(Phrases());
  // A conjunction cannot carry the reflexive, so the order stays "smát si".
  EXPECT_EQ(FirstText(2), CP1250("smát si"));
}

// Clause commas and "that".
TEST_F(EnglishPassTest, ZeIsInsertedOnceOverThreeRuns) {
  Make({{"I", {{CP1250("já"), "Q"}}},
        {"think", {{"myslet", "C"}}, "VA V PRES"},
        {"he", {{"on", "H"}}, "NH PRON"},
        {"is", {{"je", "C"}}, "VA V PRES"},
        {"here", {{"tady", "P"}}, "ADV"},
        {".", {{".", " "}}}});
  EXPECT_EQ(InsertClauseCommas(Phrases()), 1);
  // The second and third runs meet "myslet , že" and must recognise it as done.
  InsertClauseCommas(Phrases());
  InsertClauseCommas(Phrases());
  EXPECT_EQ(FirstText(1), CP1250("myslet , že"));
  // The first and the last occurrence coincide, so there is just one. Both searches would also
  // agree if there were none, which the next check rules out.
  EXPECT_EQ(Chosen(1).find(CP1250("že")), Chosen(1).rfind(CP1250("že")));
  EXPECT_NE(Chosen(1).find(CP1250(", že")), std::string::npos);
}

TEST_F(EnglishPassTest, ZeBeforeAPronounMergedWithItsVerb) {
  // "he is" as one unit: its own reading carries the verb; three runs insert
  // once.
  const struct {
    const char* reading;
    const char* expected;
  } rows[] = {{"NH PRON SG3 VA V PRES SG3", CP1250("říká , že")}, {"NH PRON SG3", CP1250("říká")}};
  // The verb after the pronoun is hidden in the unit, so only its reading can show that a clause
  // follows. The second row lacks "VA V" and must leave "říká" as it is.
  for (const auto& row : rows) {
    Make({{"She", {{"ona", "O"}}, "NH PRON"},
          {"says", {{CP1250("říká"), "C"}}, "VA V PRES"},
          {"he is", {{"on je", " "}}, row.reading},
          {"here", {{"tady", "P"}}, "ADV"},
          {".", {{".", " "}}}});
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
  } rows[] = {{"NH PRON VA V PRES", CP1250("myslím , že")}, {"NH PRON", CP1250("myslím")}};
  for (const auto& row : rows) {
    // The class of the unit is blank, so nothing but the reading marks it as a verb.
    Make({{"I think", {{CP1250("myslím"), " "}}, row.reading},
          {"he", {{"on", "H"}}, "NH PRON"},
          {"is", {{"je", "C"}}, "VA V PRES"},
          {"here", {{"tady", "P"}}, "ADV"},
          {".", {{".", " "}}}});
    for (int run = 0; run < 3; ++run) InsertClauseCommas(Phrases());
    EXPECT_EQ(FirstText(0), row.expected) << row.reading;
  }
}

TEST_F(EnglishPassTest, NoZeInAQuestion) {
  Make({{"Do", {{CP1250("dělat"), "C"}}},
        {"think", {{"myslet", "C"}}, "VA V PRES"},
        {"he", {{"on", "H"}}, "NH PRON"},
        {"is", {{"je", "C"}}, "VA V PRES"},
        {"?", {{"?", " "}}}});
  // The clause is nearly the one that took "že" above; the closing question mark forbids the
  // insertion.
  EXPECT_EQ(InsertClauseCommas(Phrases()), 0);
}

TEST_F(EnglishPassTest, KteryAfterANounBeforeAClause) {
  Make({{"The", {{"ten", "9"}}},
        {"man", {{CP1250("muž"), "A"}}, "NH N"},
        {"I", {{CP1250("já"), "Q"}}, "NH PRON"},
        {"saw", {{CP1250("viděl"), "C"}}, "VA V PAST"},
        {"left", {{CP1250("odežel"), "C"}}, "VA V PAST"}});
  EXPECT_EQ(InsertClauseCommas(Phrases()), 1);
  // A noun followed by a pronoun and its verb opens a relative clause that English leaves
  // unmarked. The comma follows the noun without a blank, unlike the one put before "že".
  EXPECT_EQ(FirstText(1), CP1250("muž, který"));
}

struct ThatCase {
  const char* name;
  std::vector<Word> words;
  int that;
  const char* result;
};
TRN_PRINT_FIELDS(ThatCase, 4)

class ThatTest : public EnglishPassTest, public testing::WithParamInterface<ThatCase> {};

TEST_P(ThatTest, TranslatedByItsRole) {
  const ThatCase& c = GetParam();
  Make(c.words);
  EXPECT_EQ(TranslateThat(Phrases()), 1);
  EXPECT_EQ(FirstText(c.that), c.result);
  // Both places are checked because the pass has to change the phrase and the target together;
  // either one alone would leave the old word in use.
  EXPECT_EQ(Chosen(c.that), c.result);
}

// All the plain results are offered here, in an order that makes "ten" the one kept if the pass
// does nothing.
const Word kThat{"that", {{"ten", " "}, {CP1250("že"), "J"}, {CP1250("který"), " "}, {"to", " "}}};
const Word kHe{"he", {{"on", "H"}}};
const Word kDot{".", {{".", " "}}};

// After a verb or "fact" the word is the conjunction "že"; after other nouns it is a relative
// pronoun and brings its own comma, ", který". At the end of the sentence it is "to", and after a
// comma that is already there it stays "ten". A parser reading decides by itself, and the result
// is put in even when the phrase lacks it: "ten" alone becomes "že", and "že" alone becomes "to".
INSTANTIATE_TEST_SUITE_P(
    Cases, ThatTest,
    testing::Values(
        ThatCase{"ThinkThatHe",
                 {{"I", {{CP1250("já"), "Q"}}}, {"think", {{"myslet", "C"}}}, kThat, kHe},
                 2,
                 CP1250("že")},
        ThatCase{"SaidThat",
                 {{"He", {{"on", "H"}}}, {"said", {{CP1250("řekl"), "C"}}}, kThat, {"it", {{"to", "I"}}}},
                 2,
                 CP1250("že")},
        ThatCase{"ThatAtTheEnd",
                 {{"I", {{CP1250("já"), "Q"}}}, {"know", {{CP1250("vědět"), "C"}}}, kThat, kDot},
                 2,
                 "to"},
        ThatCase{"BooksThat",
                 {{"the", {{"ten", "9"}}}, {"books", {{"knihy", "A"}}}, kThat, {"are", {{"jsou", "C"}}}},
                 2,
                 CP1250(", který")},
        ThatCase{"FileThatHe",
                 {{"the", {{"ten", "9"}}}, {"file", {{"soubor", "A"}}}, kThat, kHe},
                 2,
                 CP1250(", který")},
        ThatCase{
            "FactThatHe", {{"the", {{"ten", "9"}}}, {"fact", {{"fakt", "A"}}}, kThat, kHe}, 2, CP1250("že")},
        ThatCase{"ParserConjunction",
                 {{"So", {{"tak", "P"}}}, {"that", {{"ten", " "}}, "CS CS"}, kHe},
                 1,
                 CP1250("že")},
        ThatCase{"ParserPronoun", {{"that", {{CP1250("že"), " "}}, "PRON"}, {"is", {{"je", "C"}}}}, 0, "to"},
        ThatCase{"AfterCommaAndNoun",
                 {{"house", {{CP1250("dům"), "A"}}},
                  {",", {{",", " "}}},
                  kThat,
                  {"big", {{CP1250("velký"), "B"}}}},
                 2,
                 "ten"}),
    [](const testing::TestParamInfo<ThatCase>& info) { return std::string(info.param.name); });

// Noun or verb at a clause start.
TEST_F(EnglishPassTest, CheckTheOilTakesTheVerb) {
  // The verb comes third behind two nouns, so both of them have to be passed over.
  Make({{"Check", {{"kontrola", "A"}, {CP1250("šek"), "A"}, {"kontrolovat", "C"}}},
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
    // The verb is selected whatever ends the sentence; only the command mark depends on the stop.
    EXPECT_EQ(SelectNounOrVerb(Phrases()), 1) << c.end;
    EXPECT_EQ(FirstText(0), "kontrolovat") << c.end;
    EXPECT_EQ(Has(FirstClasses(0), CP1250("í")), c.imperative) << c.end;
  }
  // A verb there already takes only the mark; before another verb it is
  // no imperative.
  Make({{"Wait", {{CP1250("čekat"), "C"}}}, {"for", {{"na", " "}}}, {"me", {{CP1250("mě"), "Q"}}}, kDot});
  // Nothing has to be reordered for a single verb, yet adding the mark alone counts as a change.
  EXPECT_EQ(SelectNounOrVerb(Phrases()), 1);
  EXPECT_TRUE(Has(FirstClasses(0), CP1250("í")));
  // "go" has class C, so "Let" stands before another verb and gets no mark.
  Make({{"Let", {{"nechat", "C"}}}, {"go", {{CP1250("jít"), "C"}}}, kDot});
  SelectNounOrVerb(Phrases());
  EXPECT_FALSE(Has(FirstClasses(0), CP1250("í")));
  // A verb of the dictionary is marked the same way.
  dictionary_.Add("water", "voda", " ", "A").Add("water", CP1250("zalévat"), " ", "C");
  Make({{"Water", {{"voda", "A"}}}, {"the", {{"ten", "9"}}}, {"plants", {{"rostliny", "A"}}}, kDot});
  EXPECT_EQ(SelectNounOrVerb(Phrases()), 1);
  EXPECT_TRUE(Has(FirstClasses(0), CP1250("í")));
}

// Commands without a plain object: a phrasal verb alone before the stop is
// one; a noun before its noun and their verb stays the subject.
TEST_F(EnglishPassTest, ObjectlessCommandsAreImperativesButNotNounSubjects) {
  // Most rows differ from a neighbour in one point. "Sit down" is marked but the single word
  // "Stop" is not. "Back up" is marked as a verb with an object, not as a noun alone. "Sleep" has
  // a verb's class, but the noun "mode" and the verb "is" after it make it part of a subject.
  struct Case {
    const char* name;
    std::vector<Word> words;
    bool imperative;
  } cases[] = {
      {"phrasal verb alone", {{"Sit down", {{"sednout si", "C"}}}, kDot}, true},
      {"single verb alone may be a heading", {{"Stop", {{"zastavit", "C"}}}, kDot}, false},
      {"phrasal noun alone", {{"Back up", {{CP1250("záloha"), "A"}}}, kDot}, false},
      {"noun opening a subject",
       {{"Sleep", {{CP1250("spát"), "C"}}},
        {"mode", {{CP1250("režim"), "A"}}},
        {"is", {{"je", "C"}}},
        {"on", {{"na", " "}}},
        kDot},
       false},
      {"verb before a place word and a noun",
       {{"Wait", {{CP1250("čekat"), "C"}}}, {"here", {{"tady", " "}}}, {"today", {{"dnes", " "}}}, kDot},
       true},
      {"verb before a possessive and its noun",
       {{"Back up", {{CP1250("zálohovat"), "C"}}},
        {"your", {{"svoje", "Q"}}},
        {"files", {{"soubory", "A"}}},
        kDot},
       true},
  };
  for (const Case& c : cases) {
    Make(c.words);
    SelectNounOrVerb(Phrases());
    EXPECT_EQ(Has(FirstClasses(0), CP1250("í")), c.imperative) << c.name;
  }
}

// With the parser its readings decide; only a command whose translation
// has no class at all, which the selection by readings passes over, takes
// its verb sense here.
TEST_F(EnglishPassTest, WithTheParserOnlyAnUnclassedCommandTakesTheVerb) {
  struct Case {
    const char* name;
    const char* firstClasses;
    const char* reading;
    // Used twice: as the expected return value and to tell whether the command mark must be
    // present.
    int changed;
    const char* text;
  } cases[] = {
      {"unclassed command", " ", "VA V IMP", 1, CP1250("uzavřít")},
      {"unclassed, no command", " ", "VA V PRES", 0, CP1250("blízko")},
      {"noun sense left to the readings", "A", "VA V IMP", 0, CP1250("blízko")},
  };
  for (const Case& c : cases) {
    Make({{"Close", {{CP1250("blízko"), c.firstClasses}, {CP1250("uzavřít"), "C"}}, c.reading},
          {"the", {{"ten", "9"}}, "DET"},
          {"door", {{CP1250("dveře"), "A"}}, "NH N SG"},
          kDot});
    WithParser();
    EXPECT_EQ(SelectNounOrVerb(Phrases()), c.changed) << c.name;
    EXPECT_EQ(FirstText(0), c.text) << c.name;
    EXPECT_EQ(Has(FirstClasses(0), CP1250("í")), c.changed == 1) << c.name;
  }
}

TEST_F(EnglishPassTest, ClauseStartBeforeOfKeepsTheNoun) {
  Make({{"Check", {{"kontrola", "A"}, {"kontrolovat", "C"}}}, {"of", {{"z", " "}}}, {"oil", {{"olej", "A"}}}});
  // An "of" directly after the word can only follow a noun, so the verb sense is not taken.
  EXPECT_EQ(SelectNounOrVerb(Phrases()), 0);
}

TEST_F(EnglishPassTest, GerundSubjectEndsTheClauseStartPass) {
  Make({{"Swimming", {{CP1250("plavání"), "A"}, {"plavat", "C"}}},
        {"is", {{"je", "C"}}},
        {"fun", {{CP1250("zábava"), "A"}}}});
  // The verb sense "plavat" is on offer, but an -ing word before "is" is the subject, so nothing
  // changes.
  EXPECT_EQ(SelectNounOrVerb(Phrases()), 0);
}

TEST_F(EnglishPassTest, LowerCaseSentenceStartIsRefused) {
  // The words are those of the first test in this group apart from the small letter and the stop.
  // The missing stop does not prevent the choice, as the next test shows, so it is the capital
  // that counts.
  Make({{"check", {{"kontrola", "A"}, {"kontrolovat", "C"}}}, {"the", {{"ten", "9"}}}, {"oil", {{"olej", "A"}}}});
  EXPECT_EQ(SelectNounOrVerb(Phrases()), 0);
}

TEST_F(EnglishPassTest, VerbSenseFromTheDictionaryWhenNoVariantHasIt) {
  dictionary_.Add("water", "voda", " ", "A").Add("water", CP1250("zalévat"), " ", "C");
  Make({{"Water", {{"voda", "A"}}}, {"the", {{"ten", "9"}}}, {"plants", {{"rostliny", "A"}}}});
  EXPECT_EQ(SelectNounOrVerb(Phrases()), 1);
  // The phrase had only "voda", so the text can come only from the second entry.
  EXPECT_EQ(FirstText(0), CP1250("zalévat"));
}

// Reverse-direction word forms.
struct ReverseCase {
  const char* name;
  const char* source;
  // The form is the base word, a star, a slash and one letter that names the wanted English form.
  const char* cor;
  const char* text;
  const char* result;
};
TRN_PRINT_FIELDS(ReverseCase, 5)

class ReverseFormTest : public EnglishPassTest, public testing::WithParamInterface<ReverseCase> {};

TEST_P(ReverseFormTest, FormCodeBuildsTheTargetForm) {
  const ReverseCase& c = GetParam();
  LanguageScope reverse("EN", 1);
  // Must be set before the pass runs, as the form code is looked up under the source word.
  dictionary_.cor[c.source] = c.cor;
  Make({{"on", {{"he", "H"}}}, {c.source, {{c.text, "C"}}}});
  ApplyReverseDirection(Phrases());
  EXPECT_EQ(FirstText(1), c.result);
}

// The letter s asks for the third person, d for the past, w for "will" and m for "will not".
// Spelling follows the verb: "try" gives "tries" but "play" gives "plays", and "stop" doubles its
// consonant while "visit" does not. Irregular verbs use their own forms, as in "has" and "went".
// Without the star, or with an unknown letter, the text stays as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReverseFormTest,
    testing::Values(ReverseCase{"Goes", "jde", CP1250("jít*/s"), "go", "goes"},
                    ReverseCase{"Works", "pracuje", "pracovat*/s", "work", "works"},
                    ReverseCase{"Tries", CP1250("zkouší"), CP1250("zkoušet*/s"), "try", "tries"},
                    ReverseCase{"Watches", "sleduje", "sledovat*/s", "watch", "watches"},
                    ReverseCase{"Plays", "hraje", CP1250("hrát*/s"), "play", "plays"},
                    ReverseCase{"Has", CP1250("má"), CP1250("mít*/s"), "have", "has"},
                    ReverseCase{"Liked", CP1250("líbilo"), CP1250("líbit*/d"), "like", "liked"},
                    ReverseCase{"Stopped", "zastavil", "zastavit*/d", "stop", "stopped"},
                    ReverseCase{"Tried", "zkusil", "zkusit*/d", "try", "tried"},
                    ReverseCase{"Went", CP1250("žel"), CP1250("jít*/d"), "go", "went"},
                    ReverseCase{"Visited", CP1250("navštívil"), CP1250("navštívit*/d"), "visit", "visited"},
                    ReverseCase{"Will", CP1250("půjde"), CP1250("jít*/w"), "go", "will go"},
                    ReverseCase{"WillNot", CP1250("nepůjde"), CP1250("jít*/m"), "go", "will not go"},
                    ReverseCase{"NoStar", "jde", CP1250("jít/s"), "go", "go"},
                    ReverseCase{"UnknownCode", "jde", CP1250("jít*/q"), "go", "go"}),
    [](const testing::TestParamInfo<ReverseCase>& info) { return std::string(info.param.name); });

TEST_F(EnglishPassTest, ReversePastOnlyInAPlainStatement) {
  LanguageScope reverse("EN", 1);
  dictionary_.cor["pracoval"] = "pracovat*/d";
  // The code asks for the past, which would give "worked", but the question mark keeps the plain
  // form.
  Make({{"pracoval", {{"work", "C"}}}, {"?", {{"?", " "}}}});
  ApplyReverseDirection(Phrases());
  EXPECT_EQ(FirstText(0), "work");
}

TEST_F(EnglishPassTest, ReverseConvertsOnce) {
  LanguageScope reverse("EN", 1);
  dictionary_.cor["jde"] = CP1250("jít*/s");
  Make({{"jde", {{"go", "C"}}}});
  ApplyReverseDirection(Phrases());
  // A second run finds "goes" with the same code still in the dictionary; it must not add another
  // ending.
  ApplyReverseDirection(Phrases());
  EXPECT_EQ(FirstText(0), "goes");
}

TEST_F(EnglishPassTest, ReverseNeedsTheReverseDirection) {
  dictionary_.cor["jde"] = CP1250("jít*/s");
  Make({{"jde", {{"go", "C"}}}});
  // The code is there, but the fixture's scope runs from English, so the pass returns at once.
  EXPECT_EQ(ApplyReverseDirection(Phrases()), 0);
  EXPECT_EQ(FirstText(0), "go");
}

TEST(EnglishWordForms, StandardSpelling) {
  EXPECT_EQ(EnglishPlural("boy"), "boys");
  EXPECT_EQ(EnglishPlural("box"), "boxes");
  EXPECT_EQ(EnglishPlural("city"), "cities");
  // An o at the end takes a plain s, unlike the x of "box".
  EXPECT_EQ(EnglishPlural("do"), "dos");
  EXPECT_EQ(EnglishThirdPerson("kiss"), "kisses");
  EXPECT_EQ(EnglishPast("plan"), "planned");
  EXPECT_EQ(EnglishPast("play"), "played");
  // The capital of the base is carried over to the irregular form.
  EXPECT_EQ(EnglishPast("Go"), "Went");
  // "need" only looks like a past; it still has to take the ending.
  EXPECT_EQ(EnglishPast("need"), "needed");
}

TEST(EnglishWordForms, PastParticiples) {
  // Irregular participles that differ from the past, a prefixed verb taking
  // its stem's form, and the regular and irregular pasts that are
  // participles as well; a prefix-like start of a plain verb is no prefix.
  const struct {
    const char* base;
    const char* participle;
  } cases[] = {
      {"write", "written"},  {"take", "taken"},   {"be", "been"},       {"Do", "Done"},
      {"rewrite", "rewritten"}, {"undo", "undone"}, {"rebuild", "rebuilt"}, {"reset", "reset"},
      {"open", "opened"},    {"copy", "copied"},  {"stop", "stopped"},  {"send", "sent"},
      {"find", "found"},     {"read", "read"},    {"remove", "removed"}, {"update", "updated"},
      {"render", "rendered"}, {"", ""},
  };
  // The capital is kept, as in "Done", and an empty base stays empty. "rewrite" follows "write",
  // while "remove" and "render" merely begin like prefixed verbs and take the regular ending.
  for (const auto& c : cases) EXPECT_EQ(EnglishPastParticiple(c.base), c.participle) << c.base;
}

TEST(EnglishWordForms, PastWords) {
  // A word ending in -ed is a past unless the verb's base form ends so.
  const struct {
    const char* text;
    int past;
  } cases[] = {
      {"opened", 1},  {"agreed", 1}, {"was", 1},     {"is needed", 1}, {"succeeded", 1}, {"need", 0},
      {"succeed", 0}, {"exceed", 0}, {"need to", 0}, {"open", 0},      {"", 0},
  };
  // "need", "succeed" and "exceed" end in -ed as base forms and do not count, while "needed" and
  // "succeeded" do. "agreed" counts although its base "agree" already ends in e, and "is needed"
  // counts by its second word.
  for (const auto& c : cases) EXPECT_EQ(IsEnglishPastWord(c.text), c.past) << c.text;
}

}  // namespace
