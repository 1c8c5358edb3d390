/*
 * Checks the in-place conversion of Czech text between 8-bit encodings, one byte for one byte. The
 * general converter takes a pair of encoding numbers and is compared with the letter tables, then
 * sent through each pair and back to code page 1250. The named converters for code page 852 and
 * Kamenicky are held against bytes written out here, so their results do not rest on those tables.
 */
#include "2-foundation/czech_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "2-foundation/letter_tables.h"

namespace {

const std::string kHorse = "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2";  // Žluťoučký kůň

TEST(CzechEncoding, RoundTripsBetweenAllEncodings) {
  const std::string letters(reinterpret_cast<const char*>(g_szCzechLetters));
  for (int to = 0; to < 3; ++to) {
    std::string text = letters + kHorse;
    ASSERT_TRUE(ConvertCzechEncoding(kEncodingCp1250, to, text.data(), text.size()));
    // The letters come first in the text, so position i is also the letter's column in the code
    // table.
    for (std::size_t i = 0; i < letters.size(); ++i)
      EXPECT_EQ(static_cast<unsigned char>(text[i]), g_CzechLetterCodes[to][i]) << to << " " << i;
    // Goes on from the text already in encoding `to`; a pair that merged two letters would not
    // come back whole.
    for (int back = 0; back < 3; ++back) {
      std::string other = text;
      ASSERT_TRUE(ConvertCzechEncoding(to, back, other.data(), other.size()));
      ASSERT_TRUE(ConvertCzechEncoding(back, kEncodingCp1250, other.data(), other.size()));
      EXPECT_EQ(other, letters + kHorse) << to << " via " << back;
    }
  }
}

TEST(CzechEncoding, OtherBytesPassAndBadEncodingsAreRefused) {
  std::string text =
      "\xDF"
      "abc 123 \xFC";  // ß and ü are not among the 40
  ConvertCzechEncoding(kEncodingCp1250, kEncodingKamenicky, text.data(), text.size());
  EXPECT_EQ(text,
            "\xDF"
            "abc 123 \xFC");
  std::string untouched = kHorse;
  EXPECT_FALSE(ConvertCzechEncoding(4, kEncodingCp1250, untouched.data(), untouched.size()));
  EXPECT_FALSE(ConvertCzechEncoding(kEncodingCp1250, -1, untouched.data(), untouched.size()));
  EXPECT_EQ(untouched, kHorse);
}

TEST(CzechEncoding, CodePage852CoversMoreThanTheCzechLetters) {
  std::string text = kHorse;
  ConvertCp1250ToCp852(text);
  EXPECT_EQ(text, "\xA6lu\x9Cou\x9Fk\xEC k\x85\xE5");
  ConvertCp852ToCp1250(text);
  EXPECT_EQ(text, kHorse);

  std::string german = "\xFC\xDF\xD6";  // üßÖ
  ConvertCp1250ToCp852(german);
  EXPECT_EQ(german, "\x81\xE1\x99");
  // Unlike the general converter, which lets unknown bytes pass, this one puts '?' where the
  // target page has no such character.
  std::string euro = "5 \x80";  // € has no place in 852
  ConvertCp1250ToCp852(euro);
  EXPECT_EQ(euro, "5 ?");
  std::string box = "\xC9";  // a box-drawing corner in 852
  ConvertCp852ToCp1250(box);
  EXPECT_EQ(box, "?");
}

TEST(CzechEncoding, Kamenicky) {
  std::string text = "\x92lu\x9Fou\x87k\x98 k\x96\xA4";
  ConvertKamenickyToCp1250(text);
  EXPECT_EQ(text, kHorse);
}

}  // namespace
