#pragma once

#include <array>
#include <string>
#include <string_view>

// The user-interface languages the program has string tables for, with the
// letter that names their table and the language identifier (the primary
// language numbers of the classic locale identifiers).
struct InterfaceLanguage {
  const char* letter;
  int language;
  int nameId;  // string resource of the language's name
};

inline constexpr int kLanguageCzech = 5;
inline constexpr int kLanguageEnglish = 9;
inline constexpr int kLanguageGerman = 7;
inline constexpr int kLanguageSlovak = 27;

inline constexpr std::array<InterfaceLanguage, 4> kInterfaceLanguages = {{
    {"C", kLanguageCzech, 92},
    {"A", kLanguageEnglish, 91},
    {"G", kLanguageGerman, 93},
    {"S", kLanguageSlovak, 96},
}};

// The language identifier of a POSIX locale name such as "cs_CZ.UTF-8" or
// "de": its ISO 639 code mapped to the classic primary language number;
// 0 (undecided) for "C", "POSIX", an empty name and codes without a number.
int LanguageFromLocaleName(std::string_view locale);
// The locale that names the user's message language: the first non-empty
// of LC_ALL, LC_MESSAGES and LANG; empty when none is set.
std::string UserMessageLocale();
