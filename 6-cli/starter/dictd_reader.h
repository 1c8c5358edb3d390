#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reader of dictionaries in the dictd format: an .index file of lines
// "headword<TAB>offset<TAB>length" (offset and length in dictd's base 64)
// and a .dict or .dict.dz file (dictzip is gzip, read here with zlib).

struct DictdEntry {
  std::string headword;  // UTF-8 as in the index
  std::string text;      // the article, UTF-8
};

class DictdError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The number a dictd base-64 field holds; -1 for a bad digit, an empty
// field or a value beyond 2^40.
long long DecodeDictdNumber(std::string_view digits);

// Every article in index order, the dictionary's own "00database..."
// entries left out. Throws DictdError when a file cannot be read, an index
// line is broken or an article lies outside the data.
std::vector<DictdEntry> ParseDictd(std::string_view index, std::string_view data);
std::vector<DictdEntry> ReadDictd(const std::string& indexPath, const std::string& dictPath);

// The whole contents of a gzip (or plain) file; throws DictdError.
std::string ReadGzipFile(const std::string& path);
