#include "2-foundation/find_from_first_character.h"

#include <cstring>

size_t FindFromFirstCharacter(std::string_view data, std::string_view prefix, size_t from) {
  const size_t n = prefix.size();
  if (from > data.size()) return std::string_view::npos;
  if (n == 0) return from;
  if (data.size() - from < n) return std::string_view::npos;
  const char* const begin = data.data();
  const char* const last = begin + (data.size() - n);  // the last place a match can start
  const char* p = begin + from;
  while (p <= last) {
    p = static_cast<const char*>(std::memchr(p, prefix[0], static_cast<size_t>(last - p) + 1));
    if (p == nullptr) return std::string_view::npos;
    size_t k = 1;
    while (k < n && p[k] == prefix[k]) ++k;
    if (k == n) return static_cast<size_t>(p - begin);
    ++p;
  }
  return std::string_view::npos;
}
