/*
 * Checks the letter functions for 8-bit text at three levels: tables chosen by a language index,
 * two paired strings of small and capital letters, and the pair currently selected for the whole
 * process. Most checks run over whole tables or all 256 byte values, so that a single wrong entry
 * shows up. The selected pair and the string table are shared state, which the tests put back or
 * clear when they are done. The last tests map language codes and pair names to numbers.
 */
#include "2-foundation/letters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "2-foundation/letter_tables.h"
#include "2-foundation/string_table.h"
#include "tests/support/cp1250_literal.h"

namespace {

// Wraps the byte in a string of length one, since the case functions work on strings. The count -1
// means the whole text. The result goes back to unsigned char so that bytes from 0x80 up compare
// as positive numbers.
unsigned char Up(int index, unsigned char ch, bool useLang = true) {
  std::string s(1, static_cast<char>(ch));
  MakeLangUpper(index, s, -1, useLang);
  return static_cast<unsigned char>(s[0]);
}

unsigned char Low(int index, unsigned char ch, bool useLang = true) {
  std::string s(1, static_cast<char>(ch));
  MakeLangLower(index, s, -1, useLang);
  return static_cast<unsigned char>(s[0]);
}

struct TableCase {
  const char* name;
  int index;
  std::vector<unsigned char> noCapital;  // lower-case letters without a capital
};

// GoogleTest finds this function by the argument's type and prints the name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class LangTableTest : public testing::TestWithParam<TableCase> {};

// Every byte of every table: letters change case and back to themselves,
// everything else is left alone by both case changes.
TEST_P(LangTableTest, CaseRoundTripsOverAllBytes) {
  const TableCase& table = GetParam();
  int capitals = 0, smalls = 0;
  for (int b = 0; b < 256; ++b) {
    const unsigned char ch = static_cast<unsigned char>(b);
    const bool upper = IsLangUpper(table.index, ch, true);
    const bool lower = IsLangLower(table.index, ch, true);
    SCOPED_TRACE(testing::Message() << table.name << " byte " << b);
    // No byte may be both: the branches below would otherwise test it only as a capital.
    EXPECT_FALSE(upper && lower);
    if (upper) {
      ++capitals;
      const unsigned char small = Low(table.index, ch);
      EXPECT_TRUE(IsLangLower(table.index, small, true));
      EXPECT_EQ(Up(table.index, small), ch);
      EXPECT_EQ(Up(table.index, ch), ch);
      EXPECT_TRUE(IsLangWordChar(table.index, ch, true));
    } else if (lower) {
      ++smalls;
      EXPECT_EQ(Low(table.index, ch), ch);
      // ß and ÿ cannot make the round trip. In the German table ß becomes S, and S lowers to s,
      // not back to ß.
      const bool hasCapital =
          std::find(table.noCapital.begin(), table.noCapital.end(), ch) == table.noCapital.end();
      if (hasCapital) {
        const unsigned char capital = Up(table.index, ch);
        EXPECT_TRUE(IsLangUpper(table.index, capital, true));
        EXPECT_EQ(Low(table.index, capital), ch);
      }
    } else {
      EXPECT_EQ(Up(table.index, ch), ch);
      EXPECT_EQ(Low(table.index, ch), ch);
    }
  }
  // Without these counts a table that recognised no letters at all would pass the loop, as every
  // byte would take the last branch.
  EXPECT_GT(capitals, 20);
  EXPECT_GT(smalls, 20);
}

INSTANTIATE_TEST_SUITE_P(
    AllTables, LangTableTest,
    testing::Values(TableCase{"Czech", kLangCzech, {}}, TableCase{"West", kLangFrench, {0xDF, 0xFF}},
                    TableCase{"English", kLangEnglish, {}}, TableCase{"German", kLangGerman, {0xDF}},
                    TableCase{"Cyrillic", kLangRussian, {}}, TableCase{"Central", 9, {}}),
    [](const testing::TestParamInfo<TableCase>& info) { return info.param.name; });

TEST(LangCase, TableChoiceByIndex) {
  // ť is Czech, not German; ё is Cyrillic; ą is Central European.
  EXPECT_TRUE(IsLangLower(kLangSlovak, 0x9D, true));
  EXPECT_FALSE(IsLangLower(kLangGerman, 0x9D, true));
  // The same byte and index as the line above. With the flag clear the index is ignored and the
  // Czech table answers.
  EXPECT_TRUE(IsLangLower(kLangGerman, 0x9D, false));  // flag clear: Czech text
  EXPECT_TRUE(IsLangLower(kLangRussian, 0xB8, true));
  EXPECT_TRUE(IsLangLower(14, 0xB9, true));
  EXPECT_FALSE(IsLangLower(kLangCzech, 0xB9, true));
  // English letters are ASCII only, whatever the locale says of the rest.
  EXPECT_FALSE(IsLangUpper(kLangEnglish, 0xC9, true));
  EXPECT_EQ(Up(kLangEnglish, 0xE9), 0xE9);
  EXPECT_EQ(Up(kLangEnglish, 'q'), 'Q');
  // Indexes outside 0..14 fall back to the Czech table.
  for (int index : {-1, 15, 1000}) {
    // Š at 0x8A tells the fallback apart from the English table, which knows only ASCII letters.
    EXPECT_TRUE(IsLangUpper(index, 0x8A, true));
    EXPECT_EQ(Low(index, 0x8A), 0x9A);
  }
}

TEST(LangCase, EdgeCases) {
  // IsLangCapital is wider than IsLangUpper: in the Czech table it accepts the bracket, which is
  // no letter. The two cannot be exchanged for each other.
  EXPECT_TRUE(IsLangCapital(kLangCzech, '[', true));
  EXPECT_FALSE(IsLangUpper(kLangCzech, '[', true));
  EXPECT_FALSE(IsLangCapital(kLangFrench, '[', true));   // symbols come last there
  EXPECT_TRUE(IsLangCapital(kLangEnglish, 0x8A, true));  // Czech table for English
  EXPECT_FALSE(IsLangCapital(kLangCzech, 'a', true));

  // German: ü Ü, š Š, ß S; T t, Ž ž; ť is no letter.
  EXPECT_EQ(Up(kLangGerman, 0xFC), 0xDC);
  EXPECT_EQ(Up(kLangGerman, 0x9A), 0x8A);
  // ß has no partner of its own and becomes a plain S, so the text keeps its length.
  EXPECT_EQ(Up(kLangGerman, 0xDF), 'S');
  EXPECT_EQ(Low(kLangGerman, 'T'), 't');
  EXPECT_EQ(Low(kLangGerman, 0x8E), 0x9E);
  EXPECT_FALSE(IsLangUpper(kLangGerman, 0x9D, true));
  EXPECT_FALSE(IsLangLower(kLangGerman, 0x9D, true));
  EXPECT_EQ(Up(kLangGerman, 0x9D), 0x9D);

  // West European: the letters after ß and ÿ keep their partners.
  EXPECT_EQ(Low(kLangSpanish, 'Z'), 'z');
  EXPECT_EQ(Low(kLangSpanish, 0xDD), 0xFD);
  EXPECT_EQ(Up(kLangSpanish, 'z'), 'Z');
  EXPECT_EQ(Up(kLangSpanish, 0xFF), 0xFF);
  EXPECT_EQ(Up(kLangSpanish, 0xDF), 'S');
  EXPECT_EQ(Low(kLangItalian, 0xD1), 0xF1);

  // The "ch" places and the no-text marker are not letters.
  for (int index : {kLangCzech, 9}) {
    // Both values must pass through the case changes untouched, or a marker inside a text would be
    // lost.
    for (int marker : {0x01, 0x02}) {
      EXPECT_FALSE(IsLangUpper(index, marker, true));
      EXPECT_FALSE(IsLangLower(index, marker, true));
      EXPECT_FALSE(IsLangWordChar(index, marker, true));
      EXPECT_EQ(Low(index, marker), marker);
      EXPECT_EQ(Up(index, marker), marker);
    }
  }
  EXPECT_TRUE(IsLangWordChar(kLangGerman, '7', true));
  EXPECT_TRUE(IsLangWordChar(kLangRussian, '-', true));
  // A Latin a is no word character in the Russian table, although digits and the hyphen are
  // accepted beside the letters of a table.
  EXPECT_FALSE(IsLangWordChar(kLangRussian, 'a', true));
  EXPECT_TRUE(IsLangWordChar(kLangEnglish, 0xE8, true));  // č: Czech table
}

// A count of -1 means everything, 0 nothing, and 500 is cut to the five letters there are.
TEST(LangCase, CountIsClampedToTheText) {
  struct Case {
    int n;
    std::string expected;
  } cases[] = {{-1, CP1250("ČERNÝ")},
               {0, CP1250("černý")},
               {1, CP1250("Černý")},
               {5, CP1250("ČERNÝ")},
               {500, CP1250("ČERNÝ")}};
  for (const Case& c : cases) {
    std::string text = CP1250("černý");
    MakeLangUpper(kLangCzech, text, c.n, true);
    EXPECT_EQ(text, c.expected) << c.n;
  }
  // A count of 3 on an empty text must neither read nor add a character.
  std::string empty;
  MakeLangLower(kLangCzech, empty, 3, true);
  EXPECT_TRUE(empty.empty());
}

// For Czech and Slovak text "CH" is one letter, so both characters are lowered together. This
// happens only with the flag clear: Czech with the flag set gives "cHyba", as German does. The
// result tells whether anything changed, so "chyba" and "1A" return false.
TEST(LangCase, LowerLangInitial) {
  struct Case {
    int index;
    bool useLang;
    const char* in;
    const char* out;
    bool lowered;
  } cases[] = {
      {kLangSlovak, false, "CHyba", "chyba", true},
      {kLangSlovak, false, "Chyba", "chyba", true},
      {kLangCzech, false, "CHyba", "chyba", true},
      {kLangGerman, false, "CHyba", "cHyba", true},
      {kLangCzech, true, "CHyba", "cHyba", true},
      {kLangCzech, false, "chyba", "chyba", false},
      {kLangCzech, false, "", "", false},
      {kLangCzech, false, CP1250("ŠANCE"), CP1250("šANCE"), true},
      {kLangCzech, false, "C", "c", true},
      {kLangCzech, false, "1A", "1A", false},
  };
  for (const Case& c : cases) {
    std::string text = c.in;
    EXPECT_EQ(LowerLangInitial(c.index, text, c.useLang), c.lowered) << c.in;
    EXPECT_EQ(text, c.out) << c.in << " index " << c.index;
  }
}

// Both case pairs, both selected pairs: each entry's partner is found, and
// bytes in neither string are their own partners.
TEST(CasePairs, EveryEntryFindsItsPartner) {
  struct Pair {
    const unsigned char* lower;
    const unsigned char* upper;
    int pair;
  } pairs[] = {{g_szLowerLetters, g_szUpperLetters, 0}, {g_szLowerLetters2, g_szUpperLetters2, 1}};
  for (const Pair& p : pairs) {
    // The two strings run in parallel, the same position holding the small and the capital letter.
    // A zero byte ends them.
    for (int i = 0; p.lower[i]; ++i) {
      const unsigned char small = p.lower[i], capital = p.upper[i];
      EXPECT_TRUE(IsLowerLetter(small, p.pair));
      EXPECT_TRUE(IsUpperLetter(capital, p.pair));
      EXPECT_EQ(ToUpperLetter(small, p.pair), capital) << i;
      // An entry that holds the same byte in both strings has no separate small letter to come
      // back to.
      if (small != capital) {
        EXPECT_EQ(ToLowerLetter(capital, p.pair), small) << i;
      }
    }
  }
  for (int b = 0; b < 256; ++b) {
    const unsigned char ch = static_cast<unsigned char>(b);
    if (!IsUpperLetter(ch, 0) && !IsLowerLetter(ch, 0)) {
      EXPECT_EQ(ToUpperLetter(ch, 0), ch);
      EXPECT_EQ(ToLowerLetter(ch, 0), ch);
    }
  }
  // Zero ends the letter strings, so a search that took the terminator for an entry would call it
  // a letter.
  EXPECT_FALSE(IsLowerLetter(0, 0));
  EXPECT_EQ(ToUpperLetter(0xFF, 1), 0xDF);  // я Я in code page 1251
  EXPECT_EQ(ToUpperLetter(0xFF, 0), 0xFF);
}

TEST(CasePairs, BuffersOfAnyLength) {
  // 70000 is more than a 16-bit counter can hold, and the accented letter at 40000 lies beyond the
  // signed 16-bit range. No length is passed: the functions run to the terminator that std::string
  // keeps behind its data.
  std::string text(70000, 'a');
  text[40000] = static_cast<char>(0xE8);
  ToUpperLetters(text.data(), 0);
  EXPECT_EQ(text[69999], 'A');
  EXPECT_EQ(static_cast<unsigned char>(text[40000]), 0xC8);
  ToLowerLetters(text.data(), 0);
  EXPECT_EQ(text[69999], 'a');
  StrToUpper(text.data());
  EXPECT_EQ(text[69999], 'A');
}

class SelectedPairTest : public testing::Test {
 protected:
  // The selection outlives a test, so it is set back to Czech even when an assertion failed.
  void TearDown() override { SelectCaseAlphabet(kLangCzech); }
};

TEST_F(SelectedPairTest, DefaultAndRussianPairs) {
  SelectCaseAlphabet(kLangCzech);
  // Here ß stays as it is, unlike in the German table, where MakeLangUpper turns it into S.
  EXPECT_EQ(ToUpperChar(0xDF), 0xDF);  // ß
  EXPECT_EQ(ToUpperChar(0xF8), 0xD8);  // ř Ř
  EXPECT_EQ(ToLowerChar(0x8C), 0x9C);  // Ś ś
  EXPECT_EQ(ToUpperChar(0xFF), 0xFF);
  SelectCaseAlphabet(kLangRussian);
  EXPECT_EQ(ToUpperChar(0xFF), 0xDF);  // я Я
  EXPECT_EQ(ToUpperChar(0xB8), 0xA8);  // ё Ё
  EXPECT_EQ(ToLowerChar(0xD7), 0xF7);  // Ч ч
  EXPECT_TRUE(IsUpperChar(0xDF));
  std::string word = "\xEF\xF0\xE8\xE2\xE5\xF2";  // привет
  MakeUpperCase(word);
  EXPECT_EQ(word, "\xCF\xD0\xC8\xC2\xC5\xD2");
  MakeLowerCase(word);
  EXPECT_EQ(word, "\xEF\xF0\xE8\xE2\xE5\xF2");
  // Choosing German after Russian must bring the default pair back: 0xFF is left alone again
  // instead of becoming Я.
  SelectCaseAlphabet(kLangGerman);
  EXPECT_EQ(ToUpperChar(0xFF), 0xFF);
}

TEST_F(SelectedPairTest, EveryLetterOfTheSelectedPairRoundTrips) {
  for (int index : {kLangCzech, kLangRussian}) {
    SelectCaseAlphabet(index);
    for (int b = 0; b < 256; ++b) {
      const unsigned char ch = static_cast<unsigned char>(b);
      // 0xDF is left out for both alphabets, so Я is not covered here. The test above checks that
      // byte.
      if (IsUpperChar(ch) && ch != 0xDF) {
        EXPECT_EQ(ToUpperChar(ToLowerChar(ch)), ch) << index << " " << b;
      }
      if (!IsUpperChar(ch) && !IsLowerChar(ch)) {
        EXPECT_EQ(ToLowerChar(ch), ch);
      }
    }
  }
}

// Comparisons that fold case on the fly rely on this: a text lowered once
// compares like the text itself, and no byte lowers to or from a blank.
TEST_F(SelectedPairTest, LoweringTwiceChangesNothing) {
  for (int index : {kLangCzech, kLangRussian}) {
    SelectCaseAlphabet(index);
    // Fetched anew after each selection, because the map belongs to the alphabet in force.
    const unsigned char* lower = SelectedLowerCaseMap();
    for (int b = 0; b < 256; ++b) {
      const unsigned char ch = static_cast<unsigned char>(b);
      EXPECT_EQ(lower[ch], ToLowerChar(ch)) << index << " " << b;
      EXPECT_EQ(lower[lower[ch]], lower[ch]) << index << " " << b;
      // Holds in both directions: a blank stays a blank, and no other byte becomes one. Otherwise
      // lowering could move the borders between words.
      EXPECT_EQ(lower[ch] == ' ', ch == ' ') << index << " " << b;
    }
  }
}

TEST_F(SelectedPairTest, LeadingCharsAndVowels) {
  std::string buffer = CP1250("ČÁSTI");
  EXPECT_EQ(LowerLeadingChars(true, buffer.data(), 2), CP1250("čáSTI"));
  // A writable array, since the function takes a buffer it may change. With the first argument
  // false the text must come back as it was.
  char unchanged[] = "ABC";
  EXPECT_EQ(LowerLeadingChars(false, unchanged, 2), "ABC");
  char shortText[] = "AB";
  // The count of 10 goes past the end, so the work has to stop at the terminator after two
  // letters.
  EXPECT_EQ(LowerLeadingChars(true, shortText, 10), "ab");
  EXPECT_EQ(LowerLeadingChars(true, shortText, -3), "ab");

  for (int v : {0x61, 0x45, 0xC9, 0xD9, 0x59, 0xDD}) EXPECT_TRUE(IsVowelChar(v)) << int(v);
  for (int c : {0x62, 0x5A, 0xE8, 0x00, 0x31}) EXPECT_FALSE(IsVowelChar(c)) << int(c);
}

// Case does not matter, and some languages have two codes: EN and an give 2, GR and ne give 3.
// Both characters are needed, since SP is 5 but Sk is 8. Anything unknown or too short gives -1.
TEST(LanguageCodes, NumbersAndLetters) {
  struct Case {
    const char* code;
    int number;
  } cases[] = {{"Sk", 8}, {"SP", 5}, {"x", -1}, {"", -1},  {"EN", 2}, {"an", 2},  {"GR", 3},
               {"ne", 3}, {"fr", 4}, {"sK", 8}, {"IT", 6}, {"ru", 7}, {"CZ", -1}, {"e1", -1}};
  for (const Case& c : cases) EXPECT_EQ(GetLanguageNumber(c.code), c.number) << c.code;
  // This numbering is not that of GetLanguageNumber: K stands at 7 here, while the code Sk gives 8
  // there. Numbers outside 1 to 7 give the character 1 instead of a letter.
  const char letters[] = "ANRIFSK";
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(GetLanguageLetter(n), letters[n - 1]);
  for (int n : {0, 8, -1, 100}) EXPECT_EQ(GetLanguageLetter(n), '\x01');
}

TEST(LanguageCodes, IndexOfAPairName) {
  // The table is shared by the whole process, so names left from elsewhere must go first. The
  // index is the string's number less 2000: "GERMAN" under 2003 gives 3, and 2014 is the highest
  // place tested.
  Strings().Clear();
  Strings().Set(2000, "CZECH");
  Strings().Set(2002, "ENGLISH");
  Strings().Set(2003, "GERMAN");
  Strings().Set(2008, "SLOVAK");
  Strings().Set(2014, "LAST");
  EXPECT_EQ(GetLanguageIndex("CZECH"), 0);
  EXPECT_EQ(GetLanguageIndex("GERMAN"), 3);
  EXPECT_EQ(GetLanguageIndex("SLOVAK"), 8);
  EXPECT_EQ(GetLanguageIndex("LAST"), 14);
  EXPECT_EQ(GetLanguageIndex("german"), 2);  // exact match only
  // An unknown name gives 2, the same result as "ENGLISH", so a caller cannot tell the two apart.
  EXPECT_EQ(GetLanguageIndex("KLINGON"), 2);
  EXPECT_EQ(GetLanguageIndex(""), 2);  // a missing string matches nothing
  Strings().Clear();
}

// A pair name stored while another interface language was in use is known
// by its code: "German GR" is the Czech table's "Německy GR".
TEST(LanguageCodes, APairNameOfAnotherInterfaceIsKnownByItsCode) {
  Strings().Set(2000, "Česky CZ");
  Strings().Set(2002, "Anglicky EN");
  Strings().Set(2003, "Německy GR");
  Strings().Set(2008, "Slovensky SK");
  struct Case {
    const char* stored;
    int index;
  } const cases[] = {{"English EN", 2}, {"German GR", 3}, {"Slovak SK", 8}, {"Německy GR", 3},
                     {"Czech CZ", 0},   {"German", 2},    {"Klingon KL", 2}, {"GR", 2}};
  // The code counts only as the ending of a name: "German GR" gives 3, but "German" and a bare
  // "GR" both fall back to 2. "Czech CZ" gives 0 although GetLanguageNumber does not know CZ, so
  // the code has to be matched against the names in the table.
  for (const Case& c : cases) EXPECT_EQ(GetLanguageIndex(c.stored), c.index) << c.stored;
  Strings().Clear();
}

}  // namespace
