// The sentence driver over a pass table that records every call: the order
// of the passes, the two restarts, the phrase moves with the spacing repair,
// a failing pass and an empty text.
#include "passes/driver/sentence_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "passes/driver/sentence_state.h"
#include "passes/sentence_driver.h"
#include "phrase/index_error.h"
#include "tests/passes/passes_fixture.h"

namespace {

using Calls = std::vector<std::string>;

Calls operator+(Calls a, const Calls& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Calls Start(const std::string& text) {
  return {"Tokenize(" + text + ",0)", "SplitQuotingApostrophes", "AnalyzeSyntax(text,0)"};
}

Calls Analysis(int contractionIndex) {
  return {"ExpandContractions(" + std::to_string(contractionIndex) + ")",
          "DetectTitleCase",
          "FindProperNames(0)",
          "ApplyPhraseRules",
          "ApplyPhraseRuleResults",
          "AnalyzeSyntax(none,1)",
          "ApplyWordRules",
          "FindProperNames(1)",
          "ResolveGermanPronouns",
          "AnalyzeSyntax(none,2)",
          "JoinHyphenCompounds",
          "AnalyzeSyntax(none,1)",
          "MatchMultiWordEntries",
          "JoinGermanModalInfinitives",
          "ApplyParticipleAndPastForms(0)",
          "ResolveEnglishVerbGroups"};
}

// From the second analysis up to the infinitive pass.
const Calls kSelection = {"AnalyzeSyntax(text,1)",  "ResolveNamePairs",
                          "MarkCapitalisedNames",   "MoveAdjectivesBeforeNouns",
                          "ResolveProperNames",     "BuildTargetPhrases",
                          "SelectEdVerbs",          "SelectWordClasses(0)",
                          "InsertClauseCommas",     "GenerateTargetSentence",
                          "ReadTargetVariants(0)",  "ApplyCaseAndImperative",
                          "CorrectMarkedVariants",  "GenerateAuxiliaryForms",
                          "SelectByParseTags",      "ApplyCollocationTranslations",
                          "VocalizePrepositions",   "ApplyPositionMarks",
                          "SelectNounOrVerb",       "InsertClauseCommas",
                          "TranslateThat",          "SelectVerbPatterns",
                          "SelectEdVerbs",          "SelectWordClasses(1)",
                          "SelectClassesByContext", "SelectCoordinatedClasses",
                          "SelectIngForms",         "ApplyInfinitivesAndParticiples"};

const Calls kStructure = {"ApplyDoAuxiliary",        "ApplyTenseAndMood",        "ApplyGermanArticleCase",
                          "TranslateBeForms",        "PlaceReflexives",          "ApplyReverseDirection",
                          "InsertClauseCommas",      "JoinPhrasalVerbParticles", "ResolveSaxonGenitive",
                          "KeepDottedAbbreviations", "SelectWordPairs"};

Calls End(bool restarted) {
  Calls end = {"MatchPhraseDictionaries"};
  if (restarted) end.push_back("RestoreBeenForms");
  return end + Calls{"ApplyParticipleAndPastForms(1)", "ApplyProvideWith", "DropSubjectPronouns"};
}

class SentenceDriverTest : public PassesTest {
 protected:
  int Translate(const char* text) { return RunSentencePasses(Engine(), text, nullptr, 0, passes_.table); }
  RecordingPasses passes_;
};

TEST_F(SentenceDriverTest, PlainSentenceRunsEveryPassOnceInOrder) {
  Engine()->SetMaxVariants(6);
  EXPECT_EQ(Translate("He goes."), 1);
  EXPECT_EQ(passes_.calls, Start("He goes.") + Analysis(0) + Calls{"ExpandContractions(1)"} + kSelection +
                               kStructure + End(false));
  EXPECT_EQ(g_nVariantLimit, 6);
}

TEST_F(SentenceDriverTest, ChangesAreFollowedByRegenerationWhereAsked) {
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
}

TEST_F(SentenceDriverTest, ContractionRestartCutsTheSameTextAgainOnce) {
  passes_.results["ExpandContractions(1)"] = [] { return 1; };
  EXPECT_EQ(Translate("It's here."), 1);
  EXPECT_EQ(passes_.calls, Start("It's here.") + Analysis(0) + Calls{"ExpandContractions(1)"} +
                               Start("It's here.") + Analysis(2) + kSelection + kStructure + End(false));
}

TEST_F(SentenceDriverTest, InfinitiveRestartRetokenizesTheRewriteOnlyOnce) {
  passes_.results["ApplyInfinitivesAndParticiples"] = [] { return 1; };
  passes_.results["SelectWordPairs"] = [] { return 1; };
  passes_.table.RewriteUntranslatedBeen = [this](CPhraseArray&, std::string& text) {
    passes_.calls.push_back("RewriteUntranslatedBeen(" + text + ")");
    text = "It is done.";
    return 1;
  };
  EXPECT_EQ(Translate("It has been done."), 1);
  const Calls expected = Start("It has been done.") + Analysis(0) + Calls{"ExpandContractions(1)"} +
                         kSelection +
                         Calls{"RewriteUntranslatedBeen(It has been done.)", "Tokenize(It is done.,0)"} +
                         Analysis(0) + Calls{"ExpandContractions(1)"} + kSelection + Calls{"R"} + kStructure +
                         Calls{"R", "ApplyInfinitivesAndParticiples", "R"} + End(true);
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
  passes_.results["ApplyInfinitivesAndParticiples"] = [] { return 1; };
  passes_.table.RewriteUntranslatedBeen = [this](CPhraseArray&, std::string& text) {
    passes_.calls.push_back("RewriteUntranslatedBeen");
    text.clear();
    return 1;
  };
  EXPECT_EQ(Translate("been"), 1);
  const Calls expected = Start("been") + Analysis(0) + Calls{"ExpandContractions(1)"} + kSelection +
                         Calls{"RewriteUntranslatedBeen", "R"} + kStructure + End(true);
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
