// Locale answers for the identifiers the language resources carry.
#include "2-foundation/locale_info.h"

#include <gtest/gtest.h>

namespace {

TEST(LocaleInfo, CzechAnswers) {
  CLocaleInfo czech(1029);
  EXPECT_EQ(czech.GetLCID(), 1029u);
  const std::string name = czech.GetLanguageName();
  EXPECT_EQ(name, "Czech");
  EXPECT_EQ(name.size(), 5u);  // no terminator counted in the length
  EXPECT_EQ(czech.GetEnglishLanguageName(), "Czech");
  EXPECT_EQ(czech.GetIso639Name(), "cs");
  EXPECT_EQ(czech.GetCountryAbbreviation(), "CZE");
  // 1029 is 0x0405, and the text form is that number as four hexadecimal digits with no prefix.
  EXPECT_EQ(czech.GetLanguageIdText(), "0405");
  EXPECT_EQ(czech.GetAnsiCodePageText(), "1250");
  // The argument is what comes back when no code page is found, so passing 0 proves that 1250 was
  // really looked up.
  EXPECT_EQ(czech.GetAnsiCodePage(0), 1250u);
  EXPECT_EQ(CLocaleInfo(0x0419).GetAnsiCodePage(0), 1251u);
  EXPECT_EQ(CLocaleInfo(0x0407).GetAnsiCodePage(0), 1252u);
}

TEST(LocaleInfo, UnknownIdentifierAnswersEmpty) {
  // The low word of 0x00500405 is 0x0405, yet it must not answer as Czech: the whole identifier
  // counts, not its low half.
  for (uint32_t lcid : {0u, 0x7FFFu, 0xFFFFFFFFu, 0x00500405u}) {
    CLocaleInfo unknown(lcid);
    EXPECT_EQ(unknown.GetLanguageName(), "") << lcid;
    EXPECT_EQ(unknown.GetIso639Name(), "") << lcid;
    EXPECT_EQ(unknown.GetAnsiCodePage(1250), 1250u) << lcid;
  }
  CLocaleInfo cleared(1029);
  cleared.Clear();
  EXPECT_EQ(cleared.GetLCID(), 0u);
  EXPECT_EQ(cleared.GetInfo(LOCALE_SLANGUAGE), "");
  // A known locale asked for an unknown kind of information also answers empty.
  EXPECT_EQ(CLocaleInfo(1029).GetInfo(0x9999), "");
}

}  // namespace
