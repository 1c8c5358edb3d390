#include "4-translation/passes/english/be_subject_number.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "4-translation/passes/english/czech_plural_nouns.h"
#include "tests/passes/english/english_fixture.h"

namespace {

struct BeNumberCase {
  std::string sentence;
  int be;  // the phrase of "be"
  BeNumber expected;
};

TEST_F(EnglishPassTest, CzechNumberOfBeFollowsTheSubjectCzechCounts) {
  const BeNumberCase cases[] = {
      // Nouns Czech says in the plural, with or without a class on their sense.
      {"The information:A is:C wrong:B .", 2, BeNumber::kPlural},
      {"Your data is:C lost:B .", 2, BeNumber::kPlural},
      {"This useful:B information is:C here .", 3, BeNumber::kPlural},
      {"There is:C no information:A .", 1, BeNumber::kPlural},
      {"If the news:A is:C good:B , stay:C .", 3, BeNumber::kPlural},
      // A quantity word keeps the singular ("Více informací je").
      {"More information:A is:C available:B .", 2, BeNumber::kAsWritten},
      // After a preposition the noun is no subject ("Velikost dat je").
      {"The size:A of the data:A is:C small:B .", 5, BeNumber::kAsWritten},
      {"The file:A is:C wrong:B .", 2, BeNumber::kAsWritten},
      // Counted from five or by a quantity word: the neuter singular.
      {"There are:C twenty students:A .", 1, BeNumber::kCountedSingular},
      {"There are:C not many files:A .", 1, BeNumber::kCountedSingular},
      {"There are:C 20 files:A .", 1, BeNumber::kCountedSingular},
      {"Five old:B files:A are:C here .", 3, BeNumber::kCountedSingular},
      {"There were:C several errors:A .", 1, BeNumber::kCountedSingular},
      // Two to four agree in the plural; "more" before an adjective grades it.
      {"There are:C three files:A .", 1, BeNumber::kAsWritten},
      {"There are:C 3 files:A .", 1, BeNumber::kAsWritten},
      {"More important:B files:A are:C here .", 3, BeNumber::kAsWritten},
      {"The files:A are:C old:B .", 2, BeNumber::kAsWritten},
  };
  for (const BeNumberCase& c : cases) {
    Make(WordsOfSentence(c.sentence));
    EXPECT_EQ(CzechBeNumber(Phrases(), c.be), c.expected) << c.sentence;
  }
}

TEST_F(EnglishPassTest, CzechBeNumberIgnoresOtherWordsAndPlacesOutside) {
  Make(WordsOfSentence("There are:C twenty students:A ."));
  EXPECT_EQ(CzechBeNumber(Phrases(), 2), BeNumber::kAsWritten);  // not a form of "be"
  EXPECT_EQ(CzechBeNumber(Phrases(), -1), BeNumber::kAsWritten);
  EXPECT_EQ(CzechBeNumber(Phrases(), 99), BeNumber::kAsWritten);
  Make(WordsOfSentence("are:C twenty students:A ."));
  EXPECT_EQ(CzechBeNumber(Phrases(), 0), BeNumber::kAsWritten);  // no subject before it
}

TEST(CzechPluralNouns, ListsUncountablesCzechSaysInThePlural) {
  for (const char* word : {"information", "Information", "news", "data", "scissors"})
    EXPECT_TRUE(IsPluralInCzech(word)) << word;
  for (const char* word : {"file", "informations", "", "money", "advice"})
    EXPECT_FALSE(IsPluralInCzech(word)) << word;
}

}  // namespace
