/*
 * Checks how PrepareForParse turns a single source word into the codes, features, kind and pending
 * code that parsing starts from. Each test installs a fixture dictionary and a source language
 * before it prepares a phrase, because the result depends on both. The tests then read the
 * phrase's fields directly. The last argument is the mode: 0 prepares a new word, while 1
 * refreshes a phrase that already has variants.
 */
#include <gtest/gtest.h>

#include "4-translation/phrase/phrase.h"
#include "tests/passes/word_services_fixture.h"

namespace {

CPhrase MakePhrase(const std::string& code) {
  CPhrase phrase;
  phrase.SetToken(code, 1, -1);
  return phrase;
}

TEST(PrepareForParseTest, PunctuationAndNumbersAreFrozen) {
  FixtureWordServices dict;
  LanguageScope scope("EN");
  for (const char* code : {",", "42", "+3.5", ""}) {
    CPhrase phrase = MakePhrase(code);
    phrase.PrepareForParse(0, 1, 0);
    EXPECT_EQ(phrase.piece, 0) << code;
    EXPECT_EQ(phrase.fixed, 1) << code;
    // Stops the test here if there is no item, since the next check reads item 0.
    ASSERT_EQ(phrase.GetItemCount(), 1) << code;  // the word as written, given first
    EXPECT_EQ(phrase.items.GetAt(0).text, code);
    EXPECT_EQ(phrase.kind, 0) << code;
  }
}

TEST(PrepareForParseTest, WordAsWrittenTakesTheFirstEntrysMarks) {
  FixtureWordServices dict;
  dict.Add("cat", "kočka", "Z", "A").Add("cats", "kočky", "Y", "A");
  LanguageScope scope("EN");
  CPhrase cat = MakePhrase("cat");
  cat.PrepareForParse(1, 1, 0);
  std::string text, marks, classes;
  int score = 0, record = 0;
  cat.GetSourceEntry(text, score, record, marks, classes);
  EXPECT_EQ(text, "cat");
  EXPECT_EQ(score, 20000);
  EXPECT_EQ(record, 0);
  EXPECT_EQ(marks, "Z");
  EXPECT_EQ(classes, "A");
  EXPECT_EQ(cat.kind, 8);  // analysed as written
  EXPECT_EQ(cat.features.GetCount(), 1);
  EXPECT_EQ(cat.features.GetAt(0), 1u);

  // A word that is no headword keeps the marks but not the classes.
  CPhrase ca = MakePhrase("ca");
  // "ca" opens both headwords, so the expected "Z" is the mark of "cat", the first entry, and not
  // the "Y" of "cats".
  ca.PrepareForParse(0, 1, 0);
  ca.GetSourceEntry(text, score, record, marks, classes);
  EXPECT_EQ(marks, "Z");
  EXPECT_EQ(classes, " ");
}

TEST(PrepareForParseTest, NumberListLendsFeaturesOnly) {
  FixtureWordServices dict;
  // The base form "goose" must not turn up among the codes: the word stays the only code and gains
  // just the feature.
  dict.numbers["geese"] = {"goose", 2};
  for (const char* lang : {"EN", "GR"}) {
    LanguageScope scope(lang);
    CPhrase phrase = MakePhrase("geese");
    phrase.PrepareForParse(0, 1, 0);
    EXPECT_EQ(phrase.codes[0], "geese") << lang;
    EXPECT_EQ(phrase.GetCodeCount(), 1) << lang;
    EXPECT_EQ(phrase.kind, 4) << lang;
    EXPECT_TRUE(phrase.features.HasValue(0x401)) << lang;
    EXPECT_EQ(phrase.pendingCode, std::string(lang) == "EN" ? "" : "geese") << lang;
  }
}

TEST(PrepareForParseTest, NamesAndTitles) {
  FixtureWordServices dict;
  dict.Add("John", "Jan", " ", "H");
  {
    LanguageScope scope("EN");
    CPhrase john = MakePhrase("John");
    john.PrepareForParse(1, 1, 0);
    // In English a name of class "H" is parsed as "he", and pendingCode keeps "John" so that
    // ApplyPhraseRuleResults can put it back as code 0. The German case below leaves code 0 alone.
    EXPECT_EQ(john.codes[0], "he");
    EXPECT_EQ(john.pendingCode, "John");
  }
  {
    LanguageScope scope("GR");
    CPhrase john = MakePhrase("John");
    john.PrepareForParse(1, 1, 0);
    EXPECT_EQ(john.codes[0], "John");
    EXPECT_EQ(john.features.GetCount(), 1);
    EXPECT_EQ(john.features.GetAt(0), 0x20A01u);
  }
  for (const char* lang : {"EN", "GR"}) {
    LanguageScope scope(lang);
    CPhrase mrs = MakePhrase("Mrs.");
    // A code left from earlier must be dropped: the count of 2 below covers the word itself and
    // its lower-case form.
    mrs.SetCode(1, "stale");
    mrs.PrepareForParse(0, 1, 0);
    EXPECT_EQ(mrs.codes[0], "Mrs.");
    EXPECT_EQ(mrs.codes[1], "mrs.");  // only the lower-case form comes back
    EXPECT_EQ(mrs.GetCodeCount(), 2);
    EXPECT_EQ(mrs.pendingCode, std::string(lang) == "EN" ? "" : "Mrs.") << lang;
    EXPECT_EQ(mrs.kind, 0) << lang;
  }
}

TEST(PrepareForParseTest, LowerCaseFormAndSimilarityOrder) {
  FixtureWordServices dict;
  LanguageScope scope("GR");
  CPhrase haus = MakePhrase("Haus");
  haus.SetCode(1, "Hauses");
  haus.SetCode(2, "Hause");
  haus.PrepareForParse(0, 1, 0);
  EXPECT_EQ(haus.codes[1], "haus");  // 4450: a case difference in German
  EXPECT_EQ(haus.codes[2], "Hause");
  EXPECT_EQ(haus.codes[3], "Hauses");
  EXPECT_EQ(haus.codeScores[1], 4450);

  CPhrase again = MakePhrase("Haus");
  // The lower-case form is already among the codes, so it must not be added a second time.
  again.SetCode(1, "haus");
  again.PrepareForParse(0, 1, 0);
  EXPECT_EQ(again.GetCodeCount(), 2);

  // Values 4000, 4300, 4300: the equal ones keep their order, ahead of the first.
  LanguageScope english("EN");
  CPhrase word = MakePhrase("abcdefg");
  word.SetCode(1, "aBCDEFGh");
  word.SetCode(2, "abcdefgh");
  word.SetCode(3, "abcdefgi");
  word.PrepareForParse(0, 1, 0);
  EXPECT_EQ(word.codes[1], "abcdefgh");
  EXPECT_EQ(word.codes[2], "abcdefgi");
  EXPECT_EQ(word.codes[3], "aBCDEFGh");
  // Scores move with their codes: "aBCDEFGh" was given in slot 1 and its 4000 ends up in slot 3.
  EXPECT_EQ(word.codeScores[3], 4000);
}

struct ClassCase {
  const char* lang;
  // Class letters of the dictionary entry. A second character can change the result: "C~" and "C'"
  // share the bit 0x10 but differ in the high bit.
  const char* clen;
  uint32_t expected;
};

TEST(PrepareForParseTest, ClassLettersGiveFeatures) {
  const ClassCase cases[] = {
      {"EN", "CB", 2}, {"EN", "C~", 0x800010}, {"EN", "C'", 0x8000010}, {"EN", "J", 0x80},
      {"EN", "N", 8},  {"EN", "P", 0x20},      {"GR", "Y", 0x10201},    {"GR", "W", 0x8401},
      {"EN", "U", 4},  {"GR", "T", 0x20401},
  };
  for (const auto& c : cases) {
    // A new dictionary for each row, so that "wort" has only that row's classes.
    FixtureWordServices dict;
    dict.Add("wort", "slovo", " ", c.clen);
    LanguageScope scope(c.lang);
    CPhrase phrase = MakePhrase("wort");
    phrase.PrepareForParse(0, 1, 0);
    ASSERT_EQ(phrase.features.GetCount(), 1) << c.clen;
    EXPECT_EQ(phrase.features.GetAt(0), c.expected) << c.lang << " " << c.clen;
  }
}

TEST(PrepareForParseTest, ModeOneRefreshesAndKeepsAttributiveClasses) {
  FixtureWordServices dict;
  dict.Add("Smith", "Smith", " ", "A");
  LanguageScope scope("GR");
  CPhrase smith = MakePhrase("Smith");
  smith.AddVariant("Smith", 20000, 0, " ", " ");
  smith.AddVariant("Smith", 10, 0, " ", "H");
  // An old value that the refresh must replace, not add to.
  smith.features.Add(0x1);
  smith.PrepareForParse(0, 1, 1);
  EXPECT_EQ(smith.GetVariantCount(), 1);
  ASSERT_EQ(smith.features.GetCount(), 1);
  EXPECT_EQ(smith.features.GetAt(0), 0x20A01u);  // rebuilt from the variant's "H"

  CPhrase premodifier = MakePhrase("Smith");
  premodifier.AddVariant("Smith", 20000, 0, " ", " ");
  premodifier.AddVariant("Smith", 10, 0, " ", "H");
  // Same variants as above, but this tag makes the dictionary's class "A" win over the variant's
  // "H", giving 1 instead of 0x20A01. No feature is set beforehand, so the 1 cannot be a leftover.
  premodifier.parseInfo.tags.push_back(">N N");
  premodifier.PrepareForParse(0, 1, 1);
  ASSERT_EQ(premodifier.features.GetCount(), 1);
  EXPECT_EQ(premodifier.features.GetAt(0), 1u);  // the dictionary's "A" decides
}

TEST(PrepareForParseTest, GermanNichtAndSeparableS) {
  FixtureWordServices dict;
  {
    LanguageScope scope("GR");
    CPhrase nicht = MakePhrase("Nicht");
    nicht.PrepareForParse(0, 1, 0);
    // The dictionary is empty here, so the feature comes from the word itself, even with a
    // capital.
    EXPECT_TRUE(nicht.features.HasValue(0x100));
  }
  LanguageScope scope("EN");
  dict.numbers["John's"] = {"x", 1};
  CPhrase possessive = MakePhrase("John's");
  // The number list has this word, yet with 0 as the second argument kind stays 0, where "geese"
  // got 4.
  possessive.PrepareForParse(0, 0, 0);  // not plain: no substitutes, no lemmas
  EXPECT_EQ(possessive.kind, 0);
  EXPECT_EQ(possessive.codes[0], "John's");
}

}  // namespace
