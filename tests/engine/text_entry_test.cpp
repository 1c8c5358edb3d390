// The engine's text entry with a scripted sentence driver: typography,
// format runs, the sentence model built from the phrases, and the
// assembled target text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "4-translation/engine/trn_engine.h"
#include "2-foundation/format_record.h"
#include "2-foundation/morphology.h"
#include "4-translation/phrase/phrase_array.h"
#include "tests/engine/sentence_driver_stub.h"
#include "tests/support/cp1250_literal.h"

namespace {

// Members are built in declaration order, so the engine is constructed before the two globals are
// saved and before the body sets them to English and 4. The destructor body restores them before
// the engine member is destroyed.
class TextEntryTest : public testing::Test {
 protected:
  TextEntryTest() : savedLang_(g_pszLangCode), savedMax_(g_nMaxVariants) {
    ResetDriver();
    g_pszLangCode = "EN";
    g_nMaxVariants = 4;
  }
  ~TextEntryTest() override {
    g_pszLangCode = savedLang_;
    g_nMaxVariants = savedMax_;
  }
  // Builds source runs from start and end pairs. The end is exclusive here: neighbouring runs
  // share a position, as in 12 to 15 followed by 15 to 20.
  static CFormatArray Runs(const std::vector<std::pair<int, int>>& ranges) {
    CFormatArray runs;
    for (auto [start, end] : ranges) {
      s_Format run;
      run.start = start;
      run.end = end;
      runs.Add(run);
    }
    return runs;
  }
  CTrnEngine engine;
  CFormatArray formats, targetFormats;

 private:
  const char* savedLang_;
  int savedMax_;
};

TEST_F(TextEntryTest, TypographyByLanguage) {
  // "\x84" is the low opening quote of Czech and German.
  const std::string marks = "\xB4`\x92\x91\x84\x93\x94\x97x";
  struct Case {
    const char* lang;
    std::string expected;
  };
  // Only English, in either letter case, turns the acute accent and the backtick into apostrophes.
  // The curly quotes, the low quote and the long dash become plain ASCII for every language
  // listed.
  const Case cases[] = {{"EN", "''''\"\"\"-x"},
                        {"en", "''''\"\"\"-x"},
                        {"GR", "\xB4`''\"\"\"-x"},
                        {"RU", "\xB4`''\"\"\"-x"},
                        {"CZ", "\xB4`''\"\"\"-x"}};
  for (const Case& c : cases) {
    g_pszLangCode = c.lang;
    std::string text = marks;
    engine.NormalizeTypography(text);
    EXPECT_EQ(text, c.expected) << c.lang;
  }
}

// The second argument says whether the text has runs at all. With 2, the first start (12) is
// subtracted from every position, so 15 to 20 becomes 3 to 8. An empty array must be accepted even
// then.
TEST_F(TextEntryTest, RebasingMovesRunsToStartAtZero) {
  CFormatArray runs = Runs({{12, 15}, {15, 20}});
  engine.RebaseFormatRuns(&runs, 0);  // no runs in the text: untouched
  EXPECT_EQ(runs.GetAt(0).start, 12);
  engine.RebaseFormatRuns(&runs, 2);
  EXPECT_EQ(runs.GetAt(0).start, 0);
  EXPECT_EQ(runs.GetAt(0).end, 3);
  EXPECT_EQ(runs.GetAt(1).start, 3);
  EXPECT_EQ(runs.GetAt(1).end, 8);
  CFormatArray none;
  engine.RebaseFormatRuns(&none, 2);
  EXPECT_EQ(none.GetSize(), 0);
}

TEST_F(TextEntryTest, SelectionBuildsTheModelFromThePhrases) {
  // The script goes past the limits on purpose: seven items against a maximum of four, a source
  // with a bracketed remark, and runs of blanks that only the last phrase may keep.
  Driver().phrases = {{{"Dogs", "psi", "a2", "a3", "a4", "a5", "a6"}, "", "   ", 0, 0},
                      {{"bark (loudly)", "\xB9t\xEBkaj\xED"}, "", " \t ", -1, 1},
                      {{"."}, "", "  ", -1, 0}};
  // The setting serves one sentence: the driver still sees 1 while it runs, and afterwards both
  // the global and the engine option are back at 0.
  engine.SetNoSynthesis(1);
  engine.ExtraText() = "left over";
  std::string text = CP1250("Dogs bark—.");
  engine.TranslateSelection(&text, &formats, &targetFormats, 0, 1);

  ASSERT_EQ(Driver().calls.size(), 1u);
  EXPECT_EQ(Driver().calls[0].text, "Dogs bark-.");  // after the typography
  EXPECT_EQ(Driver().keepFormsSeen, 1);
  EXPECT_EQ(g_bNoSynthesis, 0);
  EXPECT_EQ(engine.Options().keepForms, 0);
  EXPECT_EQ(engine.TranslationKind(), 0);
  EXPECT_EQ(engine.ExtraText(), "");
  EXPECT_EQ(text, "Dogs bark-.");  // a selection is not assembled

  const CSentence& model = engine.Sentence();
  ASSERT_EQ(model.GetSize(), 3);
  // The maximum of 4 includes the source row, so three variants fit and a4 to a6 are dropped.
  EXPECT_EQ(model.GetAt(0).rows, (std::vector<std::string>{"Dogs", "psi", "a2", "a3"}));
  EXPECT_EQ(model.GetAt(0).spaceAfter, "");  // collapsed
  EXPECT_EQ(model.GetAt(0).run, 0);
  // The bracketed remark is cut from the source row together with the blank before it.
  EXPECT_EQ(model.GetAt(1).rows[0], "bark");
  EXPECT_EQ(model.GetAt(1).untranslated, 1);
  EXPECT_EQ(model.GetAt(2).spaceAfter, "  ");  // the last phrase keeps its space
  EXPECT_EQ(model.current, 0);
  EXPECT_EQ(model.currentRow, 0);
}

TEST_F(TextEntryTest, DocumentSentenceAssemblesTextAndRuns) {
  // The tokenizer keeps the blank between words before the second one.
  Driver().phrases = {{{"The", "ten"}, "", "", 0, 0}, {{"dog", "pes"}, " ", "", 1, 0}};
  // Positions count from somewhere inside a larger document; the entry rebases them by 40 before
  // use, which the check on the first start confirms.
  formats = Runs({{40, 44}, {44, 47}});
  std::string text = "The dog";
  engine.TranslateDocumentSentence(&text, &formats, &targetFormats, 2, 1);
  // The fourth argument of the entry reaches the driver unchanged as its flags.
  EXPECT_EQ(Driver().calls[0].arguments[0], 2);
  EXPECT_EQ(formats.GetAt(0).start, 0);
  // The scripted variant is "ten"; the capital is added while the target text is assembled.
  EXPECT_EQ(text, "Ten pes");
  ASSERT_EQ(targetFormats.GetSize(), 2);
  EXPECT_EQ(targetFormats.GetAt(0).start, 0);
  // Target runs end on their last character, unlike the source runs: "Ten" covers 0 to 2 and "
  // pes" covers 3 to 6.
  EXPECT_EQ(targetFormats.GetAt(0).end, 2);
  EXPECT_EQ(targetFormats.GetAt(0).flag, 3);
  EXPECT_EQ(targetFormats.GetAt(1).start, 3);  // the run takes the blank before its word
  EXPECT_EQ(targetFormats.GetAt(1).end, 6);
  EXPECT_EQ(targetFormats.GetAt(1).flag, 4);
  EXPECT_EQ(engine.TranslationKind(), 0);
}

// Two ways to be empty: the driver delivers no phrases, or the first phrase has a blank source. In
// the second case the variant "x" must not reach the text, although the array is not empty.
TEST_F(TextEntryTest, EmptySentenceBuildsNoModelAndKeepsTheText) {
  std::string text = "  ";
  engine.TranslateDocumentSentence(&text, &formats, &targetFormats, 0, 1);
  EXPECT_EQ(engine.Sentence().GetSize(), 0);
  EXPECT_EQ(engine.IsSentenceEmpty(), 1);
  EXPECT_EQ(text, "  ");

  Driver().phrases = {{{"   ", "x"}, "", "", -1, 0}};  // a first token without text
  text = "abc";
  engine.TranslateDocumentSentence(&text, &formats, &targetFormats, 0, 1);
  EXPECT_EQ(engine.IsSentenceEmpty(), 1);
  EXPECT_EQ(text, "abc");
}

TEST_F(TextEntryTest, AFailedSentenceIsReportedByTheInteractiveEntries) {
  Driver().phrases = {{{"Dogs", "psi"}, "", "", -1, 0}};
  Driver().result = 0;
  // The list is compared with its state before the first call, so messages queued while the engine
  // was built do not disturb the test.
  const std::vector<int> before = engine.PendingMessages();
  std::string text = "Dogs";
  engine.TranslateSelection(&text, &formats, &targetFormats, 0, 1);
  text = "Dogs";
  engine.TranslateDocumentSentence(&text, &formats, &targetFormats, 0, 1);
  std::vector<int> expected = before;
  // One message for each of the two interactive calls; equal numbers are not merged.
  expected.insert(expected.end(), {97, 97});
  EXPECT_EQ(engine.PendingMessages(), expected);
  // The plain-text entry of the file translation says nothing.
  text = "Dogs";
  engine.TranslateString(text);
  EXPECT_EQ(engine.PendingMessages(), expected);
  // A sentence that went through says nothing either.
  Driver().result = 1;
  engine.TranslateSelection(&text, &formats, &targetFormats, 0, 1);
  EXPECT_EQ(engine.PendingMessages(), expected);
}

TEST_F(TextEntryTest, PlainTextTranslation) {
  // The second phrase is nothing but a character entity. Its variant "x" is passed over and the
  // character itself, code 233, is written in the Windows code page.
  Driver().phrases = {{{"caf&#233;", CP1250("kavárna")}, "", "", -1, 0}, {{"&#233;", "x"}, " ", "", -1, 0}};
  std::string text = "caf&#233; &#233;";
  engine.TranslateString(text);
  EXPECT_EQ(text, CP1250("kavárna é"));
}

TEST_F(TextEntryTest, SentenceModelForARangeOfPhrases) {
  FillPhrases(&engine,
              {{{"The", "ten"}, "", " "}, {{"big", CP1250("velký")}, " ", "  "}, {{"dog", "pes"}, " ", " "}});
  std::string out;
  // Bounds outside the array are clamped, so -5 to 1000 covers phrases 0 to 2. Blanks after one
  // phrase and before the next collapse into a single one.
  EXPECT_EQ(engine.BuildSentenceModel(&out, -5, 1000), 1);
  EXPECT_EQ(engine.Sentence().GetSize(), 3);
  EXPECT_EQ(out, "The big dog ");  // the whole array's last space is kept

  EXPECT_EQ(engine.BuildSentenceModel(&out, 1, 1), 1);
  EXPECT_EQ(engine.Sentence().GetSize(), 1);
  // The blank before the phrase stays, but the two after it go, because phrase 1 is not the last
  // of the array.
  EXPECT_EQ(out, " big");

  // A reversed range returns -1 and also empties the model left by the previous call.
  EXPECT_EQ(engine.BuildSentenceModel(&out, 2, 1), -1);
  EXPECT_EQ(engine.Sentence().GetSize(), 0);
}

TEST_F(TextEntryTest, UntranslatedWordReplacement) {
  EngineOptions& o = engine.Options();
  o.untranslatedReplaceWith = "*";
  o.untranslatedNotContain = "0123456789";
  o.untranslatedMinimumChars = 2;
  struct Case {
    std::string word;
    int expected;
  };
  // With a minimum of 2, "ab" just passes, "a" and the empty word are too short, and "a1b" fails
  // because it contains one of the excluded digits.
  const Case cases[] = {{"ab", 1}, {"a", 0}, {"a1b", 0}, {"", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(CTrnEngine::ShouldReplaceUntranslated(&engine, c.word), c.expected) << c.word;
  // A minimum of 0 lets even the empty word through. An empty replacement turns the feature off
  // whatever the word, and a null engine answers 0.
  o.untranslatedMinimumChars = 0;
  EXPECT_EQ(CTrnEngine::ShouldReplaceUntranslated(&engine, ""), 1);
  o.untranslatedReplaceWith.clear();
  EXPECT_EQ(CTrnEngine::ShouldReplaceUntranslated(&engine, "abc"), 0);
  EXPECT_EQ(CTrnEngine::ShouldReplaceUntranslated(nullptr, "abc"), 0);
}

}  // namespace
