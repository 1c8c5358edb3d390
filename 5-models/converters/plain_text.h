#pragma once

#include <string>

// How a plain-text file was written, so that saving writes it the same way:
// UTF-8 (with or without a byte-order mark) or the pane's 8-bit code page,
// and its line ends.
struct PlainTextForm {
  enum Encoding { kUtf8, kUtf8Bom, kCodePage };
  Encoding encoding = kUtf8;
  bool crlf = false;
};

// Plain text from a file's bytes: a byte-order mark or valid UTF-8 is
// UTF-8, anything else the code page's ("CP1250" ...). Line ends (CR LF, a
// lone CR or LF) become '\n'. False for bytes that are no text (NUL bytes).
bool DecodePlainText(const std::string& bytes, const char* codePage, std::u16string& text, PlainTextForm& form);
// The file's bytes for the text ('\n', U+2028 and U+2029 end lines) in the
// form; in the code page a character it lacks becomes '?'.
std::string EncodePlainText(const std::u16string& text, const char* codePage, const PlainTextForm& form);
