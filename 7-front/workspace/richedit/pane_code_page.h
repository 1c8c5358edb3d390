#pragma once

#include <QString>
#include <string>
#include <string_view>

// The code page of a pane's text by language index: Czech, Slovak, English,
// German and the Central European languages 1250, Russian 1251, French,
// Spanish and Italian 1252 (the iconv name, "CP1250" ...).
const char* PaneCodePage(int languageIndex);

// Engine bytes to editor text: each byte one character, CR LF (or a lone CR
// or LF) a paragraph break ('\n', as QTextCursor::insertText takes it).
QString PaneBytesToText(std::string_view bytes, const char* codePage);
// Editor text to engine bytes, one byte per UTF-16 unit so positions keep
// their meaning: a paragraph separator (U+2029) or '\n' becomes CR LF, a
// line separator (U+2028) a vertical tab, and what the code page lacks '?'.
std::string TextToPaneBytes(const QString& text, const char* codePage);
