/*
 * Picks a pane's code page and converts text between engine bytes and QString. Breaks become a
 * single '\n' on the way in and CR LF on the way out.
 */
#include "7-front/workspace/richedit/pane_code_page.h"

#include "2-foundation/code_page.h"
#include "2-foundation/letters.h"

const char* PaneCodePage(int languageIndex) {
  switch (languageIndex) {
    case kLangRussian: return "CP1251";
    case 1:
    case kLangItalian:
    case kLangFrench:
    case kLangSpanish: return "CP1252";
    default: return "CP1250";
  }
}

QString PaneBytesToText(std::string_view bytes, const char* codePage) {
  std::string joined;
  joined.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r') {
      // Skips the LF of a pair, so "a\r\nb\rc" becomes three paragraphs, not four.
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      joined.push_back('\n');
    } else {
      joined.push_back(c);
    }
  }
  const std::string utf8 = CodePageToUtf8(joined, codePage);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string TextToPaneBytes(const QString& text, const char* codePage) {
  QString units = text;
  for (QChar& c : units) {
    // A surrogate half alone would otherwise merge with its partner into one '?'.
    if (c.isSurrogate()) c = QLatin1Char('?');
    else if (c == QChar::LineSeparator) c = QLatin1Char('\v');
  }
  const QByteArray utf8 = units.toUtf8();
  const std::string bytes = Utf8ToCodePage(std::string_view(utf8.constData(), utf8.size()), codePage);
  std::string out;
  out.reserve(bytes.size() + 16);
  // Paragraph separators came through as '?' or '\n' only if present as such.
  size_t k = 0;
  // Walks units and bytes in step, which relies on the conversion giving one byte per unit; the
  // surrogates were replaced above for that reason. A break's own byte is dropped in favour of CR
  // LF.
  for (QChar c : units) {
    if (k >= bytes.size()) break;
    if (c == QChar::ParagraphSeparator || c == QLatin1Char('\n')) {
      out += "\r\n";
    } else {
      out.push_back(bytes[k]);
    }
    ++k;
  }
  return out;
}
