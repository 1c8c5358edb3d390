#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Hunspell over one dictionary (.aff and .dic). Words are UTF-8, as the
// dictionaries of Debian are. Safe to share between threads: Hunspell
// itself is not, so every call takes the checker's lock.
class SpellChecker {
 public:
  // Throws std::runtime_error when either file is missing.
  SpellChecker(const std::string& affPath, const std::string& dicPath);
  ~SpellChecker();
  SpellChecker(const SpellChecker&) = delete;
  SpellChecker& operator=(const SpellChecker&) = delete;

  bool Check(std::string_view utf8Word) const;
  // The dictionary words the affix rules derive the word from (itself when
  // it is one).
  std::vector<std::string> Stems(std::string_view utf8Word) const;
  // Hunspell's suggestions for a misspelt word, best first.
  std::vector<std::string> Suggest(std::string_view utf8Word) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
