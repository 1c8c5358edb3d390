// Sort keys and their inverse, the alphabet scale and the text conversions.
#include "2-foundation/sort_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/cp1250_literal.h"

namespace {

std::string Key(int index, std::string text, bool useLang = true) {
  MakeSortKey(index, text, useLang);
  return text;
}

std::string Text(int index, std::string key, bool useLang = true) {
  SortKeyToText(index, key, useLang);
  return key;
}

TEST(SortKey, CzechOrderWithTheChDigraph) {
  const std::string chata = Key(0, "chata");
  ASSERT_EQ(chata.size(), 4u);
  EXPECT_EQ(static_cast<unsigned char>(chata[0]), 0x41 + 69);  // the small "ch" slot
  EXPECT_EQ(chata.substr(1), Key(0, "ata"));
  EXPECT_GT(chata, Key(0, "hrad"));
  EXPECT_LT(chata, Key(0, "ibis"));
  EXPECT_EQ(Key(0, "CHATA").size(), 5u);  // a capital CH is two letters
  EXPECT_EQ(Key(0, "Chata").size(), 4u);
  EXPECT_LT(Key(0, "a"), Key(0, CP1250("á")));  // á between a and b
  EXPECT_LT(Key(0, CP1250("á")), Key(0, "b"));
  EXPECT_LT(Key(0, CP1250("č")), Key(0, "d"));  // č after c
  EXPECT_LT(Key(0, "7"), Key(0, "a"));     // a digit stays itself and sorts first
  EXPECT_EQ(Key(0, "7"), "7");
  EXPECT_EQ(Key(2, "chata"), "chata");         // English has no key
  EXPECT_NE(Key(2, "chata", false), "chata");  // Czech text of an English pair has one
}

TEST(SortKey, TextComesBack) {
  EXPECT_EQ(Text(0, Key(0, "Chata")), "Chata");
  EXPECT_EQ(Text(8, Key(8, "chyba CHyba")), "chyba CHyba");
  EXPECT_EQ(Text(4, Key(4, "\xF5\xEB\xE5\xE1")), "\xF5\xEB\xE5\xE1");
  EXPECT_EQ(Text(3, Key(3, CP1250("Straße"))), CP1250("Straße"));
  // Escaped bytes before, between and after digraphs, which decode to two bytes.
  for (const char* text : {"[a] chata", "x[Ch]ch", "CHch[", "ach", CP1250("žluťoučký [kůň] chrochtá")}) {
    EXPECT_EQ(Text(0, Key(0, text)), text);
    EXPECT_EQ(Text(10, Key(10, text)), text);
  }
}

// Every byte must survive the round trip in every table, including bytes no
// alphabet holds whose values fall among the letter codes.
TEST(SortKey, EveryByteRoundTripsInEveryTable) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  for (int index = 0; index < 15; ++index) {
    for (bool useLang : {true, false}) {
      EXPECT_EQ(Text(index, Key(index, all, useLang), useLang), all) << index << " " << useLang;
      // Each byte alone and after a "c", where the digraph could swallow it.
      for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        ASSERT_EQ(Text(index, Key(index, one, useLang), useLang), one) << index << " " << b;
        const std::string pair = "c" + one;
        ASSERT_EQ(Text(index, Key(index, pair, useLang), useLang), pair) << index << " " << b;
      }
    }
  }
  // Named cases that an escape-free key used to garble.
  EXPECT_EQ(Text(0, Key(0, CP1250("a – b"))), CP1250("a – b"));  // en dash
  EXPECT_EQ(Text(6, Key(6,
                        "c\x9C"
                        "ur")),
            "c\x9C"
            "ur");  // cœur
  EXPECT_EQ(Text(4, Key(4, "\xEC\xE0\xEC\xE0 mama")), "\xEC\xE0\xEC\xE0 mama");
}

TEST(SortKey, EscapedBytesKeepPrefixesAndSortAfterLetters) {
  const std::string dash = Key(0, CP1250("a–"));
  EXPECT_EQ(dash.substr(0, 1), Key(0, "a"));
  EXPECT_GT(dash, Key(0, CP1250("až")));  // after the last letter ž
  // Prefix seeks still work: a key's beginning is the key of a beginning.
  EXPECT_EQ(Key(0, CP1250("ch–x")).substr(0, 3), Key(0, CP1250("ch–")));
}

TEST(SyllableMarks, ScalesAndClamping) {
  EXPECT_EQ(GetSyllableMarkCount(0), 245);
  EXPECT_EQ(GetSyllableMarkCount(4), 341);
  EXPECT_EQ(GetSyllableMarkCount(2), 189);
  EXPECT_EQ(GetSyllableMarkCount(8), 189);  // Slovak uses the Latin scale
  std::string mark;
  GetSyllableMark(500, 0, mark);
  EXPECT_EQ(mark, CP1250("Žv"));
  GetSyllableMark(-3, 2, mark);
  EXPECT_EQ(mark, "''");
  GetSyllableMark(7, 0, mark);
  EXPECT_EQ(mark, "A ");
  GetSyllableMark(8, 0, mark);
  EXPECT_EQ(mark, "Aa");
  GetSyllableMark(340, 4, mark);
  EXPECT_EQ(mark, CP1250("ßů"));
  GetSyllableMark(11, 4, mark);
  EXPECT_EQ(mark, "\xC0 ");
  GetSyllableMark(188, 2, mark);
  EXPECT_EQ(mark, "Zy");
}

TEST(SyllableMarks, FindsTheFirstMarkNotBelowTheWord) {
  const struct {
    int index;
    const char* word;
    int expected;
  } cases[] = {
      {0, "", 0},
      {0, "a", 7},             // "a " is the mark "A "
      {0, "Abeceda", 9},       // "ab" lies between the marks "Aa" and "Ae"
      {0, CP1250("žz"), 245},  // ž and a letter after v
      {0, CP1250("žv"), 244},
      {0, "'", 0},
      {2, "zz", 189},
      {2, "b", 14},
      {4, "\xE0", 11},  // а
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindSyllableMark(c.index, c.word, true), c.expected) << c.index << " " << c.word;
}

TEST(TextConversion, TransliterationAndOemCyrillic) {
  std::string word = "\xD5\xEB\xE5\xE1";  // Хлеб: always two capitals here
  TransliterateWord(word, true);
  EXPECT_EQ(word, "CHleb");
  word = CP1250("Größe");
  TransliterateWord(word);
  EXPECT_EQ(word, "Grosse");

  std::string oem = "\x80\x85\xF0\x86\x9F\xA0\xA5\xF1\xA6\xAF\xE0\xEF ab";
  OemToAnsiText(true, oem);
  EXPECT_EQ(oem, "\xC0\xC5\xA8\xC6\xDF\xE0\xE5\xB8\xE6\xEF\xF0\xFF ab");
  std::string czech = CP1250(" Ř");  // á ě in code page 852
  OemToAnsiText(false, czech);
  EXPECT_EQ(czech, CP1250("áě"));
}

}  // namespace
