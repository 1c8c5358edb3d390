/*
 * Finds the sentence or line at the caret by scanning the cached text character by character.
 * GetSentenceAtCaret gets the range from GetSentenceRange, then copies the text, gathers format
 * runs if asked and selects the result; as the next search starts from the end of the selection,
 * repeated calls walk through the text. The range comes from two searches for the start and one
 * for the end, all from that same position. When formats count, a scan hides the selection before
 * it probes them and restores it before it returns.
 */
#include "workspace/editors/sentence_cutting.h"

#include <algorithm>

#include "foundation/letters.h"

namespace {

constexpr unsigned char kEllipsis = 133;
constexpr unsigned char kBullet = 149;
constexpr unsigned char kDash = 151;

bool IsBreakOrTab(unsigned char c) { return c == '\r' || c == '\n' || c == '\t'; }
bool IsBreak(unsigned char c) { return c == '\r' || c == '\n'; }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Marks that close a sentence where no period does.
bool IsClosingMark(unsigned char c) {
  return c == '?' || c == '!' || c == kEllipsis || c == kDash || c == '"' || c == '_' || c == ':' ||
         c == ';' || c == kBullet || c == ')';
}

bool SameFormat(const CTextFormat& a, const CTextFormat& b) {
  return a.para.IsEqual(b.para) && a.chr.IsEqual(b.chr);
}

// The text cache stays locked for one scan.
class TextLock {
 public:
  // The character pointers may be used only while this object lives, because its destructor
  // unlocks the text.
  explicit TextLock(CSentenceText& text) : text_(text), chars_(text.LockText()) {}
  ~TextLock() { text_.UnlockText(); }
  const unsigned char* Chars() const { return reinterpret_cast<const unsigned char*>(chars_); }
  const char* Raw() const { return chars_; }

 private:
  CSentenceText& text_;
  const char* chars_;
};

}  // namespace

bool CSentenceCutter::IsCapital(unsigned char c) const {
  return IsLangCapital(options_.languageIndex, c, options_.forward);
}

bool CSentenceCutter::IsWordChar(unsigned char c) const {
  return IsLangWordChar(options_.languageIndex, c, options_.forward);
}

// These marks cut right after themselves, whatever follows; a period or a question mark needs a
// look at the next characters first.
bool CSentenceCutter::EndsPart(unsigned char c) const {
  return c == ':' || c == ';' || c == kEllipsis || c == kDash || (c == ',' && options_.commaEndsSentence);
}

bool CSentenceCutter::NamedAbbreviation(const char* t, int q, int scanStart) const {
  // Walks back to the beginning of the word, then compares it in lower case with its period. In
  // "said Mr. Hill" the period is at 7, k stops at 5, and "Mr." becomes "mr.".
  int k = q;
  while (k > scanStart && t[k - 1] != ' ' && !EndsPart(static_cast<unsigned char>(t[k - 1]))) --k;
  std::string word(t + k, t + q + 1);
  MakeLangLower(options_.languageIndex, word, -1, options_.forward);
  return word == "mr." || word == "miss." || word == "mrs.";
}

bool CSentenceCutter::IsAbbreviationPeriod(const char* t, int q, int scanStart) const {
  if (NamedAbbreviation(t, q, scanStart)) return true;
  // Looks at up to five characters before the period, on the same line and not before scanStart.
  // In "e.g." the period at 3 finds the one at 1 and so does not close the sentence.
  for (int j = q - 1; j >= scanStart && j >= q - 5; --j) {
    if (IsBreak(static_cast<unsigned char>(t[j]))) break;
    if (t[j] == '.') return true;
  }
  return false;
}

bool CSentenceCutter::FormatChanged(int index, const CTextFormat& reference) {
  CTextFormat f;
  text_.GetFormatAt(index, f);
  return !SameFormat(f, reference);
}

// Scans with a small state machine: 2 is inside a sentence, 0 is after a mark that may have closed
// it, 3 stops at the next character. In "He left. She stayed." from 0, the period at 7 sets state
// 0, the space at 8 changes nothing and the capital at 9 stops, so end is 9 and the space belongs
// to the first sentence.
int CSentenceCutter::FindSentenceEnd(int position, int& end, int /*sentenceStart*/, int flags) {
  TextLock lock(text_);
  const unsigned char* t = lock.Chars();
  const int n = text_.GetCachedTextLength();
  position = std::clamp(position, 0, n);
  const int limit = std::min(position + kMaxSentenceLength, n);
  const bool formats = flags & kCutRespectFormats;
  CTextFormat reference;
  int fi = 0;
  if (formats) {
    text_.SaveAndHideSelection();
    // The format probe runs one position ahead of q and moves in step with it; the clamp keeps the
    // first probe inside the text, and at 0 when the text is empty.
    fi = std::max(std::min(position + 1, n - 1), 0);
    text_.GetFormatAt(fi, reference);
  }
  // Control characters are not probed, so a line end or tab cannot count as a format change.
  const auto changed = [&](unsigned char c) { return formats && c >= ' ' && FormatChanged(fi, reference); };
  const auto pastLast = [&] { return fi > n - 1; };

  int state = 2;
  int code = kEndByText;
  int q = position;
  while (q < limit) {
    const unsigned char c = t[q];
    // An empty line, or the character after a mark that ends a part.
    if (q >= position + 2 && c == '\r' && t[q - 2] == '\r') break;
    // Testing the previous character keeps the mark inside the sentence: "yes: no" stops at 4 and
    // ends at 5, after the space. The bound on q lets a scan that starts right behind such a mark
    // go on.
    if (q >= position + 1 && EndsPart(t[q - 1])) break;
    if (IsBreakOrTab(c)) {
      // A break goes on inside the sentence only before a lower-case word.
      int r = q;
      while (r < limit && IsBreakOrTab(t[r])) ++r;
      const unsigned char after = r < n ? t[r] : 0;
      if (r >= limit || IsBreak(after) || !IsWordChar(after) || IsCapital(after)) {
        // The whole run of breaks and tabs goes to the sentence that ends here, so the next scan
        // starts on text.
        q = r;
        break;
      }
    }
    bool stop = false;
    switch (state) {
      case 2:
        if (c == '.') {
          if (!IsAbbreviationPeriod(lock.Raw(), q, position)) {
            state = 0;
            if (changed(c)) {
              // The period itself is still stepped over below; state 3 then stops the scan at the
              // following character.
              state = 3;
              code = kEndByFormat;
              if (pastLast() || c == ' ') ++q;
            }
          }
        } else if (IsClosingMark(c)) {
          code = kEndByMark;
          state = 0;
          if (changed(c)) {
            if (pastLast() || c == ' ') ++q;
            code = kEndByFormat;
            stop = true;
          }
        } else if (changed(c)) {
          // The first character in the new format is left for the next sentence, but a space is
          // taken along with this one.
          if (pastLast() || c == ' ') ++q;
          stop = true;
        }
        break;
      case 0:
        // A digit, an opening bracket or a capital after a closing mark begins the next sentence.
        // The underscore is excluded even if the letter table counts it as a capital.
        if (IsDigit(c) || c == '(' || (IsCapital(c) && c != '_')) {
          stop = true;
        } else if (changed(c)) {
          if (pastLast() || c == ' ') ++q;
          code = kEndByFormat;
          stop = true;
        } else if (IsWordChar(c)) {
          // A lower-case word shows that the mark closed nothing, as in "approx. five", and the
          // sentence goes on.
          state = 2;
        }
        break;
      default:
        stop = true;
        break;
    }
    if (stop) break;
    ++q;
    ++fi;
  }
  // The extra steps at a format change can carry q past the end of the text.
  q = std::min(q, n);
  end = q < n && t[q] == ' ' ? q + 1 : q;
  if (formats) text_.RestoreSelection();
  return code;
}

// Walks back from position until the character before k is a mark or a break, or the text begins.
// In "Yes. No" from 6, k stops at 4 behind the period, and the space is skipped, giving 5.
void CSentenceCutter::FindSentenceStart(int position, int& start, int flags) {
  // The loop below reads the character before position, so 0 has to be settled first.
  if (position <= 0) {
    start = 0;
    return;
  }
  TextLock lock(text_);
  const unsigned char* t = lock.Chars();
  const int n = text_.GetCachedTextLength();
  position = std::min(position, n);
  const bool formats = flags & kCutRespectFormats;
  CTextFormat reference;
  if (formats) {
    text_.SaveAndHideSelection();
    text_.GetFormatAt(std::max(std::min(position + 1, n - 1), 0), reference);
  }

  int found = -1;
  bool searchForward = false;
  for (int k = position; found < 0;) {
    const unsigned char c = t[k - 1];
    if (EndsPart(c) || c == '.' || IsBreak(c) || c == '?' || c == '!' || c == '"' || c == '_' ||
        c == kBullet || c == ')') {
      found = k;
    } else if (!formats) {
      if (--k == 0) found = 0;
    } else if (c >= ' ') {
      CTextFormat before, after;
      // Compares the formats on both sides of k; where they differ, the sentence starts at k.
      text_.GetFormatAt(k - 1, before);
      text_.GetFormatAt(k + 1, after);
      if (!SameFormat(before, after)) found = k;
      else if (--k == 0) found = 0;
    } else {
      searchForward = true;
      break;
    }
  }

  if (searchForward) {
    // A tab or other control character: the start is sought forward.
    const int limit = std::min(position + kMaxSentenceLength, n);
    // The states are those of FindSentenceEnd, but the scan begins in 0, waiting for a capital or
    // a bracket. A lower-case word first means the scan is inside a sentence, which has to close
    // before a start is accepted.
    int state = 0;
    int q = position;
    int fi = std::max(std::min(position + 1, n - 1), 0);
    for (; q < limit; ++q, ++fi) {
      const unsigned char c = t[q];
      if (q >= position + 2 && c == '\r' && t[q - 2] == '\r') break;
      if (q >= position + 1 && EndsPart(t[q - 1])) break;
      const bool changed = c > ' ' && FormatChanged(fi, reference);
      if (state == 0) {
        if (c == '(' || (IsCapital(c) && c != '_')) break;
        if (changed) break;
        if (IsWordChar(c)) state = 2;
      } else if (c == '!' || c == '"' || c == ')' || c == ':' || c == ';' || c == '?' || c == '_' ||
                 c == kEllipsis || c == kBullet || c == kDash) {
        if (changed) break;
        state = 0;
      } else if (c == '.') {
        state = IsAbbreviationPeriod(lock.Raw(), q, position) ? 2 : 0;
      } else if (changed) {
        break;
      }
    }
    found = q;
  }
  start = found < n && t[found] == ' ' ? found + 1 : found;
  if (formats) text_.RestoreSelection();
}

void CSentenceCutter::FindSentenceStartBackward(int position, int& start, int flags) {
  TextLock lock(text_);
  const unsigned char* t = lock.Chars();
  const int n = text_.GetCachedTextLength();
  position = std::clamp(position, 0, n);
  const int lower = std::max(position - kMaxSentenceLength, 0);
  const bool formats = flags & kCutRespectFormats;
  CTextFormat reference;
  int fi = 0;
  if (formats) {
    text_.SaveAndHideSelection();
    text_.GetFormatAt(std::max(std::min(position + 1, n - 1), 0), reference);
    // One position ahead of the first character read, the same offset as in the forward scan.
    fi = std::max(std::min(position, n - 1), 0);
  }
  const auto changed = [&](unsigned char c) { return formats && c >= ' ' && FormatChanged(fi, reference); };

  int state = 2;
  for (int q = position - 1; q >= lower; --q, --fi) {
    const unsigned char c = t[q];
    if ((c == '\r' && q >= lower + 2 && t[q - 2] == '\r') || (q >= 1 && EndsPart(t[q - 1]))) {
      start = q;
      break;
    }
    if (IsBreakOrTab(c)) {
      start = q + 1;
      break;
    }
    if (state == 2) {
      if (c == '(' || (IsCapital(c) && c != '_')) {
        state = 1;
        start = q;
      } else if (changed(c)) {
        start = q + 1;
        break;
      }
      continue;
    }
    // State 1: a capital was found; what stands before it decides.
    if (c == '.') {
      // A capital after "Mr." is part of a name, so the search goes on for an earlier one.
      if (NamedAbbreviation(lock.Raw(), q, lower)) state = 2;
      else break;
    } else if (c == '?' || c == '!' || c == kEllipsis || c == kDash || c == '"' || c == '_' ||
               c == kBullet || c == ')') {
      break;
    } else if (changed(c)) {
      start = q + 1;
      break;
    } else if (IsWordChar(c)) {
      state = 2;
    }
  }
  // Leading spaces are given to the first sentence, so they do not stay outside every range.
  if (start > 0 && start <= n) {
    bool onlySpaces = true;
    for (int i = 0; i < start && onlySpaces; ++i) onlySpaces = t[i] == ' ';
    if (onlySpaces) start = 0;
  }
  if (formats) text_.RestoreSelection();
}

bool CSentenceCutter::GetSentenceRange(int& start, int& end, int flags, bool /*forward*/, bool lineMode) {
  // The lambda releases the lock as soon as the length is known, before the searches take their
  // own.
  const int n = [&] {
    TextLock lock(text_);
    return text_.GetCachedTextLength();
  }();
  int selStart = 0, selEnd = 0;
  text_.GetSel(selStart, selEnd);
  if (selEnd >= n) return false;
  if (lineMode) {
    // With a line still selected, the character after it is selected, which moves the search to
    // the next line. The check against n above guarantees that this character exists.
    if (selStart != selEnd) {
      text_.SetSel(selEnd, selEnd + 1);
      text_.GetSel(selStart, selEnd);
    }
    const int line = text_.LineFromChar(selStart);
    start = text_.LineIndex(line);
    // -1 means there is no further line, and the last one then runs to the end of the text.
    const int next = line + 1 < text_.GetLineCount() ? text_.LineIndex(line + 1) : -1;
    end = next >= 0 ? next : n;
    return start < end;
  }
  // If the backward scan finds no start, this value makes the sentence begin at the caret.
  int backward = selEnd;
  FindSentenceStartBackward(selEnd, backward, flags);
  FindSentenceStart(selEnd, start, flags);
  const int code = FindSentenceEnd(selEnd, end, backward, flags);
  // The start search can land on or past the end. An empty range closed by a mark or a format
  // change is widened by one character to the left; otherwise the start found backward is used.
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
  text_.SetSel(start, end);
  return true;
}

std::string CSentenceCutter::GetTextRange(CSentenceText& text, int start, int end) {
  TextLock lock(text);
  const int n = text.GetCachedTextLength();
  start = std::clamp(start, 0, n);
  // Clamping end to at least start turns a reversed range into an empty string.
  end = std::clamp(end, start, n);
  return std::string(lock.Raw() + start, lock.Raw() + end);
}

// Probes each caret position from start + 1 to end and closes a run when the format differs. With
// start 0 and end 5, one format at 1 to 3 and another at 4 and 5 give the runs 0 to 3 and 4 to 5.
// An empty range leaves out empty.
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
      append(runBegin, runEnd);
      runBegin = i;
      current = f;
    }
    // The last run has no format change after it to close it, so it is added here, even if it
    // began at this very position.
    if (i == end) append(runBegin, i);
  }
  text.RestoreSelection();
}
