#pragma once

#include <string>
#include <string_view>

#include "2-foundation/letters.h"

// Small text tests shared by the fallback rules of the word-level pass.
namespace word_rules {

inline bool BeginsUpper(const std::string& word, int flag) {
  return !word.empty() && IsUpperLetter(static_cast<unsigned char>(word[0]), flag);
}

inline bool BeginsLower(const std::string& word, int flag) {
  return !word.empty() && IsLowerLetter(static_cast<unsigned char>(word[0]), flag);
}

inline std::string WithInitial(std::string word, bool upper, int flag) {
  if (!word.empty()) {
    const unsigned char c = static_cast<unsigned char>(word[0]);
    word[0] = static_cast<char>(upper ? ToUpperLetter(c, flag) : ToLowerLetter(c, flag));
  }
  return word;
}

// The first letter in the other case.
inline std::string WithOtherInitial(const std::string& word, int flag) {
  return WithInitial(word, !BeginsUpper(word, flag), flag);
}

// Byte comparison of the first prefix.size() bytes.
inline bool BeginsWithBytes(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

inline bool Holds(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

inline std::string TrimmedRight(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

inline std::string Lowered(std::string text) {
  ToLowerLetters(text.data(), 0);
  return text;
}

}  // namespace word_rules
