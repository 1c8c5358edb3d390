/*
 * Builds a search set from three parts joined in a fixed order (the typed characters, the special
 * ones or "U", the digits and small letters), then puts small letters after their capitals.
 */
#include "5-models/dictwin_model/type_set.h"

#include "5-models/dictwin_model/entry_rules.h"

namespace {

// Each character once, in the order of its first occurrence.
std::string FirstOccurrences(std::string_view text) {
  std::string out;
  for (const char c : text)
    if (out.find(c) == std::string::npos) out.push_back(c);
  return out;
}

}  // namespace

std::string BuildTypeSet(std::string_view typed, bool specialCharacters, bool typeU, bool digitsAndLetters) {
  std::string group;
  if (specialCharacters) {
    group = " U";
    // 48 is '0' and 122 is 'z', which the last group holds too: with both ticked they appear
    // twice, as repeats are dropped only within a group.
    for (int c = 32; c <= 48; ++c) group.push_back(static_cast<char>(c));
    for (int c = 122; c <= 255; ++c) group.push_back(static_cast<char>(c));
  } else if (typeU) {
    group = "U";
  }
  std::string letters;
  if (digitsAndLetters) {
    for (char c = '0'; c <= '9'; ++c) letters.push_back(c);
    for (char c = 'a'; c <= 'z'; ++c) letters.push_back(c);
  }
  const std::string joined = FirstOccurrences(typed) + FirstOccurrences(group) + FirstOccurrences(letters);
  std::string result;
  // Small letters added here are not checked for repeats: "Aa" becomes "Aaa".
  for (const char c : joined) {
    result.push_back(c);
    const std::string lower = LowerTypeCode(std::string_view(&c, 1));
    if (lower[0] != c) result.push_back(lower[0]);
  }
  return result;
}
