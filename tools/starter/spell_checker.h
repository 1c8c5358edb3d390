#pragma once

#include <memory>
#include <string>
#include <string_view>

// Hunspell's word check over one dictionary (.aff and .dic), for the data
// builders. Words are UTF-8, as the dictionaries of Debian are.
class SpellChecker {
 public:
  // Throws std::runtime_error when either file is missing.
  SpellChecker(const std::string& affPath, const std::string& dicPath);
  ~SpellChecker();
  SpellChecker(const SpellChecker&) = delete;
  SpellChecker& operator=(const SpellChecker&) = delete;

  bool Check(std::string_view utf8Word) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
