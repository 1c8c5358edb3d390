#pragma once

#include <string>

// What a row's copy puts on the clipboard: the text without its trailing
// blanks and without a leading TAB (the columns' indent), whole however
// long it is.
std::string RowCopyText(std::string text);
