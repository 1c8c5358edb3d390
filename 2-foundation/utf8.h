#pragma once

#include <string>
#include <string_view>

// Small UTF-8 helpers for the places where text leaves or enters the 8-bit
// code pages (RTF, HTML, plain files).

void AppendUtf8(std::string& out, char32_t ch);
// Decodes the character at pos and moves pos past it; a malformed sequence
// gives U+FFFD and moves one byte on.
char32_t NextUtf8(std::string_view text, size_t& pos);
// The character of a well-formed multi-byte UTF-8 sequence at the start of
// `text` and its length; 0 for a single byte, a malformed or a cut sequence
// (overlong forms, surrogates and values past U+10FFFF are malformed).
size_t DecodeUtf8Sequence(std::string_view text, char32_t& c);
