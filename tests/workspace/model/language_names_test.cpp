/*
 * Checks three lookups: the home language index that a source and target pair gives, the name the
 * string table holds for an interface language index, and a pair name with its trailing code cut
 * off. The name test fills the shared string table itself and clears it before and after, so no
 * other test sees its entries.
 */
#include "5-models/workspace_model/language_names.h"

#include <gtest/gtest.h>

#include "2-foundation/string_table.h"
#include "tests/support/cp1250_literal.h"

namespace {

TEST(LanguageNames, TheHomeSideIsSlovakOnlyForASlovakTargetOfAnotherSource) {
  struct Case {
    int source;
    const char* target;
    int home;
  } const cases[] = {
      {2, "CZ", 0},  // English into Czech
      {2, "SK", 8},  // English into Slovak
      {3, "SK", 8},  // German into Slovak
      {8, "SK", 0},  // the Slovak-Czech pair keeps Czech
      {8, "CZ", 0},
      {2, "", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HomeLanguageIndex(c.source, c.target), c.home) << c.source << " into " << c.target;
}

TEST(LanguageNames, NamesComeByIndexAndNoneOutsideTheTable) {
  Strings().Clear();
  Strings().Set(2040, CP1250("čeština"));
  // Index 14 is the last one, 2040 + 14 = 2054, so the 15 tried below lies just outside the table.
  Strings().Set(2054, CP1250("srbština"));
  EXPECT_EQ(InterfaceLanguageName(0), CP1250("čeština"));
  EXPECT_EQ(InterfaceLanguageName(14), CP1250("srbština"));
  // Index 2 is inside the range, but its string 2042 was not set, and the answer is an empty name.
  EXPECT_EQ(InterfaceLanguageName(2), "");
  EXPECT_EQ(InterfaceLanguageName(-1), "");
  EXPECT_EQ(InterfaceLanguageName(15), "");
  Strings().Clear();
}

TEST(LanguageNames, APairNameLosesOnlyItsCode) {
  EXPECT_EQ(PairNameWithoutCode("Anglicky EN"), "Anglicky");
  EXPECT_EQ(PairNameWithoutCode("English"), "English");
  EXPECT_EQ(PairNameWithoutCode(""), "");
}

}  // namespace
