#include "4-translation/passes/generation/czech_word_readings.h"

#include <cstdint>
#include <string_view>

#include "2-foundation/morphology.h"

namespace {

template <typename Test>
bool AnyCzechReading(const std::string& word, Test test) {
  const int16_t mode = GetLexiconMode();
  SelectLexicon(1);
  const bool found = AnyAnalysisLine(word, test);
  RestoreLexicon(mode);
  return found;
}

// The word class letter of a line "entry*tag*bases" is the tag's first.
bool ReadsWithClass(const std::string& word, char letter) {
  return AnyCzechReading(word, [letter](std::string_view line) {
    const size_t first = line.find('*');
    return first != std::string_view::npos && first + 1 < line.size() && line[first + 1] == letter;
  });
}

}  // namespace

bool ReadsAsCzechAdjective(const std::string& word) { return ReadsWithClass(word, 'A'); }

bool ReadsAsCzechNoun(const std::string& word) { return ReadsWithClass(word, 'S'); }

bool ReadsAsCzechPassiveParticiple(const std::string& word) {
  // "odstraněn489*odstranit*V0*Vsmr*...": the verb's base, then its short
  // participle's tag.
  return AnyCzechReading(word,
                         [](std::string_view line) { return line.find("*V0*V") != std::string_view::npos; });
}
