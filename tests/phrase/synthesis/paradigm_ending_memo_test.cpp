#include "4-translation/phrase/synthesis/paradigm_ending_memo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "2-foundation/gram_tags.h"
#include "2-foundation/morphology.h"
#include "2-foundation/packed_writer.h"
#include "4-translation/phrase/synthesis/target_sentence.h"
#include "tests/phrase/synthesis/synthesis_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

using ParadigmEndings = SynthesisTest;

constexpr uint32_t kMemoNoun = 0x1, kMemoAdj = 0x2, kMemoVerb = 0x10, kMemoSg = 0x200, kMemoPl = 0x400;
constexpr uint32_t kMemoMascAnim = 0x800, kMemoMascInan = 0x1000, kMemoFem = 0x2000;
constexpr uint32_t kMemoCase2 = 0x10000, kMemoCase3 = 0x20000, kMemoCase6 = 0x100000;
constexpr uint32_t kMemoPerson3 = 0x20000, kMemoPresent = 0x8000000, kMemoPast = 0x10000000;

struct EndingAnswer {
  int16_t found = 0;
  std::string ending;
};

EndingAnswer DirectEnding(int16_t paradigm, const CFeatureSet& set, int capacity) {
  std::vector<char> out(capacity, '\0');
  EndingAnswer answer;
  answer.found = GetFormForFeatures(paradigm, set, out.data(), capacity);
  if (answer.found) answer.ending = out.data();
  return answer;
}

EndingAnswer ThroughMemo(ParadigmEndingMemo& memo, int16_t paradigm, const CFeatureSet& set, int capacity) {
  std::vector<char> out(capacity, 'x');
  EndingAnswer answer;
  answer.found = memo.FormForFeatures(paradigm, set, out.data(), capacity);
  if (answer.found) answer.ending = out.data();
  return answer;
}

CFeatureSet TwoValues(uint32_t first, uint32_t second) {
  CFeatureSet set = Features(first);
  set.Add(second);
  return set;
}

CFeatureSet ManyValues(std::initializer_list<uint32_t> values) {
  CFeatureSet set;
  for (uint32_t value : values) set.Add(value);
  return set;
}

void ExpectSameAsDirect(ParadigmEndingMemo& memo, int16_t paradigm, const CFeatureSet& set, int capacity,
                        const std::string& label) {
  const EndingAnswer direct = DirectEnding(paradigm, set, capacity);
  const EndingAnswer memo1 = ThroughMemo(memo, paradigm, set, capacity);
  EXPECT_EQ(memo1.found, direct.found) << label;
  EXPECT_EQ(memo1.ending, direct.ending) << label;
}

// Asked twice, the memo answers as the tables do: found or not, the same ending.
TEST_F(ParadigmEndings, AnswersAsTheTablesDo) {
  struct Case {
    int16_t paradigm;
    CFeatureSet set;
    int capacity;
    const char* expected;  // nullptr: no ending fits
  };
  const Case cases[] = {
      {0, Features(kMemoNoun | kMemoSg | kMemoMascInan | kMemoCase6), 10, "e"},
      {0, Features(kMemoNoun | kMemoPl | kMemoMascInan | kMemoCase6), 10, "ech"},
      // The ending must leave room for its NUL.
      {0, Features(kMemoNoun | kMemoPl | kMemoMascInan | kMemoCase6), 3, nullptr},
      {1, Features(kMemoNoun | kMemoPl | kMemoFem | kMemoCase3), 10, CP1250("ám")},
      {2, Features(kMemoAdj | kMemoSg | kMemoMascAnim | kMemoCase2), 10, CP1250("ého")},
      {3, Features(kMemoVerb | kMemoPresent | kMemoPerson3 | kMemoSg), 10, CP1250("á")},
      // The first value with an ending decides.
      {3, TwoValues(kMemoNoun | kMemoSg | kMemoCase2, kMemoVerb | kMemoPast | kMemoSg | kMemoFem), 10, "ala"},
      {0, Features(kMemoVerb | kMemoPresent | kMemoPerson3 | kMemoSg), 10, nullptr},
      {0, CFeatureSet(), 10, nullptr},
      // More values than a key holds: answered directly, the fifth decides.
      {0,
       ManyValues({kMemoVerb, kMemoVerb | kMemoPresent, kMemoAdj, kMemoAdj | kMemoSg,
                   kMemoNoun | kMemoSg | kMemoMascInan | kMemoCase6}),
       10, "e"},
      // A paradigm the tables lack.
      {99, Features(kMemoNoun | kMemoSg | kMemoMascInan | kMemoCase6), 10, nullptr},
  };
  ParadigmEndingMemo memo;
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      const std::string label = "paradigm " + std::to_string(c.paradigm) + " room " +
                                std::to_string(c.capacity) + " round " + std::to_string(round);
      const EndingAnswer got = ThroughMemo(memo, c.paradigm, c.set, c.capacity);
      EXPECT_EQ(got.found != 0, c.expected != nullptr) << label;
      if (c.expected != nullptr) {
        EXPECT_EQ(got.ending, c.expected) << label;
      }
      ExpectSameAsDirect(memo, c.paradigm, c.set, c.capacity, label);
    }
  }
  const auto kept = std::count_if(std::begin(cases), std::end(cases), [](const Case& c) {
    return c.set.GetCount() <= ParadigmEndingMemo::kMaxKeyValues;
  });
  EXPECT_LT(kept, static_cast<long>(std::size(cases)));
  EXPECT_EQ(memo.Size(), static_cast<size_t>(kept));
}

// Everything the answer depends on besides the paradigm and the features
// parts the entries: the target language, the table set, the tables loaded.
TEST_F(ParadigmEndings, KeyHoldsWhatTheAnswerDependsOn) {
  ParadigmEndingMemo memo;
  const CFeatureSet pastPlural = Features(kMemoVerb | kMemoPast | kMemoPl | kMemoMascAnim);
  ASSERT_EQ(ThroughMemo(memo, 3, pastPlural, 10).ending, "ali");
  // A Slovak past plural has no gender in its tag.
  g_bSlovakTarget = 1;
  ASSERT_NE(DirectEnding(3, pastPlural, 10).ending, "ali");
  ExpectSameAsDirect(memo, 3, pastPlural, 10, "Slovak target");
  g_bSlovakTarget = 0;

  const CFeatureSet locative = Features(kMemoNoun | kMemoSg | kMemoMascInan | kMemoCase6);
  ASSERT_EQ(ThroughMemo(memo, 0, locative, 10).ending, "e");
  // The source language's tables.
  ASSERT_EQ(SelectLexicon(2), 1);
  ExpectSameAsDirect(memo, 0, locative, 10, "source tables");
  ASSERT_EQ(SelectLexicon(1), 1);
  EXPECT_EQ(ThroughMemo(memo, 0, locative, 10).ending, "e");

  // Tables loaded anew with another locative ending.
  MorphLanguageData czech = SynthesisCzechData();
  czech.endings[4] = "u*S6sw";
  czech.endings.push_back("x*S9sw");
  const MorphLanguageData english = EnglishMorphData();
  const std::string path = (dir_ / "other.dat").string();
  ASSERT_TRUE(WritePackedFile(
      path, EncodePackedContainer({TablesSubFile(czech), LexiconSubFile(czech), RulesSubFile(czech),
                                   TablesSubFile(english), LexiconSubFile(english), RulesSubFile(english)})));
  ASSERT_EQ(InitMorphology("EN", path, 0), 1);
  ASSERT_EQ(SelectLexicon(1), 1);
  EXPECT_EQ(ThroughMemo(memo, 0, locative, 10).ending, "u");
}

// The memo never holds more than its bound, and answers rightly past it.
TEST_F(ParadigmEndings, StaysWithinItsBound) {
  ParadigmEndingMemo memo;
  const size_t asked = ParadigmEndingMemo::kMaxEntries + 500;
  for (size_t i = 0; i < asked; ++i) {
    // Distinct sets: the second value is a different (ending-less) number each time.
    const CFeatureSet set =
        TwoValues(kMemoNoun | kMemoSg | kMemoMascInan | kMemoCase6, 0x40000000u + static_cast<uint32_t>(i));
    EXPECT_EQ(ThroughMemo(memo, 0, set, 10).ending, "e");
    ASSERT_LE(memo.Size(), ParadigmEndingMemo::kMaxEntries);
  }
  EXPECT_GT(memo.Size(), 0u);
}

// The sentence's memo holds from one sentence to the next: the same endings
// are asked for again. Another target empties it at the next ask.
TEST_F(ParadigmEndings, SentenceKeepsThemFromOneGenerationToTheNext) {
  CPhrArr sentence;
  char out[10];
  const CFeatureSet locative = Features(kMemoNoun | kMemoSg | kMemoMascInan | kMemoCase6);
  EXPECT_EQ(sentence.endings.FormForFeatures(0, locative, out, sizeof out), 1);
  EXPECT_EQ(sentence.endings.Size(), 1u);
  sentence.Regenerate();
  EXPECT_EQ(sentence.endings.Size(), 1u);
  sentence.Generate();
  EXPECT_EQ(sentence.endings.Size(), 1u);
  EXPECT_EQ(sentence.endings.FormForFeatures(0, Features(kMemoNoun | kMemoSg | kMemoMascInan | kMemoCase2),
                                             out, sizeof out),
            1);
  EXPECT_STREQ(out, "u");
  EXPECT_EQ(sentence.endings.Size(), 2u);
  g_bSlovakTarget = 1;
  EXPECT_EQ(sentence.endings.FormForFeatures(0, locative, out, sizeof out), 1);
  EXPECT_EQ(sentence.endings.Size(), 1u);
  g_bSlovakTarget = 0;
}

}  // namespace
