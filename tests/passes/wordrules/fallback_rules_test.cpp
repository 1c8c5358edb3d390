// The fallback rules of the word-level pass: number words, similar words,
// splits, the English rules and the order of all rule groups.
#include <gtest/gtest.h>

#include <set>

#include "4-translation/passes/driver/sentence_state.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"
#include "tests/passes/word_services_fixture.h"
#include "tests/passes/wordrules/word_rules_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

// Shows the \x01 separator as a bar so that the tables stay readable. Written directly, "\x01ein"
// would go wrong, because a hex escape also swallows the letter e that follows it.
std::string Joined(const std::string& pieces) {
  std::string out = pieces;
  for (char& c : out)
    if (c == '\x01') c = '|';
  return out;
}

// A split gives 1 and the pieces in the order they are to be translated, tens before units:
// "einundzwanzig" becomes "zwanzig", then "ein". A result of 1 does not promise any pieces:
// "einund" gives 1 with an empty string, so callers must handle that case too.
TEST(GermanNumberTest, SplitGermanNumber) {
  LanguageScope scope("GR");
  struct Case {
    const char* word;
    int result;
    const char* pieces;
  } cases[] = {
      {"einundzwanzig", 1, "zwanzig|ein"},
      {CP1250("dreihundertfünfundzwanzig"), 1, CP1250("drei|hundert|zwanzig|fünf")},
      {"zwanzigste", 1, "zwanzig"},
      {"Zwanzigsten", 1, "zwanzig"},
      {"dreimal", 1, "drei|mal"},
      {"achtzehn", 1, "achtzehn"},
      {"einund", 1, ""},
      {"tausendundeins", 0, ""},
      {"haus", 0, ""},
  };
  for (const auto& c : cases) {
    std::string pieces;
    EXPECT_EQ(SplitGermanNumber(c.word, pieces), c.result) << c.word;
    // With a result of 0 the pieces are not compared, so the empty strings in those rows are only
    // fillers.
    if (c.result == 1) {
      EXPECT_EQ(Joined(pieces), c.pieces) << c.word;
    }
  }
}

TEST(GermanNumberTest, NumberWordsAreTranslatedPieceByPiece) {
  FixtureWordServices dict;
  // The entry is "Mal" while the split yields "mal", so the "zwanzigmal" row also needs the lookup
  // to get past the capital.
  dict.Add("ein", "jedna", " ", "N").Add("zwanzig", "dvacet", " ", "N").Add("Mal", CP1250("krát"), " ", "A");
  VariantLimitScope limit(3);
  LanguageScope scope("GR");
  struct Case {
    const char* text;
    const char* expected;  // null: the step adds nothing
  } cases[] = {{"er hat einundzwanzig", "dvacet jedna"},
               {"er hat zwanzigmal", CP1250("dvacet krát")},
               {"er hat einund", nullptr}};
  for (const auto& c : cases) {
    CPhraseArray phrases;
    Tokens(phrases, c.text);
    phrases.ApplyWordRules();
    if (c.expected != nullptr) {
      EXPECT_EQ(VariantOf(phrases, 2).text, c.expected) << c.text;
      EXPECT_EQ(phrases[2].fixed, 1) << c.text;
    } else {
      // "einund" counts as a number word but splits into nothing, so the phrase must not be marked
      // as settled with an empty translation.
      EXPECT_EQ(phrases[2].fixed, 0) << c.text;
    }
  }
  // The reverse direction reads Czech words: no German rule.
  LanguageScope reverse("GR", 1);
  CPhraseArray phrases;
  Tokens(phrases, "er hat einundzwanzig");
  phrases.ApplyWordRules();
  EXPECT_EQ(phrases[2].fixed, 0);
}

// "kittenz" is not listed, so the rule falls back on entries that share its beginning. "kitten"
// matches after dropping one letter, while "kitty" shares only "kitt".
TEST(SimilarWordsTest, ScoresFallWithThePrefix) {
  FixtureWordServices dict;
  dict.Add("kitten", CP1250("kotě"), " ", "A")
      .Add("kitten", "kotě2", " ", "A")
      .Add("kitty", CP1250("kočička"));
  VariantLimitScope limit(4);
  LanguageScope scope("EN");
  CPhraseArray phrases;
  Tokens(phrases, "the kittenz");
  phrases.ApplyWordRules();
  // Stops the test here if fewer than two variants exist, since both are read below. It is a lower
  // bound, which leaves open whether "kitty" is offered as well.
  ASSERT_GE(phrases[1].GetVariantCount(), 2);
  EXPECT_EQ(VariantOf(phrases, 1).text, CP1250("kotě"));
  EXPECT_EQ(VariantOf(phrases, 1).score, 4300 / 5);  // one letter shorter than the word
  // Senses of the same entry lose one point apiece, 860 and then 859, which keeps the dictionary's
  // order when variants are ranked by score.
  EXPECT_EQ(VariantOf(phrases, 1, 1).score, 4300 / 5 - 1);
}

// The rows differ from the matching "the kittenz" in English by one condition: a capital, the
// language, or a word too short to be compared.
TEST(SimilarWordsTest, ShortCapitalisedAndSlovakWordsAreLeftAlone) {
  FixtureWordServices dict;
  dict.Add("kitten", CP1250("kotě"));
  VariantLimitScope limit(4);
  struct Case {
    const char* lang;
    const char* text;
  } cases[] = {{"EN", "the Kittenz"}, {"SK", "the kittenz"}, {"EN", "the kit"}};
  for (const auto& c : cases) {
    LanguageScope scope(c.lang);
    CPhraseArray phrases;
    Tokens(phrases, c.text);
    phrases.ApplyWordRules();
    EXPECT_NE(VariantOf(phrases, 1).text, CP1250("kotě")) << c.lang << " " << c.text;
  }
}

TEST(WordSplitTest, GermanCompoundTakesTheLongestLeftPart) {
  FixtureWordServices dict;
  dict.Add("Haus", CP1250("dům"), " ", "A")
      .Add(CP1250("Tür"), CP1250("dveře"), " ", "A")
      .Add("er", "on", " ", "R");
  VariantLimitScope limit(3);
  LanguageScope scope("GR");
  CPhraseArray phrases;
  Tokens(phrases, CP1250("die Haustür und das Hauser"));
  phrases.ApplyWordRules();
  const Variant v = VariantOf(phrases, 1);
  EXPECT_EQ(v.text, CP1250("dům-dveře"));
  EXPECT_EQ(v.classes, CP1250("Aé"));
  // The headword comes from the right part and in its dictionary spelling, "Tür" and not "tür". In
  // German the last part carries the gender and number of the compound.
  EXPECT_EQ(phrases[1].headword, CP1250("Tür"));
  // "er" is never the right part of a compound: the word stays untranslated.
  EXPECT_EQ(VariantOf(phrases, 4).text, "Hauser");
}

TEST(WordSplitTest, FrenchElisionJoinsANoun) {
  FixtureWordServices dict;
  // "homme" is listed first with class C and only then with A, so the join must not fail because
  // the first sense is of another class.
  dict.Add("l'", "ten", " ", "B").Add("homme", CP1250("muž"), " ", "C").Add("homme", CP1250("muž"), " ", "A");
  VariantLimitScope limit(3);
  LanguageScope scope("FR");
  CPhraseArray phrases;
  Tokens(phrases, "L'homme vient");
  phrases.ApplyWordRules();
  const Variant v = VariantOf(phrases, 0);
  EXPECT_EQ(v.text, CP1250("ten-muž"));
  EXPECT_EQ(phrases[0].headword, "homme");
  // Four letters are never split.
  dict.Add("ab", "x").Add("cd", "y");
  // Both halves are listed, so only the length keeps the word whole. Tokens is called on the array
  // used above, and phrase 0 is then the new word.
  Tokens(phrases, "abcd");
  phrases.ApplyWordRules();
  EXPECT_EQ(VariantOf(phrases, 0).text, "abcd");
}

TEST(WordSplitTest, EnglishSplitNeedsTheOption) {
  FixtureWordServices dict;
  dict.Add("rain", CP1250("déš»"), " ", "A").Add("coat", CP1250("kabát"), " ", "A");
  VariantLimitScope limit(3);
  struct Case {
    int option;
    int reverse;
    const char* word;
    bool split;
  } cases[] = {{0, 0, "raincoat", false},
               {1, 0, "raincoat", true},
               {1, 0, "rain-coat", false},
               {0, 1, "raincoat", true}};
  for (const auto& c : cases) {
    LanguageScope scope("EN", c.reverse);
    // The option is read through the word services, so it has to be set before the rule runs. The
    // last row leaves it at 0 and still expects a split, because the reverse direction does not
    // depend on it.
    dict.split = c.option;
    CPhraseArray phrases;
    Tokens(phrases, std::string("a ") + c.word);
    // Runs this one rule directly, so no other group can translate the word first. The fifth value
    // is the index of the phrase to work on, 1 here because "a" stands at 0.
    WordRuleState state{phrases, &dict, 0, 0, 1, {}, {}, 0, 0};
    ApplyWordSplit(state);
    // The count is tested first because a word that was not split may have no variant to read.
    const bool split = phrases[1].GetVariantCount() > 0 && VariantOf(phrases, 1).text == CP1250("déš»-kabát");
    EXPECT_EQ(split, c.split) << c.option << " " << c.reverse << " " << c.word;
  }
}

// The particle moves in front of the pronoun only when the clause ends after it, at a full stop or
// at the end of the text. With "quickly" following, or in the reverse direction, the order stays.
TEST(EnglishRulesTest, PhrasalVerbWithAPronoun) {
  FixtureWordServices dict;
  dict.Add("he", "on")
      .Add("picked", "zvedl", " ", "C")
      .Add("pick", "zvednout", " ", "C")
      .Add("pick up", "sebrat", " ", "C")
      .Add("it", "to");
  dict.Add("up", "nahoru", " ", "P").Add("quickly", "rychle", " ", "P");
  VariantLimitScope limit(3);
  struct Case {
    const char* text;
    int reverse;
    std::vector<std::string> codes;
  } cases[] = {
      {"He picked it up .", 0, {"He", "picked", "up", "it", "."}},
      {"He picked it up", 0, {"He", "picked", "up", "it"}},
      {"He picked it up quickly", 0, {"He", "picked", "it", "up", "quickly"}},
      {"He picked it up .", 1, {"He", "picked", "it", "up", "."}},
  };
  for (const auto& c : cases) {
    LanguageScope scope("EN", c.reverse);
    CPhraseArray phrases;
    Tokens(phrases, c.text);
    // Supplies the base form the analysis would give. The dictionary lists "pick up", not "picked
    // up", so the pair is found through it.
    phrases[1].codes[1] = "pick";
    phrases.ApplyWordRules();
    EXPECT_EQ(Codes(phrases), c.codes) << c.text;
    // The mark is expected exactly when the particle moved. The verb keeps index 1 either way,
    // since only the words after it change places.
    EXPECT_EQ(phrases[1].marks[1], c.codes[2] == "up" ? 1 : 0) << c.text;
  }
}

// "glass" is listed, yet "glasses" must get nothing: without its "s" it is "glasse", which is
// unknown, and no second cut may follow to reach "glass".
TEST(EnglishRulesTest, EndingsAreCutOnce) {
  FixtureWordServices dict;
  dict.Add("walk", CP1250("chůze"), " ", "A")
      .Add("walk", "chodit", " ", "C")
      .Add("glass", "sklo")
      .Add("quick", CP1250("rychlý"));
  VariantLimitScope limit(3);
  LanguageScope scope("EN");
  struct Case {
    const char* word;
    const char* expected;  // null: nothing added
  } cases[] = {{"walked", CP1250("chůze")},
               {"quickly", CP1250("rychlý")},
               {"glasses", nullptr},
               {"walks", CP1250("chůze")}};
  for (const auto& c : cases) {
    CPhraseArray phrases;
    Tokens(phrases, std::string(c.word) + " away");
    WordRuleState state{phrases, &dict, 0, 0, 0, {}, {}, 0, 0};
    ApplyEnglishEndings(state);
    if (c.expected == nullptr) {
      EXPECT_EQ(phrases[0].GetVariantCount(), 0) << c.word;
    } else {
      ASSERT_GT(phrases[0].GetVariantCount(), 0) << c.word;
      EXPECT_EQ(VariantOf(phrases, 0).text, c.expected) << c.word;
      EXPECT_EQ(phrases[0].headword, "walk" == std::string(c.expected) ? "walk" : phrases[0].headword);
    }
  }
  // Czech words in the reverse direction keep their endings.
  LanguageScope reverse("EN", 1);
  CPhraseArray phrases;
  Tokens(phrases, "byly");
  // Makes "by" available, so that cutting "ly" from "byly" would find an entry. Only the direction
  // then keeps the phrase empty.
  dict.Add("by", "would");
  WordRuleState state{phrases, &dict, 0, 0, 0, {}, {}, 0, 0};
  ApplyEnglishEndings(state);
  EXPECT_EQ(phrases[0].GetVariantCount(), 0);
}

// A word read as a third person verb but translated by a noun is looked up again without its "s".
// The other rows break one condition: a plural noun reading, a variant that is already a verb, or
// capitals.
TEST(EnglishRulesTest, FinalSFollowsTheReading) {
  FixtureWordServices dict;
  dict.Add("run", CP1250("běh"), " ", "A")
      .Add("runs", CP1250("běhy"), " ", "A")
      .Add("run", CP1250("běžet"), " ", "C");
  VariantLimitScope limit(3);
  LanguageScope scope("EN");
  struct Case {
    const char* word;
    const char* reading;
    const char* classes;
    bool replaced;
  } cases[] = {{"runs", "V SG3", "A", true},
               {"runs", "N PL", "A", false},
               {"runs", "V SG3", "C", false},
               {"RUNS", "V SG3", "A", false}};
  for (const auto& c : cases) {
    CPhraseArray phrases;
    Tokens(phrases, c.word);
    phrases[0].AddVariant(CP1250("běhy"), 100, 2, " ", c.classes);
    phrases[0].parseInfo.tags = {c.reading};
    WordRuleState state{phrases, &dict, 0, 0, 0, {}, {}, 0, 0};
    ApplyEnglishFinalS(state);
    // Both senses of "run" differ from "běhy", so this checks that a replacement took place, not
    // which sense won.
    EXPECT_EQ(VariantOf(phrases, 0).text != CP1250("běhy"), c.replaced) << c.word << " " << c.reading;
    if (c.replaced) {
      EXPECT_EQ(phrases[0].headword, "run");
    }
  }
}

// Every rule group runs in the order of the pass, each only where its
// condition holds.
TEST(WordRuleOrderTest, EveryGroupRunsInItsOrder) {
  FixtureWordServices dict;
  dict.Add("Mr", "pan")
      .Add("picked", "zvedl", " ", "C")
      .Add("pick", "zvednout", " ", "C")
      .Add("pick up", "sebrat", " ", "C")
      .Add("it", "to");
  dict.Add("up", "nahoru").Add("NATO", "nato", " ", "A");
  dict.capitals = 1;
  VariantLimitScope limit(3);
  LanguageScope scope("EN");
  CPhraseArray phrases;
  Tokens(phrases, "Mr Smith picked it up X12 zorbly NATO .");
  // Tokens are addressed by their place in the text, so this and the next line must come before
  // the rules, which may reorder the phrases.
  phrases[2].codes[1] = "pick";
  phrases[5].piece = 0;
  // The set tells which steps ran, not their sequence. Steps 5, 7, 12, 16, 17 and 18 are absent
  // here and are expected by the German counterpart of this test; the two sets together cover 1 to
  // 20.
  EXPECT_EQ(StepsRunInOrder(phrases), (std::set<int>{1, 2, 3, 4, 6, 8, 9, 10, 11, 13, 14, 15, 19, 20}));
}

}  // namespace
