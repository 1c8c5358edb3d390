#pragma once

#include <string_view>

// Numbers kept in two characters of the dictionary tables: each character
// is a digit 0..222 stored as the byte digit + 32.
inline constexpr int kMaxBase222 = 222 * 222 + 222;  // 49,506

// Writes the two characters and a NUL (3 bytes) to out, when out is given,
// and returns 1. A number outside 0..kMaxBase222 has no two-character form:
// the result is 0 and nothing is written, so no record gets a wrong link.
int EncodeBase222(int n, char* out);
// The two-character form as a string; empty for a number out of range.
std::string EncodeBase222(int n);
// Reads the first two characters; a byte below 32, or a missing one, counts
// as 0.
int DecodeBase222(std::string_view chars);
