/*
 * Supplies an analyser without state whose answers are constant: creation fails, it never counts
 * as created, and a sentence yields nothing.
 */
#include "platform/parser/sentence_analyser.h"

namespace {

class NullSentenceAnalyser final : public SentenceAnalyser {
 public:
  bool Create(const std::string&) override { return false; }
  bool IsCreated() const override { return false; }
  int ProcessSentence(const std::string&, std::string&, std::string&) override { return 0; }
};

}  // namespace

std::unique_ptr<SentenceAnalyser> MakeNullSentenceAnalyser() {
  return std::make_unique<NullSentenceAnalyser>();
}
