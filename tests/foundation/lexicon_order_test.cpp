// Lexicon keys, lexicon order, tag patterns and stem lengths.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "2-foundation/morphology.h"
#include "tests/support/cp1250_literal.h"

namespace {

uint32_t LexiconKeyOf(const std::string& text) {
  return LexiconKey(text.data(), static_cast<int>(text.size()));
}

uint32_t Digits(int a, int b, int c, int d, int e) {
  constexpr uint32_t base = kLexiconLetters + 1;
  return (((static_cast<uint32_t>(a) * base + b) * base + c) * base + d) * base + e;
}

TEST(LexiconKey, TakesUpToFiveAlphabetLettersAfterTheFirstNewline) {
  // a is 2, b 8, '-' 1; letters outside the alphabet are skipped first.
  EXPECT_EQ(LexiconKeyOf("\nab"), Digits(2, 8, 0, 0, 0));
  EXPECT_EQ(LexiconKeyOf("xx\n12-abbbbbb"), Digits(1, 2, 8, 8, 8));
  EXPECT_EQ(LexiconKeyOf("\nab*cd"), Digits(2, 8, 0, 0, 0));  // the run ends at '*'
  EXPECT_EQ(LexiconKeyOf("abc"), 0u);                         // no newline
  EXPECT_EQ(LexiconKeyOf(""), 0u);
  EXPECT_EQ(LexiconKey("\nabcdef", 3), Digits(2, 8, 0, 0, 0));  // only the first n characters
  EXPECT_EQ(LexiconKeyOf("\n\xB8\xB8\xB8\xB8\xB8"), Digits(71, 71, 71, 71, 71));
  // Keys follow lexicon order, so units can be found by key.
  EXPECT_LT(LexiconKeyOf("\nchata"), LexiconKeyOf("\nhrad"));
  EXPECT_LT(LexiconKeyOf("\nhrad"), LexiconKeyOf(CP1250("\nhráš")));
}

// Russian words in code page 1251: every lower-case letter, "ч" (F7) and
// "ё" (B8) too, is a letter of the alphabet, so a word beginning with one
// has a key of its own in lexicon order.
TEST(LexiconKey, EveryRussianLowerCaseLetterCounts) {
  for (int c = 0xE0; c <= 0xFF; ++c) EXPECT_GT(LexiconRank(static_cast<unsigned char>(c)), 0) << c;
  EXPECT_GT(LexiconRank(0xB8), 0);
  EXPECT_EQ(LexiconKeyOf("\n\xF7\xF2\xEE"),
            Digits(kLexiconLetters, LexiconRank(0xF2), LexiconRank(0xEE), 0, 0));  // что
  EXPECT_LT(LexiconKeyOf("\n\xF6\xE5\xED\xE0"), LexiconKeyOf("\n\xF7\xE0\xF1"));   // цена before час
  EXPECT_LT(LexiconKeyOf("\n\xB8\xE6"), LexiconKeyOf("\n\xF7\xE0\xF1"));           // ёж before час
  EXPECT_EQ(CompareLexiconText("\xF7\xE0\xF1", "\xFF\xE4"), 1);         // час after яд
}

TEST(LexiconOrder, RanksByTheLexiconAlphabet) {
  const struct {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {
      {"abc", "abc", 0},       {"a", CP1250("á"), -1},  // a before á
      {CP1250("á"), "b", -1},                           // á before b
      {"z", "\xB8", -1},                                // the last letter is ¸
      {"ab", "ab*", 0},                                 // the end and '*' both rank below letters
      {"ab", "abc", -1},       {"ab1", "ab*", 0},       // characters outside the alphabet are equal
      {"-a", "aa", -1},                                 // '-' is the first letter
      {CP1250("dš"), "ds", 1},                          // š after s
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompareLexiconText(c.a, c.b), c.expected) << c.a << " " << c.b;
    EXPECT_EQ(CompareLexiconText(c.b, c.a), -c.expected) << c.a << " " << c.b;
  }
  EXPECT_EQ(CompareLexiconTextExact("ab1", "ab*"), 1);
  EXPECT_EQ(CompareLexiconTextExact("ab", "ab"), 0);
  EXPECT_EQ(LexiconRank('-'), 1);
  EXPECT_EQ(LexiconRank('0'), 0);
}

TEST(TagPattern, MatchesSameLengthWithWildcardsAndMarkedTails) {
  const char* czech = "S1s+*S1p+*A1sm*V0*R+*D*C+";
  const struct {
    const char* tag;
    int expected;
  } cases[] = {
      {"S1sm", 1}, {"S1pf", 1}, {"S2sm", 0}, {"S1s", 0}, {"S1smx", 0}, {"S1sm^", 1}, {"V0#", 1}, {"V0$", 1},
      {"V0", 1},   {"V3s", 0},  {"D", 1},    {"Da", 0},  {"R4", 1},    {"C", 0},     {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(TagMatchesPattern(c.tag, czech), c.expected) << c.tag;
  EXPECT_EQ(TagMatchesPattern("0", "0*S*0A"), 1);
  EXPECT_EQ(TagMatchesPattern("0A", "0*S*0A"), 1);
}

TEST(TagPattern, EmptyPatternsAndPatternsLongerThanTheTag) {
  const struct {
    const char* tag;
    const char* patterns;
    int expected;
  } cases[] = {
      {"", "", 1},        {"A", "", 0},     {"^", "", 1},      {"A", "B*", 0},     {"", "B*", 1},
      {"AB", "A**AB", 1}, {"A", "AB*A", 1}, {"A", "AB", 0},    {"A#x", "A", 1},    {"AB", "+", 0},
      {"A", "+", 1},      {"", "+", 0},     {"AB", "+B*C", 1}, {"CB", "A+*+C", 0}, {"Cx", "A+*+C*C+", 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TagMatchesPattern(c.tag, c.patterns), c.expected) << c.tag << " " << c.patterns;
}

// The set sorted by first characters answers as the plain walk does, for
// every short tag over the letters the patterns use and a few others.
TEST(TagPattern, SetAnswersAsTheWalkOverThePatterns) {
  const char* const lists[] = {
      "S1s+*S1p+*A1sm*V0*R+*D*C+", "0*S*0A*A*P+*C+*R*Y*T+", "", "*", "A**AB", "+B*C", "A+*+C*C+", "B*", "+"};
  const std::string letters = "ABCS01s^#x";
  std::vector<std::string> tags = {""};
  for (size_t from = 0; from < tags.size(); ++from) {
    if (tags[from].size() == 3) break;
    for (const char c : letters) tags.push_back(tags[from] + c);
  }
  for (const char* list : lists) {
    const TagPatternSet set(list);
    for (const std::string& tag : tags)
      ASSERT_EQ(set.Matches(tag), TagMatchesPattern(tag, list) != 0) << tag << " " << list;
  }
}

class StemLengthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = g_MorphTables[0];
    g_nTableSet = 1;
  }
  void TearDown() override {
    g_MorphTables[0] = saved_;
    g_nTableSet = 1;
  }
  void SetEndings(const std::string& strings) {  // '|' separates the strings
    std::string table = strings;
    for (char& c : table)
      if (c == '|') c = '\0';
    table += '\0';
    g_MorphTables[0].endings.assign(table.begin(), table.end());
  }
  MorphTables saved_;
};

TEST_F(StemLengthTest, WithoutEndingsTheStemIsTheWordLessFour) {
  g_MorphTables[0] = MorphTables();
  EXPECT_EQ(GetStemLength("abcdefghi"), 5);
  EXPECT_EQ(GetStemLength("abcde"), 3);
  EXPECT_EQ(GetStemLength("a"), 3);
}

TEST_F(StemLengthTest, FindsTheLongestEndingByBinarySearch) {
  // Sorted by the ending read backwards: a, ama, ech, ich, y.
  SetEndings("*S1sm|a*S2sm|ama*S3sm|ech*S6pm|ich*S6pf|y*S1pm");
  EXPECT_EQ(GetStemLength("hrady"), 4);
  EXPECT_EQ(GetStemLength("hradech"), 4);
  EXPECT_EQ(GetStemLength("mama"), 1);  // the first letter is never compared
  EXPECT_EQ(GetStemLength("x"), 1);
  EXPECT_EQ(GetStemLength("hrady*S1pm"), 4);  // only up to the first '*'
  EXPECT_LE(GetStemLength("hrad"), 4);
}

}  // namespace
