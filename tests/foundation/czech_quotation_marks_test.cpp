#include "2-foundation/czech_quotation_marks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct QuoteCase {
  std::string text;
  std::string expected;
};

TEST(CzechQuotationMarks, SingleQuotedPairsBecomeLowAndHigh) {
  // Code page 1250: 0x84 and 0x93 the outer pair, 0x82 and 0x91 the inner.
  const QuoteCase cases[] = {
      {"Soubor '%s' chyb\xED.", "Soubor \x84%s\x93 chyb\xED."},
      {"('a') a 'b'.",
       "(\x84"
       "a\x93) a \x84"
       "b\x93."},
      {"'Ano', \xF8"
       "ekl.",
       "\x84"
       "Ano\x93, \xF8"
       "ekl."},
      // Inside double quotes the inner marks; the double quotes stay.
      {"\"Napi\x9Ate 'ano' te\x8F\".",
       "\"Napi\x9Ate \x82"
       "ano\x91 te\x8F\"."},
      {"Volba \"podrobn\xFD\" tiskne.", "Volba \"podrobn\xFD\" tiskne."},
      // An apostrophe inside a word or after one stays.
      {"Debian's 'bal\xEDk' a users' data",
       "Debian's \x84"
       "bal\xEDk\x93 a users' data"},
      {"bez uvozovek", "bez uvozovek"},
  };
  for (const QuoteCase& c : cases) {
    std::string text = c.text;
    UseCzechQuotationMarks(text, false);
    EXPECT_EQ(text, c.expected) << c.text;
    EXPECT_EQ(text.size(), c.text.size()) << c.text;
  }
}

TEST(CzechQuotationMarks, UnpairedOrLooseQuotesLeaveTheText) {
  const std::string cases[] = {
      "jeden 'sam", "konec' jen", "mezera ' mezi",      "\"a\" \"b 'c'", "\"",
      "'",          "' tichou '", "12\" monitor a 'x'", "jeden \"sam",   "mezera \" mezi",
  };
  for (const std::string& c : cases) {
    std::string text = c;
    UseCzechQuotationMarks(text, false);
    EXPECT_EQ(text, c);
  }
}

TEST(CzechQuotationMarks, SpacedSingleQuotesJoinTheirPhraseWhenAsked) {
  const QuoteCase cases[] = {
      {"Pou\x9Eijte ' tichou ' volbu.", "Pou\x9Eijte \x84tichou\x93 volbu."},
      {"' a b ' a ' c '.",
       "\x84"
       "a b\x93 a \x84"
       "c\x93."},
      {"\"Napi\x9Ate ' ano ' te\x8F\".",
       "\"Napi\x9Ate \x82"
       "ano\x91 te\x8F\"."},
      // No closing quote after a word: nothing to join.
      {"jen ' tady", "jen ' tady"},
      {"' ' '", "' ' '"},
  };
  for (const QuoteCase& c : cases) {
    std::string text = c.text;
    UseCzechQuotationMarks(text, true);
    EXPECT_EQ(text, c.expected) << c.text;
  }
  // Without joining, the spaced quotes stay as they are.
  std::string kept = "Pou\x9Eijte ' tichou ' volbu.";
  UseCzechQuotationMarks(kept, false);
  EXPECT_EQ(kept, "Pou\x9Eijte ' tichou ' volbu.");
}

}  // namespace
