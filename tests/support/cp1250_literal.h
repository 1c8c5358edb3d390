#pragma once

#include <array>
#include <cstddef>

// Czech, Slovak and German written in tests as they read: CP1250("dělá")
// is the code page 1250 text the core works in, converted by the compiler
// and kept for the program's life, so it can stand where a string literal
// stands in a table of const char*. A character code page 1250 lacks, or
// malformed UTF-8, stops the build.

namespace cp1250_literal {

// The characters of bytes 0x80-0xFF; 0 where the code page has none.
inline constexpr char32_t kUpperHalf[128] = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 0x88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // 0xF8
};

// Throwing in a constant expression is what makes a bad literal a build error.
constexpr unsigned char ByteOf(char32_t character) {
  if (character < 0x80) return static_cast<unsigned char>(character);
  for (int i = 0; i < 128; ++i)
    if (kUpperHalf[i] == character) return static_cast<unsigned char>(0x80 + i);
  throw "a character code page 1250 lacks";
}

template <std::size_t N>
constexpr std::array<char, N> ToCp1250(const char (&utf8)[N]) {
  std::array<char, N> out{};
  std::size_t length = 0;
  for (std::size_t i = 0; i + 1 < N;) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int extra = lead < 0x80             ? 0
                : (lead & 0xE0) == 0xC0 ? 1
                : (lead & 0xF0) == 0xE0 ? 2
                : (lead & 0xF8) == 0xF0 ? 3
                                        : -1;
    if (extra < 0 || i + extra + 1 >= N) throw "malformed UTF-8";
    char32_t character = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) throw "malformed UTF-8";
      character = (character << 6) | (next & 0x3F);
    }
    out[length++] = static_cast<char>(ByteOf(character));
    i += extra + 1;
  }
  return out;
}

}  // namespace cp1250_literal

// A lambda's static holds the converted text: clang 14 cannot yet take a
// string literal as a template argument everywhere a test needs it.
#define CP1250(utf8)                                                    \
  ([]() -> const char* {                                                \
    static constexpr auto converted = ::cp1250_literal::ToCp1250(utf8); \
    return converted.data();                                            \
  }())
