// The grammar view's content: notes of every word and of the phrase,
// examples from the example file with their retries, colours, phrase results.
#include "5-models/dictwin_model/grammar_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "4-translation/engine/search_buffer.h"
#include "2-foundation/ini_profile.h"
#include "tests/dictwin/model/grammar_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

class GrammarViewTest : public testing::Test {
 protected:
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (int i = 0; i < all_.GetSize(); ++i) out.push_back(all_.GetAt(i)->GetAt(0)->text);
    return out;
  }
  bool Build(std::string_view query, int direction = 0) {
    all_.DeleteAll();
    return BuildGrammarView(all_, nullptr, &buffer_, direction, "English EN", query, 0, profile_);
  }

  GrammarFiles files_;
  CSearchBuffer buffer_;
  CFindArrayAll all_;
  IniProfile profile_{files_.Folder() / "test.ini"};
};

TEST_F(GrammarViewTest, ATwoWordQueryGivesTheNotesOfEachWordAndOfThePair) {
  files_.Write(1, std::string("\x01green [gri:n] a colour\x01house [haUs] a building\x01green house [gri:n haUs] a glass house"));
  EXPECT_TRUE(Build("Green house"));
  // A word's search also meets the notes of phrases that end in it.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"green [gri:n] a colour", "house [haUs] a building",
                                               "green house [gri:n haUs] a glass house",
                                               "green house [gri:n haUs] a glass house"}));
  // The reversed direction has no notes; its examples come from its own file.
  EXPECT_FALSE(Build("green house", 1));
  files_.Write(2, std::string("\x01" "a green house"), true);
  EXPECT_TRUE(Build("green house", 1));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"a green house"}));
}

TEST_F(GrammarViewTest, AnAsteriskFindsTheRestInsideWords) {
  files_.Write(2, std::string("\x01the greenhouse is warm\x01the house is big\x01" "a household"));
  struct Case {
    std::string query;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"*house", {"the greenhouse is warm", "the house is big"}},
      {"house", {"the house is big"}},
      {"hous", {}},
  };
  for (const Case& c : cases) {
    Build(c.query);
    EXPECT_EQ(Texts(), c.texts) << c.query;
  }
}

TEST_F(GrammarViewTest, ExampleSearchesDropArticlesWordsAndLettersUntilSomethingIsFound) {
  // Example records start with a space, so that their first word starts a word.
  files_.Write(2, std::string("\x01 I saw a house.\x01 Houses are big.\x01 the green apples are here.") +
                      "\x01 green apples, sweet and red.\x01 Green apples are sweet.");
  struct Case {
    std::string query;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      // The article is dropped when the phrase with it is not found; the
      // case-switched round finds the same record again and shows it once.
      {"the house", {" I saw a house."}},
      // The last word goes; with two words left it is first the context,
      // then the records without it follow.
      {"green apples here",
       {" the green apples are here.", " green apples, sweet and red.", " Green apples are sweet."}},
      {"sweet apples", {" green apples, sweet and red.", " Green apples are sweet."}},
      // A single word loses up to two letters; the first letter's case is
      // switched for a second round.
      {"housesx", {" I saw a house.", " Houses are big."}},
      {"appl", {}},
  };
  for (const Case& c : cases) {
    Build(c.query);
    EXPECT_EQ(Texts(), c.texts) << c.query;
  }
}

TEST_F(GrammarViewTest, TextThatWouldVanishBringsTheMainColoursBack) {
  struct Case {
    std::string background, text2;
    ColorRef expectBackground, expectText2;
  };
  const Case cases[] = {
      {"1,2,3", "4,5,6", 0x030201, 0x060504},
      {"0,0,255", "0,0,255", 0xFFFFFF, 0xFF0000},
      {"junk", "0,0,1", 0xFFFFFF, 0x010000},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(profile_.WriteProfileString("COLORS", "BACKGROUND", c.background));
    ASSERT_TRUE(profile_.WriteProfileString("COLORS", "TEXT2", c.text2));
    ASSERT_TRUE(profile_.WriteProfileString("COLORS", "SENTENCE3", "9,9,9"));
    const GrammarColours colours = LoadGrammarColours(profile_);
    EXPECT_EQ(colours.background, c.expectBackground) << c.background;
    EXPECT_EQ(colours.text2, c.expectText2) << c.background;
    EXPECT_EQ(colours.Of(SearchColour::kSentence3), 0x090909u);
  }
}

TEST_F(GrammarViewTest, PhraseResultsMarkTheQueryWordsAndTheMarkedPairs) {
  std::vector<s_Pair> pairs(2);
  pairs[0].text1 = "The old house, and the garden.";
  pairs[0].text2 = CP1250("Starý dům a zahrada.");
  pairs[1].text1 = "Houses burn.";
  pairs[1].text2 = CP1250("Domy hoří.");
  pairs[1].value2 = 23;
  all_.AddPhraseResults("old house", pairs, 0);
  ASSERT_EQ(all_.GetSize(), 2);
  const CFindItem& source = *all_.GetAt(0)->GetAt(0);
  EXPECT_EQ(source.text, "      The old house, and the garden.");
  std::vector<std::string> hits;
  for (int k = source.FirstHit(); k >= 0; k = source.NextHit(k)) {
    const s_KeyWord& key = source.keys[static_cast<std::size_t>(k)];
    hits.push_back(source.text.substr(static_cast<std::size_t>(key.position), static_cast<std::size_t>(key.length)));
    EXPECT_EQ(key.code, 22);
  }
  EXPECT_EQ(hits, (std::vector<std::string>{"old", "house"}));
  EXPECT_EQ(all_.GetAt(0)->GetAt(1)->code, 3);
  EXPECT_EQ(all_.GetAt(1)->GetAt(0)->FirstHit(), -1);  // "Houses" is not the whole word
  EXPECT_EQ(all_.GetAt(1)->GetAt(1)->code, 23);
}

TEST_F(GrammarViewTest, WordAndTranslationMakeAHeadwordListAndATranslationList) {
  EXPECT_TRUE(all_.AddWordAndTranslation(0, "house", CP1250("dům")));
  ASSERT_EQ(all_.GetSize(), 2);
  EXPECT_EQ(all_.GetAt(0)->kind, 0);
  EXPECT_EQ(all_.GetAt(0)->GetAt(0)->text, "\x06 house");
  EXPECT_EQ(all_.GetAt(1)->kind, 1);
  EXPECT_EQ(all_.GetAt(1)->GetAt(0)->text, CP1250("\005 dům \n"));
  EXPECT_TRUE(all_.ListsContainText(CP1250("dům"), 1, 1));
  EXPECT_FALSE(all_.ListsContainText(CP1250("dům"), 0, 0));
  CFindArrayAll other;
  EXPECT_FALSE(other.AddWordAndTranslation(1, "", ""));
}

}  // namespace
