/*
 * Parses one "from//to" profile value into a pair and keeps format runs in step with replaced
 * text. ShiftFormatRuns takes the arguments that ReplaceAll hands its callback, and must run once
 * per replacement, in order, because later positions count in the already changed text.
 */
#include "4-translation/engine/replacement_list.h"

#include "2-foundation/format_record.h"

namespace {

std::string_view TrimSpaces(std::string_view text) {
  std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

}  // namespace

std::optional<s_Replacement> ParseReplacementEntry(std::string_view value) {
  value = TrimSpaces(value);
  if (value.empty()) return std::nullopt;
  if (value.front() == '#') {
    if (value.size() == 1) return std::nullopt;
    value.remove_prefix(1);
  }
  if (value.back() == '#') {
    if (value.size() == 1) return std::nullopt;
    value.remove_suffix(1);
  }
  if (value.empty()) return std::nullopt;
  // The first "//" splits: "#a//b//c#" gives "a" and "b//c", and "a//" gives an empty to, which
  // deletes the text.
  std::size_t separator = value.find("//");
  if (separator == std::string_view::npos || separator == 0) return std::nullopt;
  return s_Replacement{std::string(value.substr(0, separator)), std::string(value.substr(separator + 2))};
}

void ShiftFormatRuns(CFormatArray& runs, int at, int fromLength, int toLength) {
  if (fromLength == toLength) return;
  for (int i = 0; i < runs.GetSize(); ++i) {
    s_Format& run = runs.ElementAt(i);
    run.start = MapReplacedPosition(run.start, at, fromLength, toLength);
    run.end = MapReplacedPosition(run.end, at, fromLength, toLength);
  }
}
