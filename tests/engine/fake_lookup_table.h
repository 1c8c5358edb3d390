#pragma once

// A main dictionary in memory for the look-up tests: entries in headword
// order without regard to case, as the keys sort; the candidates of a word
// are the entries from the first one not sorting before it that begin with
// it (ASCII case folded).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "4-translation/engine/dictionary/pass_lookups.h"

struct FakeEntry {
  std::string source, target, type, clen;
};

class FakeTable : public PassLookupTable {
 public:
  explicit FakeTable(std::vector<FakeEntry> entries) : entries_(std::move(entries)) {}
  void SeekEntry(const std::string& word) override {
    word_ = word;
    current_ = 0;
    while (current_ + 1 < static_cast<int>(entries_.size()) && Fold(entries_[current_].source) < Fold(word))
      ++current_;
  }
  int NextCandidateEntry() override {
    if (current_ + 1 >= static_cast<int>(entries_.size()) ||
        !Fold(entries_[current_ + 1].source).starts_with(Fold(word_)))
      return 0;
    ++current_;
    return 1;
  }
  void ReadEntry(std::string& source, std::string& target, std::string& type, std::string& clen) override {
    if (entries_.empty()) return;
    const FakeEntry& e = entries_[current_];
    source = e.source, target = e.target, type = e.type, clen = e.clen;
    if (reverse) std::swap(source, target);
  }
  void GoRecord(int n) override { current_ = std::clamp(n, 1, static_cast<int>(entries_.size())) - 1; }
  int GetRecNo() override { return current_ + 1; }
  bool reverse = false;

 private:
  static std::string Fold(std::string text) {
    for (char& c : text)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
  }
  std::vector<FakeEntry> entries_;
  std::string word_;
  int current_ = 0;
};
