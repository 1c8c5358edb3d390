#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// A data folder with the English language's data file and the grammar and
// example files a test writes.
class GrammarFiles {
 public:
  GrammarFiles();
  ~GrammarFiles();
  // The bytes of ENCZ.GRM (kind 1) or ENCZ.TCX (kind 2); swap writes the
  // reversed direction's CZEN file.
  void Write(int kind, const std::string& bytes, bool swap = false) const;
  const std::filesystem::path& Folder() const { return folder_; }
  static std::string Reference(uint32_t offset);

 private:
  std::filesystem::path folder_;
};
