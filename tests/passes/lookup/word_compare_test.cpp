#include "passes/lookup/word_compare.h"

#include <gtest/gtest.h>

#include "passes/lookup/engine_lookups.h"
#include "phrase/phrase_array.h"
#include "tests/passes/word_services_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

struct CompareCase {
  const char* lang;
  int reverse;
  const char* a;
  const char* b;
  bool equal;
};

TEST(CompareHeadwordsTest, FoldsSpellingVariants) {
  const CompareCase cases[] = {
      {"GR", 0, "Strasse", CP1250("Straße"), true},    {"GR", 0, CP1250("Straße"), "Strasse", true},
      {"GR", 0, "Masse", CP1250("Maße"), true},        {"GR", 1, "Strasse", CP1250("Straße"), false},
      {"EN", 0, "Strasse", CP1250("Straße"), false},   {"RU", 0, "\xE2\xF1\xB8", "\xE2\xF1\xE5", true},
      {"RU", 0, "\xE2\xF1\xE5", "\xE2\xF1\xB8", true}, {"GR", 0, "Haus", "haus", false},
  };
  for (const auto& c : cases) {
    LanguageScope scope(c.lang, c.reverse);
    EXPECT_EQ(CompareHeadwords(c.a, c.b) == 0, c.equal) << c.lang << " " << c.a << "/" << c.b;
  }
  LanguageScope scope("EN");
  EXPECT_LT(CompareHeadwords("abc", "abd"), 0);
  EXPECT_GT(CompareHeadwords(CP1250("č"), "a"), 0);  // bytes compare unsigned
}

TEST(CompareWordsTest, CaseAndPrefixAndPunctuation) {
  LanguageScope scope("EN");
  EXPECT_EQ(CompareWordsNoCase("The", "the", -1, 0), 0);
  EXPECT_EQ(CompareWordsNoCase("dog", "Dogs", -1, 1), 0);
  EXPECT_NE(CompareWordsNoCase("dogs", "Dog", -1, 1), 0);
  EXPECT_NE(CompareWordsNoCase("dog", "Dogs", -1, 0), 0);
  EXPECT_EQ(CompareWordsNoCase("dogma", "DOG", 3, 1), 0);
  EXPECT_EQ(CommonPrefixLengthNoCase("House", "hous"), 4);
  EXPECT_EQ(CommonPrefixLengthNoCase("", "hous"), 0);
  EXPECT_EQ(CompareWordsLoose("new york,", "new york", 0), 0);
  EXPECT_NE(CompareWordsLoose("New York,", "new york", 0), 0);  // the trimmed words compare with case
  EXPECT_NE(CompareWordsLoose("New York", "new york", 1), 0);
  EXPECT_EQ(CompareWordsLoose("York.", "York", 1), 0);
}

TEST(SeparableApostropheTest, SplitsWhenNoHeadwordHoldsIt) {
  FixtureWordServices dict;
  dict.Add("John", "Jan").Add("let's", "pojďme");
  {
    LanguageScope scope("EN");
    EXPECT_EQ(HasSeparableApostropheS(nullptr, "John's"), 1);
    EXPECT_EQ(HasSeparableApostropheS(nullptr, "let's"), 0);
    EXPECT_EQ(HasSeparableApostropheS(nullptr, "'s"), 0);
    EXPECT_EQ(HasSeparableApostropheS(nullptr, "John"), 0);
  }
  LanguageScope scope("GR");
  EXPECT_EQ(HasSeparableApostropheS(nullptr, "John's"), 0);
}

TEST(LookupWordTest, CapitalisationFallbacks) {
  FixtureWordServices dict;
  dict.Add("cat", "kočka").Add("catalogue", "katalog").Add("haus", "dům (lower)").Add("Haus", "dům");
  CPhraseArray phrases;
  LanguageScope scope("EN");

  s_EntryLookup out;
  out.score = 7;
  EXPECT_EQ(phrases.LookupWordAnyCase("cat", out, 1), 1);
  EXPECT_EQ(out.source, "cat");
  EXPECT_EQ(out.score, 7);  // added to, never reset
  EXPECT_GT(out.record, 0);

  out = {};
  EXPECT_EQ(phrases.LookupWordAnyCase("CAT", out, 1), 1);  // the look-up ignores case already
  out = {};
  EXPECT_EQ(phrases.LookupWordAnyCase("cats", out, 1), 0);  // not capitalised: no fallbacks
  EXPECT_EQ(out.source, "haus");                            // the nearest entry after it
  out = {};
  EXPECT_EQ(phrases.LookupWordAnyCase("", out, 1), 0);
}

TEST(LookupWordTest, GermanTriesTheNounForm) {
  FixtureWordServices dict;
  dict.Add("Hausboot", "hausbót");
  CPhraseArray phrases;
  LanguageScope scope("GR");
  s_EntryLookup out;
  // HAUS: as written, hAUS, haus and Haus all land on Hausboot; strict gives 0
  // and the entry of the word as written.
  EXPECT_EQ(phrases.LookupWordAnyCase("HAUS", out, 1), 0);
  EXPECT_EQ(out.source, "Hausboot");
  EXPECT_EQ(dict.lookups, 4);
  // Not strict: a tie on the shared letters keeps the word as written.
  out = {};
  EXPECT_EQ(phrases.LookupWordAnyCase("HAUS", out, 0), 1);
}

TEST(LookupWordTest, EnglishPluralFoundAsSingular) {
  FixtureWordServices dict;
  dict.Add("car", "auto").Add("cart", "vozík").Add("gas", "plyn").Add("is", "je");
  CPhraseArray phrases;
  LanguageScope scope("EN");
  s_EntryLookup out;
  EXPECT_EQ(phrases.LookupWordOrSingular("cars", out, 1), 1);
  EXPECT_EQ(out.source, "cars");
  EXPECT_EQ(out.target, "auto");
  out = {};
  EXPECT_EQ(phrases.LookupWordOrSingular("gas", out, 1), 1);
  EXPECT_EQ(out.source, "gas");
  EXPECT_EQ(out.target, "plyn");
  out = {};
  dict.lookups = 0;
  phrases.LookupWordOrSingular("is", out, 1);
  EXPECT_EQ(dict.lookups, 1);  // under 3 characters: never shortened
}

}  // namespace
