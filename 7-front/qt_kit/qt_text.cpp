/*
 * Converts 8-bit text to Qt strings and back, with UTF-8 as the step between.
 */
#include "7-front/qt_kit/qt_text.h"

#include "2-foundation/code_page.h"
#include "2-foundation/string_table.h"

QString FromCodePage(std::string_view text, const char* codePage) {
  const std::string utf8 = CodePageToUtf8(text, codePage);
  // The size is passed along, so a zero byte in the text does not cut it short.
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToCodePage(const QString& text, const char* codePage) {
  const QByteArray utf8 = text.toUtf8();
  return Utf8ToCodePage(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), codePage);
}

QString ResourceText(int id) { return FromCodePage(LoadResourceString(id)); }
