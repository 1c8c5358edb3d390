/*
 * Tells whether a noun stands in a short fixed list, ignoring the case of the word asked about.
 */
#include "4-translation/passes/english/czech_plural_nouns.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

bool IsPluralInCzech(std::string_view englishNoun) {
  // Sorted; the Czech words are plural-only or plural in use.
  static constexpr std::array<std::string_view, 7> kPluralInCzechNouns = {
      "data", "information", "metadata", "news", "scissors", "tongs", "trousers"};
  // Only the input is lower-cased, so a new list entry must be stored in small letters.
  std::string lower(englishNoun);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::binary_search(kPluralInCzechNouns.begin(), kPluralInCzechNouns.end(), lower);
}
