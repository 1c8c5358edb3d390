// Post-editing the chosen translation with the phrase dictionaries.
#include "4-translation/passes/rules/phrase_dictionaries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "4-translation/phrase/phrase_array.h"
#include "tests/passes/word_services_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

// One phrase per text; the text is the phrase's first variant ("" none).
void BuildPhrases(CPhraseArray& phrases, const std::vector<std::string>& firsts) {
  phrases.DeleteAll();
  int n = 0;
  for (const std::string& first : firsts) {
    CPhrase& phrase = phrases.AddPhrase();
    // The source words are "w0", "w1" and so on, unlike the keys in the tests, so a match must
    // come from the translation in item 1.
    phrase.SetToken("w" + std::to_string(n++), 1, -1);
    phrase.AddVariant(phrase.codes[0], 20000, 0, " ", " ");
    // Score 500, record 7 and class "A" are there to be recognised later: a test can tell whether
    // a replacement kept the variant's fields or reset them.
    phrase.AddVariant(first, 500, 7, "m", "A");
  }
}

// Reads item 1 of each phrase, since item 0 is the source word. A phrase emptied by a match shows
// up as " ", not as "".
std::vector<std::string> FirstWords(CPhraseArray& phrases) {
  std::vector<std::string> out;
  for (int i = 0; i < phrases.GetSize(); ++i) out.push_back(phrases[i].items.GetAt(1).text);
  return out;
}

// Tests fill dict_.phraseDicts, slot 0 for the first dictionary and slot 1 for the second, then
// run the pass on phrases_. The fixture also records the keys sought and the number of lookups, so
// tests can check the work done as well as the result.
class PhraseDictionariesTest : public testing::Test {
 protected:
  FixtureWordServices dict_;
  LanguageScope language_{"EN"};
  CPhraseArray phrases_;
};

TEST_F(PhraseDictionariesTest, LongestRunFirstAndTheReplacementOnItsLastWord) {
  // Phrase 0 holds two words, and the run "b c" begins inside it. "X" lands on the phrase of "c"
  // and "a" stays behind in phrase 0. The text "never" would appear if one of the other two keys
  // were taken.
  dict_.phraseDicts[0] = {{"b c", "X"}, {"a b", "never"}, {"c", "never"}};
  BuildPhrases(phrases_, {"a b", "c"});
  MatchPhraseDictionaries(phrases_);
  EXPECT_EQ(FirstWords(phrases_), (std::vector<std::string>{"a", "X"}));
  // Only the text changes: the fields of the variant stay.
  EXPECT_EQ(phrases_[1].items.GetAt(1).score, 500);
  EXPECT_EQ(phrases_[1].items.GetAt(1).record, 7);
  EXPECT_EQ(phrases_[1].items.GetAt(1).classes, "A");
}

// Runs from a word no key begins with are not sought; the others are, and a
// replacement lets its words be asked again in the next round.
TEST_F(PhraseDictionariesTest, RunsFromAWordNoKeyBeginsWithAreNotSought) {
  // Two rounds: "b c" becomes "X" on the third phrase, then "X d" becomes "Y" on the fourth. The
  // second key exists in the sentence only after the first replacement.
  dict_.phraseDicts[0] = {{"b c", "X"}, {"X d", "Y"}};
  BuildPhrases(phrases_, {"a", "b", "c", "d", "e"});
  MatchPhraseDictionaries(phrases_);
  EXPECT_EQ(FirstWords(phrases_), (std::vector<std::string>{"a", " ", " ", "Y", "e"}));
  // Without this the loop below would pass on an empty list and prove nothing.
  ASSERT_FALSE(dict_.phraseDictSought.empty());
  for (const std::string& key : dict_.phraseDictSought) {
    EXPECT_FALSE(key.starts_with("a") || key.starts_with("c") || key.starts_with("d") || key.starts_with("e"))
        << key;
  }
  // "X" is in no original phrase, so this key can be sought only if the replaced word is asked
  // again.
  EXPECT_NE(std::find(dict_.phraseDictSought.begin(), dict_.phraseDictSought.end(), "X d"),
            dict_.phraseDictSought.end());
}

// Nor are the longer runs from a word whose join with the next word begins
// no key; the word alone still is, and so are runs where the pair begins one.
TEST_F(PhraseDictionariesTest, LongerRunsFromAPairNoKeyBeginsWithAreNotSought) {
  // The first "b" is followed by "x", and "b x" begins no key, so "b" alone gives "B". The second
  // is followed by "c": "b c" is no key itself but begins "b c d", so the longer run is still
  // tried and "Z" lands on "d".
  dict_.phraseDicts[0] = {{"b", "B"}, {"b c d", "Z"}, {"x y", "W"}};
  BuildPhrases(phrases_, {"b", "x", "b", "c", "d", "e", "x", "y"});
  MatchPhraseDictionaries(phrases_);
  EXPECT_EQ(FirstWords(phrases_), (std::vector<std::string>{"B", "x", " ", " ", "Z", "e", " ", "W"}));
  for (const std::string& key : dict_.phraseDictSought) EXPECT_FALSE(key.starts_with("b x")) << key;
  for (const char* key : {"b", "b c d", "x y"})
    EXPECT_NE(std::find(dict_.phraseDictSought.begin(), dict_.phraseDictSought.end(), key),
              dict_.phraseDictSought.end())
        << key;
}

TEST_F(PhraseDictionariesTest, EmptiedPhrasesAndAnEmptyLastPhrase) {
  dict_.phraseDicts[0] = {{"a b", "Y"}};
  // The blank last phrase must neither hinder the match before it nor receive a text.
  BuildPhrases(phrases_, {"a", "b", " "});
  MatchPhraseDictionaries(phrases_);
  EXPECT_EQ(FirstWords(phrases_), (std::vector<std::string>{" ", "Y", " "}));
  EXPECT_EQ(phrases_[0].replaced, 1);
  // An emptied phrase loses its own score and record, 500 and 7 from BuildPhrases, for 20000 and
  // 0. The phrase that receives the replacement keeps its fields.
  EXPECT_EQ(phrases_[0].items.GetAt(1).score, 20000);
  EXPECT_EQ(phrases_[0].items.GetAt(1).record, 0);
  // The word after an emptied phrase whose text changed to or from several
  // words is marked as replaced too.
  dict_.phraseDicts[0] = {{"a b", "c d"}};
  BuildPhrases(phrases_, {"a", "b"});
  MatchPhraseDictionaries(phrases_);
  EXPECT_EQ(FirstWords(phrases_), (std::vector<std::string>{" ", "c d"}));
  EXPECT_EQ(phrases_[1].replaced, 1);
}

TEST_F(PhraseDictionariesTest, CommaJoinsWithoutBlankAndCaseNotesAreCut) {
  // The comma is a phrase of its own, yet the key is "ano,": it is joined without a blank, and the
  // replacement goes to the comma's phrase. From "k (3.p.)" the note is dropped before joining,
  // which gives "k domu".
  dict_.phraseDicts[0] = {{"ano,", CP1250("jistě,")}, {"k domu", CP1250("domů")}};
  BuildPhrases(phrases_, {"ano", ",", "jdu", "k (3.p.)", "domu"});
  MatchPhraseDictionaries(phrases_);
  EXPECT_EQ(FirstWords(phrases_), (std::vector<std::string>{" ", CP1250("jistě,"), "jdu", " ", CP1250("domů")}));
}

TEST_F(PhraseDictionariesTest, SecondDictionarySeesTheFirstOnesReplacements) {
  // "c d" ends up as two words in one phrase, and the second dictionary must still match them as a
  // run. The result "e" stays on that phrase.
  dict_.phraseDicts[0] = {{"a b", "c d"}};
  dict_.phraseDicts[1] = {{"c d", "e"}};
  BuildPhrases(phrases_, {"a", "b", "x"});
  MatchPhraseDictionaries(phrases_);
  EXPECT_EQ(FirstWords(phrases_), (std::vector<std::string>{" ", "e", "x"}));
}

TEST_F(PhraseDictionariesTest, SecondDictionaryReadsTheSentenceAsTheFirstLeftIt) {
  // The first finds nothing: the second reads the same words.
  dict_.phraseDicts[0] = {{"z z", "q"}};
  dict_.phraseDicts[1] = {{"a b", "c"}};
  BuildPhrases(phrases_, {"a", "b", "x"});
  MatchPhraseDictionaries(phrases_);
  EXPECT_EQ(FirstWords(phrases_), (std::vector<std::string>{" ", "c", "x"}));
  // The first changes only a third-person form: the second reads the change.
  dict_.parser = 1;
  // The key has a "3" before the word, which the phrase's text lacks; the form's tag SG3 makes it
  // apply. The chain is "má", then "má rád", then "miluje" from the second dictionary.
  dict_.phraseDicts[0] = {{CP1250("3má"), CP1250("má rád")}};
  dict_.phraseDicts[1] = {{CP1250("má rád"), "miluje"}};
  BuildPhrases(phrases_, {"on", CP1250("má")});
  // Tags are set after BuildPhrases, which throws away the old phrases.
  phrases_[1].parseInfo.tags = {"VA V PRES SG3"};
  MatchPhraseDictionaries(phrases_);
  EXPECT_EQ(FirstWords(phrases_), (std::vector<std::string>{"on", "miluje"}));
}

TEST_F(PhraseDictionariesTest, PlaceChoosesThePartOfAThreePartReplacement) {
  // The same key occurs three times: the first phrase takes the part before "<", the middle one
  // the part between the brackets, and the last one the part after ">".
  dict_.phraseDicts[0] = {{"p", "Start<Inside>End"}};
  BuildPhrases(phrases_, {"p", "x", "p", "y", "p"});
  MatchPhraseDictionaries(phrases_);
  EXPECT_EQ(FirstWords(phrases_), (std::vector<std::string>{"Start", "x", "Inside", "y", "End"}));
}

TEST_F(PhraseDictionariesTest, NothingInTheReverseDirectionOrWithoutADictionary) {
  BuildPhrases(phrases_, {"a", "b"});
  MatchPhraseDictionaries(phrases_);
  // With both dictionaries empty the pass must not look anything up.
  EXPECT_EQ(dict_.phraseDictLookups, 0);
  dict_.phraseDicts[0] = {{"a b", "X"}};
  // The dictionary now has a key that fits the sentence, so the direction alone keeps the words
  // unchanged. The single-dictionary call below must refuse by itself too.
  LanguageScope reverse("EN", 1);
  MatchPhraseDictionaries(phrases_);
  EXPECT_EQ(FirstWords(phrases_), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(ApplyPhraseDictionary(phrases_, 0), 0);
}

TEST_F(PhraseDictionariesTest, ThirdPersonFormsOnlyWithTheParser) {
  dict_.phraseDicts[1] = {{CP1250("3má"), CP1250("má rád")}};
  BuildPhrases(phrases_, {"on", CP1250("má")});
  phrases_[1].parseInfo.tags = {"VA V PRES SG3"};
  MatchPhraseDictionaries(phrases_);
  EXPECT_EQ(FirstWords(phrases_)[1], CP1250("má"));
  // The same phrases serve again, as the first run left them unchanged. The tag was there both
  // times, so the parser switch makes the difference.
  dict_.parser = 1;
  MatchPhraseDictionaries(phrases_);
  EXPECT_EQ(FirstWords(phrases_)[1], CP1250("má rád"));
}

TEST_F(PhraseDictionariesTest, JoiningWordEntries) {
  // The second entry has an empty text, which must add neither a word nor a blank: the first three
  // entries give "a,".
  const std::vector<s_CZLWord> entries = {
      {0, "a", "", 1, 0}, {0, "", "", 1, 1}, {1, ",", "", 1, 0}, {2, "b", "", 2, 0}, {2, "c", "", 1, 0}};
  struct Case {
    int first;
    int count;
    // When set, joining may end before count entries are used: from entry 0 with count 5 the text
    // is "a," and the count comes back as 3, leaving "b" out.
    int stop;
    const char* text;
    // The count is also an output. Asking for 9 of the 5 entries returns 5, and starting at 9,
    // past the end, returns 0 with an empty text.
    int countAfter;
  } cases[] = {
      {0, 3, 0, "a,", 3}, {0, 9, 0, "a, b c", 5}, {0, 5, 1, "a,", 3},
      {3, 2, 1, "b", 2},  {9, 1, 0, "", 0},
  };
  for (const Case& c : cases) {
    std::string out;
    // A copy, because JoinWordEntries changes its count argument.
    int count = c.count;
    JoinWordEntries(out, c.first, count, entries, c.stop);
    EXPECT_EQ(out, c.text) << c.first << " " << c.count;
    EXPECT_EQ(count, c.countAfter) << c.first << " " << c.count;
  }
}

}  // namespace
