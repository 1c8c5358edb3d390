// English noun + noun pairs: the head first, the modifier after it in the
// genitive, asked for as a move like X's Y.
#include "4-translation/passes/rules/noun_compounds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "2-foundation/feature_set.h"
#include "4-translation/phrase/phrase_array.h"
#include "tests/passes/rules/engine_words_fixture.h"
#include "tests/passes/word_services_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

// One word of a test sentence, which Build turns into one phrase. The tables fill it by position,
// so the order of the members matters: {"mode", "A", "", 1} is the word "mode" of class "A" with
// no base form and record 1.
struct NounCompoundsWord {
  std::string code;
  std::string classes;
  std::string base = "";  // a second code: the base form of an -s form
  // Number of the dictionary record behind the translation. Tests that put a word into dict_ first
  // pass 1 here, so that the pass can read the head again from that record.
  int record = 0;
  bool glued = false;  // no blank before it
};

class NounCompoundsTest : public EngineWordsTest {
 protected:
  // Replaces the whole sentence. A phrase gets two variants: item 0 is the source word itself,
  // item 1 a made-up translation "t-" plus the word, which carries the classes. Moves hold
  // pointers into this list, so a list of moves from an earlier sentence must be cleared before it
  // is used again.
  void Build(const std::vector<NounCompoundsWord>& words) {
    Phrases().DeleteAll();
    for (size_t k = 0; k < words.size(); ++k) {
      const NounCompoundsWord& w = words[k];
      CPhrase& phrase = Phrases().AddPhrase();
      phrase.SetToken(w.code, 1, -1);
      // codes[0] stays the word as written, and codes[1] holds the base form, as "cost" for
      // "costs".
      if (!w.base.empty()) phrase.codes[1] = w.base;
      // The first word gets no blank even when glued is false. The sentence-start checks rely on
      // this: they expect the blank to change sides with the capital.
      if (k > 0 && !w.glued) phrase.spaceBefore = " ";
      phrase.AddVariant(w.code, 20000, 0, " ", " ");
      phrase.AddVariant("t-" + w.code, 300, w.record, " ", w.classes);
    }
  }

  // The pass acts on English as the source language, so the tests run under "EN" unless they open
  // a narrower scope.
  LanguageScope language_{"EN"};
};

TEST_F(NounCompoundsTest, TheModifierMovesBehindItsHeadWhichTakesTheGenitiveClass) {
  dict_.Add("mode", CP1250("režim"), " ", "A");  // record 1
  Build({{"Set", "C"}, {"the", "0"}, {"keyboard", "A"}, {"mode", "A", "", 1}, {".", " "}});
  SwapPhraseList moves;
  EXPECT_EQ(ResolveNounCompounds(Phrases(), moves), 1);
  ASSERT_EQ(moves.size(), 1u);
  // The pass records the move and leaves the order of the phrases alone: "keyboard" is still
  // phrase 2 and "mode" phrase 3, and the list points at both.
  EXPECT_EQ(moves[0].moved, &Phrases()[2]);
  EXPECT_EQ(moves[0].target, &Phrases()[3]);
  // The head is read again from the dictionary and takes the class "2".
  EXPECT_EQ(Phrases()[3].items.GetAt(1).text, CP1250("režim"));
  EXPECT_EQ(Phrases()[3].items.GetAt(1).classes, "A2");
  // The "2" goes on the word that a genitive follows. "keyboard" will stand last, with nothing
  // depending on it, so its classes stay "A".
  EXPECT_EQ(Phrases()[2].items.GetAt(1).classes, "A");

  // At the sentence's start the head takes the capital and the blank.
  Build({{"Window", "A"}, {"size", "A"}, {"unknown", "B"}});
  moves.clear();
  EXPECT_EQ(ResolveNounCompounds(Phrases(), moves), 1);
  ASSERT_EQ(moves.size(), 1u);
  // Item 0, the source text, changes as well. After the move the sentence reads "Size window", so
  // the capital must already sit on "Size" and the blank before "window".
  EXPECT_EQ(Phrases()[0].items.GetAt(0).text, "window");
  EXPECT_EQ(Phrases()[1].items.GetAt(0).text, "Size");
  EXPECT_EQ(Phrases()[0].spaceBefore, " ");
  EXPECT_EQ(Phrases()[1].spaceBefore, "");

  // Two pairs in one sentence are two moves.
  Build({{"Read", "C"}, {"keyboard", "A"}, {"flags", "A"}, {"and", "J"}, {"console", "A"}, {"mode", "A"}});
  moves.clear();
  // The result is 1 for two moves too: it says that something was found, not how many. The count
  // is in the list.
  EXPECT_EQ(ResolveNounCompounds(Phrases(), moves), 1);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[1].moved, &Phrases()[4]);
  EXPECT_EQ(moves[1].target, &Phrases()[5]);
}

TEST_F(NounCompoundsTest, ThreeNounsPutTheHeadFirstAndTheOthersInTheGenitive) {
  // "font file header": "hlavička souboru písma", two moves in turn.
  Build({{"Write", "C"}, {"font", "A"}, {"file", "A"}, {"header", "A"}, {".", " "}});
  SwapPhraseList moves;
  EXPECT_EQ(ResolveNounCompounds(Phrases(), moves), 1);
  ASSERT_EQ(moves.size(), 2u);
  // The order of the moves matters. From "font file header", moving "font" behind "header" gives
  // "file header font", then moving "file" behind "header" gives "header file font". The other way
  // round the result would be "header font file".
  EXPECT_EQ(moves[0].moved, &Phrases()[1]);
  EXPECT_EQ(moves[0].target, &Phrases()[3]);
  EXPECT_EQ(moves[1].moved, &Phrases()[2]);
  EXPECT_EQ(moves[1].target, &Phrases()[3]);
  // Both words that have a genitive after them take the "2": "header" before "file", and "file"
  // before "font". "font" ends the chain and keeps "A".
  EXPECT_EQ(Phrases()[3].items.GetAt(1).classes, "A2");
  EXPECT_EQ(Phrases()[2].items.GetAt(1).classes, "A2");
  EXPECT_EQ(Phrases()[1].items.GetAt(1).classes, "A");

  // At the sentence's start the head takes the first noun's capital.
  Build({{"Package", "A"}, {"manager", "A"}, {"configuration", "A"}, {"failed", "C"}});
  moves.clear();
  EXPECT_EQ(ResolveNounCompounds(Phrases(), moves), 1);
  ASSERT_EQ(moves.size(), 2u);
  // The capital jumps over the middle noun, from phrase 0 to the head in phrase 2, and the blank
  // goes the opposite way.
  EXPECT_EQ(Phrases()[0].items.GetAt(0).text, "package");
  EXPECT_EQ(Phrases()[2].items.GetAt(0).text, "Configuration");
  EXPECT_EQ(Phrases()[2].spaceBefore, "");
  EXPECT_EQ(Phrases()[0].spaceBefore, " ");
}

// Near misses, one reason to refuse in a row. Class "A" alone does not make a pair: "costs" has it
// as well, yet a number after it shows a verb, whether that number has class "N" ("ten") or a
// blank class ("10"). In "tar.zip files" the last two words would pair, were "zip" not glued to
// the dot.
TEST_F(NounCompoundsTest, PairsThatAreNoCompoundStayAsTheyStand) {
  struct Case {
    // Printed when a row fails, since the loop has no other way to tell the rows apart.
    const char* why;
    std::vector<NounCompoundsWord> words;
  } cases[] = {
      {"a chain of four nouns",
       {{"Set", "C"}, {"default", "A"}, {"window", "A"}, {"size", "A"}, {"limit", "A"}}},
      {"three nouns after a modal",
       {{"You", "H"}, {"should", "C"}, {"try", "A"}, {"man", "A"}, {"program", "A"}}},
      {"three nouns after a hyphen", {{"shared-", "B"}, {"file", "A"}, {"hash", "A"}, {"table", "A"}}},
      {"three nouns opened by an -ing form", {{"Skipping", "A"}, {"file", "A"}, {"name", "A"}, {".", " "}}},
      {"a name inside the sentence", {{"Use", "C"}, {"GNU", "A"}, {"make", "A"}}},
      {"a key name", {{"The", "0"}, {"Meta", "A"}, {"key", "A"}}},
      {"a determiner with a noun sense", {{"Use", "C"}, {"this", "A"}, {"file", "A"}}},
      {"a marked name", {{"Read", "C"}, {"john", "A@"}, {"files", "A"}}},
      {"an -ing form after a noun", {{"Error", "A"}, {"reading", "A"}, {"from", "E"}, {"server", "A"}}},
      {"an -s form before its object", {{"The", "0"}, {"book", "A"}, {"costs", "A", "cost"}, {"ten", "N"}}},
      {"an -s form before a number", {{"The", "0"}, {"book", "A"}, {"costs", "A", "cost"}, {"10", " "}}},
      {"a noun repeated after by",
       {{"Compare", "C"}, {"files", "A"}, {"line", "A"}, {"by", "E"}, {"line", "A"}}},
      {"glued to the word before",
       {{"tar", "A"}, {".", " ", "", 0, true}, {"zip", "A", "", 0, true}, {"files", "A"}}},
      {"an adjective between", {{"Set", "C"}, {"keyboard", "A"}, {"new", "B"}, {"mode", "A"}}},
  };
  for (const Case& c : cases) {
    Build(c.words);
    // A fresh list for each row, so a move wrongly found in one sentence cannot fail the rows
    // after it.
    SwapPhraseList moves;
    EXPECT_EQ(ResolveNounCompounds(Phrases(), moves), 0) << c.why;
    EXPECT_TRUE(moves.empty()) << c.why;
  }
}

// "names" has a blank class, so the entry does not say that it is a noun. The grammatical reading
// decides: noun and plural together make it a head, while a finite verb or a singular noun does
// not.
TEST_F(NounCompoundsTest, APluralHeadwordWithoutClassIsAHeadWhenReadAsAPluralNoun) {
  dict_.Add("names", CP1250("jména"), " ", " ");  // record 1
  struct Case {
    uint32_t reading;
    bool moves;
  } cases[] = {
      {feature::kNoun | feature::kPlural, true},
      {feature::kVerb | feature::kFinite, false},
      {feature::kNoun | feature::kSingular, false},
  };
  for (const Case& c : cases) {
    Build({{"Enter", "C"}, {"the", "0"}, {"file", "A"}, {"names", " ", "name", 1}, {".", " "}});
    // Build adds no features, so this reading is the one the test supplies for the word.
    Phrases()[3].features.Add(c.reading);
    SwapPhraseList moves;
    EXPECT_EQ(ResolveNounCompounds(Phrases(), moves), c.moves ? 1 : 0) << c.reading;
    ASSERT_EQ(moves.size(), c.moves ? 1u : 0u) << c.reading;
    if (!c.moves) continue;
    EXPECT_EQ(moves[0].moved, &Phrases()[2]);
    EXPECT_EQ(moves[0].target, &Phrases()[3]);
    // The text was "t-names" after Build. Finding the dictionary's word here shows that the head
    // was read again from record 1.
    EXPECT_EQ(Phrases()[3].items.GetAt(1).text, CP1250("jména"));
  }
}

// A name is accepted as modifier under narrower conditions than a noun: the two refused rows
// differ from the accepted one in lacking the article or in having a further noun after "key".
TEST_F(NounCompoundsTest, ANameBeforeItsNounFollowsItAsWritten) {
  struct Case {
    std::vector<NounCompoundsWord> words;
    int name;  // the name's phrase; -1 no move
  } cases[] = {
      {{{"Press", "C"}, {"the", "0"}, {"Meta", " "}, {"key", "A"}, {".", " "}}, 2},
      {{{"Meta", " "}, {"key", "A"}, {"works", "C"}}, -1},  // no article before it
      {{{"Press", "C"}, {"the", "0"}, {"Meta", " "}, {"key", "A"}, {"binding", "A"}}, -1},  // a longer chain
  };
  for (const Case& c : cases) {
    Build(c.words);
    // Build gave "Meta" the translation "t-Meta". It is overwritten here with the name itself and
    // a negative record number, before the pass runs.
    for (int i = 0; i < Phrases().GetSize(); ++i) {
      // The names table gives the name as a variant of its own.
      if (Phrases()[i].codes[0] == "Meta") Phrases()[i].SetItem(1, "Meta", 20000, -154, "", "");
    }
    SwapPhraseList moves;
    EXPECT_EQ(ResolveNounCompounds(Phrases(), moves), c.name >= 0 ? 1 : 0) << c.name;
    if (c.name < 0) {
      EXPECT_TRUE(moves.empty());
      continue;
    }
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].moved, &Phrases()[c.name]);
    EXPECT_EQ(moves[0].target, &Phrases()[c.name + 1]);
    // Not declined, and the head keeps its case.
    EXPECT_EQ(Phrases()[c.name].fixed, 1);
    EXPECT_EQ(Phrases()[c.name].items.GetAt(1).text, "Meta");
    // The pass has cleared the record number -154 set above, while the text stays as written.
    EXPECT_EQ(Phrases()[c.name].items.GetAt(1).record, 0);
    // No "2" here, unlike a head with a noun modifier: the name after it is not put in the
    // genitive.
    EXPECT_EQ(Phrases()[c.name + 1].items.GetAt(1).classes, "A");
  }
}

TEST_F(NounCompoundsTest, OnlyEnglishForwardAndNoPhraseTwice) {
  // A sentence with a plain pair, "keyboard mode", so that a result of 0 below comes from the
  // language, the direction or the existing move, not from the words.
  Build({{"Set", "C"}, {"keyboard", "A"}, {"mode", "A"}});
  SwapPhraseList moves;
  {
    // The second argument selects the reverse direction. The braces end each scope before the next
    // check, so the last one runs under the fixture's "EN" again.
    LanguageScope reverse("EN", 1);
    EXPECT_EQ(ResolveNounCompounds(Phrases(), moves), 0);
  }
  {
    LanguageScope german("GR");
    EXPECT_EQ(ResolveNounCompounds(Phrases(), moves), 0);
  }
  EXPECT_TRUE(moves.empty());
  // A phrase already in a move (X's Y found first) is left to it.
  moves.push_back({&Phrases()[1], &Phrases()[2], -1, -1});
  EXPECT_EQ(ResolveNounCompounds(Phrases(), moves), 0);
  EXPECT_EQ(moves.size(), 1u);
}

}  // namespace
