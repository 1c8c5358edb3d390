// Czech and English words of one international stem, which the reverse
// direction prefers as a Czech word's first meaning.
#include "6-cli/starter/international_stem.h"

#include <gtest/gtest.h>

#include <string>

TEST(InternationalStem, SpellingBringsBothLanguagesToOneForm) {
  const struct {
    const char* word;
    const char* spelling;
  } cases[] = {
      {"konflikt", "conflict"}, {"Komunikace", "comunicace"}, {"communication", "comunication"},
      {"kvalita", "cvalita"},   {"quality", "cvaliti"},       {"photograph", "fotograf"},
      {"řízení", "riseni"},     {"žádost", "sadost"},         {"théma", "tema"},
  };
  for (const auto& c : cases) EXPECT_EQ(InternationalSpelling(c.word), c.spelling) << c.word;
}

TEST(InternationalStem, LongCommonStartMakesOneStem) {
  const struct {
    const char* czech;
    const char* english;
    bool shared;
  } cases[] = {
      {"konflikt", "conflict", true},
      {"registrace", "registration", true},
      {"konzole", "console", true},
      {"komponenta", "component", true},
      {"externí", "external", true},
      {"kvalita", "quality", true},
      {"agent", "agent", true},
      {"konflikt", "clash", false},
      {"soubor", "file", false},
      // Too short a common start, or too little of the shorter word.
      {"kód", "code", false},
      {"pracovní", "practical", false},
      {"konstrukce", "constant", false},
      // A letter that is no Czech letter ends the comparison.
      {"konfl€kt", "conflict", false},
      {"", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SharesInternationalStem(c.czech, c.english), c.shared) << c.czech << " " << c.english;
}
