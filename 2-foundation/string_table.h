#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

// The user-interface strings, referred to by number everywhere in the
// system. They live in <data>/strings/<letter>.txt, one file per interface
// language letter ('C' Czech, 'A' English, ...), as UTF-8 lines
//   <id><TAB><text>
// with "\n", "\t" and "\\" standing for a line break, a tab and a
// backslash. Blank lines and lines starting with '#' are skipped. Texts are
// held in code page 1250; a character that code page lacks becomes '?'.
class StringTable {
 public:
  // Replaces the table with the file's strings. On a file that cannot be
  // read the table stays as it was; on a malformed line the good lines are
  // kept. Either way the answer is false and *error (when given) says where.
  bool LoadFile(const std::filesystem::path& path, std::string* error = nullptr);
  // Replaces the table with strings given as UTF-8 text in the file form.
  bool LoadText(std::string_view utf8, std::string* error = nullptr);

  // The code-page-1250 text of id; false (and an empty text) when missing.
  bool Lookup(int id, std::string& text) const;
  std::string Get(int id) const;

  // Sets one string, already in code page 1250.
  void Set(int id, std::string text);
  void Clear();

 private:
  // A string's place in text_. Every string of a table lies in one buffer
  // and the entries are sorted by id: a load makes no allocation per string.
  struct Entry {
    int id;
    uint32_t offset;
    uint32_t length;
  };
  mutable std::shared_mutex mutex_;
  std::string text_;
  std::vector<Entry> entries_;
};

// The process-wide table that the whole program reads its strings from.
// The front loads it at start (LoadStringTable); tests fill it themselves.
// Reads may come from any thread; load it before worker threads start.
StringTable& Strings();

// Loads <dataDir>/strings/<letter>.txt into Strings().
bool LoadStringTable(const std::filesystem::path& dataDir, char letter, std::string* error = nullptr);

// The text of string resource id from Strings(); empty when it has none.
void LoadResourceString(std::string& text, int id);
std::string LoadResourceString(int id);
