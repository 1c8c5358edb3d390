#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// 8-bit test text as readable ASCII for test names and messages: bytes
// outside printable ASCII are written \xHH.
inline std::string Printable(std::string_view text) {
  std::string out;
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out.push_back(ch);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}
