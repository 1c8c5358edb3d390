#pragma once

#include <string>
#include <string_view>
#include <vector>

// The language data's sources as the data file data_sources.txt lists
// them (UTF-8): blocks separated by blank lines, '#' lines comments, each
// line "Field: text" and a line beginning with blanks continuing the field
// above it. The fields are Source, Pairs (comma-separated "From-To"),
// Takes and Licence; others are skipped.
struct DataSource {
  std::string name;
  std::vector<std::string> pairs;
  std::string takes;
  std::string licence;
};

// The blocks of the text, in order; a block without a Source line is
// dropped. Continuation lines join their field with one blank.
std::vector<DataSource> ParseDataSources(std::string_view text);

// Every pair the sources name, once, in the order of first mention.
std::vector<std::string> LanguagePairs(const std::vector<DataSource>& sources);

// Reads and parses the file; false (and no sources) when it cannot be read.
bool ReadDataSources(const std::string& path, std::vector<DataSource>& sources);
