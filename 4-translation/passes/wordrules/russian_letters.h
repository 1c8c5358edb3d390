#pragma once

#include <string>
#include <string_view>

#include "2-foundation/letters.h"

// Whether a CP1251 character ends a Russian stem as a consonant: anything
// but a vowel, "й", "ь" or "ъ" (and the end of a text).
inline bool IsRussianConsonant(char c) {
  return c != 0 && std::string_view("\xE0\xE5\xE8\xEE\xF3\xFB\xFD\xFE\xFF\xFC\xFA\xE9").find(c) == std::string_view::npos;
}

// The word in small letters, Cyrillic capitals included.
inline std::string LoweredRussian(std::string word) {
  for (char& c : word) c = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(c), 1));
  return word;
}
