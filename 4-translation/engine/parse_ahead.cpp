#include "4-translation/engine/parse_ahead.h"

#include <algorithm>
#include <string>
#include <vector>

#include "4-translation/engine/analysis_setting.h"
#include "4-translation/engine/plain_text.h"
#include "4-translation/engine/trn_engine.h"
#include "4-translation/passes/analysis/analysis_text.h"
#include "3-services/parser/dependency_parser.h"

namespace {

// How far past the sentence limit a cut may look.
constexpr std::size_t kLookahead = 256;
// Bytes of a text handed ahead at a time: a few hundred sentences, what the
// workers parse in about the time the passes take for half of them.
constexpr std::size_t kAheadWindow = 32 << 10;

}  // namespace

void ParseSentencesAhead(CTrnEngine& engine, const std::vector<std::string_view>& texts) {
  DependencyParser* parser = engine.Parser();
  if (parser == nullptr || engine.GetDirection() != 0) return;
  if (!SentenceAnalysisOn()) return;
  // Cut as the plain-text translation cuts, trimmed as the analysis
  // trims what it parses.
  const SentenceCutOptions options = SentenceCutOptionsOf(engine);
  std::vector<std::string> sentences;
  for (const std::string_view text : texts) {
    for (std::size_t start = 0; start < text.size();) {
      const std::string_view rest = text.substr(start, kSentenceLimit + kLookahead);
      int cut = 0;
      ScanSentenceEnd(rest, 0, options, cut);
      const std::size_t length = cut > 0 ? static_cast<std::size_t>(cut) : 1;
      const std::string_view sentence = Trimmed(rest.substr(0, length));
      if (!sentence.empty()) sentences.emplace_back(sentence);
      start += length;
    }
  }
  parser->ParseAhead(sentences);
}

void ForgetSentencesAhead(CTrnEngine& engine) {
  if (DependencyParser* parser = engine.Parser()) parser->ForgetAhead();
}

std::pair<std::size_t, std::size_t> NextStretchAhead(std::string_view text, std::size_t reached, std::size_t handed,
                                                     std::size_t window) {
  const std::size_t first = std::max(reached, handed);
  if (first >= text.size() || handed > reached + window / 2) return {first, first};
  std::size_t last = std::min(text.size(), first + std::max<std::size_t>(window, 1));
  const std::size_t lineEnd = text.find_first_of("\r\n", last > 0 ? last - 1 : 0);
  last = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
  return {first, last};
}

void TextParsedAhead::Follow(CTrnEngine& engine, std::string_view text, std::size_t reached) {
  const auto [first, last] = NextStretchAhead(text, reached, handed_, kAheadWindow);
  if (first == last) return;
  ParseSentencesAhead(engine, {text.substr(first, last - first)});
  handed_ = last;
}
