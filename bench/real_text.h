#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Real prose for the benchmarks: the licence texts Debian ships (the same
// files as bench/data/real_english_text.py), repeated up to the size asked
// for. Empty when none of them can be read.
inline std::string RealProse(size_t bytes) {
  static const std::string prose = [] {
    std::string all;
    for (const char* path : {"/usr/share/common-licenses/GPL-3", "/usr/share/common-licenses/Apache-2.0",
                             "/usr/share/common-licenses/MPL-2.0", "/usr/share/common-licenses/GFDL-1.3",
                             "/usr/share/common-licenses/LGPL-2.1", "/usr/share/common-licenses/Artistic"}) {
      std::ifstream in(path, std::ios::binary);
      all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return all;
  }();
  std::string text;
  if (prose.empty()) return text;
  while (text.size() < bytes) text.append(prose, 0, bytes - text.size());
  return text;
}

// A real HTML page (a program's manual), repeated up to the size asked for.
inline std::string RealPage(size_t bytes) {
  static const std::string page = [] {
    std::ifstream in("/usr/share/doc/bzip2/manual.html", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  std::string text;
  if (page.empty()) return text;
  while (text.size() < bytes) text.append(page, 0, bytes - text.size());
  return text;
}
