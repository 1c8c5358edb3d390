#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "6-cli/starter/english_forms.h"

// Every form a Hunspell dictionary's affix rules make of one of its words,
// worked out from the .aff and .dic text itself (code page 1250 here): the
// word, each suffix rule of its flags whose strip and condition fit, and
// each prefix rule of its flags before all of these. A continuation class
// after a suffix ("ův/Y") is not followed. Words the .dic marks with the
// forbidden-word flag are never forms. Answers in microseconds, where
// asking Hunspell form by form would not fit the data build's time.
class HunspellForms {
 public:
  HunspellForms(std::string_view aff, std::string_view dic);

  // Word -> its flags, every line of the word merged.
  const std::map<std::string, std::string>& Words() const { return words_; }
  bool HasFlag(const std::string& word, char flag) const;

  // The forms of a dictionary word; empty for a word the .dic lacks.
  // `only` limits the rules to those flags when it is not empty.
  std::set<std::string> Forms(const std::string& word, std::string_view only = {}) const;

 private:
  struct PrefixRule {
    std::string strip, add, condition;
  };
  std::map<char, std::vector<SuffixRule>> suffixes_;
  std::map<char, std::vector<PrefixRule>> prefixes_;
  std::map<std::string, std::string> words_;
  std::set<std::string> forbidden_;
  char forbiddenFlag_ = 0;
};
