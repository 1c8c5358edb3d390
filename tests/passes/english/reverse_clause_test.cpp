/*
 * Checks that the article goes by sound: "user" and "one" take "a" despite their vowel, "hour"
 * takes "an" despite its h, and an empty word takes "a".
 */
#include "4-translation/passes/english/reverse_clause.h"

#include <gtest/gtest.h>

namespace {

TEST(IndefiniteArticle, FollowsTheSoundOfTheSpelling) {
  const struct {
    const char* word;
    const char* article;
  } cases[] = {
      {"book", "a"},      {"apple", "an"},  {"Egg", "an"},       {"idea", "an"}, {"orange", "an"},
      {"umbrella", "an"}, {"user", "a"},    {"university", "a"}, {"euro", "a"},  {"one", "a"},
      {"hour", "an"},     {"honest", "an"}, {"house", "a"},      {"", "a"},
  };
  for (const auto& c : cases) EXPECT_EQ(reverse_clause::IndefiniteArticle(c.word), c.article) << c.word;
}

}  // namespace
