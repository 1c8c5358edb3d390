/*
 * Checks how AnalyzeSyntax fills the parse notes and word links of a sentence from two sources: a
 * parser that delivers one line per word, and an analyser that delivers a bracketed tree. In these
 * tests stages 0 and 1 consult the parser and stage 2 the analyser, whose tree is kept in the
 * caller's cache string. A test makes the sentence, installs one or both fakes, calls
 * AnalyzeSyntax and then compares the phrases with the fixture's record of what the fakes were
 * asked. Several tests repeat a call, because one answer per text has to serve later stages.
 */
#include "4-translation/passes/analysis/syntax_analysis.h"

#include <gtest/gtest.h>

#include "tests/passes/analysis/analysis_fixture.h"
#include "tests/support/case_name.h"

namespace {

using Tags = std::vector<std::string>;

// The two constituents tell the words apart: "dog" at index 1 is linked to the NP and "barks" at
// index 2 to the VP.
const std::string kDogParse = "(S (NP the dog) (VP barks))";

std::string DogLines() {
  return ParserLine("the", "the", {"DET"}) + ParserLine("dog", "dog", {"NH N SG", ">N N SG"}) +
         ParserLine("barks", "bark", {"VA V PRES SG3"});
}

TEST_F(AnalysisTest, ParserLinesFillTheParseNotes) {
  MakeSentence("the dog barks");
  UseParser(DogLines());
  std::string cache;
  AnalyzeSyntax(Phrases(), nullptr, cache, 0);
  ASSERT_EQ(parserTexts_.size(), 1u);
  EXPECT_EQ(parserTexts_[0], "the dog barks");
  const s_ParseInfo& dog = Phrases()[1].parseInfo;
  EXPECT_EQ(dog.text1, "dog");
  EXPECT_EQ(dog.text2, "dog");
  // Both readings of "dog" arrive in one string with a tab between them.
  EXPECT_EQ(dog.text3, "NH N SG\t>N N SG");
  // Only "barks" has a base form unlike its spelling, so this line proves that text2 comes from
  // the second field.
  EXPECT_EQ(Phrases()[2].parseInfo.text2, "bark");
  EXPECT_EQ(Readings(2), Tags({"VA V PRES SG3"}));
  EXPECT_TRUE(cache.empty());
  EXPECT_EQ(HasParserReadings(Phrases()), 1);
}

TEST_F(AnalysisTest, ParserCalledOncePerText) {
  MakeSentence("the dog barks");
  UseParser(DogLines());
  std::string cache;
  // The first call asks the parser; the two calls at stage 1 must live on its stored output.
  for (int stage : {0, 1, 1}) AnalyzeSyntax(Phrases(), nullptr, cache, stage);
  EXPECT_EQ(parserTexts_.size(), 1u);
  // The readings are laid out afresh from the cached output each time.
  EXPECT_EQ(Phrases()[2].parseInfo.text1, "barks");
  // One changed word makes a new text, so the stored output no longer applies and the count rises
  // to 2.
  MakeSentence("the dog sleeps");
  AnalyzeSyntax(Phrases(), nullptr, cache, 1);
  EXPECT_EQ(parserTexts_.size(), 2u);
}

TEST_F(AnalysisTest, SplitTokenJoinsTheParserPieces) {
  MakeSentence("I cannot swim");
  // "cannot" is one phrase but two parser lines. The spellings join with a blank to "can not" and
  // the base forms with "&" to "can&not"; "swim" at index 2 shows that both lines were used up.
  UseParser(ParserLine("I", "i", {"NH PRON"}) + ParserLine("can", "can", {"AUX V PRES", "VA V"}) +
            ParserLine("not", "not", {"NEG", "ADV"}) + ParserLine("swim", "swim", {"VA V INF"}));
  std::string cache;
  AnalyzeSyntax(Phrases(), nullptr, cache, 0);
  const s_ParseInfo& cannot = Phrases()[1].parseInfo;
  EXPECT_EQ(cannot.text1, "can not");
  EXPECT_EQ(cannot.text2, "can&not");
  EXPECT_EQ(Phrases()[2].parseInfo.text1, "swim");
}

TEST_F(AnalysisTest, JoinedWordLeavesItsRestForTheNextToken) {
  MakeSentence("to New York .");
  // The reverse of a split token: one parser line covers two phrases. "New" takes the first part
  // of the spelling with the whole base form, "York" takes the rest with the same reading, and "."
  // is in step again.
  UseParser(ParserLine("to", "to", {"AH PREP"}) + ParserLine("New York", "New York", {"NH N SG"}) +
            ParserLine(".", ".", {}));
  std::string cache;
  AnalyzeSyntax(Phrases(), nullptr, cache, 0);
  EXPECT_EQ(Phrases()[1].parseInfo.text1, "New");
  EXPECT_EQ(Phrases()[1].parseInfo.text2, "New York");
  EXPECT_EQ(Phrases()[2].parseInfo.text1, "York");
  EXPECT_EQ(Phrases()[2].parseInfo.tags, Tags({"NH N SG"}));
  EXPECT_EQ(Phrases()[3].parseInfo.text1, ".");
}

TEST_F(AnalysisTest, LineWithoutTabIsPassedOver) {
  MakeSentence("dogs bark");
  // If the tabless remark counted as a word, it would take phrase 1 and push "bark" out of step.
  UseParser(ParserLine("dogs", "dog", {"NH N PL"}) + "stray remark\n" + ParserLine("bark", "bark", {"VA V PRES"}));
  std::string cache;
  AnalyzeSyntax(Phrases(), nullptr, cache, 0);
  EXPECT_EQ(Phrases()[1].parseInfo.text1, "bark");
  EXPECT_EQ(Phrases()[1].parseInfo.text2, "bark");
  EXPECT_EQ(Phrases()[0].parseInfo.text2, "dog");
}

TEST_F(AnalysisTest, DriftingWordsLeaveEmptyNotesUntilOneMatches) {
  MakeSentence("big dogs bark");
  // No parser line fits "dogs", so this earlier reading must be cleared and not survive beside
  // fresh notes.
  SetReadings(1, {"stale"});
  UseParser(ParserLine("bark", "bark", {"VA V PRES"}));
  std::string cache;
  AnalyzeSyntax(Phrases(), nullptr, cache, 0);
  EXPECT_TRUE(Phrases()[0].parseInfo.tags.empty());
  EXPECT_TRUE(Phrases()[1].parseInfo.tags.empty());
  EXPECT_EQ(Phrases()[2].parseInfo.text1, "bark");
}

TEST_F(AnalysisTest, AnalyserRunsOnceAtStageTwoAndLinksTheWords) {
  MakeSentence("the dog barks");
  UseAnalyser(kDogParse);
  std::string cache;
  AnalyzeSyntax(Phrases(), nullptr, cache, 2);
  EXPECT_EQ(analyserLog_.creates, 1);
  EXPECT_TRUE(analyserLog_.dataPath.ends_with("/QEN.DAT"));
  ASSERT_EQ(analyserLog_.sentences.size(), 1u);
  EXPECT_EQ(analyserLog_.sentences[0], "the dog barks");
  EXPECT_EQ(cache, kDogParse);
  // Each word gets the tag of the constituent that directly holds it, not that of the enclosing S.
  ASSERT_EQ(Phrases()[1].links.GetSize(), 1);
  EXPECT_EQ(Phrases()[1].links[0].tag, "NP");
  EXPECT_EQ(Phrases()[2].links[0].tag, "VP");
  // With the cache filled the analyser is not asked again.
  AnalyzeSyntax(Phrases(), nullptr, cache, 2);
  EXPECT_EQ(analyserLog_.sentences.size(), 1u);
  EXPECT_EQ(analyserLog_.creates, 1);
}

TEST_F(AnalysisTest, FailedCreationIsNotRetried) {
  MakeSentence("the dog barks");
  // The last argument makes creation fail. The fake still holds a tree, so the empty log and cache
  // show that no sentence reached it, and the single creation shows that the failure is
  // remembered.
  Engine().SetAnalyser(std::make_unique<FakeAnalyser>(analyserLog_, kDogParse, "", 1, false));
  std::string cache;
  AnalyzeSyntax(Phrases(), nullptr, cache, 2);
  AnalyzeSyntax(Phrases(), nullptr, cache, 2);
  EXPECT_EQ(analyserLog_.creates, 1);
  EXPECT_TRUE(analyserLog_.sentences.empty());
  EXPECT_TRUE(cache.empty());
}

TEST_F(AnalysisTest, RejectedSentenceLeavesTheCacheEmpty) {
  MakeSentence("the dog barks");
  // The 0 makes the fake refuse the sentence: it is asked once, but the tree it holds must not get
  // into the cache.
  UseAnalyser(kDogParse, "", 0);
  std::string cache;
  AnalyzeSyntax(Phrases(), nullptr, cache, 2);
  EXPECT_EQ(analyserLog_.sentences.size(), 1u);
  EXPECT_TRUE(cache.empty());
}

class AnalyserTextTest : public AnalysisTest, public testing::WithParamInterface<std::string> {};

// The analyser and the parser are given the same text, however long, so
// that one parse answers both.
TEST_P(AnalyserTextTest, AnalyserAndParserGetTheWholeSentence) {
  MakeSentence(GetParam());
  UseParser(DogLines());
  UseAnalyser(kDogParse);
  std::string cache;
  // DogLines does not fit these sentences, which does no harm, as only the text handed to each
  // source is compared.
  AnalyzeSyntax(Phrases(), nullptr, cache, 2);
  AnalyzeSyntax(Phrases(), nullptr, cache, 1);
  ASSERT_EQ(analyserLog_.sentences.size(), 1u);
  ASSERT_EQ(parserTexts_.size(), 1u);
  EXPECT_EQ(analyserLog_.sentences[0], GetParam());
  EXPECT_EQ(parserTexts_[0], GetParam());
}

std::string Repeat(char c, size_t n) { return std::string(n, c); }

// The sentences have 130, 120, 101 and 9 characters, the long ones with and without blanks. The
// size forms the test name, so no two values may have the same length.
INSTANTIATE_TEST_SUITE_P(
    Lengths, AnalyserTextTest,
    testing::Values(Repeat('a', 40) + " " + Repeat('b', 46) + " " + Repeat('c', 42), Repeat('x', 120),
                    Repeat('a', 99) + " " + Repeat('b', 1), "short one"),
    NamedBy([](const std::string& s) { return std::to_string(s.size()) + "_characters"; }));

TEST_F(AnalysisTest, InfoSixtySwitchesTheAnalysisOff) {
  SetInfo(60);
  MakeSentence("the dog barks");
  UseParser(DogLines());
  UseAnalyser(kDogParse);
  SetReadings(1, {"kept"});
  // The cache starts filled so that a stage that cleared or replaced it would be noticed.
  std::string cache = "(S (NP earlier))";
  for (int stage : {0, 1, 2}) AnalyzeSyntax(Phrases(), nullptr, cache, stage);
  EXPECT_EQ(analyserLog_.creates, 0);
  EXPECT_TRUE(parserTexts_.empty());
  EXPECT_EQ(cache, "(S (NP earlier))");
  EXPECT_EQ(Readings(1), Tags({"kept"}));
  EXPECT_TRUE(Phrases()[1].links.empty());
  // Analysis off: the parser's readings count as absent.
  EXPECT_EQ(HasParserReadings(Phrases()), 0);

  // A sentence of one word behaves differently: its reading is removed although the analysis is
  // still off, while "kept" above survived.
  MakeSentence("Hello");
  SetReadings(0, {"NH N"});
  AnalyzeSyntax(Phrases(), nullptr, cache, 1);
  EXPECT_TRUE(Readings(0).empty());
}

TEST_F(AnalysisTest, EmptyParserOutputKeepsNotesAndCountsAsNoReadings) {
  MakeSentence("the dog barks");
  UseParser("");
  SetReadings(1, {"kept"});
  std::string cache;
  AnalyzeSyntax(Phrases(), nullptr, cache, 0);
  EXPECT_EQ(parserTexts_.size(), 1u);
  EXPECT_EQ(Readings(1), Tags({"kept"}));
  // The kept reading is still in the phrase, so the answer cannot rest on the notes alone; empty
  // parser output makes it 0.
  EXPECT_EQ(HasParserReadings(Phrases()), 0);
}

TEST_F(AnalysisTest, OtherLanguagesAndReverseDirectionReturnAtOnce) {
  MakeSentence("the dog barks");
  UseParser(DogLines());
  std::string cache;
  {
    LanguageScope german("GR");
    AnalyzeSyntax(Phrases(), nullptr, cache, 0);
  }
  {
    LanguageScope reverse("EN", 1);
    AnalyzeSyntax(Phrases(), nullptr, cache, 0);
  }
  EXPECT_TRUE(parserTexts_.empty());
  // The language code is matched in either case. The two scopes above have ended with their
  // blocks, so the one parser call comes from here.
  LanguageScope lower("en");
  AnalyzeSyntax(Phrases(), nullptr, cache, 0);
  EXPECT_EQ(parserTexts_.size(), 1u);
}

TEST_F(AnalysisTest, StageOneAfterStageTwoAppliesTheConstituentRules) {
  MakeSentence("the dog barks");
  UseParser(DogLines());
  UseAnalyser(kDogParse);
  std::string cache;
  AnalyzeSyntax(Phrases(), nullptr, cache, 0);
  // Without a tree the kind stays 0; it becomes 1 only after stage 2 has supplied the tree and
  // stage 1 has run again.
  EXPECT_EQ(Phrases()[2].parseInfo.kind, 0);
  AnalyzeSyntax(Phrases(), nullptr, cache, 2);
  AnalyzeSyntax(Phrases(), nullptr, cache, 1);
  // The verb of the verb phrase was settled by its constituent.
  EXPECT_EQ(Phrases()[2].parseInfo.kind, 1);
  EXPECT_EQ(Readings(2), Tags({"VA V PRES SG3"}));
}

TEST_F(AnalysisTest, DiagnosticsStayOutOfTheParseCache) {
  // Setting 58 turns the diagnostics on. They are collected in InfoText, since the cache must hold
  // nothing but the tree that later calls read.
  SetInfo(58);
  MakeSentence("the dog barks");
  UseParser(DogLines());
  UseAnalyser(kDogParse, "first output");
  std::string cache;
  AnalyzeSyntax(Phrases(), nullptr, cache, 2);
  EXPECT_EQ(cache, kDogParse);
  EXPECT_NE(Engine().InfoText().find("first output"), std::string::npos);
  AnalyzeSyntax(Phrases(), nullptr, cache, 1);
  EXPECT_EQ(cache, kDogParse);
  EXPECT_NE(Engine().InfoText().find("********************"), std::string::npos);
}

TEST_F(AnalysisTest, NothingIsShownWithoutTheDiagnosticSetting) {
  MakeSentence("the dog barks");
  UseParser(DogLines());
  UseAnalyser(kDogParse, "first output");
  std::string cache;
  AnalyzeSyntax(Phrases(), nullptr, cache, 2);
  AnalyzeSyntax(Phrases(), nullptr, cache, 1);
  EXPECT_TRUE(Engine().InfoText().empty());
}

TEST_F(AnalysisTest, ApostropheWordsJoinTheirWordInTheCache) {
  MakeSentence("John's dog barks");
  // The analyser splits off "'s" as a word of its own, whereas the phrase is "John's". The pieces
  // are joined in the cache so that the words can be matched; the link holds the word in lower
  // case.
  UseAnalyser("(S (NP (NP John 's) dog) (VP barks))");
  std::string cache;
  AnalyzeSyntax(Phrases(), nullptr, cache, 2);
  EXPECT_EQ(cache, "(S (NP (NP John's) dog) (VP barks))");
  ASSERT_EQ(Phrases()[0].links.GetSize(), 1);
  EXPECT_EQ(Phrases()[0].links[0].word, "john's");
}

TEST_F(AnalysisTest, XListSpellingIsMatched) {
  struct ListServices : FixtureWordServices {
    int LookupXList(std::string_view word, std::string& text) override {
      if (word != "gonna") return 0;
      text = "going to";
      return 1;
    }
  } lists;
  SetWordServices(&Engine(), &lists);
  MakeSentence("gonna win");
  // The parser sees the spelled-out form, so "gonna" must take two lines; otherwise "win" would be
  // compared with "to".
  UseParser(ParserLine("going", "go", {"VA ING"}) + ParserLine("to", "to", {"INFMARK"}) +
            ParserLine("win", "win", {"VA V INF"}));
  std::string cache;
  AnalyzeSyntax(Phrases(), nullptr, cache, 0);
  EXPECT_EQ(Phrases()[0].parseInfo.text1, "going to");
  EXPECT_EQ(Phrases()[1].parseInfo.text1, "win");
  // The local service object ends with this function, so the engine must be given the fixture's
  // own one before that.
  SetWordServices(&Engine(), &services_);
}

}  // namespace
