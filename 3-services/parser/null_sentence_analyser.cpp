/*
 * Supplies the analyser used when sentence analysis is unavailable and chooses between it and the
 * link parser's at run time, so callers get an object either way.
 */
#include "3-services/parser/sentence_analyser.h"

#include "3-services/parser/link_grammar_parser.h"

namespace {

class NullSentenceAnalyser final : public SentenceAnalyser {
 public:
  bool Create(const std::string&) override { return false; }
  bool IsCreated() const override { return false; }
  // 0 lies outside the 1 or 2 that mean success; both output strings stay as the caller passed
  // them.
  int ProcessSentence(const std::string&, std::string&, std::string&) override { return 0; }
};

}  // namespace

std::unique_ptr<SentenceAnalyser> MakeNullSentenceAnalyser() {
  return std::make_unique<NullSentenceAnalyser>();
}

std::unique_ptr<SentenceAnalyser> MakeSentenceAnalyser() {
  auto analyser = MakeLinkGrammarAnalyser();
  return analyser ? std::move(analyser) : MakeNullSentenceAnalyser();
}
