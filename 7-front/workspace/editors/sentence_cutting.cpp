/*
 * Picks the sentence or line that follows the end of the selection, hands out its text and format
 * runs, and selects it, so that a repeated call walks on through the text. The scans go through
 * WithText, which locks the text and, when formats are to be respected, saves the selection and
 * supplies a format probe. GetSentenceRange joins three scans into one range, and
 * GetSentenceAtCaret turns it into bytes, runs and a new selection.
 */
#include "7-front/workspace/editors/sentence_cutting.h"

#include <algorithm>
#include <string_view>

namespace {

bool SameFormat(const CTextFormat& a, const CTextFormat& b) {
  return a.para.IsEqual(b.para) && a.chr.IsEqual(b.chr);
}

// The text cache stays locked for one scan.
class TextLock {
 public:
  explicit TextLock(CSentenceText& text) : text_(text), chars_(text.LockText()) {}
  ~TextLock() { text_.UnlockText(); }
  std::string_view Text() const { return {chars_, static_cast<size_t>(text_.GetCachedTextLength())}; }
  const char* Raw() const { return chars_; }

 private:
  CSentenceText& text_;
  const char* chars_;
};

// The editor's format probes, with its selection hidden while they run.
class EditorFormats : public SentenceFormats {
 public:
  explicit EditorFormats(CSentenceText& text) : text_(text) { text_.SaveAndHideSelection(); }
  ~EditorFormats() override { text_.RestoreSelection(); }
  EditorFormats(const EditorFormats&) = delete;
  EditorFormats& operator=(const EditorFormats&) = delete;

  void SetReference(int index) override { text_.GetFormatAt(index, reference_); }
  bool DiffersFromReference(int index) override { return !SameFormat(At(index), reference_); }
  bool Differ(int a, int b) override { return !SameFormat(At(a), At(b)); }

 private:
  CTextFormat At(int index) {
    CTextFormat f;
    text_.GetFormatAt(index, f);
    return f;
  }
  CSentenceText& text_;
  CTextFormat reference_;
};

// Runs one scan over the locked text, with the format probes when asked.
template <class Scan>
void WithText(CSentenceText& text, int flags, Scan scan) {
  // Locals are destroyed in reverse order, so the selection is restored while the text is still
  // locked.
  TextLock lock(text);
  if (flags & kCutRespectFormats) {
    EditorFormats formats(text);
    scan(lock.Text(), &formats);
  } else {
    scan(lock.Text(), nullptr);
  }
}

}  // namespace

int CSentenceCutter::FindSentenceEnd(int position, int& end, int /*sentenceStart*/, int flags) {
  int code = kEndByText;
  WithText(text_, flags, [&](std::string_view text, SentenceFormats* formats) {
    code = ScanSentenceEnd(text, position, options_, end, formats);
  });
  return code;
}

void CSentenceCutter::FindSentenceStart(int position, int& start, int flags) {
  if (position <= 0) {
    start = 0;
    return;
  }
  WithText(text_, flags, [&](std::string_view text, SentenceFormats* formats) {
    ScanSentenceStart(text, position, options_, start, formats);
  });
}

void CSentenceCutter::FindSentenceStartBackward(int position, int& start, int flags) {
  WithText(text_, flags, [&](std::string_view text, SentenceFormats* formats) {
    ScanSentenceStartBackward(text, position, options_, start, formats);
  });
}

bool CSentenceCutter::GetSentenceRange(int& start, int& end, int flags, bool /*forward*/, bool lineMode) {
  // Locking first lets the editor refresh its text cache before the length is read. An empty text
  // gives 0, and the check below then returns false.
  const int n = [&] {
    TextLock lock(text_);
    return text_.GetCachedTextLength();
  }();
  int selStart = 0, selEnd = 0;
  text_.GetSel(selStart, selEnd);
  if (selEnd >= n) return false;
  if (lineMode) {
    if (selStart != selEnd) {
      // With something selected, the line taken is that of the character after the selection, so a
      // selected line leads to the next one.
      text_.SetSel(selEnd, selEnd + 1);
      text_.GetSel(selStart, selEnd);
    }
    const int line = text_.LineFromChar(selStart);
    start = text_.LineIndex(line);
    const int next = line + 1 < text_.GetLineCount() ? text_.LineIndex(line + 1) : -1;
    end = next >= 0 ? next : n;
    return start < end;
  }
  int backward = selEnd;
  FindSentenceStartBackward(selEnd, backward, flags);
  FindSentenceStart(selEnd, start, flags);
  const int code = FindSentenceEnd(selEnd, end, backward, flags);
  // The scans can meet with no text between them. For start = end = 12 with formats respected and
  // a code other than kEndByText, start becomes 11; otherwise the backward scan's start is taken.
  if (start >= end) {
    if ((flags & kCutRespectFormats) && code != kEndByText && start == end && start > 0)
      start = start - 1;
    else
      start = backward;
  }
  // With the previous sentence still selected (the walk through the whole
  // text), the next one never reaches back into it: a sentence cut at the
  // length bound goes on from the cut, not again from its beginning.
  if (selStart != selEnd) start = std::max(start, selEnd);
  return start < end;
}

bool CSentenceCutter::GetSentenceAtCaret(std::string& text, CFormatArray& formats, int flags,
                                         bool forward, bool lineMode) {
  int start = 0, end = 0;
  if (!GetSentenceRange(start, end, flags, forward, lineMode)) return false;
  text = GetTextRange(text_, start, end);
  if (flags & kCutCollectFormats) CollectFormatRuns(text_, start, end, formats);
  // The next call reads this selection as its starting point.
  text_.SetSel(start, end);
  return true;
}

std::string CSentenceCutter::GetTextRange(CSentenceText& text, int start, int end) {
  TextLock lock(text);
  const int n = text.GetCachedTextLength();
  // The end is clamped against the clamped start, so a reversed range gives an empty string: for n
  // = 10, 8 and 3 become 8 and 8.
  start = std::clamp(start, 0, n);
  end = std::clamp(end, start, n);
  return std::string(lock.Raw() + start, lock.Raw() + end);
}

// Walks caret positions, where position i reports the character before it. With start 0, end 5,
// three characters in one format and two in another, the change shows at i = 4: the runs are 0 to
// 3 with flag 3 and 4 to 5 with flag 1. An empty range gives no runs.
void CSentenceCutter::CollectFormatRuns(CSentenceText& text, int start, int end, CFormatArray& out) {
  out.RemoveAll();
  if (end < start) std::swap(start, end);
  text.SaveAndHideSelection();
  CTextFormat current;
  text.GetFormatAt(end > start ? start + 1 : start, current);
  int runBegin = start, runEnd = start;
  const auto append = [&](int runStart, int runStop) {
    s_Format run;
    run.format.para = current.para;
    run.format.chr = current.chr;
    run.format.chr.bCharSet = current.chr.bCharSet;
    run.start = runStart;
    run.end = runStop;
    run.flag = runStop - runStart;  // the count
    out.Add(run);
  };
  for (int i = start + 1; i <= end; ++i) {
    CTextFormat f;
    text.GetFormatAt(i, f);
    if (SameFormat(f, current)) {
      runEnd = i;
    } else {
      // append reads current by reference, so the run must be closed before current takes the new
      // format.
      append(runBegin, runEnd);
      runBegin = i;
      current = f;
    }
    if (i == end) append(runBegin, i);
  }
  text.RestoreSelection();
}
