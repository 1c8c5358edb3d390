// Handing the phrases to the target structure, reading it back, and the
// user-change routines with their guards.
#include "4-translation/passes/driver/regeneration.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "4-translation/passes/driver/target_handover.h"
#include "4-translation/passes/sentence_driver.h"
#include "4-translation/phrase/index_error.h"
#include "4-translation/phrase/synthesis/target_functions.h"
#include "tests/passes/passes_fixture.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/recording_notifier.h"

namespace {

// Collects the output arguments of GetTargetVariantText so that a test can check one field in a
// single expression.
struct TargetVariant {
  std::string text;
  int score = 0;
  int record = 0;
  std::string marks;
  std::string classes;
  std::string note;
};

class RegenerationTest : public PassesTest {
 protected:
  // Here j counts variants from 0, while Item counts from 1 because item 0 is the code. Target(i,
  // 0) and Item(i, 1) therefore name the same variant on the two sides.
  TargetVariant Target(int i, int j) {
    TargetVariant v;
    GetTargetVariantText(Engine(), i, j, v.text, v.score, v.record, v.marks, v.classes, v.note);
    return v;
  }
  const CTextItem& Item(int i, int item) { return Phrases()[i].items.GetAt(item); }
};

// The mark decides what happens to the score at the hand-over: "!" lifts 500 to 10500, "*" lifts 0
// to 10001, "#" leaves 12000 as it is, and an unmarked 500 stays 500.
TEST_F(RegenerationTest, MarkedScoresAreRaisedOnTheWay) {
  MakePhrases({{"a", {{"x", "!", "", 500}}},
               {"b", {{"y", "*", "", 0}}},
               {"c", {{"z", "#", "", 12000}}},
               {"d", {{"w", "", "", 500}}}});
  BuildTargetPhrases(Phrases());
  const std::vector<int> expected = {10500, 10001, 12000, 500};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Target(i, 0).score, expected[i]) << i;
    // The raised score is written back to the phrase as well, so both sides agree.
    EXPECT_EQ(Item(i, 1).score, expected[i]) << i;
  }
  // Of the two phrases checked, the one marked "#" becomes fixed and the one marked "!" does not.
  EXPECT_EQ(Phrases()[2].fixed, 1);
  EXPECT_EQ(Phrases()[0].fixed, 0);
}

// The hand-over appends "!t" to the classes of a phrase whose predecessor has the code "to" or a
// code with a comma in it. "go" follows "to" and "c" follows "a, b", so these two get it.
TEST_F(RegenerationTest, PhraseAfterToOrACommaWantsTheInfinitive) {
  MakePhrases({{"to", {{"k", "", ""}}},
               {"go", {{CP1250("jít"), "", "C"}, {"chodit", "", "C"}}},
               {"home", {{CP1250("domů"), "", "P"}}},
               {"a, b", {{"a", "", ""}}},
               {"c", {{"c", "", "A"}}},
               {"d", {{"d", "", "A"}}}});
  BuildTargetPhrases(Phrases());
  EXPECT_EQ(Target(1, 0).classes, "C!t");
  // The mark goes on the second variant too, not just on the leading one.
  EXPECT_EQ(Target(1, 1).classes, "C!t");
  EXPECT_EQ(Target(2, 0).classes, "P");
  EXPECT_EQ(Target(4, 0).classes, "A!t");
  // The effect reaches one phrase only: "d" follows "c", which has no comma.
  EXPECT_EQ(Target(5, 0).classes, "A");
  // Only the target sees the mark.
  EXPECT_EQ(Item(1, 1).classes, "C");
}

// The note "(:.p.)" in phrase 1 sets a state that lasts for the phrases after it, not for phrase 1
// itself. Each later phrase gets "+" on its first variant.
TEST_F(RegenerationTest, CaseNoteStateCarriesOnAsPlus) {
  MakePhrases({{"a", {{"a", "", ""}}},
               {"b", {{"b (:.p.)", "", ""}}},
               {"c", {{"c", "", ""}, {"c2", "", ""}}},
               {"d", {{"d", "-", ""}}}});
  BuildTargetPhrases(Phrases());
  EXPECT_EQ(Target(0, 0).marks, "");
  EXPECT_EQ(Target(1, 0).marks, "");
  EXPECT_EQ(Target(2, 0).marks, "+");
  EXPECT_EQ(Target(2, 1).marks, "");
  // The "+" is appended to marks already there, and the state is still on two phrases after the
  // note.
  EXPECT_EQ(Target(3, 0).marks, "-+");
}

// The first tag travels in the marks behind an equals sign: "x" and "VA V PAST" become "x=VA V
// PAST", and the second tag is left out. Reading back cuts from the equals sign, so the phrase has
// its plain "x" again.
TEST_F(RegenerationTest, ReadingGoesWithTheMarksAndIsCutOnReading) {
  MakePhrases({{"went", {{CP1250("šl"), "x", "C"}}}});
  Phrases()[0].parseInfo.tags = {"VA V PAST", "NH N"};
  BuildTargetPhrases(Phrases());
  EXPECT_EQ(Target(0, 0).marks, "x=VA V PAST");
  ReadTargetVariants(Phrases(), 0);
  EXPECT_EQ(Item(0, 1).sourceText, "x");
  EXPECT_EQ(Item(0, 1).text, CP1250("šl"));
}

// Both phrases carry the same feature bits, so the class alone decides: the one with class "A"
// passes them to targetFeatures, the one with class "C" passes nothing.
TEST_F(RegenerationTest, EnglishPluralNounCarriesItsFeatures) {
  MakePhrases({{"cars", {{"auta", "", "A"}}}, {"runs", {{CP1250("běhá"), "", "C"}}}});
  for (int i : {0, 1}) Phrases()[i].features.Add(0x401);
  BuildTargetPhrases(Phrases());
  EXPECT_TRUE(Phrases()[0].targetFeatures.HasBits(0x401));
  EXPECT_EQ(Phrases()[1].targetFeatures.GetCount(), 0);
}

// A replaced phrase normally keeps its own text when the target is read back. Class "B" is the
// exception, and an argument of 1 to ReadTargetVariants overrides the protection altogether.
TEST_F(RegenerationTest, ReplacedTextKeepsItsVariantsUnlessAdjectiveOrKept) {
  MakePhrases({{"a", {{"one", "", "A"}}}, {"b", {{"two", "", "B"}}}});
  BuildTargetPhrases(Phrases());
  // The phrases change after the hand-over; a replaced one keeps its text.
  for (int i : {0, 1}) {
    Phrases()[i].SetItem(1, "own", 1, 0, "", i == 0 ? "A" : "B");
    Phrases()[i].replaced = 1;
  }
  ReadTargetVariants(Phrases(), 0);
  // Phrase 0 has class "A" and keeps "own"; phrase 1 has class "B" and takes "two" from the
  // target.
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"own", "two"}));
  Phrases()[0].SetItem(1, "own", 1, 0, "", "A");
  ReadTargetVariants(Phrases(), 1);
  // With the argument 1 even the class "A" phrase is overwritten, so "one" is back.
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"one", "two"}));
}

// "not" comes with a blank variant and "ne". Reading back settles which of them stays by looking
// at the neighbouring verbs: if one already carries the negation, "ne" would negate twice, so the
// blank stays. Otherwise "ne" is needed.
TEST_F(RegenerationTest, EmptyNotBeforeNegatedVerbKeepsOnlyTheEmptyVariant) {
  MakePhrases(
      {{"do", {{" ", "", ""}}}, {"not", {{" ", "", "P"}, {"ne", "", "P"}}}, {"go", {{"nejdi", "", "C"}}}});
  BuildTargetPhrases(Phrases());
  ReadTargetVariants(Phrases(), 0);
  EXPECT_EQ(Phrases()[1].GetVariantCount(), 1);

  // Before a verb that is not negated the empty variant goes.
  MakePhrases({{"not", {{" ", "", "P"}, {"ne", "", "P"}}}, {"go", {{"jdi", "", "C"}}}});
  BuildTargetPhrases(Phrases());
  ReadTargetVariants(Phrases(), 0);
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"ne", "jdi"}));

  // The negation written in the verb before it: a modal or the conditional.
  for (const char* verb : {CP1250("nemusíte"), "by nemohl"}) {
    MakePhrases({{"must", {{verb, "", "C"}}},
                 {"not", {{" ", "", "P"}, {"ne", "", "P"}}},
                 {"go", {{CP1250("jít"), "", "C"}}}});
    BuildTargetPhrases(Phrases());
    ReadTargetVariants(Phrases(), 0);
    EXPECT_EQ(Phrases()[1].GetVariantCount(), 1) << verb;
    // The variant was entered as a single space and reads back as an empty string.
    EXPECT_EQ(FirstTexts()[1], "") << verb;
  }
  // A word that merely begins with "ne" inside does not count.
  MakePhrases({{"is", {{"jen", "", "C"}}}, {"not", {{" ", "", "P"}, {"ne", "", "P"}}}, {"go", {{"jdi", "", "C"}}}});
  BuildTargetPhrases(Phrases());
  ReadTargetVariants(Phrases(), 0);
  // Neither neighbour is negated here, so "ne" has to stay.
  EXPECT_EQ(FirstTexts()[1], "ne");

  // Other sources keep both.
  SetPair("GR");
  MakePhrases({{"not", {{" ", "", "P"}, {"ne", "", "P"}}}, {"go", {{"jdi", "", "C"}}}});
  BuildTargetPhrases(Phrases());
  ReadTargetVariants(Phrases(), 0);
  // Under GR the choice is not made at all, and both variants survive the reading.
  EXPECT_EQ(Phrases()[0].GetVariantCount(), 2);
}

// The chosen variant moves to the front on both sides although its score is lower (100 against
// 200). The other one stays behind it, so the user can still switch back.
TEST_F(RegenerationTest, ChoosingAnotherMeaningChangesTargetAndSentence) {
  MakePhrases(
      {{"house", {{CP1250("dům"), "", "A", 200}, {"domek", "", "A", 100}}}, {"is", {{"je", "", "C"}}}});
  BuildTargetPhrases(Phrases());
  // The 2 is an item index, counted with the code as item 0, so it means the second variant; the 0
  // is the phrase.
  ApplyVariantChoice(Engine(), 2, 0, 1);
  EXPECT_EQ(Target(0, 0).text, "domek");
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"domek", "je"}));
  EXPECT_EQ(Phrases()[0].GetVariantCount(), 2);
}

// The routines' guards: bad indexes do nothing, not even a regeneration.
TEST_F(RegenerationTest, GuardsOfTheUserChangeRoutines) {
  // Phrase 0 has items 0 to 2 and phrase 1 has only its code, so the valid choices end at item 2
  // and phrase 1.
  MakePhrases({{"a", {{"x", "", ""}, {"y", "", ""}}}, {"b", {}}});
  RecordingPasses recording;
  ScopedPassTable scope(recording.table);
  ApplyVariantChoice(Engine(), 1, 0, 1);  // already first
  ApplyVariantChoice(Engine(), 3, 0, 1);  // past the items
  ApplyVariantChoice(Engine(), 2, 2, 1);  // no such phrase
  ApplyVariantChoice(Engine(), 2, -1, 1);
  ApplyUserTranslation(Engine(), 1, "z", 0);  // phrase without variants
  ApplyUserTranslation(Engine(), 5, "z", 0);
  ApplyEmptyTranslation(Engine(), 2);
  ApplyEmptyTranslation(Engine(), -1);
  ApplyPhraseMove(Engine(), 0, 0);
  ApplyPhraseMove(Engine(), 0, 2);
  ApplyPhraseMove(Engine(), -1, 0);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(recording.calls.empty()) << recording.calls.front();
}

// Pins the exact order of the passes after a choice: names, synthesis, reading back with its
// corrections, then the follow-up passes. A pass added to or moved in that chain has to be changed
// here too.
TEST_F(RegenerationTest, VariantChoiceRunsItsFollowUpPasses) {
  MakePhrases({{"a", {{"x", "", ""}, {"y", "", ""}}}});
  BuildTargetPhrases(Phrases());
  RecordingPasses recording;
  // A comma pass that reports a change triggers a second synthesis and reading, which is why
  // RegenerateTargetSentence and ReadTargetVariants(0) come right after it in the follow-up list.
  recording.results["InsertClauseCommas"] = [] { return 1; };
  ScopedPassTable scope(recording.table);
  const std::vector<std::string> regeneration = {"ReadTargetVariants(1)", "ApplyCaseAndImperative",
                                                 "CorrectMarkedVariants", "GenerateAuxiliaryForms",
                                                 "VocalizePrepositions"};
  const std::vector<std::string> followUp = {"TranslateBeForms",
                                             "PlaceReflexives",
                                             "ApplyReverseDirection",
                                             "InsertClauseCommas",
                                             "RegenerateTargetSentence",
                                             "ReadTargetVariants(0)",
                                             "MatchPhraseDictionaries",
                                             "DropSubjectPronouns",
                                             "PutObjectPronounsInCase",
                                             "JoinNegationToAdjectives",
                                             "JoinGradingToAdjectives",
                                             "UseReflexivePossessives",
                                             "InsertVerblessCopulas",
                                             "ChooseExistentialZadny",
                                             "AgreePostposedParticiples",
                                             "AgreeNeuterPronounSubjects",
                                             "AgreeAdjectivesWithSubject",
                                             "ShortenPassiveParticiples",
                                             "PutConsideredPredicatesInAccusative",
                                             "AgreeAsPredicatesWithParticiples",
                                             "UseVerbalNounsAfterPrepositions",
                                             "CloseRelativeClauses",
                                             "PlaceClauseCopulas"};
  std::vector<std::string> expected = {"ResolveProperNames", "RegenerateTargetSentence"};
  expected.insert(expected.end(), regeneration.begin(), regeneration.end());
  expected.insert(expected.end(), followUp.begin(), followUp.end());
  ApplyVariantChoice(Engine(), 2, 0, 1);
  EXPECT_EQ(recording.calls, expected);

  // Forms kept: no synthesis in the regeneration, but a comma still asks
  // for one.
  recording.calls.clear();
  // The recorded passes changed nothing, so the phrase still has two variants and the same choice
  // is valid again. TearDown resets the switch.
  SetNoSynthesis(1);
  ApplyVariantChoice(Engine(), 2, 0, 1);
  // Position 1 is the first RegenerateTargetSentence; the one after the comma pass stays in the
  // list.
  expected.erase(expected.begin() + 1);
  EXPECT_EQ(recording.calls, expected);
}

// Only the first "á" of "á*á" goes, which leaves "*á"; the star and the later mark are kept.
TEST_F(RegenerationTest, UserTranslationDropsTheFirstInflectionMark) {
  MakePhrases({{"car", {{CP1250("vůz"), CP1250("á*á"), "A"}}}});
  Phrases()[0].replaced = 1;
  BuildTargetPhrases(Phrases());
  ApplyUserTranslation(Engine(), 0, "auto", 0);
  EXPECT_EQ(Item(0, 1).text, "auto");
  EXPECT_EQ(Item(0, 1).sourceText, CP1250("*á"));
  // The user's text also clears the replaced flag set above.
  EXPECT_EQ(Phrases()[0].replaced, 0);
}

// The phrase array and the target must be moved together, or an index would mean different words
// on the two sides. After the move from 0 to 2 both have "x" at 2.
TEST_F(RegenerationTest, EmptyTranslationAndMove) {
  MakePhrases({{"a", {{"x", "", ""}}}, {"b", {{"y", "", ""}}}, {"c", {{"z", "", ""}}}});
  BuildTargetPhrases(Phrases());
  ApplyEmptyTranslation(Engine(), 1);
  EXPECT_EQ(Target(1, 0).text, "");
  ApplyPhraseMove(Engine(), 0, 2);
  EXPECT_EQ(Codes(), (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(Target(2, 0).text, "x");
  EXPECT_EQ(Item(2, 1).text, "x");
}

// With the target cleared there is nothing to move in step with, so the phrase array keeps its
// order too.
TEST_F(RegenerationTest, MoveWithoutATargetLeavesBothAlone) {
  MakePhrases({{"a", {{"x", "", ""}}}, {"b", {{"y", "", ""}}}});
  ClearTargetPhrases(Engine());
  ApplyPhraseMove(Engine(), 0, 1);
  EXPECT_EQ(Codes(), (std::vector<std::string>{"a", "b"}));
}

// Each user routine catches a failure in its passes and reports it once, with the text of the
// exception, so the caller sees no throw.
TEST_F(RegenerationTest, FailuresInsideTheRoutinesAreCaughtAndReported) {
  MakePhrases({{"a", {{"x", "", ""}, {"y", "", ""}}}, {"b", {{"y", "", ""}}}});
  BuildTargetPhrases(Phrases());
  RecordingNotifier notifier;
  PassTable failing = BuiltInPassTable();
  // The return type must be written out: a body that only throws would deduce void, which does not
  // fit a pass returning int.
  failing.MatchPhraseDictionaries = [](CPhraseArray&) -> int { throw PhraseIndexError("phrase 7"); };
  failing.ReadTargetVariants = [](CPhraseArray&, int) -> int { throw PhraseIndexError("phrase 7"); };
  ScopedPassTable scope(failing);
  const std::vector<std::function<void()>> routines = {
      [this] { RegenerateAfterChange(Engine()); }, [this] { ApplyVariantChoice(Engine(), 2, 0, 1); },
      [this] { ApplyUserTranslation(Engine(), 0, "z", 0); }, [this] { ApplyEmptyTranslation(Engine(), 0); },
      [this] { ApplyPhraseMove(Engine(), 0, 1); }};
  for (size_t n = 0; n < routines.size(); ++n) {
    // Emptied each round, so that the count below belongs to one routine.
    notifier.messages.clear();
    EXPECT_NO_THROW(routines[n]()) << n;
    // An assertion that ends the test, so LastText is not asked for when nothing was reported.
    ASSERT_EQ(notifier.messages.size(), 1u) << n;
    EXPECT_NE(notifier.LastText().find("phrase 7"), std::string::npos) << n;
  }
}

// The user's change itself and the name step before the regeneration run
// outside the frame: a fault there reaches the caller.
TEST_F(RegenerationTest, FailuresBeforeTheRegenerationReachTheCaller) {
  MakePhrases({{"a", {{"x", "", ""}, {"y", "", ""}}}, {"b", {{"y", "", ""}}}});
  BuildTargetPhrases(Phrases());
  RecordingNotifier notifier;
  PassTable failing = BuiltInPassTable();
  // ResolveProperNames is the first pass to run after a choice, so its failure comes before any
  // regeneration.
  failing.ResolveProperNames = [](CPhraseArray&) -> int { throw PhraseIndexError("phrase"); };
  ScopedPassTable scope(failing);
  EXPECT_THROW(RegenerateAfterChange(Engine()), PhraseIndexError);
  EXPECT_THROW(ApplyVariantChoice(Engine(), 2, 0, 1), PhraseIndexError);
  EXPECT_THROW(ApplyUserTranslation(Engine(), 0, "z", 0), PhraseIndexError);
  // The move runs its name step inside the frame.
  EXPECT_NO_THROW(ApplyPhraseMove(Engine(), 0, 1));
  // The single message comes from the move; the three routines that threw reported nothing.
  EXPECT_EQ(notifier.messages.size(), 1u);
}

// Unlike ApplyVariantChoice, this reorders the target without reading it back, so the phrase still
// shows "x" first.
TEST_F(RegenerationTest, ChoosePhraseVariantTouchesOnlyTheTarget) {
  MakePhrases({{"a", {{"x", "", ""}, {"y", "", ""}}}});
  BuildTargetPhrases(Phrases());
  ChoosePhraseVariant(Engine(), 2, 0);
  EXPECT_EQ(Target(0, 0).text, "y");
  EXPECT_EQ(Item(0, 1).text, "x");
  // Item 3 is past the two variants, so the call leaves the earlier choice in place.
  ChoosePhraseVariant(Engine(), 3, 0);
  EXPECT_EQ(Target(0, 0).text, "y");
}

}  // namespace
