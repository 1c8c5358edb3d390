#pragma once

#include <cstddef>
#include <string_view>

// A program message's placeholder ("%s", "%1$d", "%-10s", "%.*s", "%%",
// "${HOME}", "{0}") stands for a value the program fills in: it is cut,
// looked up and printed as one word exactly as written, never translated,
// case-changed or read as a possessive ("%s'").

// Length of the placeholder at the start of the text, 0 when it opens with
// none. A printf conversion takes an optional argument number ("1$"),
// flags, width, precision and length modifier before its letter; a letter
// or digit right after the letter makes it a word ("%increase"), not a
// placeholder.
size_t FormatPlaceholderLength(std::string_view text);

// True when the whole text is one placeholder.
bool IsFormatPlaceholder(std::string_view text);
