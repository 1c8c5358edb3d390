#pragma once

#include <string_view>

#include "5-models/rtf/rtf_document.h"

// Reads rich text (RTF) into text and format runs. It understands what the
// program's own writer and its HTML conversion produce (fonts, colours,
// sizes, bold, italic, underline, strike-out, protection, offsets,
// paragraphs, alignment, indents, tab stops, bullets, code pages, \'hh and
// \uN with its fallback count) and skips what other programs add to
// ordinary documents (style sheets, information, pictures, objects, lists,
// headers, footnotes and any unknown destination marked \*).
//
// Malformed input never fails: unbalanced braces, truncated escapes,
// oversized numbers and deep nesting are read as far as they make sense.
// False only when the input does not begin with "{\rtf"; out is then empty.
bool ReadRtf(std::string_view rtf, RtfDocument& out);
