// Word, space, list, number and colour helpers; character recoding.
#include "2-foundation/string_helpers.h"

#include <gtest/gtest.h>

#include <cstring>

#include "2-foundation/letters.h"
#include "2-foundation/text_recode.h"
#include "tests/support/cp1250_literal.h"

namespace {

// Each row runs through the string versions and, from the same input, through the versions that
// trim a char buffer in place. TrimRightSpaces has no column of its own because it must agree with
// TrimRight. Collapsing also drops the spaces at both ends, so "  a  b  " gives "a b".
TEST(Spaces, TrimmingAndCollapsing) {
  struct Case {
    std::string in, left, right, collapsed;
  };
  const Case cases[] = {
      {"  a  b  ", "a  b  ", "  a  b", "a b"}, {"    ", "", "", ""}, {"", "", "", ""}, {"x", "x", "x", "x"},
      {"\ta ", "\ta ", "\ta", "\ta"},  // only ' ' is a space
  };
  for (const auto& c : cases) {
    std::string left = c.in, right = c.in, spaces = c.in, collapsed = c.in;
    TrimLeft(left);
    TrimRight(right);
    TrimRightSpaces(spaces);
    CollapseSpaces(collapsed);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(right, c.right);
    EXPECT_EQ(spaces, c.right);
    EXPECT_EQ(collapsed, c.collapsed);
    // The longest input has 8 characters and strcpy checks nothing, so a new row may hold at most
    // 15 characters plus the NUL.
    char buffer[16];
    std::strcpy(buffer, c.in.c_str());
    TrimLeftBuf(buffer);
    EXPECT_EQ(std::string(buffer), c.left);
    // The left trim has already changed the buffer, so it is filled again.
    std::strcpy(buffer, c.in.c_str());
    TrimRightBuf(buffer);
    EXPECT_EQ(std::string(buffer), c.right);
  }
}

TEST(Words, CountingAndPicking) {
  EXPECT_EQ(CountWords("  one two   three "), 3);
  EXPECT_EQ(CountWords(""), 0);
  EXPECT_EQ(CountWordsTrimmed("  one two   three "), 3);
  EXPECT_EQ(CountWordsTrimmed("   "), 0);
  // A hyphen divides parts just as a space does: re, enter, the, room. Empty text still counts as
  // one part, unlike in CountWords.
  EXPECT_EQ(CountWordParts("re-enter the room"), 4);
  EXPECT_EQ(CountWordParts(""), 1);

  std::string word;
  EXPECT_EQ(GetWordAt("  ab cd  ", 0, word), 2);  // position in the trimmed text
  EXPECT_EQ(word, "ab");
  // The position returned by one call is the start for the next: 2 is the space after "ab", which
  // is skipped to reach "cd". A result of -1 comes with the last word as well as with a start past
  // the end, so only the word itself tells the two apart.
  EXPECT_EQ(GetWordAt("  ab cd  ", 2, word), -1);
  EXPECT_EQ(word, "cd");
  EXPECT_EQ(GetWordAt("ab", 9, word), -1);
  EXPECT_EQ(word, "");

  const std::string text = " the  old house ";
  const char* expected[] = {"the", "old", "house"};
  for (int n = 1; n <= 3; ++n) {
    GetNthWord(text, n, word);
    EXPECT_EQ(word, expected[n - 1]);
  }
  // Words are numbered from 1. A number outside 1 to 3 gives the one-character text \x01, not an
  // empty word.
  for (int n : {0, 4, -1}) {
    GetNthWord(text, n, word);
    EXPECT_EQ(word, std::string("\x01"));
  }
  GetNthWord("", 1, word);
  EXPECT_EQ(word, kNoText);

  EXPECT_EQ(GetFirstWords("a b c d", word, 2), 1);
  EXPECT_EQ(word, "a b");
  // Having exactly the number of words asked for still counts as success; only a shorter text
  // gives 0.
  EXPECT_EQ(GetFirstWords("a b", word, 2), 1);
  EXPECT_EQ(word, "a b");
  EXPECT_EQ(GetFirstWords("a", word, 3), 0);
  EXPECT_EQ(CopyLeft("abcdef", word, 3), 3);
  EXPECT_EQ(word, "abc");
  EXPECT_EQ(CopyLeft("ab", word, 5), 2);
  EXPECT_EQ(CopyLeft("ab", word, 0), 0);
  EXPECT_EQ(word, "");
}

TEST(Words, CutsAndTests) {
  std::string out;
  EXPECT_EQ(CutAtAsterisk("go*ing", out), 1);
  EXPECT_EQ(out, "go");
  EXPECT_EQ(CutAtAsterisk("going", out), 0);
  EXPECT_EQ(out, "going");
  std::string text = "word (3) more";
  CutAtParenthesis(text);
  EXPECT_EQ(text, "word ");
  // Both spaces before the parenthesis go here, while CutAtParenthesis above keeps its one.
  EXPECT_EQ(GetTextBeforeParenthesis("word  (x)"), "word");
  EXPECT_EQ(StartsWithDigit("7a"), 1);
  EXPECT_EQ(StartsWithDigit("a7"), 0);
  EXPECT_EQ(StartsWithDigit(""), 0);
  EXPECT_TRUE(IsAboveSpace('!'));
  EXPECT_FALSE(IsAboveSpace(' '));
  EXPECT_TRUE(IsAsciiPunct('#'));
  EXPECT_FALSE(IsAsciiPunct('a'));
  EXPECT_FALSE(IsAsciiPunct(0xE8));
}

TEST(Lists, SortedExactAndPrefixLookups) {
  // Code page 1250: \xE4 a-umlaut, \xFC u-umlaut, \xDC its capital.
  const char* sorted[] = {"hatte", CP1250("hätte"), CP1250("würde"), CP1250("würden"), nullptr};
  // The lookups are not passed an alphabet, so it is selected first; the capital umlaut in WÜRDE
  // then matches the small one in the list.
  SelectCaseAlphabet(3);
  EXPECT_EQ(IsInSortedList(CP1250("WÜRDE"), sorted), 1);
  EXPECT_EQ(IsInSortedList(CP1250("Hätte"), sorted), 1);
  EXPECT_EQ(IsInSortedList("haben", sorted), 0);
  EXPECT_EQ(IsInSortedList("zzz", sorted), 0);
  EXPECT_EQ(IsInSortedList("x", nullptr), 0);
  // The walk stops at the first entry that sorts after the word.
  const char* unsorted[] = {"b", "a", ""};
  EXPECT_EQ(IsInSortedList("a", unsorted), 0);

  const char* list[] = {"will", "will be", "would", "", "after the end"};
  EXPECT_EQ(FindInList("would", list), 2);
  EXPECT_EQ(FindInList("Would", list), -1);
  // The empty string ends the list, so an entry behind it is not found.
  EXPECT_EQ(FindInList("after the end", list), -1);
  // "will" also begins this text, yet the result is 1, so the first match does not simply win. An
  // entry may end inside a word, as "will" does in "willing", but it must fit whole, so "wil"
  // finds nothing.
  EXPECT_EQ(FindPrefixInList("will be done", list), 1);
  EXPECT_EQ(FindPrefixInList("willing", list), 0);
  EXPECT_EQ(FindPrefixInList("wil", list), -1);
}

TEST(Punctuation, TrimmingAndReplacing) {
  struct Case {
    const char* in;
    int minimum;
    const char* out;
  };
  // The minimum is a length the text is not cut below: "word..." has 7 characters, and with 6 it
  // loses one dot. Spaces uncovered by the trimming go too, and an opening quote stays because
  // only the right end is touched.
  const Case cases[] = {{"word...", 0, "word"},  {"word...", 6, "word.."}, {"?!", 0, ""},
                        {CP1250("a …"), 0, "a"}, {"\"x\"", 0, "\"x"},      {"ok", 0, "ok"}};
  for (const auto& c : cases) {
    std::string text = c.in;
    TrimRightPunctuation(text, c.minimum);
    EXPECT_EQ(text, c.out) << c.in;
  }
  std::string text = CP1250("a,b.c_d—e");
  PunctuationToSpaces(text);
  EXPECT_EQ(text, "a b c d e");
}

TEST(CaseDigit, ReadsTheCaseNote) {
  struct Case {
    const char* entry;
    char digit;
    const char* rest;
  };
  // Several digits in a note must agree: "(3,3)" gives '3', while "(3, 4)" gives '0' and leaves
  // the text whole. A part that is not a digit does not spoil the one before it. Only the note is
  // cut out, so the spaces on both sides of "( 2 )" remain.
  const Case cases[] = {
      {"pomoci (3)", '3', "pomoci "},    {"bát se ( 2 ) koho", '2', "bát se  koho"},
      {"dát (3, 4)", '0', "dát (3, 4)"}, {"dát (3,3)", '3', "dát "},
      {"dát (3, x)", '3', "dát "},       {"word (8)", '0', "word (8)"},
      {"word (a)", '0', "word (a)"},     {"word", '0', "word"},
      {"word )3(", '0', "word )3("},
  };
  for (const auto& c : cases) {
    std::string rest;
    EXPECT_EQ(ExtractCaseDigit(c.entry, rest), c.digit) << c.entry;
    EXPECT_EQ(rest, c.rest) << c.entry;
  }
}

TEST(Numbers, YearsColoursAndKeys) {
  struct YearCase {
    const char* text;
    int year;
  };
  // The accepted years run from 1500 to 2005, both included. "19999" is not read as 1999 plus a
  // digit, and an earlier number, as in "12 1999", spoils the match.
  const YearCase years[] = {{"in 1999", 1999}, {"2006", 0}, {"19999", 0}, {" 1500 ", 1500}, {"1499", 0},
                            {"2005", 2005},    {"abc", 0},  {"", 0},      {"12 1999", 0}};
  for (const auto& c : years) EXPECT_EQ(ParseYear(c.text), c.year) << c.text;

  ColorRef colour = 7;
  EXPECT_EQ(ParseRgb("255,0,128", colour), 1);
  EXPECT_EQ(colour, 255u | (128u << 16));
  for (const char* bad : {"256,0,0", "1,2", "", "-1,0,0", "1;2;3"}) {
    // Set again for each text, to show that a refused one leaves the colour untouched.
    colour = 7;
    EXPECT_EQ(ParseRgb(bad, colour), 0) << bad;
    EXPECT_EQ(colour, 7u) << bad;
  }
  // Each part is read as a number up to its first other character.
  EXPECT_EQ(ParseRgb(" 10x,,3", colour), 1);
  // The empty middle part counts as 0. Red is the lowest byte, green the next and blue the third.
  EXPECT_EQ(colour, 10u | (3u << 16));
  std::string text;
  FormatRgb(0x00804020, text);
  EXPECT_EQ(text, "32,64,128");

  const char characters[] = "abc";
  const uint16_t values[] = {0x100, 0x200, 0};  // shorter than the characters
  EXPECT_EQ(MapKeyChar(true, 'b', characters, values), 0x200);
  // 'c' is at index 2, where the values hold their closing 0, so it comes back unchanged. With
  // false the mapping runs from value to character.
  EXPECT_EQ(MapKeyChar(true, 'c', characters, values), 'c');
  EXPECT_EQ(MapKeyChar(false, 0x100, characters, values), 'a');
  EXPECT_EQ(MapKeyChar(false, 0x300, characters, values), 0x300);
  EXPECT_EQ(MapKeyChar(true, 'a', nullptr, values), 'a');
}

TEST(Recode, TablesMapPositionForPosition) {
  std::string text = CP1250("č x");
  RecodeText(false, 1, 2, text);
  EXPECT_EQ(text, CP1250("é x"));
  std::string cyrillic = "\xCA\xEC";  // the first two letters of Cyrillic set 1
  RecodeText(true, 1, 2, cyrillic);
  EXPECT_EQ(cyrillic, "K`");
  RecodeText(true, 2, 1, cyrillic);
  EXPECT_EQ(cyrillic, "\xCA\xEC");
  std::string unchanged = CP1250("č");
  // For this pair of sets the text stays as it was.
  RecodeText(false, 1, 3, unchanged);
  EXPECT_EQ(unchanged, CP1250("č"));

  std::string accented = CP1250("čáp ČŠ");  // čáp ČŠ
  StripDiacritics(accented);
  EXPECT_EQ(accented, "cap CS");
  // These bytes are à and È in the Western code page but ŕ and Č in 1250, so the result has to be
  // acute letters that 1250 does have.
  std::string grave = "\xE0 \xC8 x";
  ReplaceGraveAccents(grave);
  EXPECT_EQ(grave, CP1250("á É x"));
}

}  // namespace
