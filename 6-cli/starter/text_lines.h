#pragma once

#include <string_view>

// Calls fn(line, lineNumber) for each line of the text, without its line
// feed, numbering from 1; a last line without a line feed is a line too.
template <typename Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
  int lineNo = 0;
  while (!text.empty()) {
    ++lineNo;
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    fn(line, lineNo);
  }
}
