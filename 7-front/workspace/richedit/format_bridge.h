#pragma once

#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include "2-foundation/format_record.h"

class QTextBlock;
class QTextCursor;
class QTextDocument;

// The bridge between the format records and Qt's text formats. Every field
// of a record survives a trip through Qt: fields Qt has a property for set
// that property (so the text looks right), and the exact values ride along
// as user properties, so a format applied to the editor and read back is
// the same record.

// Sets the Qt properties of the fields the record's mask names; the rest of
// q stays as it was, so the result can be merged into a selection.
void CharFormatToQt(const CCharFormat& format, QTextCharFormat& q);
void ParaFormatToQt(const CParaFormat& format, QTextBlockFormat& q);

// A whole record (every mask bit) from a Qt format. Properties the format
// does not set come from the document's default font and the pane's
// character set.
CCharFormat CharFormatFromQt(const QTextCharFormat& q, const QFont& documentFont,
                             int defaultCharSet);
CParaFormat ParaFormatFromQt(const QTextBlockFormat& q);

// The format of a stretch of text [start, end) in Qt positions, with the
// mask bit of every field that differs somewhere in the stretch cleared (a
// selection mixing two faces has no face bit). An empty stretch gives the
// format of the character before start.
CCharFormat CharFormatOfRange(const QTextDocument& document, int start, int end,
                              int defaultCharSet);
CParaFormat ParaFormatOfRange(const QTextDocument& document, int start, int end);

// Apply the masked fields of a record to the cursor's selection (or to what
// is typed next when nothing is selected), leaving the other fields alone.
void ApplyCharFormat(QTextCursor& cursor, const CCharFormat& format);
void ApplyParaFormat(QTextCursor& cursor, const CParaFormat& format);

// Shows the block's bullet as the record says: a paragraph with bullets
// joins the bullet list of the paragraph before it (or starts one), one
// without leaves its list.
void ShowBulletOf(const QTextBlock& block);
