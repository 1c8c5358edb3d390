#pragma once

#include <string>
#include <string_view>

// Small UTF-8 helpers of the RTF reader and writer.

void AppendUtf8(std::string& out, char32_t ch);
// Decodes the character at pos and moves pos past it; a malformed sequence
// gives U+FFFD and moves one byte on.
char32_t NextUtf8(std::string_view text, size_t& pos);
