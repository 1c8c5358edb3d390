/*
 * Converts plain text between a file's bytes and UTF-16 with '\n' line ends, and keeps in
 * PlainTextForm what is needed to write it back alike. DecodePlainText tries strict UTF-8 first
 * and falls back on the code page; EncodePlainText builds UTF-8 and recodes it at the end if the
 * form asks for the code page. The form filled in by the first is meant to be handed to the
 * second.
 */
#include "5-models/converters/plain_text.h"

#include "2-foundation/code_page.h"
#include "2-foundation/utf8.h"

namespace {

// Decodes UTF-8 into UTF-16; false when the bytes are not valid UTF-8 (an
// overlong form, a surrogate, a value past U+10FFFF or a cut sequence).
bool Utf8ToUtf16(const std::string& s, size_t from, std::u16string& out) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const size_t n = s.size();
  out.clear();
  out.reserve(n - from);
  for (size_t i = from; i < n;) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    }
    size_t extra = 0;
    char32_t value = 0;
    // The bytes 0xC0 and 0xC1 could only begin overlong forms, so they are refused along with
    // stray continuation bytes and anything above 0xF4.
    if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      value = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      value = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      value = c & 0x07;
    } else {
      return false;
    }
    // The last byte of the sequence must lie inside the text, or the loop below would read past
    // it.
    if (i + extra >= n) return false;
    for (size_t k = 1; k <= extra; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return false;
      value = (value << 6) | (p[i + k] & 0x3F);
    }
    if ((extra == 2 && value < 0x800) || (extra == 3 && (value < 0x10000 || value > 0x10FFFF)) ||
        (value >= 0xD800 && value <= 0xDFFF))
      return false;
    // U+1F600 leaves 0xF600: its upper part 0x3D gives 0xD83D and its lower ten bits 0x200 give
    // 0xDE00.
    if (value >= 0x10000) {
      value -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (value >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (value & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(value));
    }
    i += extra + 1;
  }
  return true;
}

}  // namespace

bool DecodePlainText(const std::string& bytes, const char* codePage, std::u16string& text, PlainTextForm& form) {
  // Refused before text or form is touched, so the caller's values stay.
  if (bytes.find('\0') != std::string::npos) return false;
  std::u16string decoded;
  const bool bom = bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
  if (bom && Utf8ToUtf16(bytes, 3, decoded)) {
    form.encoding = PlainTextForm::kUtf8Bom;
  } else if (!bom && Utf8ToUtf16(bytes, 0, decoded)) {
    form.encoding = PlainTextForm::kUtf8;
  } else {
    // A mark before bytes that are no UTF-8 is read as the code page's
    // bytes like the rest; the text then shows what the file holds.
    form.encoding = PlainTextForm::kCodePage;
    Utf8ToUtf16(CodePageToUtf8(bytes, codePage), 0, decoded);
  }
  // A single CR LF decides for the whole file, so a file with mixed line ends is written back with
  // CR LF throughout.
  form.crlf = bytes.find("\r\n") != std::string::npos;
  text.clear();
  text.reserve(decoded.size());
  for (size_t i = 0; i < decoded.size(); ++i) {
    if (decoded[i] == u'\r') {
      // The LF of a pair is skipped, so that CR LF makes one line end and not two.
      if (i + 1 < decoded.size() && decoded[i + 1] == u'\n') ++i;
      text.push_back(u'\n');
    } else {
      text.push_back(decoded[i]);
    }
  }
  return true;
}

std::string EncodePlainText(const std::u16string& text, const char* codePage, const PlainTextForm& form) {
  std::string utf8;
  utf8.reserve(text.size() + 16);
  if (form.encoding == PlainTextForm::kUtf8Bom) utf8 = "\xEF\xBB\xBF";
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t ch = text[i];
    if (ch == u'\n' || ch == 0x2028 || ch == 0x2029) {
      utf8 += form.crlf ? "\r\n" : "\n";
      continue;
    }
    if (ch >= 0xD800 && ch <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      ch = 0x10000 + ((ch - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (ch >= 0xD800 && ch <= 0xDFFF) {
      // Half a surrogate pair has no UTF-8 form, so the replacement character is written for it.
      ch = 0xFFFD;
    }
    AppendUtf8(utf8, ch);
  }
  if (form.encoding == PlainTextForm::kCodePage) return Utf8ToCodePage(utf8, codePage);
  return utf8;
}
