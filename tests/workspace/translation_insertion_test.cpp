// Translations entering the target pane: format runs, blank tails, line
// breaks, the rewrite of the last translation and the keys of the panes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <string>
#include <vector>

#include "7-front/workspace/editors/trn_edit.h"
#include "5-models/rtf/format_flags.h"

namespace {

// Owns both panes and acts as their host, through which one pane reaches the other: the target
// finds the source's selection, and keys or steps in one pane can move its partner.
class Panes : public CTrnEditHost {
 public:
  Panes() {
    // The panes are given this object's address, so it has to stay in place while they live. As
    // members they are destroyed before the host base is.
    source.SetHost(this);
    target.SetHost(this);
  }
  void ActivatePane(CTrnEdit*) override {}
  CTrnEdit* TargetEditor() override { return &target; }
  CTrnEdit* SourceEditor() override { return &source; }

  CSrcEdit source;
  CDstEdit target;
};

// Takes a caret position, which reports the character before it, so character i is read at i + 1.
// The probe has to stand between saving and restoring the selection.
CCharFormat InsertedFormatAt(CTrnEdit& edit, int position) {
  edit.SaveAndHideSelection();
  CTextFormat f;
  edit.GetFormatAt(position, f);
  edit.RestoreSelection();
  return f.chr;
}

std::string InsertedTextOf(CTrnEdit& edit) {
  std::string text;
  // The end lies far beyond any text used here, so the whole pane is read.
  edit.GetTextRange(0, 1 << 20, text);
  return text;
}

// Both ends are inclusive character indexes, and flag holds the number of characters: 0 to 4 gives
// 5. Height and face are fixed, so two runs differ in format only by bold or character set.
s_Format MakeRun(int start, int end, bool bold, uint8_t charSet = 0) {
  s_Format run;
  run.format.chr.dwMask = kCharMaskAll;
  run.format.chr.dwEffects = bold ? CFE_BOLD : 0;
  run.format.chr.yHeight = 200;
  run.format.chr.bCharSet = charSet;
  std::snprintf(run.format.chr.szFaceName, CCharFormat::kFaceNameSize, "DejaVu Sans");
  run.start = start;
  run.end = end;
  run.flag = end - start + 1;
  return run;
}

// Inserting a translation looks at the source's selection to find the sentence it came from, so
// this has to run first. The sentences are ASCII, which makes the byte count a caret position.
void SelectSource(Panes& panes, const std::string& sentence) {
  panes.source.SetPaneText(sentence);
  panes.source.SetSel(0, static_cast<int>(sentence.size()));
}

TEST(TranslationInsertion, RunsKeepTheirFormatsWithTheTargetCharacterSet) {
  Panes panes;
  SelectSource(panes, "Ahoj svete");
  // The runs below carry character set 0, so a 204 read back can only come from this setting.
  panes.target.SetTargetCharSet(204);
  CFormatArray runs;
  runs.Add(MakeRun(0, 4, true));
  runs.Add(MakeRun(5, 10, false));
  // In these tests 2 inserts with the runs' formats and 0 inserts plain text.
  panes.target.InsertTranslation("Hello world", runs, 2);

  EXPECT_EQ("Hello world", InsertedTextOf(panes.target));
  // Run 0 to 4 is "Hello", read at caret positions 1 to 5. The second run, characters 5 to 10, is
  // read at 6 to 11.
  for (int p = 1; p <= 5; ++p) {
    const CCharFormat f = InsertedFormatAt(panes.target, p);
    EXPECT_EQ(CFE_BOLD, f.dwEffects & CFE_BOLD) << p;
    EXPECT_EQ(204, f.bCharSet) << p;
  }
  for (int p = 6; p <= 11; ++p) EXPECT_EQ(0u, InsertedFormatAt(panes.target, p).dwEffects & CFE_BOLD) << p;
  EXPECT_TRUE(panes.target.IsModified());
}

struct TailCase {
  const char* name;
  const char* sourceSentence;  // selected in the source pane
  const char* translation;
  bool formats;
  const char* expected;  // the target text afterwards
};

// Prints the name alone, which keeps the line breaks inside the texts out of the test output.
void PrintTo(const TailCase& c, std::ostream* os) { *os << c.name; }

class Tails : public testing::TestWithParam<TailCase> {};

TEST_P(Tails, EndOfTheInsertedSentence) {
  const TailCase& c = GetParam();
  Panes panes;
  SelectSource(panes, c.sourceSentence);
  // The target already ends in a blank, so no separator is added and only the tail of the new
  // sentence is being tested.
  panes.target.SetPaneText("Before. ");
  CFormatArray runs;
  const int n = static_cast<int>(std::string(c.translation).size());
  // One run over the whole translation: "Pes." has four characters and gets run 0 to 3.
  if (c.formats) runs.Add(MakeRun(0, n - 1, false));
  panes.target.InsertTranslation(c.translation, runs, c.formats ? 2 : 0);
  EXPECT_EQ(c.expected, InsertedTextOf(panes.target));
}

// The source's tail replaces the translation's only if it contains it. " \r\n\r\n" contains " "
// and wins, whereas " " does not contain "\r\n", so there the translation keeps its own tail.
INSTANTIATE_TEST_SUITE_P(
    Table, Tails,
    testing::Values(
        // The source's paragraph break reaches the target though the engine
        // returned none.
        TailCase{"SourceBreakPlain", "Dog.\r\n", "Pes.", false, "Before. Pes.\r\n"},
        TailCase{"SourceBreakFormats", "Dog.\r\n", "Pes.", true, "Before. Pes.\r\n"},
        // The translation's own blank tail stays when the source has none
        // that covers it.
        TailCase{"OwnTailKeptPlain", "Dog.", "Pes.\r\n", false, "Before. Pes.\r\n"},
        TailCase{"OwnTailKeptFormats", "Dog. ", "Pes.\r\n", true, "Before. Pes.\r\n"},
        // A longer source tail that contains the translation's wins.
        TailCase{"SourceTailCoversOwn", "Dog. \r\n\r\n", "Pes. ", true, "Before. Pes. \r\n\r\n"},
        // A lone LF (or CR) becomes a paragraph break.
        TailCase{"LoneLineFeedInBody", "Dog. Cat.", "Pes.\nKocka.", true, "Before. Pes.\r\nKocka."},
        TailCase{"LoneLineFeedPlain", "Dog. Cat.", "Pes.\nKocka.", false, "Before. Pes.\r\nKocka."},
        TailCase{"LoneLineFeedTail", "Dog.", "Pes.\n", true, "Before. Pes.\r\n"},
        TailCase{"LoneCarriageReturnTail", "Dog.", "Pes.\r", true, "Before. Pes.\r\n"}),
    [](const testing::TestParamInfo<TailCase>& info) { return std::string(info.param.name); });

// A translation appended to a target that ends in a word is set apart from
// it as its source sentence is from the text before it.
TEST(TranslationInsertion, AppendedTranslationIsSetApartAsItsSourceIs) {
  // A separator is added only when the target has text and neither its end nor the translation's
  // start is blank. It is a space if the source sentence follows a space, and a paragraph break if
  // the sentence starts a paragraph or the whole source.
  struct Case {
    const char* name;
    const char* target;      // before the insertion
    const char* sourceText;  // its last sentence is translated
    const char* translation;
    const char* expected;
  } const cases[] = {
      {"SentenceAfterASpace", "Dobre rano.", "Good morning. The cat.", "Kocka.", "Dobre rano. Kocka."},
      {"SentenceStartsAParagraph", "Dobre rano.", "Good morning.\r\nThe cat.", "Kocka.",
       "Dobre rano.\r\nKocka."},
      {"SentenceStartsTheSource", "Dobre rano.", "The cat.", "Kocka.", "Dobre rano.\r\nKocka."},
      {"TargetEndsInASpace", "Dobre rano. ", "Good morning. The cat.", "Kocka.", "Dobre rano. Kocka."},
      {"TargetEndsInAParagraph", "Dobre rano.\r\n", "Good morning. The cat.", "Kocka.",
       "Dobre rano.\r\nKocka."},
      {"EmptyTarget", "", "Good morning. The cat.", "Kocka.", "Kocka."},
      {"TranslationStartsBlank", "Dobre rano.", "Good morning. The cat.", " Kocka.", "Dobre rano. Kocka."},
  };
  for (const Case& c : cases) {
    // The expected text is the same both ways, so the separator must not depend on whether formats
    // are inserted.
    for (const int flags : {0, 2}) {
      SCOPED_TRACE(std::string(c.name) + (flags ? " with formats" : " plain"));
      // New panes for each pass, so no earlier translation or separator is remembered.
      Panes panes;
      const std::string source = c.sourceText;
      // The start of the selection decides the separator: 14 after "Good morning. ", but 0 when
      // the sentence opens the source.
      const int start = static_cast<int>(source.rfind("The cat."));
      panes.source.SetPaneText(source);
      panes.source.SetSel(start, static_cast<int>(source.size()));
      panes.target.SetPaneText(c.target);
      CFormatArray runs;
      const int n = static_cast<int>(std::string(c.translation).size());
      if (flags) runs.Add(MakeRun(0, n - 1, false));
      panes.target.InsertTranslation(c.translation, runs, flags);
      EXPECT_EQ(c.expected, InsertedTextOf(panes.target));
    }
  }
}

TEST(TranslationInsertion, LoneLineFeedStartsANewParagraph) {
  Panes panes;
  SelectSource(panes, "One. Two.");
  CFormatArray runs;
  runs.Add(MakeRun(0, 4, true));
  // Characters 5 to 9 are "\nDve.", so the line feed is the first character of the second run and
  // has to be handled inside a run, not just between runs.
  runs.Add(MakeRun(5, 9, false));
  panes.target.InsertTranslation("Jedna\nDve.", runs, 2);
  // A block is a paragraph in QTextDocument. A mere line break inside a paragraph would leave the
  // count at 1.
  EXPECT_EQ(2, panes.target.document()->blockCount());
  EXPECT_EQ(QStringLiteral("Dve."), panes.target.document()->lastBlock().text());
}

TEST(TranslationInsertion, TextBeyondTheRunsStillGoesIn) {
  Panes panes;
  SelectSource(panes, "A b c.");
  CFormatArray runs;
  // Covers only "Xy"; the remaining " zz." belongs to no usable run.
  runs.Add(MakeRun(0, 1, true));
  runs.Add(MakeRun(20, 30, false));  // starts beyond the translation
  panes.target.InsertTranslation("Xy zz.", runs, 2);
  EXPECT_EQ("Xy zz.", InsertedTextOf(panes.target));
  // The rest goes in with the formats of the last run that put text in.
  EXPECT_EQ(CFE_BOLD, InsertedFormatAt(panes.target, 6).dwEffects & CFE_BOLD);
}

// Ends are inclusive, so a run joins when it starts at the previous end or one after it: 4 follows
// 3, and 6 touches 6. Starting at 11 after an end of 9 leaves character 10 uncovered and begins a
// new run.
TEST(TranslationInsertion, MergeJoinsTouchingRunsOfEqualFormat) {
  CFormatArray source;
  source.Add(MakeRun(0, 3, true));
  source.Add(MakeRun(4, 6, true));  // follows: joins
  source.Add(MakeRun(6, 9, true));  // touches: joins
  source.Add(MakeRun(11, 12, true));  // a gap: new run
  source.Add(MakeRun(13, 15, false));  // other format: new run
  CFormatArray merged;
  MergeFormatRuns(source, merged);
  ASSERT_EQ(3, merged.GetSize());
  EXPECT_EQ(0, merged[0].start);
  EXPECT_EQ(9, merged[0].end);
  // The count is worked out anew for the joined range, 0 to 9. Adding up the parts would give 11,
  // because character 6 lies in two of them.
  EXPECT_EQ(10, merged[0].flag);
  EXPECT_EQ(11, merged[1].start);
  EXPECT_EQ(2, merged[1].flag);
  EXPECT_EQ(3, merged[2].flag);
  CFormatArray none;
  // An empty source is valid and gives an empty result.
  MergeFormatRuns(CFormatArray(), none);
  EXPECT_TRUE(none.IsEmpty());
}

// The pane remembers the range of its last translation and must update it at each rewrite.
// "Psisko." is three characters longer than "Pes.", so keeping the old length would leave "ko."
// behind the next one.
TEST(TranslationInsertion, ReplaceModeRewritesTheLastTranslationOnly) {
  Panes panes;
  SelectSource(panes, "Dog.");
  panes.target.SetPaneText("First. ");
  panes.target.SetReplaceMode(1);
  panes.target.InsertTranslation("Pes.", {}, 0);
  EXPECT_EQ("First. Pes.", InsertedTextOf(panes.target));
  panes.target.ReplaceLastTranslation("Psisko.", {}, 0);
  EXPECT_EQ("First. Psisko.", InsertedTextOf(panes.target));
  panes.target.ReplaceLastTranslation("Pejsek.", {}, 0);
  EXPECT_EQ("First. Pejsek.", InsertedTextOf(panes.target));

  // Without replace mode nothing is written.
  panes.target.SetReplaceMode(0);
  panes.target.ReplaceLastTranslation("Kocka.", {}, 0);
  EXPECT_EQ("First. Pejsek.", InsertedTextOf(panes.target));
}

// The last translation is written again later (a new meaning, another
// language) wherever the source's caret then is: the separator chosen when
// it went in stays, so a sentence that began a paragraph is never joined
// to the line above.
TEST(TranslationInsertion, RewritingTheLastTranslationKeepsItsSeparator) {
  struct Case {
    const char* name;
    const char* source;
    int caretLater;  // where the source's caret is at the rewrite
    const char* expected;
  } const cases[] = {
      {"ParagraphCaretInAWord", "One.\r\nTwo.", 2, "Jedna.\r\nDva!"},
      {"ParagraphCaretAtTheStart", "One.\r\nTwo.", 0, "Jedna.\r\nDva!"},
      {"ParagraphCaretAtTheEnd", "One.\r\nTwo.", 10, "Jedna.\r\nDva!"},
      {"SpaceCaretAfterABreak", "One. Two.\r\nMore.", 11, "Jedna. Dva!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Panes panes;
    const std::string source = c.source;
    const int start = static_cast<int>(source.find("Two."));
    panes.source.SetPaneText(source);
    // Selects "Two.", whose place in the source decides the separator for the first insertion.
    panes.source.SetSel(start, start + 4);
    panes.target.SetPaneText("Jedna.");
    panes.target.SetReplaceMode(1);
    // No translation has gone in yet, so this call appends one to the existing text and chooses
    // its separator.
    panes.target.ReplaceLastTranslation("Dva.", {}, 0);
    // The new caret would suggest another separator in some cases. In "One. Two.\r\nMore."
    // position 11 is just after the break, yet the space chosen for "Two." has to stay.
    panes.source.SetSel(c.caretLater, c.caretLater);
    panes.target.ReplaceLastTranslation("Dva!", {}, 0);
    EXPECT_EQ(c.expected, InsertedTextOf(panes.target));
  }
}

// InsertAtCaret() is false while replace mode is on, which makes it the sign to watch here.
TEST(TranslationInsertion, TypingInTheTargetEndsReplaceMode) {
  Panes panes;
  panes.target.SetReplaceMode(1);
  EXPECT_FALSE(panes.target.InsertAtCaret());
  // The event carries the text "a" like real typing, so it is the modifiers that must keep it from
  // ending replace mode.
  QKeyEvent withBoth(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("a"));
  QApplication::sendEvent(&panes.target, &withBoth);
  EXPECT_FALSE(panes.target.InsertAtCaret());
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(&panes.target, &typed);
  EXPECT_TRUE(panes.target.InsertAtCaret());
}

TEST(TranslationInsertion, CtrlDownInTheTargetScrollsTheSource) {
  Panes panes;
  // Panes this small cannot show 60 lines, which gives both of them something to scroll.
  panes.source.resize(200, 80);
  panes.target.resize(200, 80);
  std::string lines;
  for (int i = 0; i < 60; ++i) lines += "Line " + std::to_string(i) + "\r\n";
  panes.source.SetPaneText(lines);
  panes.target.SetPaneText(lines);
  panes.source.SetSel(0, 0);
  panes.target.SetSel(0, 0);
  panes.source.show();
  panes.target.show();
  // Showing and laying out the panes takes events; the scroll bars have their ranges only after
  // these are handled.
  QApplication::processEvents();
  // With a maximum of 0 the source could not scroll, and the comparison below would fail for the
  // wrong reason.
  ASSERT_GT(panes.source.verticalScrollBar()->maximum(), 0);
  const int sourceBefore = panes.source.verticalScrollBar()->value();
  const int targetBefore = panes.target.verticalScrollBar()->value();
  int s = 0, e = 0;
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::ControlModifier);
  QApplication::sendEvent(&panes.target, &down);
  EXPECT_GT(panes.source.verticalScrollBar()->value(), sourceBefore);
  // The target keeps both its view and its caret, so the key was not also handled as an ordinary
  // move in the pane that received it.
  EXPECT_EQ(targetBefore, panes.target.verticalScrollBar()->value());
  panes.target.GetSel(s, e);
  EXPECT_EQ(0, s);
}

TEST(TranslationInsertion, ParagraphStepsMoveBothPanesOnlyWhenBothCan) {
  Panes panes;
  panes.source.SetPaneText("One.\r\nTwo.\r\nThree.");
  panes.target.SetPaneText("Jedna.\r\nDve.\r\nTri.");
  panes.source.SetSel(16, 16);  // in "Three."
  panes.target.SetSel(14, 14);  // in "Tri."
  panes.source.StepParagraphBack();
  int s = 0, e = 0;
  panes.source.GetSel(s, e);
  // The step goes to the start of the previous paragraph, not of the current one: from 16 in
  // "Three.", which starts at 12, to 6, where "Two." starts. The target goes from 14 to 8 in the
  // same step.
  EXPECT_EQ(6, s);
  panes.target.GetSel(s, e);
  EXPECT_EQ(8, s);

  // The target is at its first paragraph: nothing moves.
  panes.target.SetSel(0, 0);
  panes.source.StepParagraphBack();
  panes.source.GetSel(s, e);
  // The source could still have gone from 6 to 0, so it is the target at its first paragraph that
  // holds both back.
  EXPECT_EQ(6, s);
  panes.target.GetSel(s, e);
  EXPECT_EQ(0, s);
}

}  // namespace
