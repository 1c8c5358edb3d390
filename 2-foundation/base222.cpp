/*
 * Packs a number into two base-222 digits, high one first, each stored 32 higher, and unpacks it.
 */
#include "2-foundation/base222.h"

#include <string>

int EncodeBase222(int n, char* out) {
  if (n < 0 || n > kMaxBase222) return 0;
  // 49,506 itself is 222 x 222 + 222, the top of both digits.
  const int high = n / 222 > 222 ? 222 : n / 222;
  // 500 gives digits 2 and 56, stored as 34 and 88.
  const int low = n - high * 222;
  if (out != nullptr) {
    out[0] = static_cast<char>(high + 32);
    out[1] = static_cast<char>(low + 32);
    out[2] = '\0';
  }
  return 1;
}

std::string EncodeBase222(int n) {
  char chars[3];
  if (!EncodeBase222(n, chars)) return std::string();
  return std::string(chars, 2);
}

int DecodeBase222(std::string_view chars) {
  // A missing character or a byte under 32 counts as digit 0.
  auto digit = [&](size_t i) {
    if (i >= chars.size()) return 0;
    const int c = static_cast<unsigned char>(chars[i]);
    return c < 32 ? 0 : c - 32;
  };
  return digit(0) * 222 + digit(1);
}
