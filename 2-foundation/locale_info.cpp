/*
 * Answers questions about a Windows locale identifier from a fixed table of known languages.
 * GetInfo finds the row with FindLocale and picks the field asked for. Only the language names go
 * to the installed system locale first, through SystemLocaleText, and fall back to the table when
 * it gives nothing. GetAnsiCodePage reads the code page text back into a number.
 */
#include "2-foundation/locale_info.h"

#include <langinfo.h>
#include <locale.h>

#include <array>
#include <cstdio>
#include <string_view>

namespace {

struct KnownLocale {
  uint16_t langId;
  const char* posixName;    // system locale without the code set
  const char* englishName;  // what the system locale gives too
  const char* country3;     // ISO 3166 three-letter code
  const char* iso639;
  unsigned ansiCodePage;
};

// The stated size must match the number of rows. With too few rows the rest would be zero-filled,
// and an identifier of 0 would match one of them and hand out null names.
constexpr std::array<KnownLocale, 16> kKnownLocales{{
    {0x0405, "cs_CZ", "Czech", "CZE", "cs", 1250},
    {0x041B, "sk_SK", "Slovak", "SVK", "sk", 1250},
    {0x0409, "en_US", "English", "USA", "en", 1252},
    {0x0809, "en_GB", "English", "GBR", "en", 1252},
    {0x0407, "de_DE", "German", "DEU", "de", 1252},
    {0x0C07, "de_AT", "German", "AUT", "de", 1252},
    {0x0807, "de_CH", "German", "CHE", "de", 1252},
    {0x0419, "ru_RU", "Russian", "RUS", "ru", 1251},
    {0x0422, "uk_UA", "Ukrainian", "UKR", "uk", 1251},
    {0x040C, "fr_FR", "French", "FRA", "fr", 1252},
    {0x040A, "es_ES", "Spanish", "ESP", "es", 1252},
    {0x0C0A, "es_ES", "Spanish", "ESP", "es", 1252},
    {0x0410, "it_IT", "Italian", "ITA", "it", 1252},
    {0x0415, "pl_PL", "Polish", "POL", "pl", 1250},
    {0x040E, "hu_HU", "Hungarian", "HUN", "hu", 1250},
    {0x0424, "sl_SI", "Slovenian", "SVN", "sl", 1250},
}};

const KnownLocale* FindLocale(uint32_t lcid) {
  // Only the language id counts; the sort order in the high word does not
  // change the names.
  if ((lcid >> 20) != 0) return nullptr;
  // 0x00010407 has a sort order of 1 and still finds German, 0x0407; a bit set above the sort
  // order, as in 0x00100407, was already refused.
  const uint16_t langId = static_cast<uint16_t>(lcid & 0xFFFF);
  for (const auto& known : kKnownLocales)
    if (known.langId == langId) return &known;
  return nullptr;
}

// A value from the installed system locale, or "" when that locale is not
// installed.
std::string SystemLocaleText(const char* posixName, nl_item item) {
  std::string result;
  // The first spelling that opens is used, with the UTF-8 ones tried before the bare name.
  for (const char* suffix : {".UTF-8", ".utf8", ""}) {
    const std::string name = std::string(posixName) + suffix;
    locale_t locale = newlocale(LC_ALL_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) continue;
    const char* text = nl_langinfo_l(item, locale);
    // The text belongs to the locale object, so it has to be copied before freelocale.
    if (text != nullptr) result = text;
    freelocale(locale);
    break;
  }
  return result;
}

}  // namespace

std::string CLocaleInfo::GetInfo(uint32_t lctype) const {
  const KnownLocale* known = FindLocale(lcid_);
  if (known == nullptr) return std::string();
  switch (lctype) {
    case LOCALE_SLANGUAGE:
    case LOCALE_SENGLANGUAGE: {
      std::string name = SystemLocaleText(known->posixName, _NL_IDENTIFICATION_LANGUAGE);
      return name.empty() ? known->englishName : name;
    }
    case LOCALE_SABBREVCTRYNAME:
      return known->country3;
    case LOCALE_SISO639LANGNAME:
      return known->iso639;
    case LOCALE_ILANGUAGE: {
      char text[8];
      // Four lower-case hex digits with leading zeros: 0x041B gives "041b". The id has 16 bits, so
      // the digits and the NUL fit in the buffer.
      std::snprintf(text, sizeof text, "%04x", static_cast<unsigned>(known->langId));
      return text;
    }
    case LOCALE_IDEFAULTANSICODEPAGE:
      return std::to_string(known->ansiCodePage);
    default:
      return std::string();
  }
}

unsigned long CLocaleInfo::GetAnsiCodePage(unsigned long defaultCodePage) const {
  const std::string text = GetAnsiCodePageText();
  unsigned long value = 0;
  bool any = false;
  // Reads the leading digits only: "1250" grows as 1, 12, 125, 1250. An unknown locale gives an
  // empty text, so no digit is seen and the default is returned.
  for (unsigned char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    any = true;
  }
  return any ? value : defaultCodePage;
}
