#include "2-foundation/command_option.h"

namespace {

bool IsLatinLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

bool IsOptionNameChar(char ch) { return IsLatinLetter(ch) || (ch >= '0' && ch <= '9') || ch == '-' || ch == '_'; }

// Punctuation that closes a sentence, a clause or a bracket after an
// option's value and is no part of it.
constexpr std::string_view kValueTrailers = ".,;:!?)]}\"'>";

}  // namespace

size_t CommandOptionLength(std::string_view text) {
  size_t dashes = 0;
  while (dashes < text.size() && dashes < 2 && text[dashes] == '-') ++dashes;
  if (dashes == 0 || dashes >= text.size() || !IsLatinLetter(text[dashes])) return 0;
  size_t length = dashes;
  while (length < text.size() && IsOptionNameChar(text[length])) ++length;
  if (length < text.size() && text[length] == '=') {
    size_t end = text.size();
    while (end > length + 1 && kValueTrailers.find(text[end - 1]) != std::string_view::npos) --end;
    length = end;
  }
  return length;
}

bool IsCommandOption(std::string_view text) { return !text.empty() && CommandOptionLength(text) == text.size(); }
