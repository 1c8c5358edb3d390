#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Where each line of a text starts after its leading blanks (a line starts
// the text or follows a CR or LF), ordered by the eight bytes found there.
// A key that does not start with a blank can be found at a line's start
// only at one of these places, and its first bytes narrow them to the few
// that begin the same way.
class LineHeads {
 public:
  void Build(std::string_view text);
  void Clear() { heads_.clear(); }

  // Calls visit(position) for each place whose first bytes (up to eight)
  // are the key's; the places come in no particular order.
  template <typename Visit>
  void ForEachCandidate(std::string_view key, Visit visit) const {
    const size_t known = std::min<size_t>(key.size(), 8);
    uint64_t low = 0;
    for (size_t i = 0; i < 8; ++i) low = (low << 8) | (i < known ? static_cast<unsigned char>(key[i]) : 0u);
    const uint64_t high = known == 8 ? low : low | (~uint64_t{0} >> (8 * known));
    auto first = std::lower_bound(heads_.begin(), heads_.end(), low,
                                  [](const Head& head, uint64_t bytes) { return head.bytes < bytes; });
    for (; first != heads_.end() && first->bytes <= high; ++first) visit(static_cast<size_t>(first->position));
  }

 private:
  struct Head {
    uint64_t bytes;  // the first eight bytes, the first one highest; zeros past the text's end
    uint32_t position;
  };
  std::vector<Head> heads_;
};
