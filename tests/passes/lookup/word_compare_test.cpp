/*
 * Checks word comparison and dictionary look-up under different language pairs. CompareHeadwords
 * folds spelling variants by language and direction, and the case-blind, prefix and loose forms
 * built around it are held against reference versions that work on lowered copies. The look-up
 * tests put headwords in a FixtureWordServices, open a LanguageScope and in places count lookups
 * to show which fallbacks ran. The alphabet chosen with SelectCaseAlphabet is state that outlasts
 * a test, so a test that switches it must put English back.
 */
#include "4-translation/passes/lookup/word_compare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/phrase/phrase_array.h"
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
  // Prefix mode is one-sided: with n at -1 the whole first word must begin the second. dog begins
  // Dogs, but dogs is longer than Dog and fails.
  EXPECT_EQ(CompareWordsNoCase("dog", "Dogs", -1, 1), 0);
  EXPECT_NE(CompareWordsNoCase("dogs", "Dog", -1, 1), 0);
  EXPECT_NE(CompareWordsNoCase("dog", "Dogs", -1, 0), 0);
  EXPECT_EQ(CompareWordsNoCase("dogma", "DOG", 3, 1), 0);
  EXPECT_EQ(CommonPrefixLengthNoCase("House", "hous"), 4);
  EXPECT_EQ(CommonPrefixLengthNoCase("", "hous"), 0);
  // The comma makes the full words differ, so both are trimmed of end punctuation and compared
  // again, and then they are equal.
  EXPECT_EQ(CompareWordsLoose("new york,", "new york", 0), 0);
  EXPECT_NE(CompareWordsLoose("New York,", "new york", 0), 0);  // the trimmed words compare with case
  EXPECT_NE(CompareWordsLoose("New York", "new york", 1), 0);
  EXPECT_EQ(CompareWordsLoose("York.", "York", 1), 0);
}

// The comparisons as they were first written, on lowered copies: the
// copy-free forms must give the same answer for every input.
std::string LoweredCopy(std::string text) {
  // MakeLowerCase works in place, so text is taken by value to keep the caller's word; the result
  // depends on the case alphabet selected at the time.
  MakeLowerCase(text);
  return text;
}

// string_view::compare promises only the sign of its result, so it is brought to -1, 0 or 1 before
// being tested for exact equality.
int SignOf(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

int LeadingOfCopies(const std::string& a, const std::string& b, size_t n) {
  return SignOf(std::string_view(a)
                    .substr(0, std::min(n, a.size()))
                    .compare(std::string_view(b).substr(0, std::min(n, b.size()))));
}

int NoCaseOfCopies(const std::string& a, const std::string& b, int n, int prefix) {
  if (prefix) {
    // A negative n means the length of a. For dog and Dogs that is 3, so dog meets Dog and is
    // equal once lowered; with the words swapped it is 4, and Dogs against dog gives 1.
    const size_t length = n < 0 ? a.size() : static_cast<size_t>(n);
    if (LeadingOfCopies(a, b, length) == 0) return 0;
    return LeadingOfCopies(LoweredCopy(a), LoweredCopy(b), length);
  }
  if (CompareHeadwords(a, b) == 0) return 0;
  // Words that differ as written are ordered by their lowered copies, so Zebra follows apple
  // although Z is below a. Folding still applies afterwards: for GR with reverse 0, STRASSE
  // becomes strasse, which equals straße.
  return CompareHeadwords(LoweredCopy(a), LoweredCopy(b));
}

int CommonPrefixOfCopies(const std::string& a, const std::string& b) {
  const std::string x = LoweredCopy(a), y = LoweredCopy(b);
  // Bytes are counted after lowering but without folding ß, so STRASSE and Straße share 4 even
  // where CompareHeadwords calls their lowered forms equal.
  size_t count = 0;
  while (count < std::min(x.size(), y.size()) && x[count] == y[count]) ++count;
  return static_cast<int>(count);
}

int LooseOfCopies(const std::string& a, const std::string& b, int exact) {
  // exact decides only whether case counts in this first test. What follows compares with case
  // either way, so York. and YORK stay unequal: trimming leaves York against YORK.
  if (exact ? CompareHeadwords(a, b) == 0 : NoCaseOfCopies(a, b, -1, 0) == 0) return 0;
  std::string x(a), y(b);
  TrimRightPunctuation(x, 2);
  TrimRightPunctuation(y, 2);
  return CompareHeadwords(x, y);
}

struct FoldCase {
  const char* lang;
  int reverse;
  const char* a;
  const char* b;
  // Read by the reference only when prefix is set; -1 then stands for the whole of a, and a value
  // past the end of a word is cut to its length.
  int n;
  int prefix;
  bool equal;  // CompareWordsNoCase gives 0
};

// Russian in code page 1251: "\xE2\xF1\xB8" is the lower-case word with yo,
// "\xC2\xD1\xC5" the same word in capitals with ye; \xDF and \xFF are the
// capital and small last letter of that alphabet (in code page 1250 \xDF is
// German sharp s).
const FoldCase kFoldCases[] = {
    {"EN", 0, "The", "the", -1, 0, true},
    {"EN", 0, "THE", "the", -1, 0, true},
    {"EN", 0, "the", "them", -1, 0, false},
    {"EN", 0, "Zebra", "apple", -1, 0, false},  // 'Z' < 'a' as written, 'z' > 'a' lowered
    {"EN", 0, "abc", "ABD", -1, 0, false},
    {"EN", 0, "", "", -1, 0, true},
    {"EN", 0, "", "a", -1, 0, false},
    {"EN", 0, "A", "", -1, 0, false},
    {"EN", 0, "it's", "IT'S", -1, 0, true},
    {"EN", 0, "New York,", "new york", -1, 0, false},
    {"EN", 0, "York.", "YORK", -1, 0, false},
    {"EN", 1, "Dog", "dog", -1, 0, true},
    {"EN", 0, CP1250("Čeština"), CP1250("čeština"), -1, 0, true},
    {"EN", 0, CP1250("ŽLUŤOUČKÝ"), CP1250("žluťoučký"), -1, 0, true},
    {"EN", 0, CP1250("Ďábel"), CP1250("ďáBEL"), -1, 0, true},
    {"EN", 0, CP1250("Ůl"), CP1250("úl"), -1, 0, false},
    {"EN", 0, CP1250("Ábc"), "b", -1, 0, false},  // bytes compare unsigned
    {"EN", 0, CP1250("éa"), CP1250("Éb"), -1, 0, false},
    {"EN", 0, "dog", "Dogs", -1, 1, true},
    {"EN", 0, "dogs", "Dog", -1, 1, false},
    {"EN", 0, "dogma", "DOG", 3, 1, true},
    {"EN", 0, "Dog", "dogma", 10, 1, false},  // n beyond both words
    {"EN", 0, "Dog", "DOG", 10, 1, true},
    {"EN", 0, "Apple", "zebra", 10, 1, false},
    {"EN", 0, "", "abc", -1, 1, true},
    {"EN", 0, "", "", 5, 1, true},
    {"EN", 0, "abc", "", 2, 1, false},
    {"EN", 0, "abc", "abd", 0, 1, true},
    {"EN", 0, CP1250("ČESKO"), CP1250("česko"), 3, 1, true},
    {"EN", 0, CP1250("Řeka"), CP1250("řez"), 2, 1, true},
    {"EN", 0, CP1250("Řeka"), CP1250("řez"), 3, 1, false},
    {"GR", 0, "Strasse", CP1250("Straße"), -1, 0, true},
    {"GR", 0, "STRASSE", CP1250("Straße"), -1, 0, true},
    {"GR", 0, CP1250("Straße"), "STRASSE", -1, 0, true},
    {"GR", 0, CP1250("Fuß"), "FUSS", -1, 0, true},
    {"GR", 0, CP1250("Fuß"), "Fus", -1, 0, false},
    {"GR", 0, "Haus", "HAUS", -1, 0, true},
    {"GR", 0, "Haus", CP1250("Häuser"), -1, 0, false},
    {"GR", 0, CP1250("ÄRGER"), CP1250("ärger"), -1, 0, true},
    {"GR", 1, "STRASSE", CP1250("Straße"), -1, 0, false},
    {"GR", 0, "\xDF", "\xFF", -1, 0, false},
    {"GR", 0, "STRASSE", CP1250("straße"), 4, 1, true},
    {"RU", 0, "\xC2\xD1\xA8", "\xE2\xF1\xE5", -1, 0, true},  // capital yo against small ye
    {"RU", 0, "\xE2\xF1\xB8", "\xC2\xD1\xC5", -1, 0, true},
    {"RU", 0, "\xB8\xEB\xEA\xE0", "\xC5\xCB\xCA\xC0", -1, 0, true},
    {"RU", 0, "\xE4\xEE\xEC", "\xC4\xCE\xCC", -1, 0, true},
    {"RU", 0, "\xE4\xEE\xEC", "\xE4\xFB\xEC", -1, 0, false},
    {"RU", 0, "\xDF", "\xFF", -1, 0, true},
    {"RU", 1, "\xE2\xF1\xB8", "\xE2\xF1\xE5", -1, 0, false},
    {"RU", 0, "\xC4\xCE\xCC\xE0", "\xE4\xEE\xEC", 3, 1, true},
};

TEST(CompareWordsTest, FoldingWithoutCopiesMatchesLoweredCopies) {
  for (const auto& c : kFoldCases) {
    LanguageScope scope(c.lang, c.reverse);
    // Lowering must use the alphabet of the row's code page: 0xDF and 0xFF are one letter in two
    // cases for RU but two different letters for GR.
    SelectCaseAlphabet(std::string_view(c.lang) == "RU" ? kLangRussian : kLangEnglish);
    const std::string a = c.a, b = c.b;
    SCOPED_TRACE(std::string(c.lang) + " " + a + "/" + b + " n=" + std::to_string(c.n));
    const int result = CompareWordsNoCase(a, b, c.n, c.prefix);
    // The table's own answer is checked as well as the reference, so a mistake shared by both
    // implementations would still show.
    EXPECT_EQ(result == 0, c.equal);
    EXPECT_EQ(result, NoCaseOfCopies(a, b, c.n, c.prefix));
    // The swapped call is a separate case, since in prefix mode with n at -1 the length now comes
    // from b.
    EXPECT_EQ(CompareWordsNoCase(b, a, c.n, c.prefix), NoCaseOfCopies(b, a, c.n, c.prefix));
    EXPECT_EQ(CommonPrefixLengthNoCase(a, b), CommonPrefixOfCopies(a, b));
    for (int exact = 0; exact <= 1; ++exact) {
      EXPECT_EQ(CompareWordsLoose(a, b, exact), LooseOfCopies(a, b, exact));
      EXPECT_EQ(CompareWordsLoose(b, a, exact), LooseOfCopies(b, a, exact));
    }
  }
  // The last row selects the Russian alphabet, so English is put back for the tests that run later
  // in the same process.
  SelectCaseAlphabet(kLangEnglish);
}

TEST(SeparableApostropheTest, SplitsWhenNoHeadwordHoldsIt) {
  FixtureWordServices dict;
  dict.Add("John", "Jan").Add("let's", "pojďme");
  {
    LanguageScope scope("EN");
    EXPECT_EQ(HasSeparableApostropheS(nullptr, "John's"), 1);
    // let's is itself a headword, so its 's belongs to the word; John's is not one, and its ending
    // can be split off.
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
  // cats sorts after catalogue and before haus, so haus is what the failed look-up leaves in out.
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

// The first answer is read into the caller's entry itself: a word held in
// that entry must still be the word for the fallbacks, and nothing the
// entry held before may outlive the look-up.
TEST(LookupWordTest, TheCallersEntryMayHoldTheWord) {
  FixtureWordServices dict;
  dict.Add("Hausboot", "hausbót");
  CPhraseArray phrases;
  LanguageScope scope("GR");
  s_EntryLookup out;
  out.source = "HAUS";
  out.target = "stale";
  out.score = 5;
  EXPECT_EQ(phrases.LookupWordAnyCase(out.source, out, 1), 0);
  EXPECT_EQ(out.source, "Hausboot");
  EXPECT_EQ(out.target, "hausbót");
  // The score is the exception to the clearing of the entry: it is added to, so 5 stays while the
  // stale target is replaced.
  EXPECT_EQ(out.score, 5);
  EXPECT_EQ(dict.lookups, 4);  // every fallback tried on "HAUS", none on the found headword
}

TEST(LookupWordTest, EnglishPluralFoundAsSingular) {
  FixtureWordServices dict;
  dict.Add("car", "auto").Add("cart", "vozík").Add("gas", "plyn").Add("is", "je");
  CPhraseArray phrases;
  LanguageScope scope("EN");
  s_EntryLookup out;
  EXPECT_EQ(phrases.LookupWordOrSingular("cars", out, 1), 1);
  // The translation comes from car, but source gives the word as asked for; cart, which sorts
  // right after cars, must not be taken for it.
  EXPECT_EQ(out.source, "cars");
  EXPECT_EQ(out.target, "auto");
  out = {};
  // gas ends in s but is a headword, so it is found as it stands and not shortened to ga.
  EXPECT_EQ(phrases.LookupWordOrSingular("gas", out, 1), 1);
  EXPECT_EQ(out.source, "gas");
  EXPECT_EQ(out.target, "plyn");
  out = {};
  dict.lookups = 0;
  phrases.LookupWordOrSingular("is", out, 1);
  EXPECT_EQ(dict.lookups, 1);  // under 3 characters: never shortened
}

}  // namespace
