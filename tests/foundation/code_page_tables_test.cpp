// The program's code pages converted by table give what the C library's
// converters give, byte for byte: every byte of each page, the characters
// of Unicode they may hold and a spread of the others, and malformed UTF-8.
#include "2-foundation/code_page_tables.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <string>

namespace {

// A conversion through iconv as the program made it before the tables: one
// '?' for each byte or character that cannot be converted, stepping over a
// UTF-8 lead byte and up to three continuation bytes after it.
std::string ThroughIconv(std::string_view in, const char* from, const char* to, bool inIsUtf8) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return "no converter";
  std::string out;
  char buffer[16];
  char* inPtr = const_cast<char*>(in.data());
  size_t inLeft = in.size();
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    const int error = errno;
    out.append(buffer, sizeof buffer - outLeft);
    if (rc != static_cast<size_t>(-1) || error == E2BIG) continue;
    size_t skip = 1;
    while (inIsUtf8 && skip < inLeft && skip < 4 && (static_cast<unsigned char>(inPtr[skip]) & 0xC0) == 0x80) ++skip;
    if (error == EINVAL) skip = inLeft;
    inPtr += skip;
    inLeft -= skip;
    out.push_back('?');
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(cd);
  return out;
}

std::string Utf8Of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
  } else if (c < 0x10000) {
    out += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
  } else {
    out += {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
            static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
  }
  return out;
}

class CodePageTables : public testing::TestWithParam<const char*> {};

TEST_P(CodePageTables, EveryByteReadsAsTheConverterReadsIt) {
  std::string bytes;
  for (int b = 0; b < 0x100; ++b) bytes.push_back(static_cast<char>(b));
  std::string out;
  ASSERT_TRUE(TableToUtf8(bytes, GetParam(), out));
  EXPECT_EQ(out, ThroughIconv(bytes, GetParam(), "UTF-8", false));
  // Byte by byte too: an unassigned byte is one '?' wherever it stands.
  for (int b = 0x80; b < 0x100; ++b) {
    const std::string one(1, static_cast<char>(b));
    ASSERT_TRUE(TableToUtf8(one, GetParam(), out));
    EXPECT_EQ(out, ThroughIconv(one, GetParam(), "UTF-8", false)) << b;
  }
}

TEST_P(CodePageTables, EveryCharacterWritesAsTheConverterWritesIt) {
  // Each character between two letters, so a '?' is seen where it stands:
  // every one of the ranges the pages draw from (up to U+07FF, and the
  // punctuation and letter-like signs from U+2000), a spread of the rest.
  std::string text;
  for (char32_t c = 1; c < 0x10000; c += (c < 0x800 || (c >= 0x2000 && c < 0x2300)) ? 1 : 97)
    if (c < 0xD800 || c > 0xDFFF) text += Utf8Of(c) + "a";
  for (char32_t c : {0x10000u, 0x1F600u, 0x10FFFFu}) text += Utf8Of(c) + "a";
  std::string out;
  ASSERT_TRUE(TableFromUtf8(text, GetParam(), out));
  EXPECT_EQ(out, ThroughIconv(text, "UTF-8", GetParam(), true));
}

TEST_P(CodePageTables, MalformedUtf8StepsAsTheConverterSteps) {
  const char* const cases[] = {
      "\x80",                          // a continuation byte alone
      "\x80\x80\x80\x80\x80\x80",      // many of them
      "\xC0\x80x",                     // an overlong NUL
      "\xC1\xBFx",                     // an overlong '?'
      "\xE0\x80\x80x",                 // an overlong three-byte form
      "\xED\xA0\x80x",                 // a surrogate
      "\xF4\x90\x80\x80x",             // past U+10FFFF
      "\xF8\x88\x80\x80\x80x",         // a five-byte form
      "\xFE\xFF",                      // bytes no UTF-8 has
      "\xE2\x82x",                     // cut short by a letter
      "\xE2\x82",                      // cut short by the end
      "x\xC3",                         // a lead byte ending the text
      "\xD7\x90\x80\x80x",             // a character the page lacks, then continuations
      "\xC3\xA9\x80x",                 // a letter the pages may have, then a continuation
      "\xE2\x82\xAC\xE2\x82\xACx",     // the euro sign twice
      "\xEF\xBB\xBFx",                 // a byte-order mark
  };
  for (const char* text : cases) {
    std::string out;
    ASSERT_TRUE(TableFromUtf8(text, GetParam(), out));
    EXPECT_EQ(out, ThroughIconv(text, "UTF-8", GetParam(), true)) << testing::PrintToString(std::string(text));
  }
}

INSTANTIATE_TEST_SUITE_P(ProgramPages, CodePageTables, testing::Values("CP1250", "CP1251", "CP1252"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(CodePageTablesOther, AnotherCharsetIsLeftToTheConverters) {
  std::string out = "kept";
  EXPECT_FALSE(TableToUtf8("abc", "ISO-8859-2", out));
  EXPECT_FALSE(TableFromUtf8("abc", "cp1250", out));
  EXPECT_FALSE(TableFromUtf8("abc", "UTF-16", out));
  EXPECT_EQ(out, "kept");
}

}  // namespace
