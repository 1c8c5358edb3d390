#include "4-translation/engine/dictionary/entry_codec.h"

#include <gtest/gtest.h>

#include <string>

#include "2-foundation/base222.h"
#include "2-foundation/sort_keys.h"
#include "tests/support/printable.h"

namespace {

struct SplitCase {
  std::string text;
  std::string mainPart;
  std::string continuation;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << '"' << Printable(c.text) << '"'; }

class SplitMainAndContinuationTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitMainAndContinuationTest, SplitsAndJoinsBack) {
  const SplitCase& c = GetParam();
  SplitSide side = SplitMainAndContinuation(c.text);
  EXPECT_EQ(side.mainPart, c.mainPart);
  EXPECT_EQ(side.continuation, c.continuation);
  // What the reader gets back: the main part padded as a field is, then the
  // stored piece's text joined to it.
  std::string read = side.mainPart + std::string(kMainPartWidth - side.mainPart.size(), ' ');
  std::string piece = BuildPiece(side.continuation);
  if (side.continuation.empty())
    read = std::string(TrimTrailingBlanks(read));
  else
    JoinContinuation(read, std::string_view(piece).substr(1));
  EXPECT_EQ(read, std::string(TrimEntrySpaces(c.text)));
}

INSTANTIATE_TEST_SUITE_P(
    Sides, SplitMainAndContinuationTest,
    testing::Values(SplitCase{"abcdefghijklmnopqrst", "abcdefghijklmnopqrst", ""},    // exactly 20
                    SplitCase{"abcdefghijklmnopqrstu", "abcdefghijklmnopqrst", "u"},  // 21
                    SplitCase{"house (n)", "house ", "(n)"},                          // short text, note
                    SplitCase{"  house (n)  ", "house ", "(n)"},                      // trimmed first
                    SplitCase{"(n) house", "", "(n) house"},                          // note first
                    SplitCase{"uncharacteristically", "uncharacteristically", ""},    // 20 again
                    SplitCase{"incomprehensibilities", "incomprehensibilitie", "s"},  // no blank joined
                    SplitCase{"electroencephalograms", "electroencephalogram", "s"},
                    SplitCase{"abcdefghijklmnopqrstuvwxy (x)", "abcdefghijklmnopqrst", "uvwxy (x)"},
                    SplitCase{"", "", ""}));

TEST(EntryCodec, PieceIsCutTo221AndCarriesItsLength) {
  std::string longText(300, 'k');
  std::string piece = BuildPiece(longText + "   ");
  ASSERT_EQ(piece.size(), 222u);
  EXPECT_EQ(static_cast<unsigned char>(piece[0]), 221 + 32);
  EXPECT_EQ(BuildPiece("(n)  "), std::string("\x23(n)"));
  // A cut between an escape and its byte moves one character back.
  std::string escaped = std::string(220, 'k') + static_cast<char>(kSortKeyEscape) + "Bcd";
  piece = BuildPiece(escaped);
  ASSERT_EQ(piece.size(), 221u);
  EXPECT_EQ(static_cast<unsigned char>(piece.back()), 'k');
}

TEST(EntryCodec, PieceAtChecksEveryBound) {
  const std::size_t width = 30;
  std::string part = std::string("\x23(n)") + std::string("\x24") + "abcd";
  part.resize(width, ' ');
  struct Case {
    int positionByte;
    std::string expected;
  };
  const Case cases[] = {
      {32, "(n)"},    // first piece of the record: length byte at index 0
      {36, "abcd"},   // second piece
      {31, ""},       // before the field
      {32 + 30, ""},  // past the field
      {40, ""},       // a blank as length byte: length 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(std::string(PieceAt(part, static_cast<unsigned char>(c.positionByte), width)), c.expected)
        << "position byte " << c.positionByte;
  // A length that runs past the field gives what the field holds.
  std::string tail(width, ' ');
  tail[27] = static_cast<char>(32 + 10);
  tail[28] = 'x';
  tail[29] = 'y';
  EXPECT_EQ(std::string(PieceAt(tail, 27 + 32, width)), "xy");
  // A length byte beyond what is allowed for the width is refused.
  tail[27] = static_cast<char>(32 + 30);
  EXPECT_EQ(std::string(PieceAt(tail, 27 + 32, width)), "");
}

TEST(EntryCodec, HoldsPieceAtComparesTheWholePiece) {
  std::string part = "\x23(n)\x23(v)";
  EXPECT_TRUE(HoldsPieceAt(part, 0, "\x23(n)"));
  EXPECT_TRUE(HoldsPieceAt(part, 4, "\x23(v)"));
  EXPECT_FALSE(HoldsPieceAt(part, 4, "\x23(n)"));
  EXPECT_FALSE(HoldsPieceAt(part, 6, "\x23(v)"));
  EXPECT_FALSE(HoldsPieceAt(part, 40, "\x23(v)"));
}

TEST(EntryCodec, RecordLinksUseTwoBase222Characters) {
  EXPECT_EQ(EncodeBase222(0), "  ");
  EXPECT_EQ(EncodeBase222(222), "\x21\x20");
  EXPECT_EQ(EncodeBase222(kMaxPartRecord), "\xFE\xFE");
  EXPECT_EQ(EncodeBase222(kMaxPartRecord + 1), "");  // no link can name it
  EXPECT_EQ(DecodeBase222("\xFE\xFE"), kMaxPartRecord);
  EXPECT_EQ(DecodeBase222("  "), 0);
}

TEST(EntryCodec, CindPlacesStayInsideTheByte) {
  EXPECT_EQ(CindForPlace(1), ' ');
  EXPECT_EQ(CindForPlace(2), '!');
  EXPECT_EQ(CindForPlace(224), 0xFF);
  EXPECT_EQ(CindForPlace(225), 0xFF);
  EXPECT_EQ(CindForPlace(1000), 0xFF);
  // The two markers sort after place 140 and before the places above it.
  EXPECT_LT(CindForPlace(140), kCindAppended);
  EXPECT_LT(kCindAppended, kCindChanged);
}

TEST(EntryCodec, DeletedCounterReadsTheLeadingNumber) {
  struct Case {
    std::string text;
    long value;
  };
  const Case cases[] = {{"12        rest", 12},      {"", 0},           {"   7", 7}, {"abc", 0}, {"-3", -3},
                        {"12345678901", 1234567890}, {"0000000042", 42}};
  for (const Case& c : cases) EXPECT_EQ(ParseDeletedCounter(c.text), c.value) << c.text;
}

}  // namespace
