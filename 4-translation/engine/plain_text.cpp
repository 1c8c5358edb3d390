// Plain text of any length through the engine, one bounded sentence at a
// time.
#include "4-translation/engine/plain_text.h"

#include <algorithm>
#include <exception>

#include "4-translation/engine/trn_engine.h"
#include "2-foundation/format_record.h"
#include "2-foundation/ini_profile.h"

namespace {

// How far past the sentence limit the cut may look (a run of line breaks).
constexpr std::size_t kTextLookahead = 256;

}  // namespace

SentenceCutOptions SentenceCutOptionsOf(const CTrnEngine& engine) {
  SentenceCutOptions options;
  options.languageIndex = engine.GetCurrentLanguageIndex();
  options.forward = engine.GetDirection() == 0;
  options.commaEndsSentence = engine.Options().commaEndsSentence != 0;
  return options;
}

PlainTextTranslator::PlainTextTranslator(CTrnEngine& engine, Sink sink, ErrorSink onError)
    : engine_(engine), sink_(std::move(sink)), onError_(std::move(onError)) {}

void PlainTextTranslator::Add(std::string_view text) {
  // A large piece is taken a part at a time, so that it is never held
  // whole in the pending text as well.
  constexpr std::size_t kPart = 4 * (kSentenceLimit + kTextLookahead);
  for (std::size_t at = 0; at < text.size(); at += kPart) {
    pending_.append(text.substr(at, kPart));
    mostHeld_ = std::max(mostHeld_, pending_.size());
    TranslateReady(false);
  }
}

void PlainTextTranslator::Finish() { TranslateReady(true); }

void PlainTextTranslator::TranslateReady(bool atEnd) {
  while (start_ < pending_.size()) {
    // The cut and the translation of a sentence look at the settings file
    // once.
    IniProfile::ReadRun settingsReadOnce;
    // Without the end of the text, cut only where everything the cut looks
    // at is already here.
    if (!atEnd && pending_.size() - start_ < kSentenceLimit + kTextLookahead) break;
    // The scan reads at most a sentence from start_; the view keeps its
    // indices within int.
    const std::string_view rest = std::string_view(pending_).substr(start_, kSentenceLimit + kTextLookahead);
    int cut = 0;
    ScanSentenceEnd(rest, 0, SentenceCutOptionsOf(engine_), cut);
    std::size_t end = start_ + static_cast<std::size_t>(cut);
    if (end <= start_) end = std::min(pending_.size(), start_ + 1);
    // A piece over the limit would come back here through TranslateText
    // and be cut the same way again, without end: it ends at the last
    // blank within the limit instead.
    if (end - start_ > kSentenceLimit) {
      const std::size_t blank = pending_.rfind(' ', start_ + kSentenceLimit - 1);
      end = blank != std::string::npos && blank > start_ ? blank + 1 : start_ + kSentenceLimit;
    }
    TranslateOne(end);
  }
  if (start_ == pending_.size() || start_ > 4 * (kSentenceLimit + kTextLookahead)) {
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
