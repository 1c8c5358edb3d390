#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "4-translation/phrase/phrase_array.h"

// What the German clause passes read of a phrase's source word.
namespace german {

// The word-class bits of a phrase's features.
constexpr uint32_t kNounBit = 0x1;
constexpr uint32_t kVerbBit = 0x10;
// The past-tense bit of a verb form.
constexpr uint32_t kPastBit = 0x10000000;

// The source word in small letters.
inline std::string LowerCode(const CPhrase& phrase) {
  std::string code = phrase.codes[0];
  MakeLowerCase(code);
  return code;
}

// The source word begins with a capital (a German noun, or a sentence's
// first word).
inline bool StartsCapitalised(const CPhrase& phrase) {
  const std::string& code = phrase.codes[0];
  return !code.empty() && IsUpperLetter(static_cast<unsigned char>(code[0]), 0);
}

// A stop, comma, colon, bracket or other mark that ends a clause.
inline bool IsClauseMark(const std::string& code) {
  return code.size() == 1 && std::string_view(".,;:!?()").find(code[0]) != std::string_view::npos;
}

}  // namespace german
