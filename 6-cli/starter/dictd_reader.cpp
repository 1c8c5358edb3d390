/*
 * Cuts a dictd data file into articles. Both files are read whole through zlib, then the index is
 * walked line by line: each line's offset and length are decoded and checked against the data, and
 * the article is copied out. A broken line throws, so a caller gets either the complete list or an
 * exception.
 */
#include "6-cli/starter/dictd_reader.h"

#include <zlib.h>

namespace {

int Base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

// The most significant digit comes first: "Bb" is 1 * 64 + 27 = 91. Six digits give at most 36
// bits, so the value cannot overflow.
long long DecodeDictdNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 6) return -1;
  long long value = 0;
  for (char c : digits) {
    const int d = Base64Digit(c);
    if (d < 0) return -1;
    value = value * 64 + d;
  }
  return value;
}

std::vector<DictdEntry> ParseDictd(std::string_view index, std::string_view data) {
  std::vector<DictdEntry> entries;
  size_t lineNo = 0;
  while (!index.empty()) {
    ++lineNo;
    const size_t end = index.find('\n');
    std::string_view line = index.substr(0, end);
    index.remove_prefix(end == std::string_view::npos ? index.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    const size_t tab1 = line.find('\t');
    const size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos)
      throw DictdError("index line " + std::to_string(lineNo) + " has fewer than three fields");
    const long long offset = DecodeDictdNumber(line.substr(tab1 + 1, tab2 - tab1 - 1));
    // The whole rest of the line is the length, so a fourth field fails here, a tab being no
    // digit.
    const long long length = DecodeDictdNumber(line.substr(tab2 + 1));
    if (offset < 0 || length < 0)
      throw DictdError("index line " + std::to_string(lineNo) + " has a bad offset or length");
    // The offset is tested first so that the subtraction cannot wrap. With 100 bytes of data,
    // offset 90 and length 11 fail, as only 10 bytes are left.
    if (static_cast<unsigned long long>(offset) > data.size() ||
        static_cast<unsigned long long>(length) > data.size() - offset)
      throw DictdError("index line " + std::to_string(lineNo) + " points past the end of the data");
    const std::string_view headword = line.substr(0, tab1);
    // Skipped only after the checks, so a bad offset in such a line still throws.
    if (headword.starts_with("00database") || headword.starts_with("00-database")) continue;
    entries.push_back({std::string(headword), std::string(data.substr(offset, length))});
  }
  return entries;
}

std::string ReadGzipFile(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) throw DictdError("cannot open " + path);
  std::string out;
  char buffer[1 << 16];
  for (;;) {
    // gzread gives a negative count on an error and 0 at the end.
    const int got = gzread(file, buffer, sizeof buffer);
    if (got < 0) {
      gzclose(file);
      throw DictdError("cannot read " + path);
    }
    if (got == 0) break;
    out.append(buffer, got);
  }
  gzclose(file);
  return out;
}

std::vector<DictdEntry> ReadDictd(const std::string& indexPath, const std::string& dictPath) {
  // gzread reads a file that is not compressed as it stands.
  return ParseDictd(ReadGzipFile(indexPath), ReadGzipFile(dictPath));
}
