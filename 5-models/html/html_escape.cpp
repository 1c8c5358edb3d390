/*
 * Escapes text for HTML in one pass, copying references that are already well formed, and tells
 * whether a ';' closes one. Both public functions rely on ReferenceLength, so they agree on what
 * counts as a reference. Only the form is checked: "&foo;" passes though no such name need exist.
 */
#include "5-models/html/html_escape.h"

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The length of the character reference at the start of the text ("&lt;",
// "&#60;", "&#x3C;"); 0 when it starts none.
size_t ReferenceLength(std::string_view text) {
  constexpr size_t kLongestName = 32;
  // Index 0 is taken to be the '&' without a check; both callers pass text that begins there.
  size_t i = 1;
  if (i < text.size() && text[i] == '#') {
    ++i;
    const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
    if (hex) ++i;
    // Marks the first digit, so that "&#;" and "&#x;" are refused and a ninth digit stops the loop
    // short of the ';'.
    const size_t digits = i;
    while (i < text.size() && i - digits < 8 && (hex ? IsHexDigit(text[i]) : IsDigit(text[i]))) ++i;
    if (i == digits) return 0;
  } else {
    if (i >= text.size() || !IsAsciiLetter(text[i])) return 0;
    while (i < text.size() && i <= kLongestName && (IsAsciiLetter(text[i]) || IsDigit(text[i]))) ++i;
  }
  return i < text.size() && text[i] == ';' ? i + 1 : 0;
}

}  // namespace

std::string EscapeHtmlText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (size_t i = 0; i < text.size(); ++i) {
    switch (text[i]) {
      case '<':
        out += "&lt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      case '&': {
        const size_t length = ReferenceLength(text.substr(i));
        if (length == 0) {
          out += "&amp;";
        } else {
          out.append(text.substr(i, length));
          // The loop's ++i adds the last step: "&lt;" has length 4, so i moves 3 here.
          i += length - 1;
        }
        break;
      }
      default:
        out += text[i];
    }
  }
  return out;
}

bool EndsCharacterReference(std::string_view text, size_t semicolon) {
  // The longest reference: '&', '#', 'x', eight digits and ';', or '&', a
  // name of at most 32 letters and ';'.
  constexpr size_t kLongestReference = 35;
  if (semicolon >= text.size() || text[semicolon] != ';') return false;
  const size_t from = semicolon > kLongestReference ? semicolon - kLongestReference : 0;
  // The nearest '&' is enough, as no reference contains a second one.
  const size_t amp = text.substr(0, semicolon).rfind('&');
  if (amp == std::string_view::npos || amp < from) return false;
  // In "&lt;;" the ';' at 4 fails: length 4, not 5.
  return ReferenceLength(text.substr(amp)) == semicolon - amp + 1;
}
