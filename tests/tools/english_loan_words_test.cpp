// English words inside French, Spanish or Italian text: which of them a
// source dictionary takes, and as what.
#include <gtest/gtest.h>

#include <optional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "6-cli/starter/english_loan_words.h"

namespace {

using Senses = std::vector<PivotCzechSense>;

TEST(EnglishLoanWordsTest, WhichWordsComeInAndAsWhat) {
  // The Czech spelling list of the fixture: words Czech writes as English.
  const std::set<std::string> czech = {"software", "buffer"};
  const auto czechWrites = [&czech](const std::string& word) { return czech.count(word) != 0; };
  constexpr EnglishWordStanding kUnknown{};
  constexpr EnglishWordStanding kKnown{true, false, false};
  constexpr EnglishWordStanding kTechnical{false, true, false};
  constexpr EnglishWordStanding kKnownTechnical{true, true, false};
  constexpr EnglishWordStanding kFrequent{false, false, true};
  struct Case {
    const char* word;
    Senses senses;
    EnglishWordStanding standing;
    const char* czech;  // null: the word stays out
    char wordClass;
  };
  const Case cases[] = {
      // Kept as written where Czech writes it so, whatever else holds.
      {"software", {{"programové vybavení", "A"}}, kUnknown, "software", 'A'},
      {"socket", {{"zásuvka", "A"}, {"socket", "A"}}, kKnownTechnical, "socket", 'A'},
      // Otherwise the first sense, where the word is technical, frequent or
      // of the same stock.
      {"repository", {{"úložiště", "A"}}, kTechnical, "úložiště", 'A'},
      {"checksum", {{"kontrolní součet", "A"}}, kFrequent, "kontrolní součet", 'A'},
      {"system", {{"systém", "A"}, {"soustava", "A"}}, kUnknown, "systém", 'A'},
      {"default", {{"výchozí", "B"}, {"výchozí hodnota", "A"}}, kKnownTechnical, "výchozí", 'B'},
      // A sense without word classes is a noun's.
      {"byte", {{"byte", ""}}, kKnownTechnical, "byte", 'A'},
      {"repository", {{"skladiště", ""}}, kTechnical, "skladiště", 'A'},
      // A rare word with a sense of other stock would catch the near matches
      // of the source's unknown words.
      {"milliner", {{"kloboučnice", "A"}}, kUnknown, nullptr, 0},
      // A word the source's spelling knows is a source word, unless technical.
      {"buffer", {{"vyrovnávací paměť", "A"}}, kKnown, nullptr, 0},
      {"system", {{"systém", "A"}}, kKnown, nullptr, 0},
      // Verbs, short words, capitals and empty senses stay out.
      {"download", {{"stáhnout", "C"}}, kTechnical, nullptr, 0},
      {"bit", {{"bit", "A"}}, kTechnical, nullptr, 0},
      {"Linux", {{"Linux", "A"}}, kTechnical, nullptr, 0},
      {"ext2fs", {{"ext2fs", "A"}}, kTechnical, nullptr, 0},
      {"passphrase", {}, kTechnical, nullptr, 0},
  };
  for (const Case& c : cases) {
    const std::optional<EnglishLoanWord> loan = EnglishLoan(c.word, c.senses, c.standing, czechWrites);
    if (c.czech == nullptr) {
      EXPECT_FALSE(loan.has_value()) << c.word;
      continue;
    }
    ASSERT_TRUE(loan.has_value()) << c.word;
    EXPECT_EQ(loan->czech, c.czech) << c.word;
    EXPECT_EQ(loan->wordClass, c.wordClass) << c.word;
  }
}

TEST(EnglishLoanWordsTest, SameStockByTheFirstFourLettersAccentsAside) {
  struct Case {
    const char* english;
    const char* czech;
    bool same;
  };
  const Case cases[] = {
      {"system", "systém", true},         {"repository", "repozitář", true}, {"extent", "rozsah", false},
      {"terminal", "terminál", true},     {"sys", "systém", false},          {"system", "sys", false},
      {"charset", "čaroděj", false},      {"czech", "čech", false},          {"zero", "žert", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SharesEnglishStock(c.english, c.czech), c.same) << c.english << " " << c.czech;
}

TEST(EnglishLoanWordsTest, SenseListByHeadwordInListOrder) {
  const auto senses = EnglishSenseList(
      "# comment\tnot a word\nbuffer\tvyrovnávací paměť\tA\nswap\todkládací\tB\nbuffer\tbuffer\tA\n\n"
      "\tno headword\tA\nno tab at all\nempty\t\tA\nsocket\tsocket");
  ASSERT_EQ(senses.size(), 3u);
  const std::vector<PivotCzechSense>& buffer = senses.at("buffer");
  ASSERT_EQ(buffer.size(), 2u);
  EXPECT_EQ(buffer[0].czech, "vyrovnávací paměť");
  EXPECT_EQ(buffer[0].classes, "A");
  EXPECT_EQ(buffer[1].czech, "buffer");
  EXPECT_EQ(senses.at("swap").at(0).classes, "B");
  EXPECT_EQ(senses.at("socket").at(0).czech, "socket");  // no classes column: none
  EXPECT_EQ(senses.at("socket").at(0).classes, "");
}

}  // namespace
