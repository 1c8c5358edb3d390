#include "2-foundation/phrase_rule_store.h"

#include <bit>
#include <cstring>

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"

namespace {

constexpr char kMarkTag[8] = {'R', 'U', 'L', 'E', 'S', '/', '2', '\n'};

uint64_t RuleMarkWord(const unsigned char* p) {
  uint64_t x;
  std::memcpy(&x, p, 8);
  if constexpr (std::endian::native == std::endian::big) x = __builtin_bswap64(x);
  return x;
}

// Bytes summed in four lanes, each step waiting only on its own lane's
// multiply, so that the rules' text is summed at a fraction of a crc's cost
// at every open. A step is a bijection of its lane, so a changed word always
// changes the lane; the lanes and the tail are mixed at the end.
uint64_t RuleTextSum(uint64_t seed, const void* data, size_t length) {
  constexpr uint64_t kLaneFactor[4] = {0xFF51AFD7ED558CCDull, 0xC4CEB9FE1A85EC53ull, 0x9E3779B97F4A7C15ull,
                                       0xD6E8FEB86659FD93ull};
  const auto* bytes = static_cast<const unsigned char*>(data);
  uint64_t lane[4] = {seed ^ length, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull, 0x27D4EB2F165667C5ull};
  size_t i = 0;
  for (; i + 32 <= length; i += 32)
    for (size_t k = 0; k < 4; ++k) lane[k] = (lane[k] ^ RuleMarkWord(bytes + i + 8 * k)) * kLaneFactor[k];
  uint64_t h = seed ^ 0xC2B2AE3D27D4EB4Full;
  for (size_t k = 0; k < 4; ++k) {
    h = (h ^ lane[k]) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  }
  for (; i + 8 <= length; i += 8) {
    h = (h ^ RuleMarkWord(bytes + i)) * 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 29;
  }
  for (; i < length; ++i) h = (h ^ bytes[i]) * 0x100000001B3ull;
  return h ^ (h >> 31);
}

// The sum the mark carries: the sub-file's bytes up to the mark and the
// case folding the rules were sorted with, so that data sorted under
// another folding is sorted again.
uint64_t MarkSum(const unsigned char* header, const unsigned char* offsets, size_t offsetBytes,
                 const char* text, size_t textBytes) {
  unsigned char folded[256];
  for (int c = 0; c < 256; ++c) folded[c] = ToLowerLetter(static_cast<unsigned char>(c), 0);
  uint64_t sum = RuleTextSum(0x9E3779B97F4A7C15ull, folded, sizeof folded);
  sum = RuleTextSum(sum, header, 6);
  sum = RuleTextSum(sum, offsets, offsetBytes);
  return RuleTextSum(sum, text, textBytes);
}

void PutLittleEndian(std::string& out, uint64_t value, int bytes) {
  for (int b = 0; b < bytes; ++b) out.push_back(static_cast<char>((value >> (8 * b)) & 0xFF));
}

}  // namespace

std::string EncodeStoredPhraseRules(const std::vector<std::string>& rules) {
  if (rules.empty()) return std::string(6, '\0');
  bool sound = true;
  for (const std::string& rule : rules) sound = sound && CheckPhraseRule(rule, nullptr);
  std::vector<const char*> order;
  order.reserve(rules.size());
  for (const std::string& rule : rules) order.push_back(rule.c_str());
  // Sorted from the order given, as the loader would sort it: equal rules
  // keep the places that sort gives them.
  if (sound) SortPhraseRuleTexts(order);
  std::string text;
  std::string offsets;
  for (const char* rule : order) {
    PutLittleEndian(offsets, static_cast<uint32_t>(text.size()), 4);
    text += rule;
    text.push_back('\0');
  }
  std::string out;
  PutLittleEndian(out, static_cast<uint32_t>(rules.size()), 2);
  PutLittleEndian(out, static_cast<uint32_t>(text.size()), 4);
  if (!sound) return out + offsets + text;
  const uint64_t sum = MarkSum(reinterpret_cast<const unsigned char*>(out.data()),
                               reinterpret_cast<const unsigned char*>(offsets.data()), offsets.size(),
                               text.data(), text.size());
  out += offsets;
  out += text;
  out.append(kMarkTag, sizeof kMarkTag);
  PutLittleEndian(out, sum, 8);
  return out;
}

bool HoldsStoredRuleMark(const unsigned char* header, const unsigned char* offsets, size_t offsetBytes,
                         const char* text, size_t textBytes, const unsigned char* mark) {
  if (std::memcmp(mark, kMarkTag, sizeof kMarkTag) != 0) return false;
  const unsigned char* s = mark + sizeof kMarkTag;
  return RuleMarkWord(s) == MarkSum(header, offsets, offsetBytes, text, textBytes);
}
