/*
 * Runs three passes of CPhraseArray on short sentences: the title and capital check,
 * FindProperNames and ResolveProperNames. Most tests open a language scope, split a text with
 * Tokens and attach variants by hand, so a dictionary entry and its class are fixed in advance.
 * The pass then rewrites the phrases in place, and the test reads back text and class.
 * FindProperNames(1) runs after DetectTitleCase in these tests.
 */
#include <gtest/gtest.h>

#include "4-translation/phrase/phrase_array.h"
#include "tests/passes/word_services_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

// Reads the first variant alone. The whole string is compared, so trailing spaces count: "A " and
// "A" differ.
std::string Classes(CPhraseArray& phrases, int i) { return phrases[i].ReadVariant(0).classes; }

struct TitleCase {
  const char* lang;
  const char* text;
  int title;
  int capital;
};

// Lower-case "and" and "the" don't spoil a title, but "old man" does. A leading quote mark keeps
// the capital flag at 0, and German gives 0 for both even with every word capitalised.
TEST(DetectTitleCaseTest, DecidesTitleAndFirstCapital) {
  const TitleCase cases[] = {
      {"EN", "The Old Man and the Sea", 1, 1},
      {"EN", "The old man", 0, 1},
      {"EN", "\" Hello there", 0, 0},
      {"EN", "John Smith came .", 0, 1},
      {"GR", "Der Alte Mann", 0, 0},
      {"EN", "War and Peace", 1, 1},
      {"EN", "the cat", 0, 0},
  };
  for (const auto& c : cases) {
    LanguageScope scope(c.lang);
    CPhraseArray phrases;
    Tokens(phrases, c.text);
    // 7 is no expected result, so a pass that leaves titleCase unset fails every case.
    phrases.titleCase = 7;
    phrases.DetectTitleCase();
    EXPECT_EQ(phrases.titleCase, c.title) << c.text;
    EXPECT_EQ(phrases.capitalSeen, c.capital) << c.text;
  }
}

TEST(FindProperNamesTest, ModeZeroPreparesEveryPhrase) {
  FixtureWordServices dict;
  LanguageScope scope("EN");
  CPhraseArray phrases;
  for (const char* word : {"the", "cat", "sleeps", "."}) phrases.AddPhrase().SetToken(word, 1, -1);
  EXPECT_EQ(phrases.FindProperNames(0), 1);
  for (int i = 0; i < phrases.GetSize(); ++i) {
    // The word as written is the source entry of a phrase that had no items.
    ASSERT_EQ(phrases[i].GetItemCount(), 1);
    EXPECT_EQ(phrases[i].items.GetAt(0).score, 20000);
  }
  EXPECT_EQ(phrases[3].fixed, 1);
}

TEST(FindProperNamesTest, CapitalisedRunAfterANameAtTheStart) {
  FixtureWordServices dict;
  LanguageScope scope("EN");
  CPhraseArray phrases;
  Tokens(phrases, "John Smith came .");
  phrases.DetectTitleCase();
  phrases[0].AddVariant("John", 20000, 0, " ", "H");  // record 0: no class lent by the look-up
  phrases[1].AddVariant("kovář", 100, 5, " ", "A");
  phrases[2].AddVariant("přišel", 100, 6, " ", "C");
  phrases[3].AddVariant(".", 100, 0, " ", " ");
  EXPECT_EQ(phrases.FindProperNames(1), 1);
  // A count of 1 shows that the written word replaced "kovář" instead of joining it as a second
  // variant.
  ASSERT_EQ(phrases[1].GetVariantCount(), 1);
  EXPECT_EQ(phrases[1].GetVariantText(0), "Smith");
  EXPECT_EQ(Classes(phrases, 1), "H");
  EXPECT_EQ(phrases[2].GetVariantText(0), "přišel");

  // The same two words after a lower-case word stay as they are.
  Tokens(phrases, "we met John Smith .");
  phrases.DetectTitleCase();
  const char* texts[] = {"my", "potkali", "John", "kovář", "."};
  // Only "John" (i == 2) gets record 0 and class H; "kovář" gets record 4 and class A.
  for (int i = 0; i < 5; ++i)
    phrases[i].AddVariant(texts[i], 100, i == 2 ? 0 : i + 1, " ", i == 2 ? "H" : "A");
  phrases.FindProperNames(1);
  EXPECT_EQ(phrases[3].GetVariantText(0), "kovář");
}

TEST(FindProperNamesTest, OtherLanguagesPrepareOnlyExtendedNames) {
  FixtureWordServices dict;
  LanguageScope scope("GR");
  CPhraseArray phrases;
  Tokens(phrases, "Herr Schmidt kommt");
  phrases.DetectTitleCase();
  phrases[0].AddVariant("pan", 100, 1, " ", "A");
  phrases[1].AddVariant("kovář", 100, 2, " ", "A");
  phrases[2].AddVariant("přijde", 100, 3, " ", "C");
  EXPECT_EQ(phrases.FindProperNames(1), 0);
  EXPECT_EQ(phrases.titleCase, 0);
  EXPECT_EQ(phrases.capitalSeen, 0);

  // Item 0 is the source word, so item 1 is what GetVariantText(0) reads. This turns "pan" into a
  // name in front of "Schmidt".
  phrases[0].SetItem(1, "Hans", 100, 1, " ", "H");
  phrases[0].features.Add(0x801);
  EXPECT_EQ(phrases.FindProperNames(1), 1);  // Schmidt takes the name's class
  EXPECT_EQ(Classes(phrases, 1), "H");
  EXPECT_EQ(phrases[1].GetVariantText(0), "Schmidt");
}

TEST(ResolveProperNamesTest, TitlesGiveGender) {
  FixtureWordServices dict;
  LanguageScope scope("EN");
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {{"Mr. Brown", "AH"},
               {"MR Brown", "A "},
               {"Mrs Brown", "AO"},
               {"Sir Brown", "AH"},
               {"Miss Brown", "AO"}};
  for (const auto& c : cases) {
    CPhraseArray phrases;
    Tokens(phrases, c.text);
    phrases[0].AddVariant("pan", 100, 1, " ", "A");
    // The second class character starts blank and the title fills it: "A " becomes "AH" after
    // "Mr." and "AO" after "Mrs". "MR" leaves it blank, so letter case matters.
    phrases[1].AddVariant("Brown", 100, 2, " ", "A ");
    phrases.ResolveProperNames();
    EXPECT_EQ(Classes(phrases, 1), c.expected) << c.text;
  }
}

// The preposition carries class 4. The number 3 takes it over, giving "N4", while 5 and 12 get
// "N2" whatever the preposition says.
TEST(ResolveProperNamesTest, NumbersTakeTheCaseOfTheWordBefore) {
  FixtureWordServices dict;
  LanguageScope scope("GR");
  struct Case {
    const char* number;
    const char* expected;
  } cases[] = {{"5", "N2"}, {"3", "N4"}, {"12", "N2"}};
  for (const auto& c : cases) {
    CPhraseArray phrases;
    Tokens(phrases, std::string("für ") + c.number);
    phrases[0].AddVariant("pro", 100, 1, " ", "4");
    phrases[1].AddVariant(c.number, 100, 0, " ", "N ");
    phrases.ResolveProperNames();
    EXPECT_EQ(Classes(phrases, 1), c.expected) << c.number;
  }
}

TEST(ResolveProperNamesTest, VerbBeforeSubjectAndVerbTakesZe) {
  FixtureWordServices dict;
  LanguageScope scope("EN");
  CPhraseArray phrases;
  Tokens(phrases, "I think he sleeps");
  const char* texts[] = {"já", "myslím", "on", "spí"};
  const char* classes[] = {"Q", "C", "H", "C"};
  for (int i = 0; i < 4; ++i) phrases[i].AddVariant(texts[i], 100, i + 1, " ", classes[i]);
  phrases.ResolveProperNames();
  // The literal is split because a hex escape swallows every hex digit after it: "\x9Ee" would
  // read as 0x9EE, too large for a char.
  EXPECT_EQ(phrases[1].GetVariantText(0),
            "myslím, \x9E"
            "e");

  // Already ending in "že" in any case: no second one; reverse: never.
  phrases[1].SetItem(1,
                     "ví \x8E"
                     "E",
                     100, 2, " ", "C");
  phrases.ResolveProperNames();
  EXPECT_EQ(phrases[1].GetVariantText(0),
            "ví \x8E"
            "E");
  LanguageScope reverse("EN", 1);
  // The plain verb is put back first, since a text already ending in "že" would stay unchanged
  // even without the reverse scope.
  phrases[1].SetItem(1, "myslím", 100, 2, " ", "C");
  phrases.ResolveProperNames();
  EXPECT_EQ(phrases[1].GetVariantText(0), "myslím");
}

// Record 0 and a capital mark a candidate. "Karenina" changes from X to H, "Anna" keeps its "#O",
// and lower-case "today" with record 4 keeps P.
TEST(ResolveProperNamesTest, UnrecordedCapitalisedRunsBecomeNames) {
  FixtureWordServices dict;
  LanguageScope scope("EN");
  CPhraseArray phrases;
  Tokens(phrases, "met Anna Karenina today");
  phrases[0].AddVariant("potkal", 100, 1, " ", "C");
  phrases[1].AddVariant("Anna", 10, 0, " ", "#O");
  phrases[2].AddVariant("Karenina", 10, 0, " ", "X");
  phrases[3].AddVariant("dnes", 100, 4, " ", "P");
  phrases.ResolveProperNames();
  EXPECT_EQ(Classes(phrases, 1), "#O");
  EXPECT_EQ(Classes(phrases, 2), "H");
  EXPECT_EQ(Classes(phrases, 3), "P");
}

}  // namespace
