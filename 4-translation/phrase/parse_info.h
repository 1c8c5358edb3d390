#pragma once

#include <string>
#include <vector>

// The parse note of a phrase, filled by the syntactic analysis.
struct s_ParseInfo {
  int kind = 0;  // 1 once a pass settled `tags` to one tag
  std::string text1, text2, text3;
  std::string mark;               // set beside special variants; Reset keeps it
  std::vector<std::string> tags;  // parse-tag strings such as "NH N"
  int extra = 0;

  void Reset() {
    kind = 0;
    extra = 0;
    text1.clear();
    text2.clear();
    text3.clear();
    tags.clear();
  }
};
