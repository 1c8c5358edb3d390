/*
 * Collects the first non-blank place of each line and sorts these places by their packed bytes for
 * the binary search in ForEachCandidate.
 */
#include "4-translation/engine/corrections/line_heads.h"

void LineHeads::Build(std::string_view text) {
  heads_.clear();
  const size_t end = text.size();
  auto add = [&](size_t lineStart) {
    size_t at = lineStart;
    while (at < end && text[at] == ' ') ++at;
    if (at >= end) return;
    uint64_t bytes = 0;
    // The first byte goes highest, so numeric order is byte order; "ab" at the text's end packs to
    // 0x6162000000000000.
    for (size_t i = 0; i < 8; ++i)
      bytes = (bytes << 8) | (at + i < end ? static_cast<unsigned char>(text[at + i]) : 0u);
    heads_.push_back(Head{bytes, static_cast<uint32_t>(at)});
  };
  add(0);
  for (size_t i = 0; i < end; ++i)
    if (text[i] == '\r' || text[i] == '\n') add(i + 1);
  std::sort(heads_.begin(), heads_.end(), [](const Head& a, const Head& b) {
    return a.bytes != b.bytes ? a.bytes < b.bytes : a.position < b.position;
  });
}
