// Any bytes as one sentence of the engine's 8-bit English text through the
// real parser, as the analysis pass and the dependency look-up hand it over:
// no input may stop the process, and every analysis it gives is a
// bracketed parse whose parentheses match.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "3-services/parser/link_grammar_parser.h"

namespace {

bool Balanced(const std::string& parse) {
  int depth = 0;
  for (const char c : parse) {
    if (c == '(') ++depth;
    if (c == ')' && --depth < 0) return false;
  }
  return depth == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::unique_ptr<SentenceAnalyser> analyser = [] {
    auto made = MakeLinkGrammarAnalyser();
    if (made != nullptr) made->Create({});
    return made;
  }();
  static const std::unique_ptr<DependencyParser> parser = MakeLinkGrammarParser();
  if (analyser == nullptr || !analyser->IsCreated() || parser == nullptr) return 0;
  const std::string sentence(reinterpret_cast<const char*>(data), size);
  std::string first, parse;
  if (analyser->ProcessSentence(sentence, first, parse) == 1 && !Balanced(parse)) std::abort();
  parser->Parse(sentence);
  return 0;
}
