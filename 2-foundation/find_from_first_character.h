#pragma once

#include <cstddef>
#include <string_view>

// Where `prefix` next occurs in `data` at or after `from`: the answer of
// data.find(prefix, from), found by testing the prefix's first characters
// at many starts at once and comparing the rest in place. Quicker where the
// first character is frequent and nearly every occurrence is a candidate (a
// line break before lines that share their first letters), and where a
// search resumed at a line's end finds the next line.
size_t FindFromFirstCharacter(std::string_view data, std::string_view prefix, size_t from);
