#pragma once

#include <QColor>
#include <QFont>

#include "2-foundation/string_helpers.h"
#include "5-models/workspace_model/font_def.h"

// The settings' font records and colours as Qt sees them.

// Heights are pixels; a record without face or height takes the
// application's font for what it lacks.
QFont FontFromRecord(const FontRecord& record);
// The face (cut to 31 characters), the pixel height, weight and italic of
// a font; the character set stays as given.
FontRecord RecordFromFont(const QFont& font, int charSet);

QColor ColorFromRef(ColorRef colour);
ColorRef RefFromColor(const QColor& colour);
