#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

// The characters of the upper half (80-FF) of an 8-bit Windows code page,
// both ways. A byte the code page leaves undefined maps to U+FFFD.
class CodePageTable {
 public:
  explicit CodePageTable(int codePage);

  int CodePage() const { return codePage_; }
  char32_t ToUnicode(unsigned char byte) const { return byte < 0x80 ? byte : high_[byte - 0x80]; }
  // The byte of a character, or 0 when the code page lacks it.
  unsigned char FromUnicode(char32_t ch) const;

 private:
  int codePage_;
  std::array<char32_t, 128> high_{};
  std::unordered_map<char32_t, unsigned char> reverse_;
};

// Tables are built once per code page and kept for the process.
const CodePageTable& GetCodePageTable(int codePage);
