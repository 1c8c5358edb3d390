/*
 * Turns the text of the data sources into DataSource records and collects the distinct language
 * pairs they name. ReadDataSources loads the whole file and hands it to ParseDataSources, which
 * walks the lines once and gathers each field's text in a Block. Close makes a record of the Block
 * at a blank line and at the end of the text. The pairs are split only then, so a list may run
 * over several continuation lines.
 */
#include "5-models/app_model/data_sources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

void Append(std::string& field, std::string_view text) {
  if (text.empty()) return;
  if (!field.empty()) field += ' ';
  field += text;
}

std::vector<std::string> SplitPairs(std::string_view text) {
  std::vector<std::string> pairs;
  size_t start = 0;
  while (start <= text.size()) {
    // With no comma left, find gives npos and min turns it into the size, so the last piece also
    // ends the loop. Empty pieces are dropped: "A-B, ,C-D," gives two pairs.
    const size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view pair = Trimmed(text.substr(start, comma - start));
    if (!pair.empty()) pairs.emplace_back(pair);
    start = comma + 1;
  }
  return pairs;
}

// One block's fields, gathered as text before the pairs are split.
struct Block {
  std::string source, pairs, takes, licence;
  // Points at one of this Block's own strings, or is null while no known field is open; a copy of
  // the Block would still point into the old one.
  std::string* current = nullptr;
};

void Close(Block& block, std::vector<DataSource>& sources) {
  if (!block.source.empty())
    sources.push_back({block.source, SplitPairs(block.pairs), block.takes, block.licence});
  // The reset also clears current, so a continuation line after a blank line has no field to join.
  block = Block();
}

}  // namespace

std::vector<DataSource> ParseDataSources(std::string_view text) {
  std::vector<DataSource> sources;
  Block block;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (Trimmed(line).empty()) {
      Close(block, sources);
      continue;
    }
    // A comment line leaves current alone, so a field can go on below it.
    if (line.front() == '#') continue;
    if (line.front() == ' ' || line.front() == '\t') {
      if (block.current != nullptr) Append(*block.current, Trimmed(line));
      continue;
    }
    const size_t colon = line.find(':');
    // Cleared first, so that the continuation lines of an unknown field, or of a line without a
    // colon, are skipped with it.
    block.current = nullptr;
    if (colon == std::string_view::npos) continue;
    const std::string_view field = Trimmed(line.substr(0, colon));
    if (field == "Source") block.current = &block.source;
    else if (field == "Pairs") block.current = &block.pairs;
    else if (field == "Takes") block.current = &block.takes;
    else if (field == "Licence") block.current = &block.licence;
    if (block.current != nullptr) Append(*block.current, Trimmed(line.substr(colon + 1)));
  }
  // The last block need not have a blank line after it.
  Close(block, sources);
  return sources;
}

std::vector<std::string> LanguagePairs(const std::vector<DataSource>& sources) {
  std::vector<std::string> pairs;
  for (const DataSource& source : sources)
    for (const std::string& pair : source.pairs)
      if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) pairs.push_back(pair);
  return pairs;
}

bool ReadDataSources(const std::string& path, std::vector<DataSource>& sources) {
  sources.clear();
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) return false;
  sources = ParseDataSources(text.str());
  return true;
}
