#pragma once

#include <cstddef>
#include <string_view>

// Where `prefix` next occurs in `data` at or after `from`: the answer of
// data.find(prefix, from), found without a call per occurrence of the
// prefix's first character: quicker where that character is frequent (a line
// break before lines that share their first letters).
size_t FindFromFirstCharacter(std::string_view data, std::string_view prefix, size_t from);
