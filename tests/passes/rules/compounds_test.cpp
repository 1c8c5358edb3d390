// Collocation translations, hyphen compounds and dotted words.
#include "4-translation/passes/rules/compounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "4-translation/phrase/phrase_array.h"
#include "tests/passes/word_services_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

struct Token {
  std::string code = "";
  std::string first = "";  // first variant text; "" none
  std::string classes = "A";
  int record = 0;
  std::string before = "";
  std::string after = " ";
};

void Build(CPhraseArray& phrases, const std::vector<Token>& tokens) {
  phrases.DeleteAll();
  for (const Token& t : tokens) {
    CPhrase& phrase = phrases.AddPhrase();
    phrase.SetToken(t.code, 1, -1);
    phrase.spaceBefore = t.before;
    phrase.spaceAfter = t.after;
    phrase.AddVariant(t.code, 20000, 0, " ", " ");
    if (!t.first.empty()) phrase.AddVariant(t.first, 300, t.record, " ", t.classes);
  }
}

std::vector<std::string> Firsts(CPhraseArray& phrases) {
  std::vector<std::string> out;
  for (int i = 0; i < phrases.GetSize(); ++i)
    out.push_back(phrases[i].GetVariantCount() > 0 ? phrases[i].items.GetAt(1).text : "-");
  return out;
}

std::vector<std::string> Codes(CPhraseArray& phrases) {
  std::vector<std::string> out;
  for (int i = 0; i < phrases.GetSize(); ++i) out.push_back(phrases[i].codes[0]);
  return out;
}

class CompoundsTest : public testing::Test {
 protected:
  FixtureWordServices dict_;
  LanguageScope language_{"EN"};
  CPhraseArray phrases_;
};

TEST_F(CompoundsTest, CollocationSelectorAndCollocateInsideAWord) {
  dict_.fList["mheavy"] = {{"rain", CP1250("silný")}, {"car", CP1250("těžký")}};
  dict_.fList["fheavy"] = {{"car", "WRONG"}};
  struct Case {
    const char* classes;
    const char* noun;
    const char* expected;
  } cases[] = {
      {"BFm", "cars", CP1250("těžký")},                                   // the collocate is part of the word
      {"BFm", "rain", CP1250("silný")}, {"BF", "cars", "WRONG"},          // no selector letter: "f"
      {"B", "cars", CP1250("těžká")},   {"BFm", "man", CP1250("těžká")},  // no collocate in the sentence
  };
  for (const Case& c : cases) {
    Build(phrases_, {{"heavy", CP1250("těžká"), c.classes}, {c.noun, "x"}});
    phrases_[0].items.GetAt(1).score = 300;
    const int result = ApplyCollocationTranslations(phrases_);
    EXPECT_EQ(Firsts(phrases_)[0], c.expected) << c.classes << " " << c.noun;
    EXPECT_EQ(result, std::string(c.expected) == CP1250("těžká") ? 0 : 1);
  }
}

TEST_F(CompoundsTest, FirstCollocationDecidesTheResultAndAParenthesisRereadsTheOthers) {
  dict_.Add("homework", CP1250("domácí úkol"), " ", "A").Add("make", CP1250("dělat"), " ", "C");
  dict_.fList["fdo"] = {{"homework", CP1250("dělat (4.p.)")}};
  dict_.fList["fmake"] = {{"homework", CP1250("psát")}};
  // Records: homework 1, make 2.
  Build(phrases_, {{"do", "x", "CF"}, {"make", "y", "CF", 2}, {"homework", CP1250("úkol"), "A", 1}});
  EXPECT_EQ(ApplyCollocationTranslations(phrases_), 2);
  // The record of "make" was read for its headword and the F list applied;
  // the other readable variants are read again from the dictionary.
  EXPECT_EQ(Firsts(phrases_),
            (std::vector<std::string>{CP1250("dělat (4.p.)"), CP1250("psát"), CP1250("domácí úkol")}));
  EXPECT_EQ(phrases_[0].items.GetAt(1).record, 0);

  Build(phrases_, {{"make", "y", "CF", 2}, {"do", "x", "CF"}, {"homework", CP1250("úkol")}});
  EXPECT_EQ(ApplyCollocationTranslations(phrases_), 1);
  LanguageScope reverse("EN", 1);
  EXPECT_EQ(ApplyCollocationTranslations(phrases_), 0);
}

TEST_F(CompoundsTest, HyphenCompoundsJoinWhenTheDictionaryKnowsThem) {
  dict_.Add("well-known", CP1250("známý"), " ", "B").Add("well-known", CP1250("proslulý"), " ", "B");
  dict_.Add("Czech", CP1250("český")).Add("airport", CP1250("letiště"));
  dict_.Add("air port", "WRONG");
  struct Case {
    std::vector<Token> tokens;
    std::vector<std::string> codes;
  } cases[] = {
      {{{"a", "x"}, {"well", CP1250("dobře")}, {"-", "-"}, {"known", CP1250("známý")}}, {"a", "well-known"}},
      {{{"air", "x"}, {"-", "-"}, {"port", "p"}, {"-", "-"}, {"Czech", "c"}}, {"air-port", "-", "Czech"}},
      {{{"big", "x"}, {"-", "-"}, {"cat", "y"}}, {"big", "-", "cat"}},
  };
  for (const Case& c : cases) {
    Build(phrases_, c.tokens);
    JoinHyphenCompounds(phrases_);
    EXPECT_EQ(Codes(phrases_), c.codes);
  }
  // The joined phrase carries every entry of the headword.
  Build(phrases_, cases[0].tokens);
  JoinHyphenCompounds(phrases_);
  EXPECT_EQ(phrases_[1].GetVariantCount(), 2);
  EXPECT_EQ(Firsts(phrases_)[1], CP1250("známý"));
}

TEST_F(CompoundsTest, OverLongCompoundCandidatesAreNotLookedUp) {
  const std::string left(63, 'a');
  const std::string fits(63, 'b');     // 63 + 1 + 63 = 127 characters
  const std::string tooLong(64, 'b');  // 128 characters
  dict_.Add(left + "-" + fits, "ok").Add(left + "-" + tooLong, "too long");
  for (const std::string& right : {fits, tooLong}) {
    Build(phrases_, {{left, "x"}, {"-", "-"}, {right, "y"}});
    JoinHyphenCompounds(phrases_);
    EXPECT_EQ(phrases_.GetSize(), right == fits ? 1 : 3);
  }
}

TEST_F(CompoundsTest, AttachedHyphenChoosesTheEntriesAndGoes) {
  dict_.Add("blue", CP1250("modrá"), " ", "A")
      .Add("blue", "modro", " ", "P")
      .Add("green", CP1250("zelený"), " ", "B");
  // "blue-green" written without blanks at the sentence start: the hyphen
  // goes, "blue" takes its entry of class P before an adjective.
  Build(phrases_, {{"blue", CP1250("modrá"), "A", 0, "", ""},
                   {"-", "-", " ", 0, "", ""},
                   {"green", CP1250("zelený"), "B", 0, "", " "}});
  JoinHyphenCompounds(phrases_);
  EXPECT_EQ(Codes(phrases_), (std::vector<std::string>{"blue", "green"}));
  EXPECT_EQ(Firsts(phrases_)[0], "modro");
  EXPECT_EQ(phrases_[0].items.GetAt(1).score, 30000);
  EXPECT_EQ(phrases_[0].replaced, 1);
  EXPECT_EQ(phrases_[0].spaceAfter, " ");
  // A hyphen at the sentence start goes.
  Build(phrases_, {{"-", "-", " ", 0, "", ""}, {"green", CP1250("zelený")}});
  JoinHyphenCompounds(phrases_);
  EXPECT_EQ(Codes(phrases_), (std::vector<std::string>{"green"}));
  // From Czech a hyphen after spaced words stays.
  LanguageScope reverse("EN", 1);
  Build(phrases_, {{"so", "tak"},
                   {"blue", CP1250("modrá"), "A", 0, " ", ""},
                   {"-", "-", " ", 0, "", ""},
                   {"green", "z"}});
  JoinHyphenCompounds(phrases_);
  EXPECT_EQ(phrases_.GetSize(), 4);
}

TEST_F(CompoundsTest, HyphenBetweenWordsReachesCzechWithoutDangling) {
  dict_.Add("bit", CP1250("bitový"), " ", "B").Add("bit", "bit", " ", "A").Add("way", "cesta", " ", "A");
  struct Case {
    std::vector<Token> tokens;
    std::vector<std::string> firsts;  // the first sense of each phrase left
    std::vector<std::string> spaces;  // the blank before each phrase left
  } cases[] = {
      // Two translated words stand apart.
      {{{"so", "tak"},
        {"blue", CP1250("modrá"), "A", 0, " ", ""},
        {"-", "-", " ", 0, "", ""},
        {"green", "z"}},
       {"tak", CP1250("modrá"), "z"},
       {"", " ", " "}},
      // A part kept as written keeps the hyphen against both words.
      {{{"the", "x"},
        {"component", CP1250("součást"), "A", 7, " ", ""},
        {"-", "-", " ", 0, "", ""},
        {"ID", "ID"}},
       {"x", CP1250("součást"), "-", "ID"},
       {"", " ", "", ""}},
      // A name with a capital after the hyphen is not translated.
      {{{"the", "x"}, {"D", "D", "A", 0, " ", ""}, {"-", "-", " ", 0, "", ""}, {"Bus", "autobus", "A", 9}},
       {"x", "D", "-", "Bus"},
       {"", " ", "", ""}},
      // A number before an adjective sense makes one word (64bitový).
      {{{"a", "x"}, {"64", "64", " ", 0, " ", ""}, {"-", "-", " ", 0, "", ""}, {"bit", "bit", "A", 3}},
       {"x", "64", CP1250("bitový")},
       {"", " ", ""}},
      // Without an adjective sense the number stands apart.
      {{{"a", "x"}, {"3", "3", " ", 0, " ", ""}, {"-", "-", " ", 0, "", ""}, {"way", "cesta", "A", 4}},
       {"x", "3", "cesta"},
       {"", " ", " "}},
      // "non-" is the prefix ne-, with the capital of "Non" at the start.
      {{{"a", "x"},
        {"non", "ne", "B", 0, " ", ""},
        {"-", "-", " ", 0, "", ""},
        {"empty", CP1250("prázdný"), "B", 5}},
       {"x", CP1250("neprázdný")},
       {"", " "}},
      {{{"Non", "ne", "B", 0, "", ""}, {"-", "-", " ", 0, "", ""}, {"empty", CP1250("prázdný"), "B", 5}},
       {CP1250("Neprázdný")},
       {""}},
  };
  for (const Case& c : cases) {
    Build(phrases_, c.tokens);
    JoinHyphenCompounds(phrases_);
    std::vector<std::string> spaces;
    for (int i = 0; i < phrases_.GetSize(); ++i) spaces.push_back(phrases_[i].spaceBefore);
    EXPECT_EQ(Firsts(phrases_), c.firsts) << c.tokens[1].code;
    EXPECT_EQ(spaces, c.spaces) << c.tokens[1].code;
  }
}

TEST_F(CompoundsTest, DottedWordsKeepThemselves) {
  struct Case {
    std::vector<Token> tokens;
    std::vector<std::string> firsts;
  } cases[] = {
      {{{"www", "w", "A", 0, "", ""},
        {".", ".", " ", 0, "", ""},
        {"example", CP1250("příklad"), "A", 0, "", ""}},
       {"www", ".", "example"}},
      {{{"end", "konec", "A", 0, "", ""}, {".", ".", " ", 0, "", ""}, {"Then", "pak"}},
       {"konec", ".", "pak"}},
      {{{"e", "e", "A", 0, "", ""}, {".", ".", " ", 0, "", ""}, {"g", "g"}}, {"e", ".", "g"}},
      {{{"end", "konec", "A", 0, "", ""}, {".", ".", " ", 0, "", " "}, {"then", "pak"}},
       {"konec", ".", "pak"}},
      // A dotted name after a space leaves the word before it translated.
      {{{"file", "soubor", "A", 0, "", ""}, {".", ".", " ", 0, " ", ""}, {"netrc", "x"}},
       {"soubor", ".", "netrc"}},
  };
  for (const Case& c : cases) {
    Build(phrases_, c.tokens);
    KeepDottedAbbreviations(phrases_);
    EXPECT_EQ(Firsts(phrases_), c.firsts);
  }
}

TEST_F(CompoundsTest, RussianDottedWordsKeepThemselvesInLatinLetters) {
  LanguageScope russian("RU");
  // "файл.текст" and "файл .netrc" (code page 1251).
  Build(phrases_, {{"\xF4\xE0\xE9\xEB", "soubor", "A", 0, "", ""},
                   {".", ".", " ", 0, "", ""},
                   {"\xF2\xE5\xEA\xF1\xF2", "text"}});
  KeepDottedAbbreviations(phrases_);
  EXPECT_EQ(Firsts(phrases_), (std::vector<std::string>{"fajl", ".", "tekst"}));
  Build(phrases_,
        {{"\xF4\xE0\xE9\xEB", "soubor", "A", 0, "", ""}, {".", ".", " ", 0, " ", ""}, {"netrc", "x"}});
  KeepDottedAbbreviations(phrases_);
  EXPECT_EQ(Firsts(phrases_), (std::vector<std::string>{"soubor", ".", "netrc"}));
}

TEST_F(CompoundsTest, CapitalWordsWithTheCapitalsOption) {
  const std::vector<Token> tokens = {{"the", "x"}, {"iPhone", "telefon"}, {"works", "funguje"}};
  Build(phrases_, tokens);
  KeepDottedAbbreviations(phrases_);
  EXPECT_EQ(Firsts(phrases_)[1], "telefon");
  dict_.capitals = 1;
  Build(phrases_, tokens);
  KeepDottedAbbreviations(phrases_);
  EXPECT_EQ(Firsts(phrases_)[1], "iPhone");
  // A sentence written in capitals keeps its translations.
  Build(phrases_, {{"THE", "x"}, {"IPHONE", "telefon"}, {"WORKS", "funguje"}});
  KeepDottedAbbreviations(phrases_);
  EXPECT_EQ(Firsts(phrases_), (std::vector<std::string>{"x", "telefon", "funguje"}));
}

}  // namespace
