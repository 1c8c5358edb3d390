#pragma once

#include <cstdint>
#include <string>

// Kinds of locale information, numbered as the Windows locale constants
// that the stored identifiers come with.
enum LocaleInfoType : uint32_t {
  LOCALE_ILANGUAGE = 0x0001,
  LOCALE_SLANGUAGE = 0x0002,
  LOCALE_SABBREVCTRYNAME = 0x0007,
  LOCALE_SISO639LANGNAME = 0x0059,
  LOCALE_SENGLANGUAGE = 0x1001,
  LOCALE_IDEFAULTANSICODEPAGE = 0x1004,
};

// A Windows locale identifier (LCID) and the answers about it. The
// identifier is mapped to a system locale name; names come from the system
// locale when it is installed, else from a built-in table of the languages
// this program knows. Texts are UTF-8. Unknown identifiers answer "".
class CLocaleInfo {
 public:
  explicit CLocaleInfo(uint32_t lcid = 0) : lcid_(lcid) {}

  void Clear() { lcid_ = 0; }
  uint32_t GetLCID() const { return lcid_; }

  std::string GetInfo(uint32_t lctype) const;
  // As an English-speaking system names the language ("Czech").
  std::string GetLanguageName() const { return GetInfo(LOCALE_SLANGUAGE); }
  std::string GetEnglishLanguageName() const { return GetInfo(LOCALE_SENGLANGUAGE); }
  std::string GetCountryAbbreviation() const { return GetInfo(LOCALE_SABBREVCTRYNAME); }
  std::string GetLanguageIdText() const { return GetInfo(LOCALE_ILANGUAGE); }
  std::string GetIso639Name() const { return GetInfo(LOCALE_SISO639LANGNAME); }
  std::string GetAnsiCodePageText() const { return GetInfo(LOCALE_IDEFAULTANSICODEPAGE); }
  // The ANSI code page as a number; the default when the text is no number.
  unsigned long GetAnsiCodePage(unsigned long defaultCodePage) const;

 private:
  uint32_t lcid_;
};
