/*
 * Measures a placeholder by moving an index over the text for as long as the parts of its grammar
 * match. The printf reading is tried first and the braced one only when that finds nothing, with 0
 * meaning no match in both. The whole-text test reuses this measurement and compares it with the
 * text's size.
 */
#include "2-foundation/format_placeholder.h"

namespace {

bool IsPlaceholderDigit(char ch) { return ch >= '0' && ch <= '9'; }

bool IsPlaceholderNameStart(char ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_';
}

bool IsPlaceholderNameChar(char ch) { return IsPlaceholderNameStart(ch) || IsPlaceholderDigit(ch); }

size_t SkipPlaceholderDigits(std::string_view text, size_t at) {
  while (at < text.size() && IsPlaceholderDigit(text[at])) ++at;
  return at;
}

// A width or a precision: digits, or '*' with an optional argument number.
size_t SkipPrintfCount(std::string_view text, size_t at) {
  if (at < text.size() && text[at] == '*') {
    const size_t digits = SkipPlaceholderDigits(text, at + 1);
    // Digits after the star count only when a '$' closes them: "*1$" takes three characters, while
    // in "%*5d" just the star is taken and the 5 then fails as a conversion letter.
    return digits > at + 1 && digits < text.size() && text[digits] == '$' ? digits + 1 : at + 1;
  }
  return SkipPlaceholderDigits(text, at);
}

size_t PrintfConversionLength(std::string_view text) {
  if (text.size() < 2 || text[0] != '%') return 0;
  if (text[1] == '%') return 2;
  size_t at = 1;
  // An argument number: "%1$s".
  if (const size_t digits = SkipPlaceholderDigits(text, at);
      digits > at && digits < text.size() && text[digits] == '$')
    at = digits + 1;
  while (at < text.size() && std::string_view("-+#0'").find(text[at]) != std::string_view::npos) ++at;
  at = SkipPrintfCount(text, at);
  if (at < text.size() && text[at] == '.') at = SkipPrintfCount(text, at + 1);
  // The doubled modifiers come first: "l" tried before "ll" would leave the second l of "%lld"
  // where the conversion letter is expected.
  for (std::string_view length : {"hh", "ll", "h", "l", "L", "q", "j", "z", "t"}) {
    if (text.substr(at, length.size()) == length) {
      at += length.size();
      break;
    }
  }
  if (at >= text.size() || std::string_view("diouxXeEfFgGaAcspn").find(text[at]) == std::string_view::npos)
    return 0;
  ++at;
  if (at < text.size() && IsPlaceholderNameChar(text[at])) return 0;
  return at;
}

// "${NAME}" or "{0}", "{name}", "{}": a name or a number in braces.
size_t BracedPlaceholderLength(std::string_view text) {
  size_t at = 0;
  if (text.substr(0, 2) == "${") {
    at = 2;
  } else if (!text.empty() && text[0] == '{') {
    at = 1;
  } else {
    return 0;
  }
  const size_t nameStart = at;
  while (at < text.size() && IsPlaceholderNameChar(text[at])) ++at;
  if (at >= text.size() || text[at] != '}') return 0;
  // The dollar form needs a real name, so "${}" and "${1}" are refused while "{}" and "{1}" pass.
  if (text[0] == '$' && (at == nameStart || !IsPlaceholderNameStart(text[nameStart]))) return 0;
  return at + 1;
}

}  // namespace

size_t FormatPlaceholderLength(std::string_view text) {
  if (const size_t printf = PrintfConversionLength(text); printf > 0) return printf;
  return BracedPlaceholderLength(text);
}

bool IsFormatPlaceholder(std::string_view text) {
  return !text.empty() && FormatPlaceholderLength(text) == text.size();
}
