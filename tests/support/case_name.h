#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

// A parameterised case's name readable in the test output: the case's
// number and the ASCII letters and digits of a text about it (other bytes
// as one '_'), cut short. The number keeps the names unique.
inline std::string CaseName(std::size_t index, std::string_view text) {
  std::string name = std::to_string(index) + "_";
  for (const char c : text) {
    if (name.size() >= 48) break;
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80 && std::isalnum(byte)) {
      name += c;
    } else if (name.back() != '_') {
      name += '_';
    }
  }
  while (name.back() == '_') name.pop_back();
  return name;
}

// A name generator for INSTANTIATE_TEST_SUITE_P from a function that
// describes a parameter in a few words.
template <class Describe>
auto NamedBy(Describe describe) {
  return [describe](const auto& info) { return CaseName(info.index, describe(info.param)); };
}
