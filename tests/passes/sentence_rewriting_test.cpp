// Rewriting the sentence text (quoting apostrophes, untranslated "been")
// and the participle and past forms.
#include "4-translation/passes/rewriting/sentence_rewriting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "4-translation/passes/driver/sentence_driver.h"
#include "4-translation/passes/driver/target_handover.h"
#include "4-translation/passes/driver/tokenizer.h"
#include "4-translation/phrase/synthesis/target_functions.h"
#include "tests/passes/passes_fixture.h"
#include "tests/passes/word_services_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

// Runs each test on the English pair with an in-memory dictionary installed in the engine. Tests
// fill the phrase array either from text, through Cut, or from ready-made phrases, through
// MakePhrases.
class SentenceRewritingTest : public PassesTest {
 protected:
  // The base class goes first here and last in TearDown, so the dictionary is attached and
  // detached while the base set-up is in place.
  void SetUp() override {
    PassesTest::SetUp();
    SetPair("EN");
    SetWordServices(Engine(), &dict_);
  }
  void TearDown() override {
    // The engine was handed the address of dict_, a member of this fixture, so it is detached
    // before the fixture is destroyed.
    SetWordServices(Engine(), nullptr);
    PassesTest::TearDown();
  }
  // The array is emptied first, so a second Cut in one test leaves only the pieces of the latest
  // text. No format runs are passed.
  void Cut(const std::string& text) {
    Phrases().DeleteAll();
    Tokenize(Phrases(), text, nullptr, 0);
  }
  FixtureWordServices dict_;
};

TEST_F(SentenceRewritingTest, QuotingApostrophesBecomeTokens) {
  // An apostrophe inside a word or after a plural gives no change. In the last row only the
  // opening quotes get a blank after them; the closing ones stay on their words.
  struct Case {
    const char* text;
    int changed;
    const char* rebuilt;
  } cases[] = {
      {"He said 'hello' and left", 1, "He said ' hello ' and left"},
      {"It's John's", 0, ""},
      {"rock'n roll", 0, ""},
      {"the boys' and the girls' toys", 0, ""},
      {"'one' and 'two'", 1, "' one' and ' two'"},
  };
  for (const auto& c : cases) {
    Cut(c.text);
    // The marker text shows that the string is left alone when the function returns 0.
    std::string text = "unchanged";
    EXPECT_EQ(SplitQuotingApostrophes(Phrases(), text), c.changed) << c.text;
    EXPECT_EQ(text, c.changed ? c.rebuilt : "unchanged") << c.text;
  }
  // The rebuilt text is cut into the apostrophes and the word.
  Cut("He said 'hello' and left");
  std::string text;
  SplitQuotingApostrophes(Phrases(), text);
  Cut(text);
  EXPECT_EQ(Codes(), (std::vector<std::string>{"He", "said", "'", "hello", "'", "and", "left"}));
}

TEST_F(SentenceRewritingTest, UntranslatedBeenIsReadAsAPastFormAndShownAgain) {
  Cut("It has been");
  // The blank translations of "has" and "been" are what makes the rewrite apply; the case with
  // "had" below gives the auxiliary a translation and gets 0.
  const char* const translations[] = {"to", " ", " "};
  // Item 0 of a phrase is its source entry and the translation follows as item 1, so both have to
  // be added in this order.
  for (int i = 0; i < 3; ++i) {
    Phrases()[i].AddVariant(Phrases()[i].codes[0], 20000, 0, " ", " ");  // the source entry
    Phrases()[i].AddVariant(translations[i], 100, 0, " ", " ");
  }
  std::string text;
  ASSERT_EQ(RewriteUntranslatedBeen(Phrases(), text), 1);
  EXPECT_EQ(text, "It has was");
  // The new text is not cut again here, so the restore works on the phrases as the rewrite left
  // them. The driver test below covers the full round trip.
  EXPECT_EQ(RestoreBeenForms(Phrases()), 1);
  EXPECT_EQ(Codes(), (std::vector<std::string>{"It", "has", "been"}));
  // The source entry has to show "been" as well as the code, since both hold the source word.
  EXPECT_EQ(Phrases()[2].items.GetAt(0).text, "been");

  // An auxiliary with a translation of its own, or the other language or
  // direction: nothing changes.
  MakePhrases({{"It", {{"to", "", ""}}}, {"had", {{CP1250("měl"), "", ""}}}, {"been", {{" ", "", ""}}}});
  EXPECT_EQ(RewriteUntranslatedBeen(Phrases(), text), 0);
  MakePhrases({{"It", {{"to", "", ""}}}, {"has", {{" ", "", ""}}}, {"been", {{" ", "", ""}}}});
  // The phrases still meet the condition from here on; only the direction, and then the language,
  // is changed.
  SetPair("EN", 1);
  EXPECT_EQ(RewriteUntranslatedBeen(Phrases(), text), 0);
  SetPair("GR");
  EXPECT_EQ(RewriteUntranslatedBeen(Phrases(), text), 0);
}

// The restart through the driver: the text is cut again as "It has was" and
// the source side shows "been" at the end.
TEST_F(SentenceRewritingTest, BeenRoundTripThroughTheDriver) {
  RecordingPasses passes;
  std::vector<std::string> cut;
  // Notes each text and then calls the real tokenizer, so the list shows how often and with what
  // the driver cut the sentence.
  passes.table.Tokenize = [&cut](CPhraseArray& phrases, const std::string& text, const CFormatArray* runs,
                                 int flags) {
    cut.push_back(text);
    Tokenize(phrases, text, runs, flags);
  };
  // Stands in for the dictionary pass. The items are cleared first, then each phrase gets a source
  // entry and one translation: "to" for "It" and a blank for the rest, which is the state the
  // rewrite looks for.
  passes.table.ApplyWordRules = [](CPhraseArray& phrases) {
    for (int i = 0; i < phrases.GetSize(); ++i) {
      CPhrase& phrase = phrases.GetAt(i);
      phrase.items.DeleteAll();
      phrase.AddVariant(phrase.codes[0], 20000, 0, " ", " ");
      phrase.AddVariant(phrase.codes[0] == "It" ? "to" : " ", 100, 0, " ", " ");
    }
    return 0;
  };
  int infinitives = 0;
  // The counter makes the first call answer true and every later call false.
  passes.table.ApplyInfinitivesAndParticiples = [&infinitives](CPhraseArray&) { return ++infinitives == 1; };
  // The rewrite and the restore are the real functions; the tokenizer above is real too, behind
  // its recorder.
  passes.table.RewriteUntranslatedBeen = RewriteUntranslatedBeen;
  passes.table.RestoreBeenForms = RestoreBeenForms;
  EXPECT_EQ(RunSentencePasses(Engine(), "It has been", nullptr, 0, passes.table), 1);
  // Exactly two cuts mean that the sentence was restarted once and did not loop.
  EXPECT_EQ(cut, (std::vector<std::string>{"It has been", "It has was"}));
  EXPECT_EQ(Codes(), (std::vector<std::string>{"It", "has", "been"}));
}

TEST_F(SentenceRewritingTest, ParticiplesGoThroughTheList) {
  dict_.pjs = {{CP1250("án"), CP1250("aný")}};  // "udělán" -> "udělaný"
  // Class "C" alone blocks the change, but the reading "V >N" lets it through. A note in brackets
  // is kept as it is, while a slash after the participle gets a blank before it.
  struct Case {
    const char* variant;
    const char* classes;
    std::vector<std::string> readings;
    const char* expected;
  } cases[] = {
      {CP1250("udělán (čím 7.p.)"), "B", {}, CP1250("udělaný (čím 7.p.)")},
      {CP1250("udělán"), "", {}, CP1250("udělaný")},
      {CP1250("udělán"), "C", {}, CP1250("udělán")},
      {CP1250("udělán"), "C", {"V >N"}, CP1250("udělaný")},
      {CP1250("udělán/hotov"), "A", {"VP EN"}, CP1250("udělaný /hotov")},
  };
  for (const auto& c : cases) {
    MakePhrases({{"done", {{c.variant, "", c.classes}}}});
    Phrases()[0].parseInfo.tags = c.readings;
    // One side is made a std::string so that the texts are compared and not the addresses of two
    // literals.
    const bool expectChange = std::string(c.expected) != c.variant;
    EXPECT_EQ(ApplyParticipleAndPastForms(Phrases(), 0), expectChange ? 1 : 0) << c.variant;
    EXPECT_EQ(FirstTexts()[0], c.expected) << c.variant;
  }
}

TEST_F(SentenceRewritingTest, AParticipleAfterAFormOfBeKeepsItsShortForm) {
  // The short form is the predicate of a passive ("byl udělán"); the long
  // one is what a noun takes ("úkol udělaný včas").
  dict_.pjs = {{CP1250("án"), CP1250("aný")}};
  // The capital in "Jsou" and the negated "nebude" count as forms of "be" too. In the last row
  // "rychle" stands directly before the participle, so "byl" in the phrase before no longer
  // protects it.
  struct Case {
    const char* before;
    const char* variant;
    const char* expected;
  } cases[] = {
      {"byl", CP1250("udělán"), CP1250("udělán")},
      {"Jsou", CP1250("udělán"), CP1250("udělán")},
      {CP1250("nebude"), CP1250("udělán"), CP1250("udělán")},
      {CP1250("úkol"), CP1250("udělán"), CP1250("udělaný")},
      // Inside one translation the word before counts the same way.
      {CP1250("úkol"), CP1250("byl udělán"), CP1250("byl udělán")},
      {"byl", CP1250("rychle udělán"), CP1250("rychle udělaný")},
  };
  for (const auto& c : cases) {
    // The word before is set as the translation of "it", so the check is on the target text and
    // not on the source word.
    MakePhrases({{"it", {{c.before, "", "A"}}}, {"done", {{c.variant, "", "B"}}}});
    const bool expectChange = std::string(c.expected) != c.variant;
    EXPECT_EQ(ApplyParticipleAndPastForms(Phrases(), 0), expectChange ? 1 : 0) << c.before << " " << c.variant;
    EXPECT_EQ(FirstTexts()[1], c.expected) << c.before << " " << c.variant;
  }
}

TEST_F(SentenceRewritingTest, PastReadingOfVerbsWithoutAPastForm) {
  dict_.Add("cut", CP1250("krájet"), " ", "C");
  // The change needs both a past reading and pass 1. "made" is refused even then, while "split"
  // and "cost" pass although dict_ holds only "cut".
  struct Case {
    const char* word;
    const char* reading;
    int pass;
    bool applies;
  } cases[] = {{"cut", "V PAST", 1, true},   {"cut", "V PRES", 1, false},  {"cut", "V PAST", 0, false},
               {"split", "V PAST", 1, true}, {"made", "V PAST", 1, false}, {"cost", "V PAST", 1, true}};
  for (const auto& c : cases) {
    MakePhrases({{"They", {{"oni", "", ""}}}, {c.word, {{CP1250("krájet"), "", " C", 100, 1}}}});
    BuildTargetPhrases(Phrases());
    Phrases()[1].parseInfo.tags = {c.reading};
    EXPECT_EQ(ApplyParticipleAndPastForms(Phrases(), c.pass), c.applies ? 1 : 0) << c.word << c.pass;
    std::string text, marks, classes;
    int score = 0, record = 0;
    Phrases()[1].GetVariant(0, text, score, record, marks, classes);
    // The blank that opens the class text turns into an apostrophe, " C" to "'C", and the score
    // rises from 100 to 10000. Rows that do not apply must keep both values.
    EXPECT_EQ(classes, c.applies ? "'C" : " C") << c.word;
    EXPECT_EQ(score, c.applies ? 10000 : 100) << c.word;
  }
  // A phrase without a variant is passed over.
  MakePhrases({{"cut", {}}});
  Phrases()[0].parseInfo.tags = {"V PAST"};
  EXPECT_EQ(ApplyParticipleAndPastForms(Phrases(), 1), 0);
}

}  // namespace
