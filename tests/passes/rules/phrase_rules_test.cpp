// The phrase-rule pass: matching, results, merges, guards and the rule check.
#include "4-translation/passes/rules/phrase_rules.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "2-foundation/morphology.h"
#include "4-translation/phrase/phrase_array.h"
#include "tests/passes/word_services_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

// Installs rule texts as the open pair's sorted rules, and restores the
// previous ones afterwards.
class RulesScope {
 public:
  explicit RulesScope(const std::vector<std::string>& rules) : saved_(std::move(g_PhraseRules)) {
    g_PhraseRules = PhraseRuleList();
    for (const std::string& rule : rules) {
      g_PhraseRules.text.insert(g_PhraseRules.text.end(), rule.begin(), rule.end());
      g_PhraseRules.text.push_back('\0');
    }
    size_t at = 0;
    for (const std::string& rule : rules) {
      g_PhraseRules.rules.push_back(g_PhraseRules.text.data() + at);
      at += rule.size() + 1;
    }
    g_PhraseRules.count = static_cast<int16_t>(rules.size());
    SortPhraseRules();
  }
  ~RulesScope() { g_PhraseRules = std::move(saved_); }

 private:
  PhraseRuleList saved_;
};

struct PhraseRulesWord {
  std::string text = "";
  uint32_t features = 0;     // 0: none
  std::string classes = " ";  // the source entry's classes
};

// Base forms of English words carry 0x11 (noun and verb) in the morphology.
constexpr uint32_t kBase = 0x11;

void BuildRulePhrases(CPhraseArray& phrases, const std::vector<PhraseRulesWord>& words) {
  phrases.DeleteAll();
  for (const PhraseRulesWord& w : words) {
    CPhrase& phrase = phrases.AddPhrase();
    phrase.SetToken(w.text, 1, -1);
    phrase.AddVariant(w.text, 20000, 0, " ", w.classes);
    if (w.features != 0) phrase.features.Add(w.features);
  }
}

std::vector<std::string> RuleCodes(CPhraseArray& phrases) {
  std::vector<std::string> codes;
  for (int i = 0; i < phrases.GetSize(); ++i) codes.push_back(phrases[i].codes[0]);
  return codes;
}

// Variants as "text/score", joined by blanks.
std::string Variants(CPhrase& phrase) {
  std::ostringstream out;
  for (int v = 0; v < phrase.GetVariantCount(); ++v) {
    if (v > 0) out << ' ';
    out << phrase.items.GetAt(v + 1).text << '/' << phrase.items.GetAt(v + 1).score;
  }
  return out.str();
}

uint32_t Second(CPhrase& phrase) {
  return phrase.targetFeatures.GetCount() == 0 ? 0 : phrase.targetFeatures.GetAt(0);
}

class PhraseRulesTest : public testing::Test {
 protected:
  LanguageScope language_{"EN"};
  CPhraseArray phrases_;
};

TEST_F(PhraseRulesTest, NoRulesLeaveTheSentenceAloneEvenForShall) {
  RulesScope rules({});
  BuildRulePhrases(phrases_, {{"shall"}, {"go", kBase}});
  ApplyPhraseRules(phrases_);
  EXPECT_EQ(Variants(phrases_[0]), "");
  EXPECT_EQ(phrases_[1].targetFeatures.GetCount(), 0);
}

TEST_F(PhraseRulesTest, BuiltInShallRuleGivesTheFuture) {
  RulesScope rules({"will V0 : \" \" F"});
  BuildRulePhrases(phrases_, {{"we", 0x4}, {"shall"}, {"go", kBase}});
  ApplyPhraseRules(phrases_);
  EXPECT_EQ(Variants(phrases_[1]), " /20000");
  EXPECT_EQ(Second(phrases_[2]), 0x4000010u);
  EXPECT_EQ(phrases_[2].extra, 1);
  // Not in the reverse direction.
  LanguageScope reverse("EN", 1);
  BuildRulePhrases(phrases_, {{"shall"}, {"go", kBase}});
  ApplyPhraseRules(phrases_);
  EXPECT_EQ(Variants(phrases_[0]), "");
}

// The rules a word begins are looked up once and kept: another set of
// rules put in force, or the same set sorted again, is read afresh.
TEST_F(PhraseRulesTest, AWordTakesTheRulesInForce) {
  struct Case {
    std::vector<std::string> rules;
    const char* variants;  // of "go" after "we"
  };
  const Case cases[] = {
      {{"go : \"jit\""}, "jit/20000"},
      {{"go on : \"pokracovat\"", "go : \"jet\"", "goes : \"jde\""}, "jet/20000"},
      {{"walk : \"chodit\""}, ""},
      {{"go : \"jit\""}, "jit/20000"},
  };
  for (const Case& c : cases) {
    RulesScope rules(c.rules);
    for (int run = 0; run < 2; ++run) {
      BuildRulePhrases(phrases_, {{"we", 0x4}, {"go"}});
      ApplyPhraseRules(phrases_);
      EXPECT_EQ(Variants(phrases_[1]), c.variants) << c.rules.front() << ", run " << run;
    }
  }
  RulesScope rules({"walk : \"chodit\""});
  BuildRulePhrases(phrases_, {{"we", 0x4}, {"go"}});
  ApplyPhraseRules(phrases_);
  ASSERT_EQ(Variants(phrases_[1]), "");
  // A rule added and sorted in is found for a word looked up before.
  const std::string added = "go : \"jet\"";
  g_PhraseRules.text.insert(g_PhraseRules.text.begin(), added.c_str(), added.c_str() + added.size() + 1);
  g_PhraseRules.rules.assign({g_PhraseRules.text.data(), g_PhraseRules.text.data() + added.size() + 1});
  g_PhraseRules.count = 2;
  SortPhraseRules();
  BuildRulePhrases(phrases_, {{"we", 0x4}, {"go"}});
  ApplyPhraseRules(phrases_);
  EXPECT_EQ(Variants(phrases_[1]), "jet/20000");
}

TEST_F(PhraseRulesTest, QuotedAlternativesCountDownAndCodeOnlyRulesAddNone) {
  RulesScope rules({CP1250("go : \"jít|chodit||jet\""), CP1250("should V0 : \"mít\"C I"), "to P : \"k|do\" .",
                    "long : \"" + std::string(120, 'x') + "\""});
  BuildRulePhrases(phrases_, {{"go"}, {"should"}, {"swim", kBase}, {"to"}, {"me", 0x4}, {"long"}});
  ApplyPhraseRules(phrases_);
  // The empty alternative vanishes; the score still counts down past it.
  EXPECT_EQ(Variants(phrases_[0]), CP1250("jít/20000 chodit/19999 jet/19998"));
  EXPECT_EQ(Variants(phrases_[1]), "");
  EXPECT_EQ(Second(phrases_[1]), 0x2000010u);  // the code after the quote still acts
  EXPECT_EQ(Second(phrases_[2]), 0x800010u);
  EXPECT_EQ(Variants(phrases_[3]), "");
  // Only the first 100 characters of a quoted text are taken.
  EXPECT_EQ(Variants(phrases_[5]), std::string(100, 'x') + "/20000");
}

TEST_F(PhraseRulesTest, ATextGivenAVerbFormIsAVerb) {
  // "cannot" is no verb in the dictionary; the modal the rule gives it must
  // be one, or it is never conjugated. A text without a verb form, and a
  // word already a verb, keep their classes.
  RulesScope rules({"cannot . : \"moci\"PN I", "unable to . : \"nelze\"-x \" \" I", "can . : \"moci\"P I"});
  BuildRulePhrases(phrases_, {{"cannot"}, {"read", kBase}, {"unable", 0, "B"}, {"to"}, {"swim", kBase}, {"can", 0, "CF"},
                   {"go", kBase}});
  ApplyPhraseRules(phrases_);
  auto classesOf = [this](int i) { return phrases_[i].items.GetAt(1).classes; };
  ASSERT_EQ(Variants(phrases_[0]), "moci/20000");
  EXPECT_EQ(classesOf(0), "C");
  EXPECT_EQ(Second(phrases_[0]), 0x8000110u);
  EXPECT_EQ(Second(phrases_[1]), 0x800010u);
  ASSERT_EQ(Variants(phrases_[2]), "nelze/20000");
  EXPECT_EQ(classesOf(2), "B");
  ASSERT_EQ(Variants(phrases_[5]), "moci/20000");
  EXPECT_EQ(classesOf(5), "CF");
}

TEST_F(PhraseRulesTest, SentenceEndElementAtTheEndOrBeforePunctuation) {
  RulesScope rules({"stop # : \"stop\"-"});
  struct Case {
    std::vector<PhraseRulesWord> words;
    bool applied;
  } cases[] = {
      {{{"please"}, {"stop"}}, true},
      {{{"please"}, {"stop"}, {"."}}, true},
      {{{"please"}, {"stop"}, {"?"}}, true},
      {{{"please"}, {"stop"}, {"now"}}, false},
  };
  for (const Case& c : cases) {
    BuildRulePhrases(phrases_, c.words);
    ApplyPhraseRules(phrases_);
    EXPECT_EQ(Variants(phrases_[1]) == "stop/20000", c.applied) << c.words.size();
    EXPECT_EQ(phrases_[1].fixed, c.applied ? 1 : 0);
  }
}

TEST_F(PhraseRulesTest, PhrasesOfClassPAreTransparent) {
  RulesScope rules({"will V0 : \" \" F"});
  BuildRulePhrases(phrases_, {{"I", 0x4}, {"will"}, {"still", 0, "P"}, {"go", kBase}});
  ApplyPhraseRules(phrases_);
  EXPECT_EQ(Variants(phrases_[1]), " /20000");
  EXPECT_EQ(Variants(phrases_[2]), "");
  EXPECT_EQ(phrases_[2].targetFeatures.GetCount(), 0);
  EXPECT_EQ(Second(phrases_[3]), 0x4000010u);
}

TEST_F(PhraseRulesTest, MergesJoinTheSourceTextInSentenceOrder) {
  RulesScope rules({CP1250("of course : + \"samozřejmě\"-x"), "in spite of : + \"navzdory\"R + .",
                    CP1250("late : + \"pozdě\"x")});
  BuildRulePhrases(phrases_, {{"He"}, {"came"}, {"in"}, {"spite"}, {"of"}, {"it"}, {"of"}, {"course"}, {"late"}});
  ApplyPhraseRules(phrases_);
  EXPECT_EQ(RuleCodes(phrases_), (std::vector<std::string>{"He", "came", "spite", "it", "course", "late"}));
  std::string text, marks, classes;
  int score = 0, record = 0;
  phrases_[2].GetSourceEntry(text, score, record, marks, classes);
  EXPECT_EQ(text, "in spite of");
  EXPECT_EQ(Variants(phrases_[2]), "navzdory/20000");
  phrases_[4].GetSourceEntry(text, score, record, marks, classes);
  EXPECT_EQ(text, "of course");
  EXPECT_EQ(phrases_[4].fixed, 1);
  // A merge that would run past the last phrase is not made at all.
  EXPECT_EQ(Variants(phrases_[5]), "");
}

TEST_F(PhraseRulesTest, AMergedUnitTakesTheSpacingOfItsFirstWord) {
  RulesScope rules({"he will . : + + F"});
  for (bool passedOver : {false, true}) {
    std::vector<PhraseRulesWord> words{{"Then"}, {"he"}, {"will"}};
    if (passedOver) words.push_back({"not", 0, "P"});
    words.push_back({"go", kBase});
    BuildRulePhrases(phrases_, words);
    for (int i = 1; i < phrases_.GetSize(); ++i) phrases_[i].spaceBefore = " ";
    phrases_[1].spaceBefore = "\t";
    ApplyPhraseRules(phrases_);
    ASSERT_EQ(phrases_.GetSize(), passedOver ? 3 : 2);
    // A passed-over word left in front of the unit stands where "he" stood.
    EXPECT_EQ(phrases_[1].spaceBefore, "\t");
    if (passedOver) {
      EXPECT_EQ(phrases_[2].spaceBefore, " ");
    }
    // The passed-over "not" goes to the verb.
    EXPECT_EQ(Second(phrases_[phrases_.GetSize() - 1]), passedOver ? 0x4000110u : 0x4000010u);
  }
}

TEST_F(PhraseRulesTest, APassedOverNotNegatesTheFirstFiniteVerbOfTheGroup) {
  RulesScope rules({"does V0 : \" \" P", "will V0 : \" \" F", "can . : \"moci\"P I", "want to . : . \" \" I"});
  struct Case {
    std::vector<PhraseRulesWord> words;
    int verb;           // the phrase that takes the negation, -1 none
    uint32_t expected;  // its target value
    int notAt;          // the "not" phrase, -1 none
  } cases[] = {
      {{{"he", 0x4}, {"does"}, {"not", 0, "P"}, {"eat", kBase}}, 3, 0x8000110, 2},
      {{{"I", 0x4}, {"will"}, {"not", 0, "P"}, {"wait", kBase}}, 3, 0x4000110, 2},
      // The modal is the finite verb; the infinitive after it stays as it is.
      {{{"she", 0x4}, {"can"}, {"not", 0, "P"}, {"swim", kBase}}, 1, 0x8000110, 2},
      {{{"he", 0x4}, {"does"}, {"eat", kBase}}, 2, 0x8000010, -1},
      // No finite verb in the group: "not" keeps its own translation.
      {{{"I", 0x4}, {"want"}, {"to"}, {"not", 0, "P"}, {"go", kBase}}, -1, 0, 3},
  };
  for (const Case& c : cases) {
    BuildRulePhrases(phrases_, c.words);
    ApplyPhraseRules(phrases_);
    if (c.verb >= 0) {
      EXPECT_EQ(Second(phrases_[c.verb]), c.expected) << c.words[1].text;
    }
    if (c.notAt >= 0) {
      EXPECT_EQ(Variants(phrases_[c.notAt]), c.verb >= 0 ? " /20000" : "") << c.words[1].text;
    }
  }
  EXPECT_EQ(Second(phrases_[4]), 0x800010u);
  BuildRulePhrases(phrases_, {{"she", 0x4}, {"can"}, {"not", 0, "P"}, {"swim", kBase}});
  ApplyPhraseRules(phrases_);
  EXPECT_EQ(Second(phrases_[3]), 0x800010u);
}

TEST_F(PhraseRulesTest, MustNotForbidsWhereMustAloneObliges) {
  RulesScope rules({"must . : \"muset\"P I"});
  BuildRulePhrases(phrases_, {{"you", 0x4}, {"must"}, {"not", 0, "P"}, {"go", kBase}});
  ApplyPhraseRules(phrases_);
  EXPECT_EQ(Variants(phrases_[1]), CP1250("smět/20000"));
  EXPECT_EQ(Second(phrases_[1]), 0x8000110u);
  BuildRulePhrases(phrases_, {{"you", 0x4}, {"must"}, {"go", kBase}});
  ApplyPhraseRules(phrases_);
  EXPECT_EQ(Variants(phrases_[1]), "muset/20000");
}

TEST_F(PhraseRulesTest, LongKeysAndKeysWithADot) {
  const std::string longWord(30, 'q');
  RulesScope rules(
      {longWord.substr(0, 28) + CP1250(" : \"dlouhý\""), "mr. U : \"pan\"x .", CP1250("e.g. : \"např.\"x")});
  BuildRulePhrases(phrases_, {{longWord}, {"mr."}, {"Smith"}, {"e.g."}});
  ApplyPhraseRules(phrases_);
  EXPECT_EQ(Variants(phrases_[0]), CP1250("dlouhý/20000"));
  EXPECT_EQ(Variants(phrases_[1]), "pan/20000");
  EXPECT_EQ(Variants(phrases_[3]), CP1250("např./20000"));
}

TEST_F(PhraseRulesTest, SentenceStartRulesComeFirstThenTheWordRules) {
  RulesScope rules({"# \"Shall\" : \"zda\"x", "shall P V0 : \" \" . F"});
  BuildRulePhrases(phrases_, {{"Shall"}, {"we", 0x4}, {"go", kBase}});
  ApplyPhraseRules(phrases_);
  EXPECT_EQ(Variants(phrases_[0]), "zda/20000  /20000");
  EXPECT_EQ(Second(phrases_[2]), 0x4000010u);
}

TEST_F(PhraseRulesTest, ThatRaisesTheGuardForTheNextStartAndInsideTheUnit) {
  RulesScope rules({"is VG : \" \" P", "it is : \"to\"3 \"je\""});
  BuildRulePhrases(phrases_, {{"that"}, {"is"}, {"reading", 0x20000010}});
  ApplyPhraseRules(phrases_);
  // The start after "that" is guarded: no translation, no codes.
  EXPECT_EQ(Variants(phrases_[1]), "");
  EXPECT_EQ(phrases_[2].targetFeatures.GetCount(), 0);

  BuildRulePhrases(phrases_, {{"so"}, {"it"}, {"is"}});
  ApplyPhraseRules(phrases_);
  EXPECT_EQ(Variants(phrases_[1]), "");
  EXPECT_EQ(Variants(phrases_[2]), "");

  // Merging still acts under the guard.
  RulesScope merging({"that is : + \"tj.\"x"});
  BuildRulePhrases(phrases_, {{"so"}, {"that"}, {"is"}, {"good"}});
  ApplyPhraseRules(phrases_);
  EXPECT_EQ(RuleCodes(phrases_), (std::vector<std::string>{"so", "is", "good"}));
  EXPECT_EQ(Variants(phrases_[1]), "");
}

TEST_F(PhraseRulesTest, TheStartAfterAnAdverbIsSkippedOnceAndThePassEnds) {
  RulesScope rules({"will V0 : \" \" F", "really : + \"opravdu\"x"});
  BuildRulePhrases(phrases_, {{"I", 0x4}, {"often", 0x20}, {"will"}, {"go", kBase}, {"and"}, {"will"}, {"go", kBase}});
  ApplyPhraseRules(phrases_);
  EXPECT_EQ(Variants(phrases_[2]), "");
  EXPECT_EQ(Variants(phrases_[5]), " /20000");
  // A merging rule on an adverb start does not loop.
  BuildRulePhrases(phrases_, {{"really", 0x20}, {"really", 0x20}, {"good"}});
  ApplyPhraseRules(phrases_);
  EXPECT_LE(phrases_.GetSize(), 3);
}

TEST_F(PhraseRulesTest, DefaultSecondFeaturesAfterAnExamination) {
  RulesScope rules({"zzz : \"z\""});
  BuildRulePhrases(phrases_, {{"cars", 0x401 | 0x80000000u}, {"went", 0x10000010}, {"goes", 0x8020010}, {"big", 0x2}});
  ApplyPhraseRules(phrases_);
  EXPECT_EQ(Second(phrases_[0]), 0x80000401u);
  EXPECT_EQ(Second(phrases_[1]), 0x10000010u);
  EXPECT_EQ(Second(phrases_[2]), 0x8000010u);
  EXPECT_EQ(phrases_[3].targetFeatures.GetCount(), 0);
}

TEST_F(PhraseRulesTest, PatternElements) {
  struct Case {
    const char* element;
    const char* word;
    std::vector<uint32_t> features;
    int expected;
  } cases[] = {
      {".", "dog", {}, 1},
      {".", ",", {}, 0},
      {".", CP1250("–"), {}, 0},
      {".", "x", {}, 1},
      {"\"Dog\"", "Dog", {}, 1},
      {"\"Dog\"", "dog", {}, 0},
      {"#", ".", {}, 1},
      {"#", CP1250("…"), {}, 1},
      {"#", ",", {}, 0},
      {"dog", "DOG", {}, 1},
      {"A", "big", {0x2}, 1},
      {"A", "big", {0x2, 0x1}, 0},
      {"S", "dog", {0x401}, 1},
      {"P", "he", {0x4}, 1},
      {"R", "in", {0x40}, 1},
      {"Y", "often", {0x20}, 1},
      {"N", "big", {0x2}, 1},
      {"N", "dog", {0x1}, 0},
      {"C", "and", {0x8080}, 1},
      {"Cc", "and", {0x8080}, 1},
      {"Cs", "and", {0x8080}, 0},
      {"T", "two", {0x8}, 1},
      {"T1", "two", {0x10008}, 1},
      {"T2", "two", {0x10008}, 0},
      {"L", "dog", {}, 1},
      {"L", "Dog", {}, 0},
      {"U", "Dog", {}, 1},
      {"L-s", "dogs", {}, 1},
      {"L-gs", "dogs", {}, 1},
      {"L-gs", "gs", {}, 0},
      {"L-x", "dogs", {}, 0},
      {"X", "xyz", {}, 1},
      {"X", "xyz", {0x1}, 0},
      {"VS", "goes", {0x401, 0x8020010}, 1},
      {"V0", "goes", {0x401, 0x8020010}, 0},
      {"VD", "went", {0x10000010, 0x2}, 1},
      {"VD1", "went", {0x10000010, 0x2}, 0},
      {"VD1", "went", {0x10000010}, 1},
      {"VG", "going", {0x20000010}, 1},
      {"V0", "go", {0x11}, 1},
      // An English verb the lexicon lacks has the bare verb feature alone:
      // its base form is V0, a form with an ending is not.
      {"V0", "remove", {0x10}, 1},
      {"V0", "removed", {0x10}, 0},
      {"V0", "removing", {0x10}, 0},
      {"V0", "remove", {0x10, 0x1}, 0},
      {"Q", "go", {0x11}, 0},
      // A base form that is also the past form and the participle is a
      // base form to V0 and a participle to VD.
      {"V0", "set", {0x11, 0x10000010, 0x2, 0x10400010}, 1},
      {"VD", "set", {0x11, 0x10000010, 0x2, 0x10400010}, 1},
      {"V0", "went", {0x10000010, 0x2}, 0},
  };
  for (const Case& c : cases) {
    CPhrase phrase;
    phrase.SetToken(c.word, 1, -1);
    for (uint32_t f : c.features) phrase.features.Add(f);
    EXPECT_EQ(MatchesPatternElement(phrase, c.element), c.expected) << c.element << " " << c.word;
  }
  // A capital element never matches a phrase that has rule features.
  CPhrase phrase;
  phrase.SetToken("big", 1, -1);
  phrase.features.Add(0x2);
  phrase.targetFeatures.Add(0x2);
  EXPECT_EQ(MatchesPatternElement(phrase, "A"), 0);
  EXPECT_EQ(MatchesPatternElement(phrase, "big"), 1);
}

TEST_F(PhraseRulesTest, AVerbElementWantsEverySenseToBeAVerb) {
  // VV: a base form whose dictionary senses are verbs only; a noun or an
  // adjective sense, no verb sense or another form of the verb fails.
  struct Case {
    const char* word;
    std::vector<uint32_t> features;
    std::vector<const char*> senseClasses;
    int expected;
  } cases[] = {
      {"modify", {0x11}, {"C!t", "C"}, 1},
      {"remove", {0x10}, {"C"}, 1},
      {"work", {0x11}, {"C", "A"}, 0},
      {"open", {0x11}, {"B", "C"}, 0},
      {"file", {0x11}, {"A"}, 0},
      {"then", {0x11}, {" "}, 0},
      {"modifies", {0x8020010}, {"C"}, 0},
      {"modified", {0x10}, {"C"}, 0},
  };
  for (const Case& c : cases) {
    CPhrase phrase;
    phrase.SetToken(c.word, 1, -1);
    for (uint32_t f : c.features) phrase.features.Add(f);
    int score = 5000;
    for (const char* classes : c.senseClasses) phrase.AddVariant(std::string("x") + c.word, score--, 0, " ", classes);
    EXPECT_EQ(MatchesPatternElement(phrase, "VV"), c.expected) << c.word;
  }
}

TEST_F(PhraseRulesTest, TheBareVerbFeatureIsNoBaseFormOutsideEnglish) {
  LanguageScope french("FR");
  CPhrase phrase;
  phrase.SetToken("aller", 1, -1);
  phrase.features.Add(0x10);
  EXPECT_EQ(MatchesPatternElement(phrase, "V0"), 0);
}

TEST_F(PhraseRulesTest, GermanVerbElements) {
  LanguageScope german("GR");
  CPhrase phrase;
  phrase.SetToken("gehst", 1, -1);
  phrase.features.Add(0x10210);
  EXPECT_EQ(MatchesPatternElement(phrase, "V2s"), 1);
  EXPECT_EQ(MatchesPatternElement(phrase, "V3s"), 0);
  EXPECT_EQ(MatchesPatternElement(phrase, "V2x"), 0);
}

TEST_F(PhraseRulesTest, CodeLetters) {
  struct Case {
    const char* codes;
    std::vector<uint32_t> features;
    uint32_t expected;
  } cases[] = {
      {"F", {}, 0x4000010},
      {"F", {0x110}, 0x4000110},
      {"P3s", {}, 0x8020210},
      {"I", {}, 0x800010},
      {"C1p", {}, 0x2008410},
      {"Sfp", {0x401}, 0x2401},
      {"W", {0x10000010}, 0x2},
      {"W", {0x401}, 0x4EF},
      {"V", {0x10000010}, 0x10000010},
      {"imnwN", {}, 0x1005900},
      {"Rx ", {}, 0x10000010},
      {"x", {}, 0},
  };
  for (const Case& c : cases) {
    CPhrase phrase;
    for (uint32_t f : c.features) phrase.features.Add(f);
    EXPECT_EQ(CodesToGrammarFlags(c.codes, phrase), c.expected) << c.codes;
  }
}

TEST_F(PhraseRulesTest, RulesThatCannotBeAppliedAreRefused) {
  struct Case {
    const char* rule;
    bool sound;
  } cases[] = {
      {"will V0 : \" \" F", true},
      {"of course : + \"samoz\"x", true},
      {"a b c d : + \"x\"F + \"y\"P", true},
      {"of course : +x \"samoz\"x", false},
      {"a b c d : \"x\"F \"y\"P + .", false},
      {"of course : + \"samoz\"", false},
      {"will V0 \" \" F", false},
      {"will V0 : \" F", false},
      {"will V0 :", true},  // matches, applies nothing
      {"a:a", true},        // never matches
      // Blanks inside quotes stay in their token.
      {"of \"a b\" : + \"x y\"F", true},
      {"a : \"x : y\"F + \"z\"P", true},
      {"a : +x \"y", false},
      {"a : \"x\" \"y", false},
  };
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_EQ(CheckPhraseRule(c.rule, &problem), c.sound) << c.rule;
    EXPECT_EQ(problem.empty(), c.sound) << c.rule;
  }
}

TEST_F(PhraseRulesTest, SearchFindsEveryRuleOfAKey) {
  const char* a = "mr. U : \"pan\"x";
  const char* b = "mr : \"pan\"x";
  EXPECT_EQ(ComparePhraseRuleKey("mr. ", a), 0);
  EXPECT_NE(ComparePhraseRuleKey("mr. ", b), 0);
  // The key order agrees with the sort order.
  EXPECT_EQ(ComparePhraseRuleKey("mr. ", b) > 0, ComparePhraseRules("mr. ", b) > 0);
}

}  // namespace
