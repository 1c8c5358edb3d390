// Plain text of any length through the engine, one bounded sentence at a
// time.
#include "engine/plain_text.h"

#include <algorithm>
#include <exception>

#include "engine/trn_engine.h"
#include "foundation/format_record.h"
#include "foundation/letters.h"

namespace {

constexpr unsigned char kEllipsis = 0x85;
constexpr unsigned char kDash = 0x97;
constexpr unsigned char kBullet = 0x95;
// How far past the sentence limit the cut may look (a run of line breaks).
constexpr std::size_t kLookahead = 256;

bool IsBreak(unsigned char c) { return c == '\r' || c == '\n'; }

bool IsCapital(unsigned char c) { return IsUpperChar(c); }

bool IsWordChar(unsigned char c) {
  return (c >= '0' && c <= '9') || c == '-' || IsUpperChar(c) || IsLowerChar(c);
}

// A mark after which a new sentence begins at once.
bool EndsPart(unsigned char c, bool commaEnds) {
  return c == ':' || c == ';' || c == kEllipsis || c == kDash || (commaEnds && c == ',');
}

bool IsClosingMark(unsigned char c) {
  return c == '?' || c == '!' || c == kEllipsis || c == kDash || c == '"' || c == '_' || c == ':' ||
         c == ';' || c == kBullet || c == ')';
}

// A period that does not end the sentence: after "Mr", "Miss" or "Mrs", or
// with another period close before it ("e.g.").
bool IsAbbreviationPeriod(std::string_view text, std::size_t start, std::size_t q, bool commaEnds) {
  std::size_t from = q;
  while (from > start) {
    const unsigned char c = static_cast<unsigned char>(text[from - 1]);
    if (c == ' ' || EndsPart(c, commaEnds)) break;
    --from;
  }
  std::string word(text.substr(from, q + 1 - from));
  MakeLowerCase(word);
  if (word == "mr." || word == "miss." || word == "mrs.") return true;
  for (std::size_t k = q; k > start && q - k < 5;) {
    --k;
    const unsigned char c = static_cast<unsigned char>(text[k]);
    if (IsBreak(c)) break;
    if (c == '.') return true;
  }
  return false;
}

}  // namespace

std::size_t FindSentenceEndInText(std::string_view text, std::size_t position, bool commaEnds) {
  const std::size_t limit = std::min(position + kSentenceLimit, text.size());
  enum { kClosed = 0, kInside = 2 } state = kInside;
  std::size_t q = position;
  bool cut = false;
  auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  for (; q < limit; ++q) {
    const unsigned char c = at(q);
    if (q >= position + 2 && c == '\r' && at(q - 2) == '\r') {
      cut = true;
      break;
    }
    if (q >= position + 1 && EndsPart(at(q - 1), commaEnds)) {
      cut = true;
      break;
    }
    if (IsBreak(c) || c == '\t') {
      std::size_t after = q;
      while (after < text.size() && (IsBreak(at(after)) || at(after) == '\t')) ++after;
      const bool continues = after < text.size() && IsWordChar(at(after)) && !IsCapital(at(after));
      if (!continues) {
        q = std::min(after, limit);
        cut = true;
        break;
      }
    }
    if (state == kInside) {
      if (c == '.') {
        if (!IsAbbreviationPeriod(text, position, q, commaEnds)) state = kClosed;
      } else if (IsClosingMark(c)) {
        state = kClosed;
      }
    } else if ((c >= '0' && c <= '9') || c == '(' || (IsCapital(c) && c != '_')) {
      cut = true;
      break;
    } else if (IsWordChar(c)) {
      state = kInside;
    }
  }
  if (!cut && limit < text.size() && at(limit) != ' ') {
    // The limit falls inside the text: cut at the last blank rather than
    // inside a word, when the sentence has one.
    std::size_t blank = limit;
    while (blank > position + 1 && at(blank - 1) != ' ') --blank;
    if (blank > position + 1) return blank;
  }
  return q < text.size() && at(q) == ' ' ? q + 1 : q;
}

PlainTextTranslator::PlainTextTranslator(CTrnEngine& engine, Sink sink, ErrorSink onError)
    : engine_(engine), sink_(std::move(sink)), onError_(std::move(onError)) {}

void PlainTextTranslator::Add(std::string_view text) {
  // A large piece is taken a part at a time, so that it is never held
  // whole in the pending text as well.
  constexpr std::size_t kPart = 4 * (kSentenceLimit + kLookahead);
  for (std::size_t at = 0; at < text.size(); at += kPart) {
    pending_.append(text.substr(at, kPart));
    mostHeld_ = std::max(mostHeld_, pending_.size());
    TranslateReady(false);
  }
}

void PlainTextTranslator::Finish() { TranslateReady(true); }

void PlainTextTranslator::TranslateReady(bool atEnd) {
  while (start_ < pending_.size()) {
    // Without the end of the text, cut only where everything the cut looks
    // at is already here.
    if (!atEnd && pending_.size() - start_ < kSentenceLimit + kLookahead) break;
    std::size_t end = FindSentenceEndInText(pending_, start_, engine_.Options().commaEndsSentence != 0);
    if (end <= start_) end = std::min(pending_.size(), start_ + 1);
    TranslateOne(end);
  }
  if (start_ == pending_.size() || start_ > 4 * (kSentenceLimit + kLookahead)) {
    consumed_ += start_;
    pending_.erase(0, start_);
    start_ = 0;
  }
}

void PlainTextTranslator::TranslateOne(std::size_t end) {
  std::string sentence = pending_.substr(start_, end - start_);
  start_ = end;
  const std::uint64_t endInText = consumed_ + end;
  if (sentence.find_first_not_of(" \t\r\n") == std::string::npos) {
    sink_(sentence, endInText);
    return;
  }
  std::string text = sentence;
  try {
    CFormatArray formats, targetFormats;
    engine_.TranslateText(&text, &formats, &targetFormats, 0, 1);
  } catch (const std::exception& error) {
    if (!onError_) throw;
    onError_(sentence, error.what());
    text = sentence;
  }
  sink_(text, endInText);
}
