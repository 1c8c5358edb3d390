#include <gtest/gtest.h>

#include "platform/parser/sentence_analyser.h"

TEST(NullSentenceAnalyser, NeverCreatesAndGivesNoParse) {
  auto analyser = MakeNullSentenceAnalyser();
  EXPECT_FALSE(analyser->IsCreated());
  EXPECT_FALSE(analyser->Create());
  EXPECT_FALSE(analyser->IsCreated());
  EXPECT_EQ(analyser->ProcessSentence("The dog barks."), "");
}
