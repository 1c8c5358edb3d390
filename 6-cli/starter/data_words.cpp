/*
 * Cuts a line into words by skipping separators and then taking the run up to the next one; the
 * views returned point into the caller's line.
 */
#include "6-cli/starter/data_words.h"

std::vector<std::string_view> SplitDataWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}
