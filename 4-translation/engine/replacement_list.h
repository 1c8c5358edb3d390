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

// Replaces every occurrence of from by to, left to right without overlap;
// onReplace(at, fromLength, toLength) is called after each replacement so
// that positions kept elsewhere can follow. Returns the number replaced.
template <typename OnReplace>
int ReplaceAll(std::string& text, const s_Replacement& pair, OnReplace&& onReplace) {
  if (pair.from.empty()) return 0;
  int count = 0;
  std::size_t at = text.find(pair.from);
  while (at != std::string::npos) {
    text.replace(at, pair.from.size(), pair.to);
    onReplace(static_cast<int>(at), static_cast<int>(pair.from.size()), static_cast<int>(pair.to.size()));
    ++count;
    at = text.find(pair.from, at + pair.to.size());
  }
  return count;
}

class CFormatArray;

// Moves the bounds of every format run after a replacement so that each run
// keeps covering the same text.
void ShiftFormatRuns(CFormatArray& runs, int at, int fromLength, int toLength);
