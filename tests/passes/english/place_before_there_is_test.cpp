/*
 * Checks the pass that moves a closing place phrase in front of "there is", as in "in the folder
 * There is a file". Sentences are built from class-marked words, and the order of the phrases'
 * codes is read back after the pass. The return value is checked with the order: 1 for a move, 0
 * for a sentence left alone. Further tests cover the blanks and the capital, and the languages in
 * which nothing moves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "4-translation/passes/english/english_passes.h"
#include "tests/passes/english/english_fixture.h"

namespace {

struct ThereCase {
  std::string sentence;  // words split by blanks; "word:X" gives the first sense class X
  std::string expected;  // the codes in their order after the pass
};

std::string CodesInOrder(const CPhraseArray& phrases) {
  std::string codes;
  for (int i = 0; i < phrases.GetSize(); ++i) codes += (i > 0 ? " " : "") + phrases.GetAt(i).codes[0];
  return codes;
}

TEST_F(EnglishPassTest, ThePlaceOfThereIsComesFirstOnlyWhenItEndsTheClause) {
  const ThereCase cases[] = {
      {"There is:C a file:A in the folder:A .", "in the folder:A There is a file ."},
      {"If there are:C two disks:A in the system:A , select:C one .",
       "If in the system there are two disks , select one ."},
      {"There is:C nothing on the disk:A ; stop:C .", "on the disk There is nothing ; stop ."},
      // No place, a fixed phrase, a relative clause or a verb in the place.
      {"There is:C a problem:A .", "There is a problem ."},
      {"There is:C a file:A in fact .", "There is a file in fact ."},
      {"There are:C files:A in the folder:A which are:C old:B .",
       "There are files in the folder which are old ."},
      {"There are:C files:A to copy:C in the folder:A .", "There are files to copy in the folder ."},
      {"There is:C a file:A in the folder:A deleted:C .", "There is a file in the folder deleted ."},
      // "there" after a verb is no "there is" clause.
      {"Is:C there a file:A in the folder:A ?", "Is there a file in the folder ?"},
      {"I went:C there in the morning:A .", "I went there in the morning ."},
  };
  for (const ThereCase& c : cases) {
    std::string expected = c.expected;
    // The expected text may carry class marks too; the colon and its one letter are cut, so
    // "folder:A" becomes "folder".
    for (size_t colon; (colon = expected.find(':')) != std::string::npos;) expected.erase(colon, 2);
    Make(WordsOfSentence(c.sentence));
    const std::string before = CodesInOrder(Phrases());
    // The wanted result is derived from the table: a row whose expected order equals the starting
    // order demands 0.
    EXPECT_EQ(MovePlaceBeforeThereIs(Phrases()), before == expected ? 0 : 1) << c.sentence;
    EXPECT_EQ(CodesInOrder(Phrases()), expected) << c.sentence;
  }
}

TEST_F(EnglishPassTest, TheMovedPlaceTakesTheBlankAndTheCapitalOfThere) {
  Make(WordsOfSentence("There is:C a file:A in the folder:A ."));
  Phrases()[0].spaceBefore = "";
  // The first word and the final stop stay without a blank of their own.
  for (int i = 1; i < Phrases().GetSize() - 1; ++i) Phrases()[i].spaceBefore = " ";
  ASSERT_EQ(MovePlaceBeforeThereIs(Phrases()), 1);
  EXPECT_EQ(Phrases()[0].spaceBefore, "");
  // Only the displayed text gets the capital. The codes keep their spelling, so "There" is still
  // capitalised at index 3, behind the three words of the place.
  EXPECT_EQ(Phrases()[0].items.GetAt(0).text, "In");
  EXPECT_EQ(Phrases()[3].codes[0], "There");
  EXPECT_EQ(Phrases()[3].spaceBefore, " ");
}

TEST_F(EnglishPassTest, ThePlaceStaysInTheReverseDirectionAndForOtherSources) {
  struct Pair {
    const char* code;
    int reverse;
  };
  for (const Pair& pair : {Pair{"GR", 0}, Pair{"FR", 0}, Pair{"EN", 1}}) {
    Make(WordsOfSentence("There is:C a file:A in the folder:A ."));
    // Opened after Make, so the sentence is built under the fixture's English scope and only the
    // pass sees the other setting.
    LanguageScope scope(pair.code, pair.reverse);
    EXPECT_EQ(MovePlaceBeforeThereIs(Phrases()), 0) << pair.code << pair.reverse;
    EXPECT_EQ(CodesInOrder(Phrases()), "There is a file in the folder .") << pair.code << pair.reverse;
  }
}

}  // namespace
