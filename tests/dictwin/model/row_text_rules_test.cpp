// What a row's copy takes and how neighbouring headwords are compared.
#include <gtest/gtest.h>

#include <string>

#include "5-models/dictwin_model/collect_translations.h"
#include "5-models/dictwin_model/row_copy_text.h"
#include "tests/support/cp1250_literal.h"

// Trailing spaces go, but only one leading tab is taken as the indent: two tabs leave one. The 600
// letters show that a long text comes through at full length.
TEST(RowCopyText, TrimsAndDropsTheIndentButNeverCuts) {
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {"house   ", "house"},
      {"\thouse", "house"},
      {"\t\thouse", "\thouse"},
      {CP1250("dům (budova) "), CP1250("dům (budova)")},
      {"", ""},
      {std::string(600, 'x') + "  ", std::string(600, 'x')},
  };
  for (const auto& c : cases) EXPECT_EQ(RowCopyText(c.text), c.expected) << c.text;
}

// The key ends at the first bracket, so "(x) y" gives nothing and the "y" is lost too. Lowering
// covers CP1250 letters as well as ASCII.
TEST(HeadwordKey, ComparesWithoutNotesTrailingSpacesOrAFirstCapital) {
  const struct {
    const char* headword;
    const char* key;
  } cases[] = {
      {"House", "house"}, {"house (building)", "house"}, {"house   ", "house"},
      {"(x) y", ""},      {"", ""},                      {CP1250("Čaj"), CP1250("čaj")},
  };
  for (const auto& c : cases) EXPECT_EQ(HeadwordKey(c.headword), c.key) << c.headword;
}
