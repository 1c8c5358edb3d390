#pragma once

#include <cstddef>
#include <string>

// The four 8-bit encodings of Czech text.
enum CzechEncoding { kEncodingCp852 = 0, kEncodingKamenicky = 1, kEncodingKoi8Cs = 2, kEncodingCp1250 = 3 };

// Converts length bytes in place from one Czech encoding to another. Only
// the 40 accented Czech and Slovak letters change; every other byte passes
// unchanged. False, with the buffer untouched, for an encoding outside 0..3.
bool ConvertCzechEncoding(int from, int to, char* buffer, std::size_t length);

// Whole-text conversions between code pages 1250 and 852 cover every
// character both code pages have; a character the target lacks becomes '?'.
void ConvertCp1250ToCp852(std::string& text);
void ConvertCp852ToCp1250(std::string& text);
// Kamenický to code page 1250, for the 40 accented letters.
void ConvertKamenickyToCp1250(std::string& text);
