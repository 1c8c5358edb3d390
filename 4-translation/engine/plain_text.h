#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "2-foundation/sentence_ends.h"

class CTrnEngine;

// No sentence handed to the sentence driver is longer than this: a text
// without sentence marks is cut at a blank before it.
constexpr std::size_t kSentenceLimit = kMaxSentenceLength;

// The cutting options of the engine's source language, direction and
// comma option.
SentenceCutOptions SentenceCutOptionsOf(const CTrnEngine& engine);

// Translates a plain 8-bit text of any length sentence by sentence through
// the engine's plain-text entry, handing each translated sentence to the
// sink as soon as it is done. Only the sentence being cut is held, so
// memory stays bounded by the sentence limit however long the text is.
class PlainTextTranslator {
 public:
  // `end` is the position in the whole text (counted over every Add) just
  // after the source sentence that `translated` comes from.
  using Sink = std::function<void(std::string_view translated, std::uint64_t end)>;
  // A sentence whose translation failed goes to the sink as written, after
  // this is told why.
  using ErrorSink = std::function<void(std::string_view sentence, const char* why)>;

  PlainTextTranslator(CTrnEngine& engine, Sink sink, ErrorSink onError = {});

  void Add(std::string_view text);
  // Translates what is left as the last sentence.
  void Finish();
  // The most text held at any one time so far.
  std::size_t MostHeld() const { return mostHeld_; }

 private:
  void TranslateReady(bool atEnd);
  void TranslateOne(std::size_t end);

  CTrnEngine& engine_;
  Sink sink_;
  ErrorSink onError_;
  std::string pending_;
  std::size_t start_ = 0;       // where the next sentence begins in pending_
  std::uint64_t consumed_ = 0;  // characters of the text before pending_
  std::size_t mostHeld_ = 0;
};
