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

namespace {

// The base of the word's first reading of the class ("užitečného*A2sm*užitečný",
// "nástroj*S2sw*nástroj"): the entry, the tag, then the bases.
std::string CzechLemmaOfClass(const std::string& word, char letter) {
  std::string lemma;
  AnyCzechReading(word, [&lemma, letter](std::string_view line) {
    const size_t first = line.find('*');
    if (first == std::string_view::npos || first + 1 >= line.size() || line[first + 1] != letter)
      return false;
    const size_t second = line.find('*', first + 1);
    if (second == std::string_view::npos) return false;
    std::string_view bases = line.substr(second + 1);
    bases = bases.substr(0, bases.find_first_of(",*"));
    if (bases.empty()) return false;
    lemma = std::string(bases);
    return true;
  });
  return lemma;
}

}  // namespace

std::string CzechAdjectiveLemma(const std::string& word) { return CzechLemmaOfClass(word, 'A'); }

std::string CzechNounLemma(const std::string& word) { return CzechLemmaOfClass(word, 'S'); }

bool ReadsAsCzechPassiveParticiple(const std::string& word) {
  // "odstraněn489*odstranit*V0*Vsmr*...": the verb's base, then its short
  // participle's tag.
  return AnyCzechReading(word,
                         [](std::string_view line) { return line.find("*V0*V") != std::string_view::npos; });
}

bool ReadCzechVerbForm(const std::string& word, CzechVerbReading& reading) {
  // "dovol77*Vsfr*dovolit": the entry, the tag, then the bases. A short
  // participle's line names its verb in the tag's place
  // ("nastaven489*nastavit*V0*Vsmr*..."), so it does not count.
  return AnyCzechReading(word, [&reading](std::string_view line) {
    const size_t first = line.find('*');
    if (first == std::string_view::npos) return false;
    const size_t second = line.find('*', first + 1);
    if (second == std::string_view::npos || second - first < 4 || line[first + 1] != 'V') return false;
    std::string_view bases = line.substr(second + 1);
    bases = bases.substr(0, bases.find_first_of(",*"));
    if (bases.empty()) return false;
    reading.tag = std::string(line.substr(first + 1, second - first - 1));
    reading.infinitive = std::string(bases);
    return true;
  });
}

namespace {

// The gender letter after a nominative tag's start ("S1s", "S1p").
char NominativeGender(const std::string& word, std::string_view start) {
  char gender = 0;
  AnyCzechReading(word, [&gender, start](std::string_view line) {
    const size_t first = line.find('*');
    if (first == std::string_view::npos || line.substr(first + 1, 3) != start || first + 4 >= line.size())
      return false;
    gender = line[first + 4];
    return true;
  });
  return gender;
}

}  // namespace

char CzechNominativeSingularGender(const std::string& word) { return NominativeGender(word, "S1s"); }

char CzechNominativePluralGender(const std::string& word) { return NominativeGender(word, "S1p"); }

char CzechNounGenderInNumber(const std::string& word, bool plural) {
  // "kni34*S4sf*kniha": the case may be any; the number is the tag's third.
  const char number = plural ? 'p' : 's';
  char gender = 0;
  AnyCzechReading(word, [&gender, number](std::string_view line) {
    const size_t first = line.find('*');
    if (first == std::string_view::npos || first + 4 >= line.size() || line[first + 1] != 'S' ||
        line[first + 3] != number)
      return false;
    gender = line[first + 4];
    return true;
  });
  return gender;
}
