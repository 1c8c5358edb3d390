/*
 * The null analyser goes on answering that it is not created, even after Create, and
 * ProcessSentence returns neither 1 nor 2 for a sentence.
 */
#include <gtest/gtest.h>

#include "3-services/parser/sentence_analyser.h"

TEST(NullSentenceAnalyser, NeverCreatesAndGivesNoParse) {
  auto analyser = MakeNullSentenceAnalyser();
  EXPECT_FALSE(analyser->IsCreated());
  EXPECT_FALSE(analyser->Create("/nowhere/analyser.dat"));
  EXPECT_FALSE(analyser->IsCreated());
  std::string first = "x", parse = "y";
  const int result = analyser->ProcessSentence("The dog barks.", first, parse);
  EXPECT_NE(result, 1);
  EXPECT_NE(result, 2);
}
