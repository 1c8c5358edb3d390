#pragma once

#include <cstddef>
#include <string_view>

// A command-line option is a name the reader types as written: it is cut,
// looked up and printed as one word, never translated or split at its
// hyphens.

// Length of the option at the start of the text ("-v", "--no-act",
// "--foo=BAR"): one or two hyphens, a Latin letter, then letters, digits,
// '-' and '_', and after an '=' the value up to any closing punctuation.
// 0 when the text opens with no option ("-5", "-", "--", "- x").
size_t CommandOptionLength(std::string_view text);

// True when the whole text is one option.
bool IsCommandOption(std::string_view text);
