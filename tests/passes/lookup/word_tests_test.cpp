/*
 * Checks the word comparisons (a similarity score, case-blind endings, equality and list
 * membership) and the punctuation tests on phrases. Similarity depends on the current language, so
 * each pair is scored inside its own language scope. The phrase test builds one array whose
 * indexes follow its list of codes. It adds feature bits between the checks, so the order of those
 * checks matters.
 */
#include "4-translation/passes/lookup/word_tests.h"

#include <gtest/gtest.h>

#include "4-translation/phrase/phrase.h"
#include "4-translation/phrase/phrase_array.h"
#include "tests/passes/word_services_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

struct SimilarityCase {
  const char* lang;
  const char* a;
  const char* b;
  int expected;
};

// Identical words score 5000, two empty ones included. A difference in case alone costs 50 under
// EN (House/house gives 4950) but 550 under GR (4450).
TEST(WordSimilarityTest, ScoresPairsOfWords) {
  const SimilarityCase cases[] = {
      {"EN", "cat", "dog", 2500},
      {"EN", "house", "house", 5000},
      {"EN", "house", "houses", 4300},
      {"EN", "House", "house", 4950},
      {"GR", "House", "house", 4450},
      {"EN", "a", "b", 4300},
      {"EN", "", "", 5000},
      {"EN", "ab", "a", 4300},
      {"EN", "ab", "", 2500},
      {"EN", CP1250("Čert"), CP1250("čert"), 4950},
  };
  for (const auto& c : cases) {
    LanguageScope scope(c.lang);
    EXPECT_EQ(WordSimilarity(c.a, c.b), c.expected) << c.lang << " " << c.a << "/" << c.b;
  }
}

TEST(WordTestsTest, EndingsAndEquality) {
  EXPECT_EQ(EndsWithNoCase("Walked", "ED"), 1);
  EXPECT_EQ(EndsWithNoCase("ed", "ed"), 1);
  EXPECT_EQ(EndsWithNoCase("d", "ed"), 0);
  // An empty ending matches nothing, although two empty words do count as equal below.
  EXPECT_EQ(EndsWithNoCase("x", ""), 0);
  EXPECT_EQ(EndsWithNoCase("", "x"), 0);
  EXPECT_EQ(EndsWithNoCase(CP1250("DĚL"), CP1250("ěl")),
            1);  // Czech capital ě lowered by the tables

  EXPECT_EQ(EqualsNoCase("", ""), 1);
  EXPECT_EQ(EqualsNoCase("Ich", "ICH"), 1);
  EXPECT_EQ(EqualsNoCase("a", ""), 0);
  EXPECT_EQ(EqualsNoCase("", "a"), 0);
  EXPECT_EQ(EqualsNoCase("ab", "abc"), 0);

  const char* const list[] = {"ing", "ed", "", "ly"};  // the empty entry ends the list
  EXPECT_EQ(EndsWithAnyNoCase("WALKED", list), 1);
  // "ly" stands behind the empty entry, so the search stops before reaching it.
  EXPECT_EQ(EndsWithAnyNoCase("quickly", list), 0);
  EXPECT_EQ(IsInListNoCase("ED", list), 1);
  EXPECT_EQ(IsInListNoCase("ly", list), 0);
  EXPECT_EQ(IsInListNoCase("x", nullptr), 0);
}

TEST(WordTestsTest, PunctuationOfPhrases) {
  CPhraseArray phrases;
  const char* codes[] = {",", "..", "word", CP1250("…"), "", "("};
  for (const char* code : codes) phrases.AddPhrase().SetCode(0, code);
  EXPECT_EQ(phrases[0].IsPunctuation(), 1);
  EXPECT_EQ(phrases[1].IsPunctuation(), 0);  // two characters
  EXPECT_EQ(phrases[2].IsPunctuation(), 0);
  // In CP1250 the ellipsis is a single byte, so it passes where the two characters of ".." fail.
  EXPECT_EQ(phrases[3].IsPunctuation(), 1);
  phrases[1].features.Add(0x80);
  EXPECT_EQ(phrases[1].IsPunctuation(), 1);

  EXPECT_EQ(IsPunctuationOrMissing(nullptr), 1);
  EXPECT_EQ(IsPunctuationOrMissing(&phrases[2]), 0);
  phrases[2].features.Add(0x40);
  EXPECT_EQ(IsPunctuationOrMissing(&phrases[2]), 1);

  // IsPunctuationAt looks at the first character only, never at features.
  EXPECT_EQ(phrases.IsPunctuationAt(1), 1);
  // Phrase 2 still carries 0x40 here, yet its first character "w" decides.
  EXPECT_EQ(phrases.IsPunctuationAt(2), 0);
  EXPECT_EQ(phrases.IsPunctuationAt(4), 0);
  EXPECT_EQ(phrases.IsPunctuationAt(5), 1);
  // Index 6 is one past the last phrase; a place outside the array counts as punctuation, while
  // the empty code at 4 does not.
  EXPECT_EQ(phrases.IsPunctuationAt(6), 1);
  EXPECT_EQ(phrases.IsPunctuationAt(-1), 1);
}

}  // namespace
