// Five-byte references into a companion text file.
#include "4-translation/engine/corrections/text_reference.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_dir.h"

namespace {

// The five bytes that address offset and length.
std::string Encode(std::uint64_t offset, int length) {
  // The length takes the last three decimal digits, so it must stay below 1000, and the offset
  // below 10,000,000 to keep the first group under 100. Offset 1234567 with length 89 gives
  // 1234567089, split into 12, 34, 56, 70 and 89.
  const std::uint64_t number = offset * 1000 + static_cast<std::uint64_t>(length);
  const std::uint64_t groups[5] = {number / 100000000, number / 1000000 % 100, number / 10000 % 100,
                                   number / 100 % 100, number % 100};
  std::string bytes;
  // Adding 32 turns those groups into 44, 66, 88, 102 and 121, the bytes of ",BXfy".
  for (std::uint64_t g : groups) bytes += static_cast<char>(g + 32);
  return bytes;
}

TEST(TextReferenceTest, DecodesTheDigitGroups) {
  const auto decoded = DecodeTextReference(",BXfy");
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->offset, 1'234'567u);
  EXPECT_EQ(decoded->length, 89);
  EXPECT_FALSE(DecodeTextReference(",BXf"));
  EXPECT_FALSE(DecodeTextReference(",BXfyy"));
  // Bytes below 32 wrap round to values above 99: still decoded, not a crash.
  const auto wrapped = DecodeTextReference(std::string(5, '\x1f'));
  ASSERT_TRUE(wrapped);
  // 31 - 32 wraps to 255 in a byte. Five 255s written side by side as digits end in 255, whereas
  // summing them by powers of 100 would end in 755.
  EXPECT_EQ(wrapped->length, 255);
}

TEST(TextReferenceTest, UsableOnlyInsideTheFile) {
  struct Case {
    std::uint64_t offset;
    int length;
    std::uint64_t size;
    bool usable;
  };
  // Usable means an offset of at least 1, a length from 1 to 998, and offset + length strictly
  // below the size: 98 + 1 fits in 100, 99 + 1 does not.
  const Case cases[] = {{1, 1, 3, true},      {0, 5, 100, false},    {1, 0, 100, false},
                        {1, 998, 1000, true}, {1, 999, 2000, false}, {98, 1, 100, true},
                        {99, 1, 100, false},  {95, 5, 100, false},   {1, 1, 0, false}};
  for (const Case& c : cases)
    EXPECT_EQ(IsUsableTextReference({c.offset, c.length}, c.size), c.usable) << c.offset << "/" << c.length;
}

TEST(TextReferenceTest, ReadsTheTextUpToAZeroByte) {
  TempDir dir;
  // The explicit 18 keeps the bytes after the embedded zero.
  WriteFileBytes(dir / "T.DAT", std::string("#hello world\0tail#", 18));
  EXPECT_EQ(ReadReferencedText(dir / "T.DAT", Encode(1, 5)), std::optional<std::string>("hello"));
  // Bytes 7 to 16 span the zero at 12, so only "world" comes back.
  EXPECT_EQ(ReadReferencedText(dir / "T.DAT", Encode(7, 10)), std::optional<std::string>("world"));
  EXPECT_FALSE(ReadReferencedText(dir / "T.DAT", Encode(10, 8)));  // reaches the last byte
  EXPECT_FALSE(ReadReferencedText(dir / "T.DAT", "abc"));
  EXPECT_FALSE(ReadReferencedText(dir / "absent.DAT", Encode(1, 5)));
}

}  // namespace
