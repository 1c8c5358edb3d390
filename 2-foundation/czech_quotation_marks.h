#pragma once

#include <string>

// The single quotation marks of an English text, in a Czech or Slovak
// translation (code page 1250), as Czech typography writes them: an outer
// pair '...' becomes „...“, a pair inside double quotes ‚...‘; the double
// quotes themselves stay. Every mark is one byte both ways, so the
// positions of format runs hold. A text whose double quotes do not pair up
// is left as it is; a single quote that closes no pair is an apostrophe
// and stays. With joinSpacedQuotes a
// single-quoted phrase the text set apart by blanks (' ano ') loses them
// first; the text then gets shorter.
void UseCzechQuotationMarks(std::string& text, bool joinSpacedQuotes);
