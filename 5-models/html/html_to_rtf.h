#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// HTML from the clipboard (UTF-8, with or without the browsers' clipboard
// header) rewritten as an RTF document for the Windows-1250 RTF reader:
// paragraphs, lists, table cells as tabs, bold, italic, underline, links,
// centring, headings, font faces, sizes and colours.

// Longer pasted HTML is refused.
inline constexpr size_t kHtmlPasteLimit = 300000;

// Default fonts: 10 Times New Roman, 20 Arial, 30 Verdana. The font table
// of the header holds each family in three character sets (units digit 0
// Western, 1 Cyrillic, 2 Central European).
inline constexpr int kRtfFontTimes = 10;
inline constexpr int kRtfFontArial = 20;
inline constexpr int kRtfFontVerdana = 30;

// Over the limit: the message "Kopírovaný text je příliš dlouhý !" and an
// empty result.
std::string ConvertPastedHtmlToRtf(const std::string& html);
std::string ConvertHtmlToRtf(const std::string& html);
// The first steps: braces and bars escaped, the clipboard header dropped,
// the default font chosen, the RTF header put in front.
std::string PrepareHtmlForRtf(const std::string& html, int* defaultFont);
// Every match of the pattern (case ignored) replaced; in the replacement
// "$n" is group n, "\\" one backslash, and parentheses only group. A
// pattern the library cannot run (a broken one, or one too complex for the
// text) leaves the text as it is and says why in *failure. The conversion
// does not use it: its passes are written out (5-models/html/rtf_passes.h).
std::string RegexReplace(const char* pattern, const std::string& replacement, const std::string& text,
                         std::string* failure = nullptr);
// The RTF header with its placeholders "{colortbl;}" and "%default_font ".
std::string RtfHeader(int defaultFont);
// The UTF-8 text rebuilt as 7-bit RTF, closed with " } " and a line feed.
// defaultFont chooses the family that character switches start from.
std::string EncodeRtfCharacters(const std::string& utf8, int defaultFont);
// The first n - 1 UTF-16 units (n counts the terminating zero) as 8-bit
// text; n below 2 or no units give an empty text.
std::string ConvertUnicodeToRtfText(const uint16_t* units, int n);
