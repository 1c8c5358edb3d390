#include "2-foundation/find_from_first_character.h"

#include <cstring>

size_t FindFromFirstCharacter(std::string_view data, std::string_view prefix, size_t from) {
  if (from > data.size()) return std::string_view::npos;
  if (prefix.empty()) return from;
  if (data.size() - from < prefix.size()) return std::string_view::npos;
  // memmem skips ahead by the prefix's length where a call per candidate
  // line break would stop at every line.
  const void* hit = memmem(data.data() + from, data.size() - from, prefix.data(), prefix.size());
  return hit == nullptr ? std::string_view::npos
                        : static_cast<size_t>(static_cast<const char*>(hit) - data.data());
}
