/*
 * Turns pasted UTF-8 into single code-page bytes, one character at a time. Control characters and
 * ASCII are settled directly and invisible signs dropped; the rest goes through the code page
 * first, then through a table of plain forms, and finally becomes a counted "?".
 */
#include "5-models/dictwin_model/pasted_text.h"

#include "2-foundation/code_page.h"
#include "2-foundation/utf8.h"

namespace {

// The plain form of signs that no code page of the program holds; 0 drops
// the character (it shows nothing).
char PlainForm(char32_t ch) {
  switch (ch) {
    case 0x2010: case 0x2011: case 0x2012: case 0x2043: case 0x2212: case 0x2015: return '-';
    case 0x2032: case 0x201B: case 0x2035: case 0x02BC: return '\'';
    case 0x2033: case 0x201F: case 0x2036: return '"';
    case 0x2024: return '.';
    case 0x2044: case 0x2215: return '/';
    case 0x2000: case 0x2001: case 0x2002: case 0x2003: case 0x2004: case 0x2005: case 0x2006:
    case 0x2007: case 0x2008: case 0x2009: case 0x200A: case 0x202F: case 0x205F: case 0x3000:
      return ' ';
    // The value 1 tells the caller that there is no plain form.
    default: return '\x01';
  }
}

bool Invisible(char32_t ch) { return ch == 0x200B || ch == 0x200C || ch == 0x200D || ch == 0xFEFF || ch == 0x00AD; }

}  // namespace

PastedText PastedTextInCodePage(std::string_view utf8, const char* codePage) {
  PastedText out;
  out.bytes.reserve(utf8.size());
  size_t pos = 0;
  while (pos < utf8.size()) {
    const size_t start = pos;
    const char32_t ch = NextUtf8(utf8, pos);
    if (ch < 0x20 || ch == 0x7F) {
      // A CR LF pair is one break.
      if (ch == '\n' && start > 0 && utf8[start - 1] == '\r') continue;
      out.bytes.push_back(' ');
      continue;
    }
    if (ch < 0x80) {
      out.bytes.push_back(static_cast<char>(ch));
      continue;
    }
    // Has to come before the conversion, because some code pages do hold a soft hyphen and would
    // let it into the word.
    if (Invisible(ch)) continue;
    const std::string converted = Utf8ToCodePage(utf8.substr(start, pos - start), codePage);
    // A real question mark was handled as ASCII above, so "?" here can only mean a failed
    // conversion. The replacement character U+FFFD is refused too, so it ends up counted as lost.
    if (converted.size() == 1 && converted != "?" && ch != 0xFFFD) {
      out.bytes += converted;
      continue;
    }
    const char plain = PlainForm(ch);
    if (plain != '\x01') {
      out.bytes.push_back(plain);
      continue;
    }
    out.bytes.push_back('?');
    ++out.lost;
  }
  return out;
}
