#pragma once

#include <string_view>

// The correction lists' text helpers, shared so that no two of their files
// keep private copies of one name.

// The list files' key and value fields are padded with spaces only.
inline std::string_view TrimPadding(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The ASCII white-space bytes; never a letter of any code page.
inline bool IsAsciiWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
