/*
 * Converts the settings' font records, whose face names are CP1250 bytes, and their packed colour
 * numbers to Qt's types and back.
 */
#include "7-front/workspace/document/settings_fonts.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <cstdlib>

#include "2-foundation/code_page.h"

QFont FontFromRecord(const FontRecord& record) {
  QFont font = QGuiApplication::font();
  if (!record.face.empty()) {
    const std::string face = CodePageToUtf8(record.face, "CP1250");
    font.setFamily(QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size())));
  }
  // The sign is dropped: -13 and 13 both become 13 pixels.
  if (record.height != 0) font.setPixelSize(std::abs(record.height));
  // Two weights are told apart: 400 and less become normal, 600 becomes bold.
  font.setWeight(record.weight > 400 ? QFont::Bold : QFont::Normal);
  font.setItalic(record.italic != 0);
  font.setUnderline(record.underline != 0);
  font.setStrikeOut(record.strikeOut != 0);
  return font;
}

FontRecord RecordFromFont(const QFont& font, int charSet) {
  FontRecord record;
  const QByteArray family = font.family().toUtf8();
  record.face = Utf8ToCodePage(std::string_view(family.constData(), static_cast<size_t>(family.size())), "CP1250");
  if (record.face.size() > kMaxFaceLength) record.face.resize(kMaxFaceLength);
  // A font sized in points reports -1 pixels, so its real size is then asked of QFontInfo.
  const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  record.height = -pixels;
  record.weight = static_cast<int>(font.weight());
  record.italic = font.italic() ? 1 : 0;
  record.charSet = charSet;
  return record;
}

// Red sits in the lowest byte: 0x0000FF is pure red, 0xFF0000 pure blue.
QColor ColorFromRef(ColorRef colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

ColorRef RefFromColor(const QColor& colour) {
  return static_cast<ColorRef>(colour.red()) | static_cast<ColorRef>(colour.green()) << 8 |
         static_cast<ColorRef>(colour.blue()) << 16;
}
