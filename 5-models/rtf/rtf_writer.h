#pragma once

#include <string>

#include "5-models/rtf/rtf_document.h"

// Writes text and format runs as rich text (RTF) that the reader gives back
// field for field and that other programs open: a font table of the faces,
// character sets and families in use, a colour table, and per paragraph its
// alignment, indents, tab stops, bullets and effects, per run its face,
// size, colour, offset and effects. Every character outside ASCII goes out
// as \uN followed by its byte in the run's code page (or '?') for readers
// that know no Unicode. Text outside every run gets the first run's format
// (a plain default when there is none). Sizes and offsets are written in
// half points, so twips that are not a multiple of ten are rounded.
std::string WriteRtf(const RtfDocument& document);
