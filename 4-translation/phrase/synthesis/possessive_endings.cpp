/*
 * Picks a possessive ending from constant tables: the case bits give the row, the gender gives the
 * column in the singular, and the old ending chooses between the two sets. The plural needs no
 * gender except in the nominative of "in" words, which is settled before the table is read.
 * Results view string literals, so they stay valid after the call.
 */
#include "4-translation/phrase/synthesis/possessive_endings.h"

#include "2-foundation/feature_set.h"

namespace {

// Singular endings by case (1, 2, 3, 4, 6, 7) and gender column (feminine,
// neuter, masculine animate, other); "" keeps the old ending.
constexpr const char* kOvSingular[6][4] = {{"ova", "ovo", "", ""},
                                           {"ovy", "ova", "ova", "ova"},
                                           {"ov\xEC", "ovu", "ovu", "ovu"},
                                           {"ovu", "ovo", "ova", ""},
                                           {"ov\xEC", "ov\xEC", "ov\xEC", "ov\xEC"},
                                           {"ovou", "ov\xFDm", "ov\xFDm", "ov\xFDm"}};
constexpr const char* kInSingular[6][4] = {{"ina", "ino", "", ""},
                                           {"iny", "ina", "ina", "ina"},
                                           {"in\xEC", "inu", "inu", "inu"},
                                           {"inu", "ino", "ina", "ina"},
                                           {"in\xEC", "in\xEC", "in\xEC", "in\xEC"},
                                           {"inou", "in\xFDm", "in\xFDm", "in\xFDm"}};
// Plural endings by case (1, 2, 3, 4, 6, 7); the nominative of "in" words
// depends on the gender.
constexpr const char* kOvPlural[6] = {"ovy",
                                      "ov\xFD"
                                      "ch",
                                      "ov\xFDm",
                                      "ovy",
                                      "ov\xFD"
                                      "ch",
                                      "ov\xFDmi"};
// The first entry is a placeholder, as PossessiveEnding returns before reading it. The literals
// are split after \xFD because a following "c" would be read as another hex digit.
constexpr const char* kInPlural[6] = {"",
                                      "in\xFD"
                                      "ch",
                                      "in\xFDm",
                                      "iny",
                                      "in\xFD"
                                      "ch",
                                      "in\xFDmi"};

// Row of a case in the tables; -1 for the vocative and for no case.
int CaseRow(uint32_t caseBits) {
  // The bits must equal one entry exactly, so a set of several cases gives -1 too. With case 5
  // left out, 0x100000 (case 6) is row 4.
  constexpr uint32_t kRows[6] = {0x8000, 0x10000, 0x20000, 0x40000, 0x100000, 0x200000};
  for (int row = 0; row < 6; ++row) {
    if (caseBits == kRows[row]) return row;
  }
  return -1;
}

int GenderColumn(uint32_t gender) {
  switch (gender) {
    case feature::kFeminine:
      return 0;
    case feature::kNeuter:
      return 1;
    case feature::kMasculineAnimate:
      return 2;
    default:
      // Takes the masculine inanimate, and also no gender or several at once.
      return 3;
  }
}

}  // namespace

std::string_view PossessiveEnding(std::string_view oldEnding, uint32_t number, uint32_t gender,
                                  uint32_t caseBits, std::string_view mladyForm) {
  const int row = CaseRow(caseBits);
  if (row < 0) return {};
  // Any other old ending is treated as "in".
  const bool ov = oldEnding == "\xF9v";
  if (number == feature::kSingular) {
    // For "\xF9v" in the feminine with case 0x20000, row 2 and column 0 give "ov\xEC".
    return (ov ? kOvSingular : kInSingular)[row][GenderColumn(gender)];
  }
  // Reached by any number that is not exactly singular, so 0 counts as plural.
  if (ov) return kOvPlural[row];
  if (row == 0) {
    if (gender == feature::kMasculineAnimate) return "ini";
    if (gender == feature::kMasculineInanimate) return "iny";
    // For the remaining genders the model adjective decides: "mlad\xE1" gives "ina", any other
    // form "iny".
    return mladyForm == "mlad\xE1" ? "ina" : "iny";
  }
  return kInPlural[row];
}
