#include "4-translation/phrase/synthesis/personal_pronouns.h"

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

int LookupPersonalPronoun(std::string_view word, std::string_view classes, uint32_t& person, uint32_t& gender,
                          uint32_t& number) {
  std::string lowered(word);
  MakeLowerCase(lowered);
  for (const PronounRow& row : kPronouns) {
    if (lowered == (g_bSlovakTarget ? row.slovak : row.czech)) return Take(row, person, gender, number);
  }
  if (classes.empty()) return 0;
  const size_t at = classes.find_first_of("HQIOTWY");
  if (at == std::string_view::npos) return 0;
  for (const PronounRow& row : kPronouns) {
    if (row.classLetter == classes[at]) return Take(row, person, gender, number);
  }
  return 0;
}
