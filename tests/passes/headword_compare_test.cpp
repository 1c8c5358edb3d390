// Comparing words with headwords, and the possessive "'s" test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "4-translation/passes/sentence_driver.h"
#include "tests/passes/passes_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

class HeadwordCompareTest : public PassesTest {};

TEST_F(HeadwordCompareTest, FoldedLettersCountAsEqualForward) {
  struct Case {
    const char* lang;
    int reverse;
    std::string a;
    std::string b;
    bool equal;
  };
  const std::vector<Case> cases = {
      {"GR", 0, CP1250("Straße"), "Strasse", true},
      {"GR", 0, "Strasse", CP1250("Straße"), true},
      {"GR", 1, CP1250("Straße"), "Strasse", false},
      {"EN", 0, CP1250("Straße"), "Strasse", false},
      {"RU", 0, "\xB8\xEB\xEA\xE0", "\xE5\xEB\xEA\xE0", true},
      {"RU", 0, "\xE5\xEB\xEA\xE0", "\xB8\xEB\xEA\xE0", true},
      {"EN", 0, "house", "house", true},
      {"EN", 0, "house", "House", false},
  };
  for (const Case& c : cases) {
    // The pair is set afresh for each row because folding depends on language and direction:
    // Straße equals Strasse for GR with reverse 0, but not with reverse 1 and not for EN.
    SetPair(c.lang, c.reverse);
    EXPECT_EQ(CompareHeadwords(c.a, c.b) == 0, c.equal) << c.lang << " " << c.a << " " << c.b;
  }
  SetPair("EN");
  // In code page 1250 á is 0xE1 and a is 0x61, so a sorts first; read as signed chars, á would be
  // -31 and the order would turn round.
  EXPECT_LT(CompareHeadwords("a", CP1250("á")), 0);  // bytes compare unsigned
}

TEST_F(HeadwordCompareTest, PossessiveIsSeparableWhenNoHeadwordHoldsIt) {
  // No dictionary is open, so no headword holds any of these.
  EXPECT_EQ(HasSeparableApostropheS(Engine(), "John's"), 1);
  EXPECT_EQ(HasSeparableApostropheS(Engine(), "'s"), 0);
  EXPECT_EQ(HasSeparableApostropheS(Engine(), "Johns"), 0);
  // The pair is still EN and the word is the one that gave 1 above, so the null engine alone makes
  // this 0.
  EXPECT_EQ(HasSeparableApostropheS(nullptr, "John's"), 0);
  SetPair("GR");
  EXPECT_EQ(HasSeparableApostropheS(Engine(), "John's"), 0);
}

}  // namespace
