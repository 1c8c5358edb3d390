#include "foundation/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CodePage, Utf8ToCodePages) {
  struct Case {
    const char* codePage;
    std::string utf8, expected;
  } cases[] = {
      {"CP1250", "P\xC5\x99\xC3\xADli\xC5\xA1", "P\xF8\xEDli\x9A"},  // Příliš
      {"CP1251", "\xD0\xBF\xD1\x80\xD0\xB8", "\xEF\xF0\xE8"},        // при
      {"CP1252", "\xC3\xA7\xC3\xA0 \xC3\xBF", "\xE7\xE0 \xFF"},      // çà ÿ
      {"CP1250",
       "a\xE4\xB8\xAD"
       "b",
       "a?b"},  // a character 1250 lacks
      {"CP1250",
       "a\xFF"
       "b",
       "a?b"},                      // a byte that is no UTF-8
      {"CP1250", "ab\xC5", "ab?"},  // a sequence cut short at the end
      {"CP1250", "", ""},
      {"CP1250", std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToCodePage(c.utf8, c.codePage), c.expected) << c.utf8;
}

TEST(CodePage, CodePagesToUtf8) {
  EXPECT_EQ(CodePageToUtf8("P\xF8\xEDli\x9A", "CP1250"), "P\xC5\x99\xC3\xADli\xC5\xA1");
  EXPECT_EQ(CodePageToUtf8("\xEF\xF0\xE8", "CP1251"), "\xD0\xBF\xD1\x80\xD0\xB8");
  EXPECT_EQ(CodePageToUtf8("x\x81y", "CP1250"), "x?y");  // 81 is undefined in 1250
  const std::string longText(100000, '\x9A');            // grows the output several times
  EXPECT_EQ(CodePageToUtf8(longText, "CP1250").size(), 200000u);
  EXPECT_EQ(Utf8ToCodePage(CodePageToUtf8(longText, "CP1250"), "CP1250"), longText);
}

}  // namespace
