#include "platform/parser/sentence_analyser.h"

namespace {

class NullSentenceAnalyser final : public SentenceAnalyser {
 public:
  bool Create() override { return false; }
  bool IsCreated() const override { return false; }
  std::string ProcessSentence(const std::string&) override { return {}; }
};

}  // namespace

std::unique_ptr<SentenceAnalyser> MakeNullSentenceAnalyser() {
  return std::make_unique<NullSentenceAnalyser>();
}
