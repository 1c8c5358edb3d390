#include "2-foundation/phrase_rule_store.h"

#include <zlib.h>

#include <cstring>

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"

namespace {

constexpr char kMarkTag[8] = {'R', 'U', 'L', 'E', 'S', '/', '1', '\n'};

uLong Crc(uLong crc, const void* bytes, size_t length) {
  // crc32 takes at most 4 GiB a call; the loader caps the text far below.
  return crc32(crc, static_cast<const Bytef*>(bytes), static_cast<uInt>(length));
}

// The sum the mark carries: the sub-file's bytes up to the mark and the
// case folding the rules were sorted with, so that data sorted under
// another folding is sorted again.
uint32_t MarkSum(const unsigned char* header, const unsigned char* offsets, size_t offsetBytes,
                 const char* text, size_t textBytes) {
  unsigned char folded[256];
  for (int c = 0; c < 256; ++c) folded[c] = ToLowerLetter(static_cast<unsigned char>(c), 0);
  uLong crc = Crc(crc32(0L, Z_NULL, 0), folded, sizeof folded);
  crc = Crc(crc, header, 6);
  crc = Crc(crc, offsets, offsetBytes);
  return static_cast<uint32_t>(Crc(crc, text, textBytes));
}

void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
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
  const uint32_t sum = MarkSum(reinterpret_cast<const unsigned char*>(out.data()),
                               reinterpret_cast<const unsigned char*>(offsets.data()), offsets.size(),
                               text.data(), text.size());
  out += offsets;
  out += text;
  out.append(kMarkTag, sizeof kMarkTag);
  PutLittleEndian(out, sum, 4);
  return out;
}

bool HoldsStoredRuleMark(const unsigned char* header, const unsigned char* offsets, size_t offsetBytes,
                         const char* text, size_t textBytes, const unsigned char* mark) {
  if (std::memcmp(mark, kMarkTag, sizeof kMarkTag) != 0) return false;
  const unsigned char* s = mark + sizeof kMarkTag;
  const uint32_t stored = static_cast<uint32_t>(s[0]) | (static_cast<uint32_t>(s[1]) << 8) |
                          (static_cast<uint32_t>(s[2]) << 16) | (static_cast<uint32_t>(s[3]) << 24);
  return stored == MarkSum(header, offsets, offsetBytes, text, textBytes);
}
