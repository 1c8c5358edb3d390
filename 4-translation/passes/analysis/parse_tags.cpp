/*
 * Maps the tags of one reading to word-class letters. Each known tag is noted with its position,
 * the notes are sorted, and the letters of the earliest one are the answer, so the order of tags
 * within the reading matters. Noun-and-verb readings, the "!" requirements and the
 * noun-premodifier pair bypass that order.
 */
#include "4-translation/passes/analysis/parse_tags.h"

#include <vector>

namespace {

struct FoundTag {
  int key;
  std::string letters;
};

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

int Position(const std::string& text, const char* part) {
  const size_t at = text.find(part);
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string MapParseTagsToClasses(const std::string& tags, const std::string& classes) {
  // A word read both as noun and as verb: the variant decides.
  if ((Has(tags, "NH N") || Has(tags, "NH A")) && Has(tags, "VA V")) {
    if (classes.find_first_of("AC") != std::string::npos) return classes;
    return "!b";
  }

  std::vector<FoundTag> found;
  bool adverb = false;
  auto add = [&](const char* tag, const char* letters) {
    const int at = Position(tags, tag);
    if (at >= 0) found.push_back({at, letters});
    return at >= 0;
  };
  add("VP EN", "B");
  if (add("ADV", "P")) adverb = true;
  add(">N", "B");
  add(" N ", "A");
  add("NH N", "A");
  if (!Has(tags, "NH N")) add(" A ", "B");
  // Key -1 sorts ahead of any real position.
  if (Has(tags, " EN")) found.push_back({-1, "B"});  // a past participle goes before everything
  add(" V ", "C");
  add("VA ", "C");
  for (const char* negative : {"!a", "!c"}) {
    const int at = Position(tags, negative);
    // Discards the tags found so far; with both requirements present "!c" wins, being tried last.
    if (at >= 0) found.assign(1, {at, negative});
  }
  const int both = Position(tags, "&>N N NH N");
  if (both >= 0 || (Has(tags, "&>N N") && Has(tags, "&NH N"))) found.assign(1, {both, "AB"});

  if (found.empty()) return {};
  // Shell sort by position (gaps 3h+1), as the sorted tag list is kept.
  int gap = 1;
  while (gap < static_cast<int>(found.size()) / 3) gap = 3 * gap + 1;
  for (; gap > 0; gap /= 3) {
    for (int i = gap; i < static_cast<int>(found.size()); ++i) {
      FoundTag item = found[i];
      int j = i;
      for (; j >= gap && found[j - gap].key > item.key; j -= gap) found[j] = found[j - gap];
      found[j] = item;
    }
  }
  std::string result = found.front().letters;
  if (result == "B" && adverb) return "BP";
  // An adverb in front also takes the other letters the variant has: "AH ADV >N N NH N" sorts to
  // P, B, A, A, which gives "PBA" for classes "AB" but plain "P" for empty classes.
  if (result == "P" && classes.find('B') != std::string::npos) {
    for (const FoundTag& tag : found) {
      if (classes.find(tag.letters) != std::string::npos && result.find(tag.letters) == std::string::npos)
        result += tag.letters;
    }
  }
  return result;
}
