#pragma once

#include <string>
#include <string_view>

// The program's own code pages (CP1250, CP1251, CP1252) converted to and
// from UTF-8 by table, without the C library's converters: loading those
// at the first conversion cost a short translation more than its text.
// The results are the converters' own: a byte the code page leaves
// unassigned, a character it lacks and a malformed UTF-8 sequence each
// become one '?' (a malformed sequence is its lead byte and up to three
// continuation bytes after it).

// False when the code page is not one of the three; `out` is then as it was.
bool TableToUtf8(std::string_view text, const char* codePage, std::string& out);
bool TableFromUtf8(std::string_view utf8, const char* codePage, std::string& out);
