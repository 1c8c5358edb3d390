#pragma once

#include <string>
#include <string_view>

// Conversion between UTF-8 and the program's 8-bit code pages, for the
// edges where text comes from or goes to UTF-8 (data sources, the front).
// The code page is named as iconv knows it ("CP1250", "CP1251", "CP1252").
// A character the target lacks, and a malformed input sequence, become '?'.
std::string Utf8ToCodePage(std::string_view utf8, const char* codePage);
std::string CodePageToUtf8(std::string_view text, const char* codePage);
