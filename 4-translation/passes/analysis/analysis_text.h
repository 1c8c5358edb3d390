#pragma once

#include <string>
#include <string_view>

#include "4-translation/phrase/text_util.h"

// Small text helpers of the analysis passes. Blanks, tabs, carriage returns
// and line feeds count as white space; Contains is the phrase model's.

inline std::string_view LeftTrimmed(std::string_view text) {
  const size_t at = text.find_first_not_of(" \t\r\n");
  return at == std::string_view::npos ? std::string_view() : text.substr(at);
}

inline std::string_view RightTrimmed(std::string_view text) {
  const size_t at = text.find_last_not_of(" \t\r\n");
  return at == std::string_view::npos ? std::string_view() : text.substr(0, at + 1);
}

inline std::string_view Trimmed(std::string_view text) { return RightTrimmed(LeftTrimmed(text)); }

inline bool EndsWith(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

// The analyser writes "'s", "'ll" and "'ve" as words of their own; the
// tokens keep them on the word before.
inline std::string JoinParseApostrophes(std::string parse) {
  if (parse.find(" '") == std::string::npos) return parse;
  for (const char* ending : {"'s", "'ll", "'ve"}) {
    const std::string spaced = std::string(" ") + ending;
    size_t at = 0;
    while ((at = parse.find(spaced, at)) != std::string::npos) {
      parse.erase(at, 1);
      at += spaced.size() - 1;
    }
  }
  return parse;
}
