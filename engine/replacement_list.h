#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The user's replacement lists: pairs of texts replaced in the source before
// translation, one list per language, kept in the profile section "REPLACE"
// as entries "from//to", optionally wrapped in '#' marks.

struct s_Replacement {
  std::string from;
  std::string to;
};

using CReplacement = std::vector<s_Replacement>;

// One profile value as a pair; nothing when the value ends the list (empty,
// only '#', no "//", or "//" at the very beginning).
std::optional<s_Replacement> ParseReplacementEntry(std::string_view value);

// Where a text position lands after the len(from) characters at pos were
// replaced by len(to) characters: positions before stay, positions after
// move by the difference, positions inside keep their offset up to the new
// end. Negative positions (unset run bounds) stay as they are.
inline int MapReplacedPosition(int position, int pos, int fromLength, int toLength) {
  if (position <= pos) return position;
  if (position >= pos + fromLength) return position + (toLength - fromLength);
  return pos + std::min(position - pos, toLength);
}

// Replaces every occurrence of from by to, left to right without overlap, and
// moves the bounds of the format runs (anything with int start and end) so
// they keep covering the same text. Returns the number of replacements.
template <typename Runs>
int ReplaceAllKeepingRuns(std::string& text, const s_Replacement& pair, Runs* runs) {
  if (pair.from.empty()) return 0;
  const int fromLength = static_cast<int>(pair.from.size());
  const int toLength = static_cast<int>(pair.to.size());
  int count = 0;
  std::size_t at = text.find(pair.from);
  while (at != std::string::npos) {
    text.replace(at, pair.from.size(), pair.to);
    if (runs != nullptr && fromLength != toLength) {
      for (auto& run : *runs) {
        run.start = MapReplacedPosition(run.start, static_cast<int>(at), fromLength, toLength);
        run.end = MapReplacedPosition(run.end, static_cast<int>(at), fromLength, toLength);
      }
    }
    ++count;
    at = text.find(pair.from, at + pair.to.size());
  }
  return count;
}
