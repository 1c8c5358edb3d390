#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

// The keys a table's index was found not to begin with: the passes ask a
// phrase dictionary for every run of words of every sentence, most of them
// again and again, and nearly none is there. Valid for one table as long as
// no table is written, opened or closed (d4changeCount); a different table
// or a change starts from nothing.
class AbsentKeys {
 public:
  bool Holds(const void* table, std::string_view key);
  void Add(const void* table, std::string_view key);
  void Clear();

 private:
  // Starts again for another table or after a change.
  void Refresh(const void* table);

  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };

  const void* table_ = nullptr;
  unsigned long changes_ = 0;
  std::unordered_set<std::string, Hash, std::equal_to<>> keys_;
};
