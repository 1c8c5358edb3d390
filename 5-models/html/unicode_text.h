#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "2-foundation/utf8.h"

// Unicode at the edges of the HTML work: pages come in any charset, the
// engine reads 8-bit text in its code page.

// The byte of a code point in a code page ("CP1250"...); false when the
// code page has no such character.
bool CodePointToByte(char32_t code, const char* codePage, unsigned char& byte);
// The code point of a byte of a code page (0xFFFD for a byte without one).
char32_t ByteToCodePoint(unsigned char byte, const char* codePage);

// UTF-8 decoding: each malformed byte gives U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view utf8);
// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);
// The length of the bytes without a UTF-8 sequence cut short at their end,
// so that text read in blocks is decoded as it would be whole.
size_t CompleteUtf8Length(std::string_view bytes);

// UTF-8 text in a code page; a character the code page lacks becomes the
// numeric reference "&#N;", so an HTML page keeps it.
std::string Utf8ToCodePageWithReferences(std::string_view utf8, const char* codePage);
