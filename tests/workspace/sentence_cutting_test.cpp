// Sentence cutting, run on a plain text buffer and on the real source editor.
#include <gtest/gtest.h>

#include <QTextCursor>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "2-foundation/letters.h"
#include "tests/support/print_fields.h"
#include "tests/support/sentence_cut_cases.h"
#include "7-front/workspace/editors/sentence_cutting.h"
#include "7-front/workspace/editors/trn_edit.h"
#include "7-front/workspace/richedit/format_bridge.h"
#include "5-models/rtf/format_flags.h"

namespace {

// A stretch of text (code page 1250) and its format.
struct Span {
  // One byte is one character here, so byte offsets into the joined text serve directly as caret
  // positions.
  std::string text;
  bool bold = false;
  bool centred = false;  // only on spans that start their paragraph
};
TRN_PRINT_FIELDS(Span, 3)

CTextFormat FormatOf(bool bold, bool centred) {
  // Both implementations take their formats from here. The full masks suit the buffer, which hands
  // the format out as it is; Subject narrows them before applying the format to the editor.
  CTextFormat f;
  f.chr.dwMask = kCharMaskAll;
  f.chr.dwEffects = CFE_AUTOCOLOR | (bold ? CFE_BOLD : 0);
  f.chr.yHeight = 200;
  f.para.dwMask = kParaMaskAll;
  f.para.wAlignment = centred ? PFA_CENTER : PFA_LEFT;
  return f;
}

// The text cache and format probes over a string: the caret reports the
// format of the character before it, a paragraph break that of its
// paragraph's last character.
class PlainText : public CSentenceText {
 public:
  // Spreads the spans into one flag per byte, then walks the text to settle what each byte
  // reports. In "one\r\n" followed by a centred "two", bytes 0 to 4 come out left-aligned and 5 to
  // 7 centred.
  explicit PlainText(const std::vector<Span>& spans) {
    std::vector<bool> bold, centred;
    for (const Span& s : spans) {
      text_ += s.text;
      bold.insert(bold.end(), s.text.size(), s.bold);
      centred.insert(centred.end(), s.text.size(), s.centred);
    }
    bool paraCentred = false;
    bool lastBold = false;
    bool atStart = true;
    for (size_t i = 0; i < text_.size(); ++i) {
      if (atStart) {
        // A paragraph has one alignment, that of its first byte. A centred span starting later in
        // the paragraph has no effect.
        paraCentred = centred[i];
        // Starting afresh from the paragraph's own first byte keeps an empty paragraph's break
        // from inheriting the bold of the paragraph before.
        lastBold = bold[i];
        atStart = false;
      }
      const bool isBreak = text_[i] == '\r' || text_[i] == '\n';
      if (!isBreak) lastBold = bold[i];
      formats_.push_back(FormatOf(isBreak ? lastBold : bold[i], paraCentred));
      // Only the line feed ends a paragraph, so both bytes of "\r\n" still belong to the paragraph
      // they close.
      if (text_[i] == '\n') atStart = true;
    }
  }

  // The pointer stays valid without a real lock, because text_ does not change after construction.
  const char* LockText() override { return text_.c_str(); }
  void UnlockText() override {}
  int GetCachedTextLength() override { return static_cast<int>(text_.size()); }
  // Besides the selection this records the text length, which GetFormatAt uses as its limit. Until
  // it has been called that limit is 0 and every format probe returns 0.
  int SaveAndHideSelection() override {
    saved_[0] = sel_[0];
    saved_[1] = sel_[1];
    savedLength_ = GetCachedTextLength();
    return savedLength_;
  }
  void RestoreSelection() override { SetSel(saved_[0], saved_[1]); }
  int GetFormatAt(int position, CTextFormat& out) override {
    out = CTextFormat();
    // A position equal to the length is valid, because a caret there reads the character before
    // it. With six characters, position 6 reads formats_[5], while positions 0 and 1 both read
    // formats_[0].
    if (position < 0 || position > savedLength_ || savedLength_ == 0) return 0;
    out = formats_[position == 0 ? 0 : position - 1];
    return 1;
  }
  void GetSel(int& start, int& end) override {
    start = sel_[0];
    end = sel_[1];
  }
  void SetSel(int start, int end) override {
    sel_[0] = start;
    sel_[1] = end;
  }
  // Paragraphs are the lines.
  int LineFromChar(int position) override {
    int line = 0;
    for (int i = 0; i < position && i < GetCachedTextLength(); ++i) line += text_[i] == '\n';
    return line;
  }
  int LineIndex(int line) override {
    if (line == 0) return 0;
    for (int i = 0; i < GetCachedTextLength(); ++i)
      if (text_[i] == '\n' && --line == 0) return i + 1;
    // The text has fewer lines than asked for.
    return -1;
  }
  // Text ending in a break has one more, empty line: "a\r\n" counts as two. Empty text counts as
  // one.
  int GetLineCount() override { return LineFromChar(GetCachedTextLength()) + 1; }

 private:
  std::string text_;
  std::vector<CTextFormat> formats_;
  int sel_[2] = {0, 0};
  int saved_[2] = {0, 0};
  int savedLength_ = 0;
};

enum class Impl { Buffer, Editor };
[[maybe_unused]] void PrintTo(Impl impl, std::ostream* out) { *out << (impl == Impl::Buffer ? "Buffer" : "Editor"); }

// One of the two implementations holding the spans.
class Subject {
 public:
  // Fills exactly one of plain_ and editor_, and Text() relies on that. The buffer gets its
  // formats with the text; the editor gets the whole text first and is then formatted span by
  // span.
  Subject(Impl impl, const std::vector<Span>& spans, bool comma, int languageIndex = kLangEnglish) {
    options_.languageIndex = languageIndex;
    options_.commaEndsSentence = comma;
    if (impl == Impl::Buffer) {
      plain_ = std::make_unique<PlainText>(spans);
      return;
    }
    editor_ = std::make_unique<CSrcEdit>();
    editor_->resize(1200, 600);
    editor_->show();
    EditorLanguage language;
    language.languageIndex = languageIndex;
    language.commaEndsSentence = comma;
    editor_->SetLanguage(language);
    std::string all;
    for (const Span& s : spans) all += s.text;
    editor_->SetPaneText(all);
    int pos = 0;
    for (const Span& s : spans) {
      const int end = pos + static_cast<int>(s.text.size());
      editor_->SetSel(pos, end);
      // textCursor() returns a copy that carries the selection just set, so the formats below
      // apply to this span alone.
      QTextCursor cursor = editor_->textCursor();
      CTextFormat f = FormatOf(s.bold, s.centred);
      // Narrowing the mask leaves size, face and colour as the editor set them; only bold is
      // written, set or cleared.
      f.chr.dwMask = CFM_BOLD;
      ApplyCharFormat(cursor, f.chr);
      if (s.centred) {
        f.para.dwMask = PFM_ALIGNMENT;
        ApplyParaFormat(cursor, f.para);
      }
      pos = end;
    }
    // Drops the selection left by the last span.
    editor_->SetSel(0, 0);
  }

  // The cast gives both branches the common base type, which the conditional needs because the two
  // pointees are unrelated classes.
  CSentenceText& Text() { return plain_ ? static_cast<CSentenceText&>(*plain_) : *editor_; }
  // Each call makes a new cutter, so progress from one sentence to the next lies in the text's
  // selection and not in the cutter.
  CSentenceCutter Cutter() { return CSentenceCutter(Text(), options_); }

  // Sentence after sentence from the caret, as the translate-all command
  // walks the text.
  std::vector<std::string> Walk(int caret, int flags, bool lineMode) {
    Text().SetSel(caret, caret);
    std::vector<std::string> out;
    std::string text;
    CFormatArray runs;
    // The guard ends the walk after 100 sentences, should the cutter keep returning true without
    // moving on.
    for (int guard = 0; guard < 100 && Cutter().GetSentenceAtCaret(text, runs, flags, true, lineMode); ++guard)
      out.push_back(text);
    return out;
  }

 private:
  SentenceOptions options_;
  std::unique_ptr<PlainText> plain_;
  std::unique_ptr<CSrcEdit> editor_;
};

struct SentenceCase {
  const char* name;
  std::vector<Span> spans;
  int caret;
  int flags;
  bool comma;
  bool lineMode;
  std::vector<std::string> sentences;
  // Stands last with a default, so that cases in English can leave it out.
  int language = kLangEnglish;
};
TRN_PRINT_FIELDS(SentenceCase, 8)

// What only the editor's cutter does: lines, a caret inside the text and
// format changes. The cases of plain text are shared with the command line
// (tests/support/sentence_cut_cases.h, below).
const SentenceCase kCases[] = {
    {"LineMode", {{"First line. Still first\r\nsecond, line\r\nthird"}}, 0, 0, false, true,
     {"First line. Still first\r\n", "second, line\r\n", "third"}},
    {"CaretAtEnd", {{"Hello."}}, 6, 0, false, false, {}},
    {"CaretInsideSentence", {{"Hello world. Next one."}}, 15, 0, false, false, {"Next one."}},
    // A quote inside a sentence is no sentence start either.
    {"CaretAfterAnOpeningQuote", {{"Click the \"Save\" button. Then close."}}, 11, 0, false, false,
     {"Click the \"Save\" button. ", "Then close."}},
    // Format changes inside a sentence.
    {"BoldWordCutsWithFormats", {{"This is "}, {"bold", true}, {" text."}}, 0, kCutRespectFormats, false,
     false, {"This is ", "bold ", "text."}},
    {"BoldWordKeptWithoutFormats", {{"This is "}, {"bold", true}, {" text."}}, 0, 0, false, false,
     {"This is bold text."}},
    {"CentredParagraphCutsWithFormats", {{"one\r\n"}, {"two", false, true}}, 0, kCutRespectFormats,
     false, false, {"one\r\n", "two"}},
    {"CentredParagraphKeptWithoutFormats", {{"one\r\n"}, {"two", false, true}}, 0, 0, false, false,
     {"one\r\ntwo"}},
};

class SentenceCutting : public testing::TestWithParam<std::tuple<Impl, SentenceCase>> {};

TEST_P(SentenceCutting, WalksTheText) {
  const auto& [impl, c] = GetParam();
  Subject subject(impl, c.spans, c.comma, c.language);
  EXPECT_EQ(c.sentences, subject.Walk(c.caret, c.flags, c.lineMode));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SentenceCutting,
    testing::Combine(testing::Values(Impl::Buffer, Impl::Editor), testing::ValuesIn(kCases)),
    [](const testing::TestParamInfo<std::tuple<Impl, SentenceCase>>& info) {
      // The same case runs on both implementations, and the prefix keeps the test names apart, as
      // in Buffer_LineMode and Editor_LineMode.
      return std::string(std::get<0>(info.param) == Impl::Buffer ? "Buffer_" : "Editor_") +
             std::get<1>(info.param).name;
    });

class SharedSentenceCutting : public testing::TestWithParam<std::tuple<Impl, SentenceCutCase>> {};

TEST_P(SharedSentenceCutting, WalksTheText) {
  const auto& [impl, c] = GetParam();
  // A shared case is one unformatted span, walked from the start without flags or line mode.
  Subject subject(impl, {{c.text}}, c.commaEnds, c.language);
  EXPECT_EQ(c.sentences, subject.Walk(0, 0, false));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SharedSentenceCutting,
    testing::Combine(testing::Values(Impl::Buffer, Impl::Editor), testing::ValuesIn(SentenceCutCases())),
    [](const testing::TestParamInfo<std::tuple<Impl, SentenceCutCase>>& info) {
      return std::string(std::get<0>(info.param) == Impl::Buffer ? "Buffer_" : "Editor_") +
             std::get<1>(info.param).name;
    });

class SentenceBound : public testing::TestWithParam<Impl> {};

// Prose without any mark or break: the sentence stops at the last blank
// before 1000 characters, or at 1001 when the character there is a space.
TEST_P(SentenceBound, LongTextIsCutAtTheBound) {
  const std::string prose =
      "the river ran slowly under the old stone bridge while the town slept and the "
      "baker lit his oven long before the first carts came down the hill ";
  std::string text;
  while (text.size() < 1200) text += prose;
  text.resize(1200);
  for (bool spaceAtBound : {false, true}) {
    std::string t = text;
    // Index 1000 is the 1001st character, the one that decides where the cut falls.
    t[1000] = spaceAtBound ? ' ' : 'x';
    // Rules out a blank directly before the bound, so the two outcomes cannot give neighbouring
    // lengths by chance.
    t[999] = 'y';
    Subject subject(GetParam(), {{t}}, false);
    const std::vector<std::string> walk = subject.Walk(0, 0, false);
    ASSERT_FALSE(walk.empty());
    // The search starts at 998 because 999 now holds a letter. The blank belongs to the first
    // part, hence a length of lastBlank + 1.
    const size_t lastBlank = t.rfind(' ', 998);
    EXPECT_EQ(spaceAtBound ? 1001u : lastBlank + 1, walk[0].size());
    // What is left is about 200 characters, well below the bound, so it comes out as a single
    // second sentence.
    ASSERT_EQ(2u, walk.size());
    EXPECT_TRUE(t == walk[0] + walk[1]) << "the two parts do not make the text";
  }
}

// The sentence's format runs, in caret positions with their counts.
TEST_P(SentenceBound, CollectsTheRunsOfASentence) {
  // A caret position reports the character before it. "hello" fills bytes 4 to 8 and therefore
  // shows as bold at positions 5 to 9; position 0 joins the first run because it reads the first
  // character.
  Subject subject(GetParam(), {{"Say "}, {"hello", true}, {" now."}}, false);
  subject.Text().SetSel(0, 0);
  std::string text;
  CFormatArray runs;
  ASSERT_TRUE(subject.Cutter().GetSentenceAtCaret(text, runs, kCutCollectFormats, true, false));
  EXPECT_EQ("Say hello now.", text);
  struct {
    int start, end, count;
    bool bold;
  } const expected[] = {{0, 4, 4, false}, {5, 9, 4, true}, {10, 14, 4, false}};
  // Asserted, since the loop reads three runs. Both ends of a run are positions inside it, and the
  // count kept in flag is end minus start, so 4 for positions 5 to 9.
  ASSERT_EQ(3, runs.GetSize());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(expected[i].start, runs[i].start);
    EXPECT_EQ(expected[i].end, runs[i].end);
    EXPECT_EQ(expected[i].count, runs[i].flag);
    EXPECT_EQ(expected[i].bold, (runs[i].format.chr.dwEffects & CFE_BOLD) != 0);
  }
  // The sentence is selected.
  int start = -1, end = -1;
  subject.Text().GetSel(start, end);
  EXPECT_EQ(0, start);
  EXPECT_EQ(14, end);
  // A range of one position has no run.
  CSentenceCutter::CollectFormatRuns(subject.Text(), 3, 3, runs);
  // The array still held three runs before the call, so this also shows that collecting empties it
  // first.
  EXPECT_EQ(0, runs.GetSize());
}

INSTANTIATE_TEST_SUITE_P(Both, SentenceBound, testing::Values(Impl::Buffer, Impl::Editor),
                         [](const testing::TestParamInfo<Impl>& info) {
                           return std::string(info.param == Impl::Buffer ? "Buffer" : "Editor");
                         });

}  // namespace
