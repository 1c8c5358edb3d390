// Two-character numbers of the dictionary tables.
#include "2-foundation/base222.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A number and the two bytes it must become: high is 0x20 plus the number divided by 222, low is
// 0x20 plus the remainder. 12345 is 55 * 222 + 135, hence 32 + 55 and 32 + 135. The top end
// departs from this: 49506 is 222 * 222 + 222, with both bytes 0xFE.
struct Base222Case {
  int number;
  unsigned char high;
  unsigned char low;
};

TEST(Base222, EncodesAndDecodesTheTable) {
  const Base222Case cases[] = {
      {0, 0x20, 0x20},     {1, 0x20, 0x21},     {221, 0x20, 0xFD},
      {222, 0x21, 0x20},   {223, 0x21, 0x21},   {12345, 32 + 55, 32 + 135},
      {49283, 0xFD, 0xFD}, {49284, 0xFE, 0x20}, {49506, 0xFE, 0xFE},
  };
  for (const auto& c : cases) {
    // The 'x' filling shows that the encoder writes two characters and a NUL and leaves the fourth
    // byte alone.
    char buffer[4] = {'x', 'x', 'x', 'x'};
    ASSERT_EQ(EncodeBase222(c.number, buffer), 1) << c.number;
    EXPECT_EQ(static_cast<unsigned char>(buffer[0]), c.high) << c.number;
    EXPECT_EQ(static_cast<unsigned char>(buffer[1]), c.low) << c.number;
    EXPECT_EQ(buffer[2], '\0');
    EXPECT_EQ(buffer[3], 'x');
    EXPECT_EQ(DecodeBase222(std::string(buffer, 2)), c.number);
    EXPECT_EQ(EncodeBase222(c.number), std::string(buffer, 2));
  }
}

TEST(Base222, RoundTripsEveryNumberInRange) {
  for (int n = 0; n <= kMaxBase222; ++n) {
    char buffer[3];
    ASSERT_EQ(EncodeBase222(n, buffer), 1);
    ASSERT_EQ(DecodeBase222(std::string_view(buffer, 2)), n);
  }
}

TEST(Base222, NumbersWithoutATwoCharacterFormAreRefused) {
  for (int n : {kMaxBase222 + 1, 50000, 1 << 30, -1}) {
    char buffer[3] = {'a', 'b', 'c'};
    EXPECT_EQ(EncodeBase222(n, buffer), 0) << n;
    EXPECT_EQ(std::string(buffer, 3), "abc") << "nothing written for " << n;
    EXPECT_EQ(EncodeBase222(n), "");
  }
  // Without a buffer the return value still tells whether the number fits.
  EXPECT_EQ(EncodeBase222(kMaxBase222 + 1, nullptr), 0);
  EXPECT_EQ(EncodeBase222(kMaxBase222, nullptr), 1);
}

TEST(Base222, ControlBytesAndMissingCharactersCountAsZero) {
  EXPECT_EQ(DecodeBase222(std::string("\x05\x21", 2)), 1);
  // The explicit length keeps the NUL in the string; it counts as zero, giving 1 * 222 + 0.
  EXPECT_EQ(DecodeBase222(std::string("\x21\x00", 2)), 222);
  EXPECT_EQ(DecodeBase222("!"), 222);
  EXPECT_EQ(DecodeBase222(""), 0);
}

}  // namespace
