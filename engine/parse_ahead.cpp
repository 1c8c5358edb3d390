#include "engine/parse_ahead.h"

#include <string>
#include <vector>

#include "engine/engine_profile.h"
#include "engine/plain_text.h"
#include "engine/trn_engine.h"
#include "passes/analysis/analysis_text.h"
#include "platform/parser/dependency_parser.h"

namespace {

// The setting that keeps the parser from being asked.
constexpr int kAnalysisOff = 60;
// How far past the sentence limit a cut may look.
constexpr std::size_t kLookahead = 256;

}  // namespace

void ParseSentencesAhead(CTrnEngine& engine, const std::vector<std::string_view>& texts) {
  DependencyParser* parser = engine.Parser();
  if (parser == nullptr || engine.GetDirection() != 0) return;
  if (EngineProfileInt("TOOLS", "INFO", 0) == kAnalysisOff) return;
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
