/*
 * Finds person, gender and number in one table of nominative pronouns, first by the lowered text
 * and then by a class letter. The test for pronoun text asks that table first and then the
 * lexicon's analysis lines, whose lemma leads an inflected form back to a row.
 */
#include "4-translation/phrase/synthesis/personal_pronouns.h"

#include <algorithm>
#include <string>

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"

namespace {

struct PronounRow {
  const char* czech;
  const char* slovak;
  uint32_t person;
  uint32_t gender;
  uint32_t number;
  char classLetter;
};

// Row order matters: "ty" and "vy" share the letter 'Y', and the letter search takes the first, so
// 'Y' alone gives the singular. The 0 of "ony" matches no letter searched for, so that row is
// reached by text only.
constexpr PronounRow kPronouns[] = {
    {"j\xE1", "ja", 0x8000, 0x800, 0x200, 'Q'},  {"ty", "ty", 0x10000, 0x800, 0x200, 'Y'},
    {"on", "on", 0x20000, 0x800, 0x200, 'H'},    {"ona", "ona", 0x20000, 0x2000, 0x200, 'O'},
    {"ono", "ono", 0x20000, 0x4000, 0x200, 'I'}, {"my", "my", 0x8000, 0x800, 0x400, 'W'},
    {"vy", "vy", 0x10000, 0x800, 0x400, 'Y'},    {"oni", "oni", 0x20000, 0x800, 0x400, 'T'},
    {"ony", "ony", 0x20000, 0x2000, 0x400, 0},
};

int Take(const PronounRow& row, uint32_t& person, uint32_t& gender, uint32_t& number) {
  person = row.person;
  gender = row.gender;
  number = row.number;
  return 1;
}

}  // namespace

bool IsPersonalPronounText(std::string_view word) {
  uint32_t person = 0, gender = 0, number = 0;
  // The empty class string keeps the letter fallback out, so a word merely declined like a pronoun
  // does not pass here.
  if (LookupPersonalPronoun(word, "", person, gender, number)) return true;
  return AnyAnalysisLine(word, [](std::string_view line) {
    const size_t last = line.rfind('*');
    if (last == std::string_view::npos || last == 0) return false;
    const size_t previous = line.rfind('*', last - 1);
    // The tag lies between the last two asterisks and must begin with 'P'; an empty tag shows '*'
    // here and fails.
    if (previous == std::string_view::npos || line[previous + 1] != 'P') return false;
    const std::string_view lemmas = line.substr(last + 1);
    const std::string_view lemma = lemmas.substr(0, std::min(lemmas.find(','), lemmas.size()));
    for (const PronounRow& row : kPronouns) {
      if (lemma == (g_bSlovakTarget ? row.slovak : row.czech)) return true;
    }
    return false;
  });
}

int LookupPersonalPronoun(std::string_view word, std::string_view classes, uint32_t& person, uint32_t& gender,
                          uint32_t& number) {
  std::string lowered(word);
  MakeLowerCase(lowered);
  for (const PronounRow& row : kPronouns) {
    if (lowered == (g_bSlovakTarget ? row.slovak : row.czech)) return Take(row, person, gender, number);
  }
  if (classes.empty()) return 0;
  // The earliest letter in the class string wins, not the earliest in this list: "WH" gives 'W',
  // the row of "my".
  const size_t at = classes.find_first_of("HQIOTWY");
  if (at == std::string_view::npos) return 0;
  for (const PronounRow& row : kPronouns) {
    if (row.classLetter == classes[at]) return Take(row, person, gender, number);
  }
  return 0;
}
