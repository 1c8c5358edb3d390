/*
 * Turns 8-bit text into UTF-8 and from there into the output charset before handing it to the
 * FileReplacement. Write puts a byte-order mark that is due before its first text and uses Convert
 * when the constructor opened a converter. Convert goes on past characters the charset lacks and
 * counts them for Lost.
 */
#include "5-models/html/encoded_output.h"

#include <iconv.h>

#include <cerrno>

#include "2-foundation/code_page.h"
#include "2-foundation/iconv_run.h"
#include "2-foundation/utf8.h"
#include "1-platform/files/replace_file.h"
#include "5-models/html/html_charset.h"

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

std::string_view MarkOf(const std::string& charset) {
  if (SameCharset(charset, "UTF-8")) return "\xEF\xBB\xBF";
  if (SameCharset(charset, "UTF-16LE")) return "\xFF\xFE";
  if (SameCharset(charset, "UTF-16BE")) return "\xFE\xFF";
  return {};
}

// Converts all of `in` it can; answers false at a character it cannot
// write (left at the front of `in`).
bool ConvertRun(iconv_t cd, std::string_view& in, std::string& out) { return IconvAppend(cd, in, out) == 0; }

}  // namespace

EncodedOutput::EncodedOutput(FileReplacement& out, std::string charset, bool mark, bool html)
    : out_(out), charset_(std::move(charset)), markDue_(mark && !MarkOf(charset_).empty()), html_(html) {
  if (charset_.empty() || SameCharset(charset_, "UTF-8")) return;
  const iconv_t cd = iconv_open(charset_.c_str(), "UTF-8");
  if (cd != kNoConverter) iconv_ = cd;
}

EncodedOutput::~EncodedOutput() {
  if (iconv_ != nullptr) iconv_close(static_cast<iconv_t>(iconv_));
}

std::string EncodedOutput::Convert(std::string_view utf8) {
  std::string out;
  const iconv_t cd = static_cast<iconv_t>(iconv_);
  while (!ConvertRun(cd, utf8, out)) {
    // The character the charset lacks: a reference or '?' (ASCII, which
    // every charset of text carries) in its place.
    size_t pos = 0;
    const char32_t code = NextUtf8(utf8, pos);
    // Takes the character off the front; left there, it would stop ConvertRun again.
    utf8.remove_prefix(pos);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string_view replacement = "?";
    // The number is decimal: U+0159 gives "&#345;".
    const std::string reference = "&#" + std::to_string(static_cast<unsigned long>(code)) + ";";
    if (html_) replacement = reference;
    // The replacement goes through the converter as well, so that in UTF-16 it too takes two bytes
    // a character.
    ConvertRun(cd, replacement, out);
    ++lost_;
  }
  return out;
}

bool EncodedOutput::Write(std::string_view bytes, const char* codePage) {
  if (charset_.empty()) return out_.Write(bytes);
  std::string text;
  if (markDue_) {
    // The mark is already in the output charset and so does not pass through Convert.
    text = MarkOf(charset_);
    markDue_ = false;
  }
  const std::string utf8 = CodePageToUtf8(bytes, codePage);
  text += iconv_ == nullptr ? utf8 : Convert(utf8);
  return out_.Write(text);
}
