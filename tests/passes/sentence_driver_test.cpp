// The sentence driver over a pass table that records every call: the order
// of the passes, the two restarts, the phrase moves with the spacing repair,
// a failing pass and an empty text.
#include "4-translation/passes/driver/sentence_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "4-translation/passes/driver/pass_list.h"
#include "4-translation/passes/driver/sentence_state.h"
#include "4-translation/passes/sentence_driver.h"
#include "4-translation/phrase/index_error.h"
#include "tests/passes/passes_fixture.h"

namespace {

using Calls = std::vector<std::string>;

Calls operator+(Calls a, const Calls& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The calls from `from` up to, not including, `to` (indices).
Calls Slice(const Calls& calls, size_t from, size_t to) {
  return Calls(calls.begin() + static_cast<long>(from), calls.begin() + static_cast<long>(to));
}

size_t IndexOf(const Calls& calls, const std::string& call, size_t from = 0) {
  const auto at = std::find(calls.begin() + static_cast<long>(from), calls.end(), call);
  EXPECT_NE(at, calls.end()) << call << " was not called";
  return static_cast<size_t>(at - calls.begin());
}

// The passes of the list in its order, without those only a restart runs.
Calls ListedPasses() {
  Calls listed;
#define TRN_LISTED(PASS, KIND, REGENERATES, IMPLEMENTATION) listed.push_back(#PASS);
  TRN_TEXT_PASSES(TRN_LISTED)
  TRN_SOURCE_PASSES(TRN_LISTED)
  TRN_TARGET_PASSES(TRN_LISTED)
  TRN_SELECTION_PASSES(TRN_LISTED)
#undef TRN_LISTED
  std::erase(listed, "RewriteUntranslatedBeen");
  std::erase(listed, "RestoreBeenForms");
  return listed;
}

class SentenceDriverTest : public PassesTest {
 protected:
  int Translate(const char* text) { return RunSentencePasses(Engine(), text, nullptr, 0, passes_.table); }
  // The calls of the text's run through a table that changes nothing.
  Calls PlainRun(const char* text) {
    RecordingPasses plain;
    RunSentencePasses(Engine(), text, nullptr, 0, plain.table);
    return plain.calls;
  }
  RecordingPasses passes_;
};

TEST_F(SentenceDriverTest, APlainRunMeetsEveryPassInTheOrderOfTheList) {
  Engine()->SetMaxVariants(6);
  EXPECT_EQ(Translate("He goes."), 1);
  Calls firstCalls;
  for (const std::string& call : passes_.calls) {
    const std::string name = call.substr(0, call.find('('));
    if (std::find(firstCalls.begin(), firstCalls.end(), name) == firstCalls.end()) firstCalls.push_back(name);
  }
  const Calls listed = ListedPasses();
  std::erase_if(firstCalls, [&](const std::string& name) {
    return std::find(listed.begin(), listed.end(), name) == listed.end();
  });
  EXPECT_EQ(firstCalls, listed);
  EXPECT_EQ(std::count(passes_.calls.begin(), passes_.calls.end(), "R"), 0);
  EXPECT_EQ(g_nVariantLimit, 6);
}

TEST_F(SentenceDriverTest, ChangesAreFollowedByRegenerationWhereTheListSaysSo) {
  // Every listed pass reports a change; those the list marks regenerate
  // once the target sentence exists.
  std::map<std::string, bool> regenerates;
#define TRN_FLAGGED(PASS, KIND, REGENERATES, IMPLEMENTATION) regenerates[#PASS] = PassTable::REGENERATES;
  TRN_SELECTION_PASSES(TRN_FLAGGED)
#undef TRN_FLAGGED
  for (const char* pass : {"SelectByParseTags", "ApplyDoAuxiliary", "ApplyParticipleAndPastForms(1)"}) {
    passes_.results[pass] = [] { return 1; };
  }
  passes_.results["ApplyCollocationTranslations"] = [] { return 2; };
  // Results of these are not looked at.
  passes_.results["VocalizePrepositions"] = [] { return 1; };
  passes_.results["TranslateBeForms"] = [] { return 1; };
  EXPECT_EQ(Translate("x"), 1);
  auto after = [&](const std::string& pass) {
    for (size_t k = 0; k + 1 < passes_.calls.size(); ++k) {
      if (passes_.calls[k] == pass) return passes_.calls[k + 1];
    }
    return std::string("(none)");
  };
  EXPECT_EQ(after("SelectByParseTags"), "R");
  EXPECT_EQ(after("ApplyCollocationTranslations"), "R");
  EXPECT_EQ(after("ApplyDoAuxiliary"), "R");
  EXPECT_EQ(after("ApplyParticipleAndPastForms(1)"), "R");
  EXPECT_EQ(after("VocalizePrepositions"), "ApplyPositionMarks");
  EXPECT_EQ(after("TranslateBeForms"), "PlaceReflexives");
  EXPECT_TRUE(regenerates["ApplyDoAuxiliary"]);
  EXPECT_FALSE(regenerates["TranslateBeForms"]);
}

TEST_F(SentenceDriverTest, ContractionRestartCutsTheSameTextAgainOnce) {
  const Calls plain = PlainRun("It's here.");
  passes_.results["ExpandContractions(1)"] = [] { return 1; };
  EXPECT_EQ(Translate("It's here."), 1);
  // The run up to the late contractions, then the whole analysis again
  // from the start with the index at 2, then the rest.
  const size_t analysis = IndexOf(plain, "ExpandContractions(0)");
  const size_t late = IndexOf(plain, "ExpandContractions(1)");
  Calls again = Slice(plain, analysis, late);
  again[0] = "ExpandContractions(2)";
  EXPECT_EQ(passes_.calls, Slice(plain, 0, late + 1) + Slice(plain, 0, analysis) + again +
                               Slice(plain, late + 1, plain.size()));
}

TEST_F(SentenceDriverTest, InfinitiveRestartRetokenizesTheRewriteOnlyOnce) {
  const Calls plain = PlainRun("It has been done.");
  passes_.results["ApplyInfinitivesAndParticiples"] = [] { return 1; };
  passes_.results["SelectWordPairs"] = [] { return 1; };
  passes_.table.RewriteUntranslatedBeen = [this](CPhraseArray&, std::string& text) {
    passes_.calls.push_back("RewriteUntranslatedBeen(" + text + ")");
    text = "It is done.";
    return 1;
  };
  EXPECT_EQ(Translate("It has been done."), 1);
  const size_t analysis = IndexOf(plain, "ExpandContractions(0)");
  const size_t infinitives = IndexOf(plain, "ApplyInfinitivesAndParticiples") + 1;
  const size_t pairs = IndexOf(plain, "SelectWordPairs") + 1;
  const size_t dictionaries = IndexOf(plain, "MatchPhraseDictionaries") + 1;
  // The rewrite is cut and analysed once more; the second infinitive
  // change only regenerates; the forms of "been" come back at the end.
  const Calls expected = Slice(plain, 0, infinitives) +
                         Calls{"RewriteUntranslatedBeen(It has been done.)", "Tokenize(It is done.,0)"} +
                         Slice(plain, analysis, infinitives) + Calls{"R"} + Slice(plain, infinitives, pairs) +
                         Calls{"R", "ApplyInfinitivesAndParticiples", "R"} + Slice(plain, pairs, dictionaries) +
                         Calls{"RestoreBeenForms"} + Slice(plain, dictionaries, plain.size());
  EXPECT_EQ(passes_.calls, expected);
}

TEST_F(SentenceDriverTest, InfinitiveRestartForgetsTheAnalysisOfTheOldText) {
  passes_.results["ApplyInfinitivesAndParticiples"] = [] { return 1; };
  bool rewritten = false;
  std::vector<std::string> seen;
  passes_.table.AnalyzeSyntax = [&](CPhraseArray&, std::string*, std::string& parse, int) {
    if (rewritten)
      seen.push_back(parse);
    else
      parse = "(S (NP It) (VP has been done))";
    return 0;
  };
  passes_.table.RewriteUntranslatedBeen = [&](CPhraseArray&, std::string& text) {
    rewritten = true;
    text = "It is done.";
    return 1;
  };
  EXPECT_EQ(Translate("It has been done."), 1);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), "");
}

TEST_F(SentenceDriverTest, EmptyRewriteOnlyRegenerates) {
  const Calls plain = PlainRun("been");
  passes_.results["ApplyInfinitivesAndParticiples"] = [] { return 1; };
  passes_.table.RewriteUntranslatedBeen = [this](CPhraseArray&, std::string& text) {
    passes_.calls.push_back("RewriteUntranslatedBeen");
    text.clear();
    return 1;
  };
  EXPECT_EQ(Translate("been"), 1);
  const size_t infinitives = IndexOf(plain, "ApplyInfinitivesAndParticiples") + 1;
  const size_t dictionaries = IndexOf(plain, "MatchPhraseDictionaries") + 1;
  const Calls expected = Slice(plain, 0, infinitives) + Calls{"RewriteUntranslatedBeen", "R"} +
                         Slice(plain, infinitives, dictionaries) + Calls{"RestoreBeenForms"} +
                         Slice(plain, dictionaries, plain.size());
  EXPECT_EQ(passes_.calls, expected);
}

TEST_F(SentenceDriverTest, WordClassesRunAtMostTwice) {
  passes_.results["SelectWordClasses(1)"] = [] { return 1; };
  EXPECT_EQ(Translate("x"), 1);
  Calls fromWordClasses;
  bool seen = false;
  for (const std::string& call : passes_.calls) {
    seen = seen || call == "SelectWordClasses(1)";
    if (seen) fromWordClasses.push_back(call);
  }
  ASSERT_GE(fromWordClasses.size(), 5u);
  EXPECT_EQ(Calls(fromWordClasses.begin(), fromWordClasses.begin() + 5),
            (Calls{"SelectWordClasses(1)", "R", "SelectWordClasses(1)", "R", "SelectClassesByContext"}));
}

TEST_F(SentenceDriverTest, FirstCommaGivesRegenerationInsteadOfGeneration) {
  int calls = 0;
  passes_.results["InsertClauseCommas"] = [&calls] { return ++calls == 1 ? 1 : 0; };
  EXPECT_EQ(Translate("x"), 1);
  const auto at = std::find(passes_.calls.begin(), passes_.calls.end(), "InsertClauseCommas");
  ASSERT_NE(at, passes_.calls.end());
  EXPECT_EQ(*(at + 1), "R");
  EXPECT_EQ(*(at + 2), "SelectByParseTags");
  EXPECT_EQ(std::count(passes_.calls.begin(), passes_.calls.end(), "GenerateTargetSentence"), 0);
}

TEST_F(SentenceDriverTest, FailingPassGivesZeroAndStopsThePasses) {
  passes_.results["SelectByParseTags"] = []() -> int { throw PhraseIndexError("phrase index"); };
  EXPECT_EQ(Translate("He goes."), 0);
  EXPECT_EQ(passes_.calls.back(), "SelectByParseTags");
}

TEST_F(SentenceDriverTest, NamesStepWithoutMovesRebuildsTheTarget) {
  passes_.results["ResolveSaxonGenitive"] = [] { return 1; };
  EXPECT_EQ(Translate("x"), 1);
  const auto at = std::find(passes_.calls.begin(), passes_.calls.end(), "ResolveSaxonGenitive");
  ASSERT_NE(at, passes_.calls.end());
  const Calls expected = {"ResolveProperNames", "BuildTargetPhrases", "R", "KeepDottedAbbreviations"};
  EXPECT_EQ(Calls(at + 1, at + 5), expected);
}

// Two moves where the first shifts the phrases of the second: each move
// finds its phrases where they stand at its turn.
TEST_F(SentenceDriverTest, PhraseMovesFollowThePhrasesTheyName) {
  passes_.table.Tokenize = BuiltInPassTable().Tokenize;
  passes_.table.ApplyPhraseMove = [this](CTrnEngine*, int from, int to) {
    passes_.calls.push_back("ApplyPhraseMove(" + std::to_string(from) + "," + std::to_string(to) + ")");
    Phrases().MovePhrase(from, to);
  };
  passes_.table.ResolveSaxonGenitive = [](CPhraseArray& phrases, SwapPhraseList& moves) {
    // a b c d: d takes the place of a, then b the place of c.
    moves.push_back({&phrases[3], &phrases[0]});
    moves.push_back({&phrases[1], &phrases[2]});
    // b wants a blank before it and has none; a has none either but stands
    // after d's line end; c without variants takes a's classes.
    for (int i : {0, 1}) phrases[i].AddVariant(phrases[i].codes[0], 0, 0, "", "");
    phrases[1].AddVariant("B", 1, 0, "", "@");
    phrases[1].spaceBefore.clear();
    phrases[0].AddVariant("A", 1, 0, "", "@");
    phrases[0].spaceBefore.clear();
    phrases[3].spaceAfter = "\n";
    phrases[2].spaceBefore.clear();
    return 1;
  };
  EXPECT_EQ(Translate("a b c d"), 1);
  EXPECT_EQ(Codes(), (std::vector<std::string>{"d", "a", "c", "b"}));
  EXPECT_EQ(std::count(passes_.calls.begin(), passes_.calls.end(), "ApplyPhraseMove(3,0)"), 1);
  EXPECT_EQ(std::count(passes_.calls.begin(), passes_.calls.end(), "ApplyPhraseMove(2,3)"), 1);
  EXPECT_EQ(Phrases()[1].spaceBefore, "");   // a: after d's line end
  EXPECT_EQ(Phrases()[2].spaceBefore, " ");  // c: glued to a, tested with a's classes
  EXPECT_EQ(Phrases()[3].spaceBefore, " ");  // b: glued to c
}

TEST_F(SentenceDriverTest, EmptyOrBlankTextGivesOneAndNoPhrase) {
  for (const char* text : {"", "   \n"}) {
    EXPECT_EQ(TranslateSentence(Engine(), text, nullptr, 0), 1) << '"' << text << '"';
    EXPECT_EQ(Phrases().GetSize(), 0);
  }
  EXPECT_EQ(TranslateSentence(nullptr, "x", nullptr, 0), 0);
}

TEST_F(SentenceDriverTest, BuiltInTableTranslatesASentenceEndToEnd) {
  EXPECT_EQ(TranslateSentence(Engine(), "Hello, world.\r\n", nullptr, 0), 1);
  EXPECT_EQ(Codes(), (std::vector<std::string>{"Hello", ",", "world", "."}));
  EXPECT_EQ(Phrases()[3].spaceAfter, "\r\n");
}

}  // namespace
