/*
 * Cuts 8-bit text into sentences with small state machines that walk it byte by byte. Each public
 * function builds a Scanner for one call and runs one walk: forward to an end, back to the nearest
 * mark, or back to a capital. The walks share the character tests and, when formats are given,
 * first set a reference format and then compare later positions with it. Results come back through
 * the reference argument, as indices of the text.
 */
#include "2-foundation/sentence_ends.h"

#include <algorithm>
#include <string>

#include "2-foundation/letters.h"

namespace {

// The byte values of these marks in the Windows code pages 1250 and 1252; one byte is one
// character throughout.
constexpr unsigned char kEllipsis = 133;
constexpr unsigned char kBullet = 149;
constexpr unsigned char kDash = 151;

bool IsBreak(unsigned char c) { return c == '\r' || c == '\n'; }
bool IsBreakOrTab(unsigned char c) { return IsBreak(c) || c == '\t'; }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Marks that end a sentence where no period does.
bool IsClosingMark(unsigned char c) {
  return c == '?' || c == '!' || c == kEllipsis || c == kDash || c == '_' || c == ':' || c == ';' ||
         c == kBullet;
}

// Quotes and brackets end nothing by themselves: `Click the "Save" button`
// is one sentence; after a closing mark they belong to its sentence.
bool IsQuoteOrBracket(unsigned char c) { return c == '"' || c == ')'; }

// The marks after which a sentence always ends.
bool IsEndMark(unsigned char c) { return c == '.' || c == '?' || c == '!' || c == kEllipsis; }

class Scanner {
 public:
  // Neither the text nor the formats are owned, so both must outlive the scanner; formats may be
  // null.
  Scanner(std::string_view text, const SentenceCutOptions& options, SentenceFormats* formats)
      : t_(text), n_(static_cast<int>(text.size())), options_(options), formats_(formats) {}

  int End(int position, int& end);
  void Start(int position, int& start);
  void StartBackward(int position, int& start);

 private:
  // The cast matters: with a signed char, bytes from 128 up would be negative and match none of
  // the constants above.
  unsigned char At(int i) const { return static_cast<unsigned char>(t_[static_cast<size_t>(i)]); }
  bool IsCapital(unsigned char c) const { return IsLangCapital(options_.languageIndex, c, options_.forward); }
  bool IsWordChar(unsigned char c) const { return IsLangWordChar(options_.languageIndex, c, options_.forward); }
  bool EndsPart(unsigned char c) const {
    return c == ':' || c == ';' || c == kEllipsis || c == kDash || (c == ',' && options_.commaEndsSentence);
  }
  // A quote or bracket right after a sentence's closing mark.
  bool ClosesAfterMark(int q) const { return IsQuoteOrBracket(At(q)) && q > 0 && IsEndMark(At(q - 1)); }
  bool NamedAbbreviation(int q, int scanStart) const;
  bool IsAbbreviationPeriod(int q, int scanStart) const;
  bool IsDecimalPoint(int q) const { return q > 0 && q + 1 < n_ && IsDigit(At(q - 1)) && IsDigit(At(q + 1)); }
  // The character after the position, held inside the text: with 5 characters, position 4 gives 4.
  // An empty text gives 0.
  int ReferenceIndex(int position) const { return std::max(std::min(position + 1, n_ - 1), 0); }

  std::string_view t_;
  int n_;
  SentenceCutOptions options_;
  SentenceFormats* formats_;
};

// Takes the word that ends with the period at q, back to a blank or a part-ending mark but not
// before scanStart, and compares it in lower case, so "Mr." and "MR." both match.
bool Scanner::NamedAbbreviation(int q, int scanStart) const {
  int k = q;
  while (k > scanStart && At(k - 1) != ' ' && !EndsPart(At(k - 1))) --k;
  std::string word(t_.substr(static_cast<size_t>(k), static_cast<size_t>(q + 1 - k)));
  MakeLangLower(options_.languageIndex, word, -1, options_.forward);
  return word == "mr." || word == "miss." || word == "mrs.";
}

// Looks for another period up to five characters back on the same line. In "e.g. this" the first
// period finds none and is taken as a closing mark, but the letter g puts the scan back inside the
// sentence; the second period finds the first and ends nothing.
bool Scanner::IsAbbreviationPeriod(int q, int scanStart) const {
  if (NamedAbbreviation(q, scanStart)) return true;
  for (int j = q - 1; j >= scanStart && j >= q - 5; --j) {
    if (IsBreak(At(j))) break;
    if (At(j) == '.') return true;
  }
  return false;
}

// At the end of the text the loop does not run and end equals the position, so a caller that cuts
// in a loop must stop there itself.
int Scanner::End(int position, int& end) {
  position = std::clamp(position, 0, n_);
  const int limit = std::min(position + kMaxSentenceLength, n_);
  int fi = 0;
  if (formats_ != nullptr) {
    fi = ReferenceIndex(position);
    formats_->SetReference(fi);
  }
  // fi moves in step with q, normally one character ahead of it, so a change is noticed on the
  // character before it. Control characters are not compared.
  const auto changed = [&](unsigned char c) {
    return formats_ != nullptr && c >= ' ' && formats_->DiffersFromReference(fi);
  };
  const auto pastLast = [&] { return fi > n_ - 1; };

  int state = 2;  // 2 inside a sentence, 0 after a closing mark, 3 ended by a format
  int code = kEndByText;
  int q = position;
  bool cut = false;
  while (q < limit) {
    const unsigned char c = At(q);
    // An empty line, or the character after a mark that ends a part.
    if ((q >= position + 2 && c == '\r' && At(q - 2) == '\r') || (q >= position + 1 && EndsPart(At(q - 1)))) {
      // This also cuts an empty line before a lower-case word, which the break test below would
      // let pass: in "\r\n\r\n" the second '\r' has another two places before it.
      cut = true;
      break;
    }
    if (IsBreakOrTab(c)) {
      // A break goes on inside the sentence only before a lower-case word.
      int r = q;
      while (r < limit && IsBreakOrTab(At(r))) ++r;
      const unsigned char after = r < n_ ? At(r) : 0;
      if (r >= limit || IsBreak(after) || !IsWordChar(after) || IsCapital(after)) {
        // The whole run of breaks and tabs goes with the sentence that ends, so the next one
        // begins at text.
        q = r;
        cut = true;
        break;
      }
    }
    bool stop = false;
    if (state == 2) {
      if (c == '.') {
        if (!IsAbbreviationPeriod(q, position) && !IsDecimalPoint(q)) {
          state = 0;
          if (changed(c)) {
            // The period must still be passed, so the loop is not stopped here: q moves on and
            // state 3 stops at the next character.
            state = 3;
            code = kEndByFormat;
            if (pastLast() || c == ' ') ++q;
          }
        }
      } else if (IsClosingMark(c)) {
        // The code stays kEndByMark even if a lower-case word then carries the sentence on.
        code = kEndByMark;
        state = 0;
        if (changed(c)) {
          if (pastLast() || c == ' ') ++q;
          code = kEndByFormat;
          stop = true;
        }
      } else if (changed(c)) {
        if (pastLast() || c == ' ') ++q;
        stop = true;
      }
    } else if (state == 0) {
      // In "Hi! Bob" the mark sets state 0, the blank changes nothing and B stops the scan at 4.
      // The underscore is a closing mark, so it is kept from counting as a capital whatever the
      // letter tables say.
      if (IsDigit(c) || c == '(' || (IsCapital(c) && c != '_')) {
        stop = true;
      } else if (changed(c)) {
        if (pastLast() || c == ' ') ++q;
        code = kEndByFormat;
        stop = true;
      } else if (IsWordChar(c)) {
        // A word that starts small shows that the mark did not end the sentence.
        state = 2;
      }
    } else {
      stop = true;
    }
    if (stop) {
      cut = true;
      break;
    }
    ++q;
    ++fi;
  }
  // A format change at the very end can step q twice, to one past the text.
  q = std::min(q, n_);
  if (!cut && limit < n_ && At(limit) != ' ') {
    // The bound falls inside a word: the sentence ends at its last blank.
    int blank = limit;
    while (blank > position + 1 && At(blank - 1) != ' ') --blank;
    // With the bound at 1000 and the last blank at 994, the end is 995. A text without any blank
    // is cut at the bound itself.
    if (blank > position + 1) {
      end = blank;
      return code;
    }
  }
  end = q < n_ && At(q) == ' ' ? q + 1 : q;
  return code;
}

void Scanner::Start(int position, int& start) {
  if (position <= 0) {
    start = 0;
    return;
  }
  position = std::min(position, n_);
  if (formats_ != nullptr) formats_->SetReference(ReferenceIndex(position));

  int found = -1;
  bool searchForward = false;
  for (int k = position; found < 0;) {
    const unsigned char c = At(k - 1);
    // Going back, a quote is met before the mark it follows, so the start falls after both and not
    // between them.
    if (EndsPart(c) || c == '.' || IsBreak(c) || c == '?' || c == '!' || c == '_' || c == kBullet ||
        ClosesAfterMark(k - 1)) {
      found = k;
    } else if (formats_ == nullptr) {
      if (--k == 0) found = 0;
    } else if (c >= ' ') {
      if (formats_->Differ(k - 1, k + 1)) found = k;
      else if (--k == 0) found = 0;
    } else {
      // Reached only with formats, which is why the forward search uses them without a null test.
      searchForward = true;
      break;
    }
  }

  if (searchForward) {
    // A tab or other control character: the start is sought forward.
    const int limit = std::min(position + kMaxSentenceLength, n_);
    int state = 0;
    int q = position;
    int fi = ReferenceIndex(position);
    for (; q < limit; ++q, ++fi) {
      const unsigned char c = At(q);
      if (q >= position + 2 && c == '\r' && At(q - 2) == '\r') break;
      if (q >= position + 1 && EndsPart(At(q - 1))) break;
      const bool changed = c > ' ' && formats_->DiffersFromReference(fi);
      // The search begins as if after a closing mark, so the first capital or bracket is accepted
      // at once; a word in small letters means a mark has to come first.
      if (state == 0) {
        if (c == '(' || (IsCapital(c) && c != '_')) break;
        if (changed) break;
        if (IsWordChar(c)) state = 2;
      } else if (IsClosingMark(c)) {
        if (changed) break;
        state = 0;
      } else if (c == '.') {
        state = IsAbbreviationPeriod(q, position) || IsDecimalPoint(q) ? 2 : 0;
      } else if (changed) {
        break;
      }
    }
    found = q;
  }
  // For "Hi! Bob" and position 5, the mark gives 3 and the blank moves the start to 4, the same
  // index at which End ends the first sentence.
  start = found < n_ && At(found) == ' ' ? found + 1 : found;
}

// Each capital is only a candidate until the text before it is seen. In "It ended. Then Bob",
// scanned from the end, B at 15 is noted, the n before it reopens the search, T at 10 replaces it
// and the period confirms 10.
void Scanner::StartBackward(int position, int& start) {
  position = std::clamp(position, 0, n_);
  const int lower = std::max(position - kMaxSentenceLength, 0);
  int fi = 0;
  if (formats_ != nullptr) {
    formats_->SetReference(ReferenceIndex(position));
    fi = std::max(std::min(position, n_ - 1), 0);
  }
  const auto changed = [&](unsigned char c) {
    return formats_ != nullptr && c >= ' ' && formats_->DiffersFromReference(fi);
  };

  int state = 2;  // 2 looking for a capital, 1 a capital found
  for (int q = position - 1; q >= lower; --q, --fi) {
    const unsigned char c = At(q);
    if ((c == '\r' && q >= lower + 2 && At(q - 2) == '\r') || (q >= 1 && EndsPart(At(q - 1)))) {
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
    // A capital was found; what stands before it decides.
    if (c == '.') {
      // After "Mr." the capital belongs to a name, so the search goes on for an earlier one.
      if (NamedAbbreviation(q, lower) || IsDecimalPoint(q)) state = 2;
      else break;
    } else if (c == '?' || c == '!' || c == kEllipsis || c == kDash || c == '_' || c == kBullet ||
               ClosesAfterMark(q)) {
      break;
    } else if (changed(c)) {
      start = q + 1;
      break;
    } else if (IsWordChar(c)) {
      // The capital stood inside the sentence; start keeps it in case no better one turns up.
      state = 2;
    }
  }
  // Leading blanks are given to the first sentence. The range test also covers the caller's
  // default, which may lie outside the text.
  if (start > 0 && start <= n_) {
    bool onlySpaces = true;
    for (int i = 0; i < start && onlySpaces; ++i) onlySpaces = At(i) == ' ';
    if (onlySpaces) start = 0;
  }
}

}  // namespace

int ScanSentenceEnd(std::string_view text, int position, const SentenceCutOptions& options, int& end,
                    SentenceFormats* formats) {
  return Scanner(text, options, formats).End(position, end);
}

void ScanSentenceStart(std::string_view text, int position, const SentenceCutOptions& options, int& start,
                       SentenceFormats* formats) {
  Scanner(text, options, formats).Start(position, start);
}

void ScanSentenceStartBackward(std::string_view text, int position, const SentenceCutOptions& options,
                               int& start, SentenceFormats* formats) {
  Scanner(text, options, formats).StartBackward(position, start);
}
