/*
 * Resolves inflected words to dictionary entries through CPhraseArray::FindEntryOfInflectedForm
 * and checks the entry, type marks and translation that come back. A test fills a
 * FixtureWordServices with headwords through Add and, where needed, with inflection texts in cor,
 * then opens a LanguageScope and calls Resolve. The fixture and the scope must both be alive
 * during that call, since Resolve takes neither as an argument and the answer depends on both.
 */
#include <gtest/gtest.h>

#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/phrase/phrase_array.h"
#include "tests/passes/word_services_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

struct Resolved {
  int result;
  s_EntryLookup out;
  std::string mark;
};

// The score goes in before the call because out carries it both ways, and each call gets a new
// CPhraseArray so that one look-up leaves nothing in it for the next.
Resolved Resolve(const std::string& word, int score = 0) {
  CPhraseArray phrases;
  Resolved r;
  r.out.score = score;
  r.result = phrases.FindEntryOfInflectedForm(word, r.out, r.mark);
  return r;
}

TEST(InflectedFormTest, HeadwordIsFoundAtOnce) {
  FixtureWordServices dict;
  dict.Add("cat", "kočka", "X");
  LanguageScope scope("EN");
  const Resolved r = Resolve("cat", 50);
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.out.type, "X");
  EXPECT_EQ(r.out.score, 50);  // raised back to the caller's score
  EXPECT_EQ(r.mark, "");
  EXPECT_EQ(dict.lookups, 1);
}

TEST(InflectedFormTest, CzechPastFormsInReverseDirection) {
  FixtureWordServices dict;
  dict.Add(CP1250("dělal"), "did");
  LanguageScope scope("EN", 1);
  // dělala is no headword; it resolves because dropping the final a gives dělal, and the mark and
  // type show that the form was reduced.
  const Resolved r = Resolve(CP1250("dělala"));
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.mark, CP1250("§"));
  EXPECT_EQ(r.out.type, CP1250(" á"));
  EXPECT_EQ(r.out.target, "did");
}

struct TagCase {
  const char* base;  // translation of the base form
  const char* tag;
  const char* expected;
  bool marked;
};

TEST(InflectedFormTest, InflectsTheBaseTranslationByTheTag) {
  const TagCase cases[] = {
      {"car", "s", "cars", true},
      {"city", "s", "cities", true},
      {"go", "s", "goes", true},
      {"Monday", "s", "Mondays", true},
      {"bus", "s", "bus", false},
      {"do", "w", "will do", true},
      {"look at", "n", "look at", false},
      {"look", "n", "not look", true},
      {"", "o", "won't", true},
      {"go", "i", "shan't go", true},
      {"look at", "w", "will look at", true},
  };
  for (const auto& c : cases) {
    FixtureWordServices dict;
    dict.Add(CP1250("základ"), c.base);
    // The text names the base form before the asterisk and the tag after the slash. In the city
    // row Tvar leads to základ, whose translation city becomes cities under tag s.
    dict.cor["tvar"] = std::string(CP1250(" základ* / ")) + c.tag + " ";
    LanguageScope scope("EN", 1);
    const Resolved r = Resolve("Tvar");
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.out.target, c.expected) << c.base << "/" << c.tag;
    // 0xE1 in the type goes with a changed translation: bus under s and look at under n come back
    // as they are, with result 1 but without it.
    EXPECT_EQ(r.out.type.find('\xE1') != std::string::npos, c.marked) << c.base << "/" << c.tag;
  }
}

TEST(InflectedFormTest, TableTextWithoutBaseIsTheTranslation) {
  FixtureWordServices dict;
  dict.Add("abc", "x", "T", "C");
  dict.cor["psi"] = "dogs";
  LanguageScope scope("EN", 1);
  const Resolved r = Resolve("psi");
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.out.target, "dogs");
  // The entry abc was added with T and C, yet a translation taken from the table text belongs to
  // no record, so none of that data may appear here.
  EXPECT_EQ(r.out.record, 0);
  EXPECT_EQ(r.out.type, "");
  EXPECT_EQ(r.out.clen, "");
}

TEST(InflectedFormTest, SecondCycleRewritesCzechEndings) {
  FixtureWordServices dict;
  dict.Add("aaa", "x");
  dict.cor[CP1250("ženy")] = "women";  // "ženy": "ženách" is retried with "y"
  LanguageScope scope("EN", 1);
  const Resolved r = Resolve(CP1250("ženách"));
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.out.target, "women");

  dict.cor["byi"] = "never";  // a word of 3 characters is never rewritten
  EXPECT_EQ(Resolve("byy").result, 0);
}

TEST(InflectedFormTest, ReflexiveHeadword) {
  FixtureWordServices dict;
  dict.Add(CP1250("bát se"), "fear");
  dict.cor["zzz"] = "x";
  LanguageScope scope("EN", 1);
  // Only bát se is a headword, so bát is found by trying it with se added.
  const Resolved r = Resolve(CP1250("bát"));
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.out.target, "fear");
}

struct EndingCase {
  const char* lang;
  const char* headword;
  const char* word;
  int result;
  bool marked;
};

TEST(InflectedFormTest, ForeignEndings) {
  const EndingCase cases[] = {
      {"IT", "amica", "amiche", 1, true},   {"SP", "luz", "luces", 1, true},
      {"FR", "maison", "maisons", 1, true}, {"GR", "Hund", "Hunden", 1, false},
      {"GR", "Hunde", "Hunden", 1, false},  {"GR", "gut", "guten", 1, false},
      {"GR", "Reich", "Reiche", 1, false},  {"GR", "sich", "sichx", 0, false},
      {"IT", "zzz", "casax", 0, false},
  };
  for (const auto& c : cases) {
    FixtureWordServices dict;
    dict.Add(c.headword, "t");
    LanguageScope scope(c.lang);
    const Resolved r = Resolve(c.word);
    EXPECT_EQ(r.result, c.result) << c.lang << " " << c.word;
    // The source is compared only for resolved words, because a failed call leaves a neighbouring
    // entry there, as zebra is left for casa in the last test.
    if (c.result) {
      EXPECT_EQ(r.out.source, c.headword) << c.word;
    }
    EXPECT_EQ(r.out.type.find('\xF8') != std::string::npos, c.marked) << c.word;
  }
}

TEST(InflectedFormTest, GermanWordsLeftAlone) {
  FixtureWordServices dict;
  dict.Add("Kl", "t");
  LanguageScope scope("GR");
  dict.lookups = 0;
  EXPECT_EQ(Resolve("Klich").result, 0);
  EXPECT_EQ(dict.lookups, 1);  // "ich" is never stripped
}

TEST(InflectedFormTest, UnresolvedWordDescribesItself) {
  FixtureWordServices dict;
  dict.Add("amico", "friend").Add("zebra", "z");
  LanguageScope scope("IT");
  const Resolved r = Resolve("casa");
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.out.source, "zebra");  // the nearest entry of the word itself
}

}  // namespace
