#include "6-cli/starter/czech_sense_class.h"

#include <stdexcept>

#include "2-foundation/morphology.h"

namespace {

// The class letter of the lexicon readings whose base form is `word`
// itself, by the first letter of their tags; 0 when none is, when they
// disagree ("vedoucí" noun and adjective) or when one is of a closed class
// ("mimo" a preposition beside a noun): the dictionary's order of senses
// then stays as it was.
char CzechBaseFormClass(std::string_view word) {
  char found = 0;
  bool clear = true;
  AnyAnalysisLine(word, [&](std::string_view line) {
    const size_t last = line.rfind('*');
    if (last == std::string_view::npos || last == 0) return false;
    const size_t previous = line.rfind('*', last - 1);
    if (previous == std::string_view::npos || previous + 1 >= last || !NamesBase(line.substr(last + 1), word))
      return false;
    char letter = 0;
    switch (line[previous + 1]) {
      case 'S':
        letter = 'A';
        break;
      case 'A':
        letter = 'B';
        break;
      case 'V':
        letter = 'C';
        break;
      case 'D':
        letter = 'P';
        break;
      default:
        break;
    }
    if (letter == 0 || (found != 0 && found != letter)) clear = false;
    found = letter;
    return !clear;
  });
  return clear ? found : 0;
}

}  // namespace

std::string CzechSenseClass(std::string_view sense) {
  sense = sense.substr(0, sense.find(" ("));
  while (sense.ends_with(' ')) sense.remove_suffix(1);
  if (sense.empty()) return {};
  const size_t firstSpace = sense.find(' ');
  if (firstSpace == std::string_view::npos) {
    const char letter = CzechBaseFormClass(sense);
    return letter == 0 ? std::string() : std::string(1, letter);
  }
  if (CzechBaseFormClass(sense.substr(0, firstSpace)) == 'C') return "C";
  if (CzechBaseFormClass(sense.substr(sense.rfind(' ') + 1)) == 'A') return "A";
  return {};
}

size_t ClassifyClasslessSenses(const std::filesystem::path& container, std::vector<DictRecord>& records) {
  if (!InitMorphology("EN", container.string(), 0))
    throw std::runtime_error("the Czech morphology of " + container.string() +
                             " does not load: " + MorphologyError());
  SetReverseDirection(0);
  SelectLexicon(1);
  size_t classified = 0;
  for (DictRecord& record : records) {
    if (!record.classes.empty() || CzechSenseClass(record.czech) != "A") continue;
    record.classes = "A";
    ++classified;
  }
  FreeMorphology();
  return classified;
}
