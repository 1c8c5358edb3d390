#pragma once

#include <string_view>
#include <vector>

// The words of one line of a hand-written data file: runs of bytes between
// blanks, tabs and carriage returns.
std::vector<std::string_view> SplitDataWords(std::string_view line);
