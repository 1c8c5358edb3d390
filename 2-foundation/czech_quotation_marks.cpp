#include "2-foundation/czech_quotation_marks.h"

#include <string_view>
#include <vector>

namespace {

constexpr char kLowDouble = '\x84';
constexpr char kHighDouble = '\x93';
constexpr char kLowSingle = '\x82';
constexpr char kHighSingle = '\x91';

bool IsQuoteSpacingBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A quote opens after a blank, an opening bracket or another opening quote,
// with a word right after it.
bool OpensQuotation(const std::string& text, size_t at) {
  if (at + 1 >= text.size() || IsQuoteSpacingBlank(text[at + 1])) return false;
  if (at == 0) return true;
  const char before = text[at - 1];
  return IsQuoteSpacingBlank(before) || std::string_view("([{/\"'").find(before) != std::string_view::npos;
}

// A quote closes right after a word, before a blank, punctuation or the
// end: "Debian's" holds an apostrophe, not a quote.
bool ClosesQuotation(const std::string& text, size_t at) {
  if (at == 0 || IsQuoteSpacingBlank(text[at - 1])) return false;
  if (at + 1 == text.size()) return true;
  const char after = text[at + 1];
  return IsQuoteSpacingBlank(after) ||
         std::string_view(".,;:!?)]}\"'-").find(after) != std::string_view::npos;
}

// "' ano '" as "'ano'": a single quote after a blank (or at the start)
// with one blank and a word after it, up to the next single quote, which
// stands after one blank and before a blank, punctuation or the end.
void JoinSpacedSingleQuotes(std::string& text) {
  size_t at = 0;
  while ((at = text.find('\'', at)) != std::string::npos) {
    const bool opens = (at == 0 || IsQuoteSpacingBlank(text[at - 1])) && at + 2 < text.size() &&
                       text[at + 1] == ' ' && !IsQuoteSpacingBlank(text[at + 2]) && text[at + 2] != '\'';
    if (!opens) {
      ++at;
      continue;
    }
    const size_t close = text.find('\'', at + 2);
    if (close == std::string::npos) return;
    const bool closes = text[close - 1] == ' ' && !IsQuoteSpacingBlank(text[close - 2]) &&
                        (close + 1 == text.size() || IsQuoteSpacingBlank(text[close + 1]) ||
                         std::string_view(".,;:!?)").find(text[close + 1]) != std::string_view::npos);
    if (!closes) {
      // That quote may open the next pair.
      at = close;
      continue;
    }
    text.erase(close - 1, 1);
    text.erase(at + 1, 1);
    at = close - 1;
  }
}

struct OpenQuote {
  size_t at;
  char mark;
};

}  // namespace

void UseCzechQuotationMarks(std::string& text, bool joinSpacedQuotes) {
  if (text.find_first_of("\"'") == std::string::npos) return;
  if (joinSpacedQuotes) JoinSpacedSingleQuotes(text);
  std::string result = text;
  std::vector<OpenQuote> open;
  for (size_t at = 0; at < text.size(); ++at) {
    const char mark = text[at];
    if (mark != '"' && mark != '\'') continue;
    // Single quotes opened since the last mark of this kind were apostrophes.
    size_t depth = open.size();
    while (depth > 0 && open[depth - 1].mark != mark && open[depth - 1].mark == '\'') --depth;
    if (depth > 0 && open[depth - 1].mark == mark && ClosesQuotation(text, at)) {
      open.resize(depth);
      // Straight double quotes stay: in plain English text they mostly
      // set off what is typed as it stands ("-", "visual bell").
      if (mark == '\'') {
        const bool inner = open.size() > 1;
        result[open.back().at] = inner ? kLowSingle : kLowDouble;
        result[at] = inner ? kHighSingle : kHighDouble;
      }
      open.pop_back();
    } else if (OpensQuotation(text, at)) {
      open.push_back({at, mark});
    } else if (mark == '"') {
      return;
    }
  }
  // An opening double quote left alone: the pairs are not sure.
  for (const OpenQuote& quote : open)
    if (quote.mark == '"') return;
  text = result;
}
