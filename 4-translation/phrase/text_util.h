#pragma once

#include <string_view>

// Blank handling of the phrase model: blanks are spaces, tabs and line ends
// (bytes below 0x80 only, never a letter of any code page).
inline bool IsBlankByte(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

inline std::string_view TrimRightBlanks(std::string_view text) {
  while (!text.empty() && IsBlankByte(text.back())) text.remove_suffix(1);
  return text;
}

inline std::string_view TrimLeftBlanks(std::string_view text) {
  while (!text.empty() && IsBlankByte(text.front())) text.remove_prefix(1);
  return text;
}

inline std::string_view TrimBlanks(std::string_view text) { return TrimLeftBlanks(TrimRightBlanks(text)); }

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}
