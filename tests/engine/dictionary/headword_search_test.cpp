// Headword searches: seeks with spelling variants, capitals, words longer
// than the field, candidate walks and the word look-ups with fallbacks.
#include <gtest/gtest.h>

#include <string>

#include "2-foundation/letters.h"
#include "2-foundation/sort_keys.h"
#include "1-platform/dbase/dbase.h"
#include "tests/engine/dictionary/cursor_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

using HeadwordSearchTest = CursorFixture;

std::string Key(int language, std::string word, bool useLang = true) {
  MakeSortKey(language, word, useLang);
  return word;
}

TEST_F(HeadwordSearchTest, GermanSharpSAndDoubleSFindEachOther) {
  for (bool sharpInDictionary : {true, false}) {
    const std::string stored = sharpInDictionary ? CP1250("straße") : "strasse";
    const std::string sought = sharpInDictionary ? "strasse" : CP1250("straße");
    BuildIndexed({{"haus", "dum", ""}, {stored, "ulice", ""}, {"zug", "vlak", ""}}, true, 3);
    cursor_.FindHeadword(sought, 0);
    EXPECT_EQ(Rec(), 2) << sought;
    cursor_.SeekEntry(sought);
    EXPECT_EQ(Rec(), 2) << sought;
    d4close(dict_.mainTable);
    d4close(dict_.partTable);
  }
}

TEST_F(HeadwordSearchTest, RussianIeFindsTheEntryWrittenWithYo) {
  SelectCaseAlphabet(4);
  // "ёж" (hedgehog) stored; "еж" sought.
  BuildIndexed({{"\xE0\xE1", "a", ""}, {"\xB8\xE6", "jezek", ""}, {"\xFF", "ja", ""}}, true, 4);
  cursor_.FindHeadword("\xE5\xE6", 0);
  EXPECT_EQ(Rec(), 2);
  SelectCaseAlphabet(2);
}

TEST_F(HeadwordSearchTest, SeekOfAPrefixWithoutVariantStillAnswersFound) {
  BuildIndexed({{"house", "dum", ""}, {"hut", "chata", ""}});
  EXPECT_EQ(cursor_.SeekWord("hous", 0), r4success);
  EXPECT_EQ(Rec(), 1);
  EXPECT_EQ(cursor_.SeekWord("hov", 0), r4after);
  EXPECT_EQ(Rec(), 2);
  EXPECT_EQ(cursor_.SeekWord("zzz", 0), r4eof);
}

// German and Russian look for a second spelling only when the word has one;
// a word without one answers from its first seek, found, after or at the end.
TEST_F(HeadwordSearchTest, SeekWithoutASecondSpellingAnswersLikeAnyOtherLanguage) {
  for (int language : {3, 4}) {
    BuildIndexed({{"haus", "dum", ""}, {"hut", "chata", ""}}, true, language);
    EXPECT_EQ(cursor_.SeekWord(Key(language, "hau"), 0), r4success) << language;
    EXPECT_EQ(Rec(), 1) << language;
    EXPECT_EQ(cursor_.SeekWord(Key(language, "hav"), 0), r4after) << language;
    EXPECT_EQ(Rec(), 2) << language;
    EXPECT_EQ(cursor_.SeekWord(Key(language, "zzz"), 0), r4eof) << language;
    d4close(dict_.mainTable);
    d4close(dict_.partTable);
  }
}

TEST_F(HeadwordSearchTest, CapitalsChooseBetweenEntriesOfOneSpelling) {
  BuildIndexed({{"able", "schopny", ""}, {"bill", "ucet", ""}, {"Bill", "Vilem", ""}, {"cat", "kocka", ""}});
  const std::pair<const char*, long> cases[] = {{"Bill", 3}, {"bill", 2}, {"Cat", 4}, {"able", 1}};
  for (auto [word, record] : cases) {
    cursor_.FindHeadword(word, 0);
    EXPECT_EQ(Rec(), record) << word;
    cursor_.GoTop();
    cursor_.SeekEntry(word);
    EXPECT_EQ(Rec(), record) << word;
  }
}

TEST_F(HeadwordSearchTest, WordLongerThanTheFieldFindsItsWholeEntry) {
  const std::string main = "abcdefghijklmnopqrst";  // 20 characters, the field's width
  BuildIndexed({{main + "uvw", "a", ""}, {main, "b", ""}, {main + "xyz", "c", ""}, {"zulu", "d", ""}});
  cursor_.FindHeadword(main + "xyz", 0);
  EXPECT_EQ(Rec(), 3);
  cursor_.FindHeadword(main + "uvw", 0);
  EXPECT_EQ(Rec(), 1);
  // Nothing equal: the last entry that agrees as far as both go.
  cursor_.FindHeadword(main + "q", 0);
  EXPECT_EQ(Rec(), 2);
}

TEST_F(HeadwordSearchTest, FindWordFallsBackToLowerCaseAndShorterKeys) {
  BuildIndexed({{"house", "dum", ""}, {"hut", "chata", ""}});
  EXPECT_EQ(cursor_.FindWord("House", 0, 0), 1);
  EXPECT_EQ(Here(), "house");
  EXPECT_EQ(cursor_.FindWord("housing", 0, 0), 0);
  EXPECT_EQ(Here(), "house");
  EXPECT_EQ(cursor_.FindWord("hut", 0, 0), 1);
  EXPECT_EQ(Here(), "hut");
  EXPECT_EQ(cursor_.FindWord("", 0, 0), 0);
  // Nothing shares even a first letter: the nearest entry.
  EXPECT_EQ(cursor_.FindWord("apple", 0, 0), 0);
  EXPECT_EQ(Here(), "house");
}

TEST_F(HeadwordSearchTest, FindEditorWordPositionsOnTheWordOrItsNearestEntry) {
  BuildIndexed({{"house", "dum", ""}, {"hut", "chata", ""}});
  cursor_.FindEditorWord("Huts");
  EXPECT_EQ(Here(), "hut");
  cursor_.FindEditorWord("houses");
  EXPECT_EQ(Here(), "house");
}

TEST_F(HeadwordSearchTest, CandidatesWithMuchLongerFirstWordsArePassedOver) {
  BuildIndexed(
      {{"ab", "a", ""}, {"abzzzzz q", "b", ""}, {"acdefg r", "c", ""}, {"adefghijklmnopqrstuv", "d", ""}});
  cursor_.SeekEntry("ab");
  ASSERT_EQ(cursor_.CandidateLength(), 2);
  EXPECT_EQ(Rec(), 1);
  EXPECT_EQ(cursor_.NextCandidateEntry(), 1);
  EXPECT_EQ(Rec(), 3);  // first word of 6 characters; the one of 7 was passed over
  EXPECT_EQ(cursor_.NextCandidateEntry(), 1);
  EXPECT_EQ(Rec(), 4);  // fills the field, no blank: always a candidate
  EXPECT_EQ(cursor_.NextCandidateEntry(), 0);
}

TEST_F(HeadwordSearchTest, SearchLimitStopsTheCapitalWalk) {
  BuildIndexed({{"bill", "a", ""}, {"bill", "b", ""}, {"bill", "c", ""}, {"Bill", "d", ""}});
  cursor_.searchOn = 1;
  cursor_.searchCount = 0;  // only the first candidate is compared
  cursor_.FindHeadword("Bill", 0);
  EXPECT_EQ(Rec(), 1);
  cursor_.searchCount = 1;  // three candidates
  cursor_.FindHeadword("Bill", 0);
  EXPECT_EQ(Rec(), 1);
  cursor_.searchOn = 0;
  cursor_.FindHeadword("Bill", 0);
  EXPECT_EQ(Rec(), 4);
}

TEST_F(HeadwordSearchTest, ReverseDirectionSeeksTheCzechSide) {
  BuildIndexed({{"apple", "jablko", ""}, {"table", "stul", ""}, {"desk", "stul", ""}, {"water", "voda", ""}},
               true, 2, 1);
  cursor_.FindHeadword("stul", 0);
  EXPECT_EQ(Here(), "stul");
  EXPECT_EQ(cursor_.GroupAt(cursor_.CurrentMember()).record, Rec());
  EXPECT_EQ(cursor_.SeekWord(Key(2, "voda", false), 0), r4success);
  EXPECT_EQ(Rec(), 4);
}

}  // namespace
