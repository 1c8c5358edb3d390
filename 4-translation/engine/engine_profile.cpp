/*
 * Carries the engine's settings to and from the shared profile, converting text at that boundary.
 * Section and key names go through code page 1250; only string values and defaults follow the
 * caller's code page, and integers need no conversion.
 */
#include "4-translation/engine/engine_profile.h"

#include "2-foundation/code_page.h"
#include "2-foundation/ini_profile.h"

namespace {

// A null code page leaves the text as it is (file paths are UTF-8 already).
std::string Utf8(std::string_view text, const char* codePage = "CP1250") {
  return codePage != nullptr ? CodePageToUtf8(text, codePage) : std::string(text);
}

}  // namespace

const char* CodePageOfLanguage(int languageIndex) {
  // An index without a case of its own falls back to code page 1250.
  switch (languageIndex) {
    case 4:
      return "CP1251";  // Russian
    case 5:
    case 6:
    case 7:
      return "CP1252";  // Italian, French, Spanish
    default:
      return "CP1250";
  }
}

std::string EngineProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                const char* codePage) {
  // The default is converted as well, because whatever the profile returns, stored value or
  // default, goes through the same conversion back.
  std::string value = Profile().GetProfileString(Utf8(section), Utf8(key), Utf8(defaultValue, codePage));
  return codePage != nullptr ? Utf8ToCodePage(value, codePage) : value;
}

int EngineProfileInt(std::string_view section, std::string_view key, int defaultValue) {
  return Profile().GetProfileInt(Utf8(section), Utf8(key), defaultValue);
}

bool WriteEngineProfileString(std::string_view section, std::string_view key, std::string_view value,
                              const char* codePage) {
  return Profile().WriteProfileString(Utf8(section), Utf8(key), Utf8(value, codePage));
}

bool WriteEngineProfileInt(std::string_view section, std::string_view key, int value) {
  return Profile().WriteProfileInt(Utf8(section), Utf8(key), value);
}
