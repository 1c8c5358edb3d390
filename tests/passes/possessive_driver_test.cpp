// The contraction pass and the possessive pass inside the sentence driver:
// the restart after a contraction found late, and the possessor moved by the
// driver's phrase move.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "4-translation/passes/rules/contractions.h"
#include "4-translation/passes/sentence_driver.h"
#include "tests/passes/passes_fixture.h"

namespace {

class PossessiveDriverTest : public PassesTest {
 protected:
  void SetUp() override {
    PassesTest::SetUp();
    passes_.table.Tokenize = BuiltInPassTable().Tokenize;
    passes_.table.ExpandContractions = [this](CPhraseArray& phrases, int index, CFormatArray* runs, int flags) {
      const int result = ExpandContractions(phrases, index, runs, flags);
      passes_.calls.push_back("ExpandContractions(" + std::to_string(index) + ")=" + std::to_string(result));
      return result;
    };
    passes_.table.ApplyPhraseMove = [this](CTrnEngine*, int from, int to) {
      passes_.calls.push_back("ApplyPhraseMove(" + std::to_string(from) + "," + std::to_string(to) + ")");
      Phrases().MovePhrase(from, to);
    };
    // What the word passes and the analysis would give the words.
    passes_.table.ResolveSaxonGenitive = [this](CPhraseArray& phrases, SwapPhraseList& moves) {
      for (int i = 0; i < phrases.GetSize(); ++i) {
        CPhrase& phrase = phrases[i];
        const std::string& code = phrase.codes[0];
        const std::string classes = code == "John" ? "A@" : code == "old" || code == "'s" ? "B" : "A";
        phrase.AddVariant(code, 0, 0, " ", " ");
        phrase.AddVariant("t-" + code, 1, 0, " ", classes);
        if (code == "John") phrase.parseInfo.tags = {"NH N >N"};
      }
      passes_.calls.push_back("ResolveSaxonGenitive");
      return ResolveSaxonGenitive(phrases, moves);
    };
  }
  int Translate(const char* text) {
    ScopedPassTable scope(passes_.table);
    return TranslateSentence(Engine(), text, nullptr, 0);
  }
  long Count(const std::string& call) { return std::count(passes_.calls.begin(), passes_.calls.end(), call); }

  RecordingPasses passes_;
};

TEST_F(PossessiveDriverTest, LatePossessiveRestartsAndThePossessorMovesToItsNoun) {
  EXPECT_EQ(Translate("John's old car."), 1);
  // The call at index 1 finds the separable "'s"; the sentence is cut again
  // and the pass runs with index 2 on the new phrases.
  EXPECT_EQ(Count("SplitQuotingApostrophes"), 2);
  EXPECT_EQ(Count("ExpandContractions(0)=0"), 1);
  EXPECT_EQ(Count("ExpandContractions(1)=1"), 1);
  EXPECT_EQ(Count("ExpandContractions(2)=1"), 1);
  const auto restart = std::find(passes_.calls.begin(), passes_.calls.end(), "ExpandContractions(1)=1");
  ASSERT_NE(restart, passes_.calls.end());
  EXPECT_EQ(*(restart + 1), "SplitQuotingApostrophes");
  // "'s" is gone, John takes the place of car.
  EXPECT_EQ(Count("ApplyPhraseMove(0,2)"), 1);
  EXPECT_EQ(Codes(), (std::vector<std::string>{"old", "car", "John", "."}));
}

TEST_F(PossessiveDriverTest, ContractionsAreWrittenOutOnTheRestart) {
  passes_.table.ResolveSaxonGenitive = [](CPhraseArray&, SwapPhraseList&) { return 0; };
  EXPECT_EQ(Translate("I don't know."), 1);
  EXPECT_EQ(Count("ExpandContractions(1)=1"), 1);
  EXPECT_EQ(Count("ExpandContractions(2)=1"), 1);
  EXPECT_EQ(Codes(), (std::vector<std::string>{"I", "do", "not", "know", "."}));
}

}  // namespace
