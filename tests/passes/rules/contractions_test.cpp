// Contractions written out, apostrophes split off, and the possessive X's Y.
#include "4-translation/passes/rules/contractions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2-foundation/morphology.h"
#include "4-translation/engine/trn_engine.h"
#include "4-translation/phrase/phrase_array.h"
#include "tests/passes/rules/engine_words_fixture.h"
#include "tests/passes/word_services_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

class ContractionsTest : public EngineWordsTest {
 protected:
  // Words without variants, as the tokenizer leaves them.
  void Words(const std::vector<std::string>& words) {
    Phrases().DeleteAll();
    for (const std::string& w : words) Phrases().AddPhrase().SetToken(w, 1, 3);
  }
  std::vector<std::string> CodesNow() {
    std::vector<std::string> out;
    for (int i = 0; i < Phrases().GetSize(); ++i) out.push_back(Phrases()[i].codes[0]);
    return out;
  }

  LanguageScope language_{"EN"};
};

using Texts = std::vector<std::string>;

TEST_F(ContractionsTest, TablesWithoutTheParser) {
  struct Case {
    Texts words;
    Texts expected;
  } cases[] = {
      {{"It's", "been", "raining"}, {"It", "has", "been", "raining"}},
      {{"It's", "here"}, {"It", "is", "here"}},
      {{"It's", " never"}, {"It", "has", " never"}},
      {{"IT'LL", "rain"}, {"IT", "WILL", "rain"}},
      {{"We're", "here"}, {"We", "are", "here"}},
      {{"Don't", "go"}, {"Do", "not", "go"}},
      {{"I", "don't", "know"}, {"I", "do", "not", "know"}},
      {{"It", "ain't", "so"}, {"It", "ai", "not", "so"}},     // the "n't" rule as it stands
      {{"I'd", "go"}, {"I", "had", "go"}},                    // the table's "had" for "i'd"
      {{"you'd", "go"}, {"you", "would", "go"}},
      {{"It", "won't", "go"}, {"It", "will", "not", "go"}},
      {{"I", "can't"}, {"I", "can", "not"}},
      {{"isn't"}, {"is", "not"}},
      {{"n't"}, {"n't"}},
      {{"hello"}, {"hello"}},
  };
  for (const Case& c : cases) {
    Words(c.words);
    const int result = ExpandContractions(Phrases(), 1, nullptr, 0);
    EXPECT_EQ(CodesNow(), c.expected) << c.words[0];
    EXPECT_EQ(result, c.expected != c.words ? 1 : 0) << c.words[0];
  }
  // The new words are spaced and keep the run of the word they came from.
  Words({"It's", "here"});
  ExpandContractions(Phrases(), 2, nullptr, 0);
  EXPECT_EQ(Phrases()[1].spaceBefore, " ");
  EXPECT_EQ(Phrases()[1].run, 3);
  EXPECT_EQ(Phrases()[1].GetVariantCount(), 0);
}

// "cannot" is written apart for a Slovak target only: the Slovak
// dictionary has no entry for it, the Czech one has.
TEST_F(ContractionsTest, CannotIsWrittenApartForSlovak) {
  for (const int slovak : {1, 0}) {
    g_bSlovakTarget = slovak;
    Words({"We", "cannot", "go"});
    ExpandContractions(Phrases(), 1, nullptr, 0);
    EXPECT_EQ(CodesNow(), slovak ? Texts({"We", "can", "not", "go"}) : Texts({"We", "cannot", "go"})) << slovak;
  }
  g_bSlovakTarget = 0;
}

TEST_F(ContractionsTest, ReadingsDecideWithTheParser) {
  dict_.parser = 1;
  struct Case {
    const char* word;
    const char* reading;
    const char* bases;
    const char* next;
    Texts expected;
  } cases[] = {
      {"It's", "PRON &AUX V PRES", "it&have", "raining", {"It", "has", "raining"}},
      {"It's", "PRON &VA V PRES", "it&do", "here", {"It", "is", "here"}},
      {"It's", "PRON &VA V PRES", "it&do", "been", {"It", "has", "been"}},
      {"It's", "PRON &AUX V PRES", "it&be", "here", {"It", "is", "here"}},
      {"I'd", "PRON &AUX V AUXMOD", "i&will", "go", {"I", "would", "go"}},
      {"I'd", "PRON &AUX V PAST", "i&have", "gone", {"I", "had", "gone"}},
      {"I'd", "PRON", "i", "go", {"I", "had", "go"}},
      {"you'd", "PRON", "you", "go", {"you", "would", "go"}},
  };
  for (const Case& c : cases) {
    Words({c.word, c.next});
    Phrases()[0].parseInfo.tags = {c.reading};
    Phrases()[0].parseInfo.text2 = c.bases;
    ExpandContractions(Phrases(), 1, nullptr, 0);
    EXPECT_EQ(CodesNow(), c.expected) << c.word << " " << c.reading;
  }
}

TEST_F(ContractionsTest, NothingWithIndexZeroOrInsideAUnit) {
  Words({"It's", "here"});
  EXPECT_EQ(ExpandContractions(Phrases(), 0, nullptr, 0), 0);
  EXPECT_EQ(CodesNow(), (Texts{"It's", "here"}));
  Phrases()[0].unitLength = 1;
  ExpandContractions(Phrases(), 1, nullptr, 0);
  EXPECT_EQ(CodesNow(), (Texts{"It's", "here"}));
}

TEST_F(ContractionsTest, EnclosingApostrophesSplitOffInEveryLanguage) {
  for (const char* language : {"EN", "GR"}) {
    LanguageScope scope(language);
    Words({"say", "'hello'", "'", "''", "''x"});
    EXPECT_EQ(ExpandContractions(Phrases(), 2, nullptr, 0), 1);
    EXPECT_EQ(CodesNow(), (Texts{"say", "'", "hello", "'", "'", "''", "''", "x"})) << language;
    EXPECT_EQ(Phrases()[2].piece, 1);
    EXPECT_EQ(Phrases()[1].run, 3);
  }
  // A translated word keeps its apostrophes.
  Words({"'hello'"});
  Phrases()[0].AddVariant("'hello'", 1, 0, " ", " ");
  Phrases()[0].AddVariant("ahoj", 1, 0, " ", " ");
  EXPECT_EQ(ExpandContractions(Phrases(), 2, nullptr, 0), 0);
}

TEST_F(ContractionsTest, PossessiveSplitsOffUnlessTheNameIsKnown) {
  dict_.names["John"] = {"Jan", "m"};
  Words({"John's", "cat's", "dog's", "tail"});
  Phrases()[1].parseInfo.tags = {">N"};
  EXPECT_EQ(ExpandContractions(Phrases(), 2, nullptr, 0), 1);
  EXPECT_EQ(CodesNow(), (Texts{"John's", "cat", "'s", "dog", "'s", "tail"}));
  EXPECT_EQ(Phrases()[2].parseInfo.tags, (std::vector<std::string>{">N"}));
  EXPECT_EQ(Phrases()[2].piece, 1);
  // A known name alone still reports the separable "'s".
  Words({"John's", "tail"});
  EXPECT_EQ(ExpandContractions(Phrases(), 1, nullptr, 0), 1);
  EXPECT_EQ(CodesNow(), (Texts{"John's", "tail"}));
  // An untranslated word shown in capitals is still untranslated.
  Words({"cat's", "tail"});
  Phrases()[0].AddVariant("cat's", 20000, 0, " ", " ");
  Phrases()[0].AddVariant("CAT'S", 10, 0, " ", " ");
  EXPECT_EQ(ExpandContractions(Phrases(), 2, nullptr, 0), 1);
  EXPECT_EQ(CodesNow(), (Texts{"cat", "'s", "tail"}));
  // Not for other languages.
  LanguageScope german("GR");
  Words({"cat's"});
  EXPECT_EQ(ExpandContractions(Phrases(), 2, nullptr, 0), 0);
}

// Phrases with one first variant each: text, classes, reading.
struct Word {
  std::string code = "";
  std::string classes = "";
  std::string reading = "";
  int record = 0;
};

class SaxonGenitiveTest : public ContractionsTest {
 protected:
  void Build(const std::vector<Word>& words) {
    Phrases().DeleteAll();
    for (const Word& w : words) {
      CPhrase& phrase = Phrases().AddPhrase();
      phrase.SetToken(w.code, 1, -1);
      phrase.AddVariant(w.code, 20000, 0, " ", " ");
      phrase.AddVariant("t-" + w.code, 300, w.record, " ", w.classes);
      if (!w.reading.empty()) phrase.parseInfo.tags = {w.reading};
    }
  }
};

TEST_F(SaxonGenitiveTest, PossessorMovesToTheNounWhichTakesTheClass2) {
  dict_.Add("car", CP1250("vůz"), " ", "A");  // record 1
  Build({{"John", "A@", ">N"}, {"'s", "B", ""}, {"old", "B", ""}, {"car", "A", "", 1}, {"is", "C", ""},
         {"Mary", "A@", ">N"}, {"'s", "B", ""}, {"dog", "A", ""}});
  SwapPhraseList moves(3);
  EXPECT_EQ(ResolveSaxonGenitive(Phrases(), moves), 1);
  EXPECT_EQ(CodesNow(), (Texts{"John", "old", "car", "is", "Mary", "dog"}));
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].moved, &Phrases()[0]);
  EXPECT_EQ(moves[0].target, &Phrases()[2]);
  EXPECT_EQ(moves[0].from, -1);
  EXPECT_EQ(moves[1].moved, &Phrases()[4]);
  EXPECT_EQ(moves[1].target, &Phrases()[5]);
  // The noun is read again from the dictionary and takes the class "2".
  EXPECT_EQ(Phrases()[2].items.GetAt(1).text, CP1250("vůz"));
  EXPECT_EQ(Phrases()[2].items.GetAt(1).classes, "A2");
  EXPECT_EQ(Phrases()[0].items.GetAt(1).classes, "A@");
}

TEST_F(SaxonGenitiveTest, ANounBeforeTheEndingIsAPossessorWithoutTheMarks) {
  // X's Y is Y of X for any noun: no dictionary mark or reading needed, and
  // a plural's bare apostrophe is the same ending; X's determiner follows X.
  Build({{"my", "B", ""}, {"brother", "A", "NH N"}, {"'s", " ", ""}, {"car", "A", ""}});
  SwapPhraseList moves;
  EXPECT_EQ(ResolveSaxonGenitive(Phrases(), moves), 1);
  EXPECT_EQ(CodesNow(), (Texts{"my", "brother", "car"}));
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].moved, &Phrases()[1]);
  EXPECT_EQ(moves[0].target, &Phrases()[2]);
  EXPECT_EQ(moves[1].moved, &Phrases()[0]);
  EXPECT_EQ(moves[1].target, &Phrases()[2]);

  Build({{"friends", "A", ""}, {"'", " ", ""}, {"flat", "A", ""}});
  moves.clear();
  EXPECT_EQ(ResolveSaxonGenitive(Phrases(), moves), 1);
  EXPECT_EQ(CodesNow(), (Texts{"friends", "flat"}));
  ASSERT_EQ(moves.size(), 1u);
}

TEST_F(SaxonGenitiveTest, NoConstructionFarAwayOrWithoutTheMarks) {
  struct Case {
    std::vector<Word> words;
  } cases[] = {
      {{{"John", "A@", ">N"}, {"'s", "B", ""}, {"very", "B", ""}, {"old", "B", ""}, {"car", "A", ""}}},
      {{{"John", "A@", ">N"}, {"'s", "B", ""}, {"runs", "C", ""}}},
      // Without the marks only a noun, a name or a word without a class
      // right before the ending is a possessor.
      {{{"runs", "C", ""}, {"'s", "B", ""}, {"car", "A", ""}}},
      {{{"John", "A", ">N"}, {"old", "B", ""}, {"car", "A", ""}}},
  };
  for (const Case& c : cases) {
    Build(c.words);
    SwapPhraseList moves;
    EXPECT_EQ(ResolveSaxonGenitive(Phrases(), moves), 0);
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(Phrases().GetSize(), static_cast<int>(c.words.size()));
  }
  Build({{"John", "A@", ">N"}, {"'s", "B", ""}, {"car", "A", ""}});
  SwapPhraseList moves(2);
  LanguageScope reverse("EN", 1);
  EXPECT_EQ(ResolveSaxonGenitive(Phrases(), moves), 0);
  EXPECT_TRUE(moves.empty());
  LanguageScope german("GR");
  EXPECT_EQ(ResolveSaxonGenitive(Phrases(), moves), 0);
}

}  // namespace
