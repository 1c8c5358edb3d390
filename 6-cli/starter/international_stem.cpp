/*
 * Brings a Czech and an English word to one rough spelling and compares their beginnings.
 * InternationalSpelling makes two passes, first to unaccented lower-case letters, then over the
 * spellings that differ; SharesInternationalStem sends both words through it and measures their
 * common start.
 */
#include "6-cli/starter/international_stem.h"

#include <algorithm>
#include <utility>

namespace {

// The base letter of the Czech accented letter that starts `text` (UTF-8),
// or 0 when none does.
char CzechBaseLetter(std::string_view text) {
  static constexpr std::pair<std::string_view, char> kAccented[] = {
      {"á", 'a'}, {"Á", 'a'}, {"é", 'e'}, {"É", 'e'}, {"ě", 'e'}, {"Ě", 'e'}, {"í", 'i'}, {"Í", 'i'},
      {"ó", 'o'}, {"Ó", 'o'}, {"ú", 'u'}, {"Ú", 'u'}, {"ů", 'u'}, {"Ů", 'u'}, {"ý", 'y'}, {"Ý", 'y'},
      {"č", 'c'}, {"Č", 'c'}, {"ď", 'd'}, {"Ď", 'd'}, {"ň", 'n'}, {"Ň", 'n'}, {"ř", 'r'}, {"Ř", 'r'},
      {"š", 's'}, {"Š", 's'}, {"ť", 't'}, {"Ť", 't'}, {"ž", 'z'}, {"Ž", 'z'}};
  for (const auto& [accented, base] : kAccented)
    if (text.starts_with(accented)) return base;
  return 0;
}

}  // namespace

std::string InternationalSpelling(std::string_view word) {
  std::string letters;
  for (size_t i = 0; i < word.size(); ++i) {
    const auto c = static_cast<unsigned char>(word[i]);
    if (c < 0x80) {
      letters += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    } else {
      // Every accented Czech letter takes two bytes; anything else stops
      // the comparison.
      const char base = CzechBaseLetter(word.substr(i));
      letters += base != 0 ? base : '?';
      // Skips the second byte of a recognised letter; an unrecognised character gives a '?' for
      // each of its bytes.
      if (base != 0) ++i;
    }
  }
  std::string out;
  // Doubles are dropped after the letters are mapped, so "ck" also ends as a single "c".
  auto push = [&out](char c) {
    if (out.empty() || out.back() != c) out += c;
  };
  for (size_t i = 0; i < letters.size(); ++i) {
    char c = letters[i];
    const char next = i + 1 < letters.size() ? letters[i + 1] : '\0';
    if (c == 'p' && next == 'h') {
      c = 'f';
      ++i;
    } else if (c == 't' && next == 'h') {
      // c stays 't'; only the 'h' is dropped.
      ++i;
    } else if (c == 'q' && next == 'u') {
      push('c');
      c = 'v';
      ++i;
    } else if (c == 'k') {
      c = 'c';
    } else if (c == 'z') {
      c = 's';
    } else if (c == 'y') {
      c = 'i';
    } else if (c == 'w') {
      c = 'v';
    }
    push(c);
  }
  return out;
}

bool SharesInternationalStem(std::string_view czech, std::string_view english) {
  const std::string a = InternationalSpelling(czech);
  const std::string b = InternationalSpelling(english);
  const size_t shorter = std::min(a.size(), b.size());
  size_t common = 0;
  while (common < shorter && a[common] == b[common] && a[common] != '?' && a[common] != ' ') ++common;
  // "registrace" and "registration" share "registra": 8 letters against a shorter length of 10,
  // and 24 >= 20 holds. The count stops at a '?' or a blank, so letters after either never help a
  // match.
  return common >= 5 && common * 3 >= shorter * 2;
}
