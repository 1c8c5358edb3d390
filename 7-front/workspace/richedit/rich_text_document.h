#pragma once

#include "5-models/rtf/rtf_document.h"

class QTextDocument;

// Rich text between the RTF reader and writer and a Qt text document.

// Replaces the document's content by the text and its runs.
void LoadRichText(QTextDocument& document, const RtfDocument& rich, int defaultCharSet);
// The document's text and runs (one run per stretch of equal format, the
// paragraph breaks in the format of their paragraph's last character).
RtfDocument SaveRichText(const QTextDocument& document, int defaultCharSet);
