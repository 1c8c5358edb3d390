#pragma once

#include <string>
#include <string_view>

// Text written with combining accents ("e" and U+0301, the decomposed form
// some systems and editors write) reads as the precomposed letters (U+00E9):
// the code pages and the lexicons know only those. An acute after a
// Cyrillic vowel with no precomposed form is a stress mark and goes. Other
// marks stay as they are. HasCombiningMarks is the cheap test whether
// there is anything to compose.
bool HasCombiningMarks(std::string_view utf8);
std::string ComposeCombiningMarks(std::string_view utf8);
