#pragma once

#include <string>
#include <string_view>

// Small UTF-8 helpers for the places where text leaves or enters the 8-bit
// code pages (RTF, HTML, plain files).

void AppendUtf8(std::string& out, char32_t ch);
// Decodes the character at pos and moves pos past it; a malformed sequence
// gives U+FFFD and moves one byte on.
char32_t NextUtf8(std::string_view text, size_t& pos);
