#pragma once

#include <QString>
#include <string>
#include <string_view>

// The program's 8-bit text at the edge to Qt. The code page is named as
// iconv knows it; the program's own texts are in code page 1250.
QString FromCodePage(std::string_view text, const char* codePage = "CP1250");
std::string ToCodePage(const QString& text, const char* codePage = "CP1250");

// A text of the string tables, by number, for a widget.
QString ResourceText(int id);
