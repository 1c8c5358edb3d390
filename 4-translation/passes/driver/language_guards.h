#pragma once

#include <string_view>

#include "2-foundation/morphology.h"

// The pass guards on the active pair. The codes are two ASCII letters, so an
// ASCII case fold is exact here (never used on language text).
inline bool IsSourceLanguage(std::string_view code) {
  std::string_view current = g_pszLangCode != nullptr ? g_pszLangCode : "";
  if (current.size() != code.size()) return false;
  for (size_t k = 0; k < code.size(); ++k) {
    char a = current[k];
    char b = code[k];
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
    if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 'a' + 'A');
    if (a != b) return false;
  }
  return true;
}
