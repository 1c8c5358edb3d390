#pragma once

#include <string>
#include <string_view>

#include "2-foundation/format_record.h"

// Rich text as the RTF reader gives it and the writer takes it: the text in
// UTF-8 with every paragraph break as the two characters CR LF, and format
// runs whose start and end ([start, end)) count characters (code points) of
// that text, as the editors count positions. Runs follow each other without
// gaps and neighbours differ in format.
struct RtfDocument {
  std::string text;
  CFormatArray runs;
};

// Number of characters (code points) of UTF-8 text.
int Utf8Length(std::string_view text);

// The document's text in an 8-bit code page ("CP1250", ...), one byte per
// character, so the runs' positions hold for it unchanged; a character the
// code page lacks becomes '?'.
std::string DocumentTextInCodePage(const RtfDocument& document, const char* codePage);
