/*
 * Encodes byte strings into packed sub-files and containers entirely in memory and hands the
 * finished bytes over for writing. EncodePackedSubFile works out a key per 2,048-byte unit, groups
 * the units into blocks, appends each block in the chosen kind and closes with the directory,
 * block count and total. A coded block is built in two passes: its units are first tokenized and
 * their symbols counted, then written with the one pair of Huffman codes those counts produced.
 * Offsets are absolute file positions, so a sub-file must be encoded with the base at which it
 * will stand. Input that breaks a format limit throws std::length_error.
 */
#include "2-foundation/packed_writer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <queue>
#include <stdexcept>
#include <system_error>

#include "2-foundation/packed_file.h"
#include "1-platform/files/replace_file.h"

namespace {

constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kMaxChain = 64;
constexpr int kEndOfBlock = 256;
constexpr int kMaxStoredUnits = 0xFFFF / g_nUnitSize;  // LEN is 16 bits
// The limit also keeps a coded block's unit count clear of FFFF, which marks a stored block.
constexpr int kMaxCodedUnits = 0x7FFF;                 // nUnits is an int16
// The unit index holds a unit's compressed size in 16 bits.
constexpr size_t kMaxUnitBytes = 0xFFFF;
// A stored block behind a unit index: LEN is 16 bits.
constexpr int kMaxPlainUnits = 0xFFFF / g_nUnitSize;

// Entry i belongs to DEFLATE symbol 257 + i and gives the shortest length it stands for; the extra
// bits add the rest. Length 258 has an entry of its own without extra bits.
constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// A match stays inside its unit, so distances reach 2,047 at most and the entries from 2049 on are
// never chosen by DistanceSymbol.
constexpr std::array<int, 30> kDistanceBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                               33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which DEFLATE sends the lengths of the code-length code; PutDynamicHeader cuts
// unused entries off its end.
constexpr std::array<int, 19> kCodeLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                  11, 4,  12, 3, 13, 2, 14, 1, 15};

// Bits least significant first, as DEFLATE stores them.
class BitWriter {
 public:
  // `bits` must have nothing set above `count`, or the surplus would mix into the next value.
  // Fewer than 8 bits stay behind after a call, so the 64-bit accumulator has ample room for the
  // next. Example: Put(1, 1) then Put(2, 2) leaves binary 101, the first value in the lowest bit.
  void Put(uint32_t bits, int count) {
    accumulator_ |= static_cast<uint64_t>(bits) << used_;
    used_ += count;
    while (used_ >= 8) {
      bytes_.push_back(static_cast<char>(accumulator_ & 0xFF));
      accumulator_ >>= 8;
      used_ -= 8;
    }
  }
  // Pads with zero bits to the next byte boundary and hands over the bytes.
  std::string Finish() {
    // With `used_` at 0 the data already ends on a boundary, and padding would add a stray zero
    // byte.
    if (used_ > 0) Put(0, 8 - used_);
    // The bytes are moved out, so a writer serves for one piece of output only.
    return std::move(bytes_);
  }

 private:
  std::string bytes_;
  uint64_t accumulator_ = 0;
  int used_ = 0;
};

// `value` needs 16 bits because a match length can be 258. Distance 0 is free to mark literals,
// since a match source lies at least one byte back.
struct Token {
  uint16_t value;     // a literal byte, or the match length
  uint16_t distance;  // 0 for a literal
};

// Returns the table index, not the DEFLATE symbol; callers add 257. The length must be at least 3,
// otherwise the search would run off the front of the table.
int LengthSymbol(int length) {
  int i = 28;
  while (kLengthBase[static_cast<size_t>(i)] > length) --i;
  return i;
}

// Searches down from the largest base, so the first base not above the distance wins. The distance
// must be at least 1.
int DistanceSymbol(int distance) {
  int i = 29;
  while (kDistanceBase[static_cast<size_t>(i)] > distance) --i;
  return i;
}

// Greedy LZ77 over one unit; matches reach back only inside the unit.
std::vector<Token> Tokenize(std::string_view unit) {
  constexpr int kHashSize = 4096;
  std::array<int, kHashSize> head;
  // -1 ends a chain. `head` holds the newest position for each hash, and `previous` links a
  // position to the one before it with the same hash.
  head.fill(-1);
  std::vector<int> previous(unit.size(), -1);
  // Mixes three bytes into 12 bits. Different bytes may share a hash; that costs time but no
  // correctness, because the search compares the bytes themselves.
  auto hashAt = [&](size_t i) {
    const auto* p = reinterpret_cast<const uint8_t*>(unit.data() + i);
    return ((p[0] << 4) ^ (p[1] << 2) ^ p[2] ^ (p[0] >> 3)) & (kHashSize - 1);
  };
  auto insert = [&](size_t i) {
    // The last two positions of a unit have no three bytes to hash, and hashing them would read
    // past its end.
    if (i + kMinMatch > unit.size()) return;
    const int h = hashAt(i);
    previous[i] = head[static_cast<size_t>(h)];
    head[static_cast<size_t>(h)] = static_cast<int>(i);
  };

  std::vector<Token> tokens;
  size_t i = 0;
  while (i < unit.size()) {
    int bestLength = 0;
    int bestDistance = 0;
    if (i + kMinMatch <= unit.size()) {
      const size_t limit = std::min<size_t>(kMaxMatch, unit.size() - i);
      int candidate = head[static_cast<size_t>(hashAt(i))];
      // The chain runs from the newest position to the oldest and is cut after 64 candidates,
      // which bounds the time spent on repetitive data.
      for (int chain = 0; candidate >= 0 && chain < kMaxChain; ++chain) {
        // The comparison may run past position i, giving a match that overlaps its own output. For
        // "aaaaa" the result is the literal a, then a match of length 4 at distance 1.
        size_t length = 0;
        while (length < limit && unit[static_cast<size_t>(candidate) + length] == unit[i + length]) ++length;
        // Only a strictly longer match replaces the best, so among equal lengths the nearest one
        // stays, which never needs more extra distance bits.
        if (static_cast<int>(length) > bestLength) {
          bestLength = static_cast<int>(length);
          bestDistance = static_cast<int>(i) - candidate;
          if (length == limit) break;
        }
        candidate = previous[static_cast<size_t>(candidate)];
      }
    }
    if (bestLength >= kMinMatch) {
      tokens.push_back(Token{static_cast<uint16_t>(bestLength), static_cast<uint16_t>(bestDistance)});
      // Positions inside the match are entered too, so later matches can start there. Entering
      // happens after the search, so a position never finds itself as a candidate.
      for (int k = 0; k < bestLength; ++k) insert(i + static_cast<size_t>(k));
      i += static_cast<size_t>(bestLength);
    } else {
      tokens.push_back(Token{static_cast<uint8_t>(unit[i]), 0});
      insert(i);
      ++i;
    }
  }
  return tokens;
}

// Huffman code lengths no longer than `limit`. At least two symbols get a
// code, as the decoder wants complete codes.
std::vector<uint8_t> CodeLengths(std::vector<uint32_t> frequencies, int limit) {
  // Unused symbols are given a count of 1 until two are in use. A block without matches has no
  // distance counts, for instance, so distance symbols 0 and 1 each get a 1-bit code.
  int used = 0;
  for (uint32_t f : frequencies) used += f > 0 ? 1 : 0;
  for (size_t s = 0; used < 2 && s < frequencies.size(); ++s) {
    if (frequencies[s] == 0) {
      frequencies[s] = 1;
      ++used;
    }
  }
  const size_t count = frequencies.size();
  for (;;) {
    // Nodes 0..count-1 are the symbols, the rest inner nodes.
    std::vector<int> parent(2 * count, -1);
    using Entry = std::pair<uint64_t, int>;
    // Takes the smallest weight first and, on a tie, the lowest node number, so equal input gives
    // equal output.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
    for (size_t s = 0; s < count; ++s)
      if (frequencies[s] > 0) queue.push({frequencies[s], static_cast<int>(s)});
    // n used symbols need n - 1 inner nodes, so the numbers stay within the 2 * count slots of
    // `parent`.
    int next = static_cast<int>(count);
    while (queue.size() > 1) {
      const Entry a = queue.top();
      queue.pop();
      const Entry b = queue.top();
      queue.pop();
      parent[static_cast<size_t>(a.second)] = next;
      parent[static_cast<size_t>(b.second)] = next;
      queue.push({a.first + b.first, next++});
    }
    std::vector<uint8_t> lengths(count, 0);
    int longest = 0;
    for (size_t s = 0; s < count; ++s) {
      if (frequencies[s] == 0) continue;
      int depth = 0;
      // A symbol's code length is its number of steps up to the root, the one node whose parent
      // stayed -1.
      for (int node = static_cast<int>(s); parent[static_cast<size_t>(node)] >= 0;
           node = parent[static_cast<size_t>(node)])
        ++depth;
      lengths[s] = static_cast<uint8_t>(depth);
      longest = std::max(longest, depth);
    }
    // Repeated halving drives the counts towards 1, where the tree is nearly even: 286 equal
    // counts give at most 9 bits and 19 give at most 5. Both lie under the limits of 15 and 7 used
    // here, so the loop ends.
    if (longest <= limit) return lengths;
    // Flatten the counts until the tree fits the limit.
    for (uint32_t& f : frequencies)
      if (f > 0) f = std::max<uint32_t>(1, f / 2);
  }
}

// Canonical codes, bit-reversed for writing least significant bit first.
std::vector<uint16_t> CanonicalCodes(const std::vector<uint8_t>& lengths) {
  std::array<int, 16> perLength{};
  for (uint8_t l : lengths) ++perLength[l];
  // Symbols of length 0 have no code and must not push up the first 1-bit code.
  perLength[0] = 0;
  std::array<int, 16> nextCode{};
  int code = 0;
  // The first code of each length follows the last code one bit shorter, with a zero appended.
  // Lengths 1, 2, 2 give the codes 0, 10 and 11, stored reversed as 0, 01 and 11.
  for (int bits = 1; bits < 16; ++bits) {
    code = (code + perLength[static_cast<size_t>(bits) - 1]) << 1;
    nextCode[static_cast<size_t>(bits)] = code;
  }
  std::vector<uint16_t> codes(lengths.size(), 0);
  for (size_t s = 0; s < lengths.size(); ++s) {
    const int bits = lengths[s];
    if (bits == 0) continue;
    int value = nextCode[static_cast<size_t>(bits)]++;
    int reversed = 0;
    // DEFLATE sends a Huffman code from its top bit, while BitWriter sends the lowest bit first,
    // hence the reversal.
    for (int b = 0; b < bits; ++b, value >>= 1) reversed = (reversed << 1) | (value & 1);
    codes[s] = static_cast<uint16_t>(reversed);
  }
  return codes;
}

// A code table indexed by symbol. Set keeps the two vectors in step, so lengths should not be
// changed without it.
struct HuffmanCode {
  std::vector<uint8_t> lengths;
  std::vector<uint16_t> codes;
  void Set(std::vector<uint8_t> l) {
    lengths = std::move(l);
    codes = CanonicalCodes(lengths);
  }
  // A symbol of length 0 would write no bits and vanish from the stream unnoticed, so whatever is
  // written must have been counted when the code was built.
  void Put(BitWriter& out, int symbol) const {
    out.Put(codes[static_cast<size_t>(symbol)], lengths[static_cast<size_t>(symbol)]);
  }
};

void FixedCodes(HuffmanCode& literals, HuffmanCode& distances) {
  // 288 symbols although 286 and 287 are never written: they count among the 8-bit codes, and
  // leaving them out would shift the 9-bit codes, which start at (48 + 152) * 2 = 400.
  std::vector<uint8_t> l(288);
  std::fill(l.begin(), l.begin() + 144, 8);
  std::fill(l.begin() + 144, l.begin() + 256, 9);
  std::fill(l.begin() + 256, l.begin() + 280, 7);
  std::fill(l.begin() + 280, l.end(), 8);
  literals.Set(std::move(l));
  distances.Set(std::vector<uint8_t>(30, 5));
}

// Run-length form of the code lengths (symbols 16, 17, 18 with their extra
// bits) as pairs of symbol and extra value.
std::vector<std::pair<int, int>> RunLengths(const std::vector<uint8_t>& lengths) {
  std::vector<std::pair<int, int>> runs;
  size_t i = 0;
  while (i < lengths.size()) {
    const uint8_t value = lengths[i];
    size_t run = 1;
    while (i + run < lengths.size() && lengths[i + run] == value) ++run;
    size_t left = run;
    if (value == 0) {
      // Symbol 18 covers 11 to 138 zeros and symbol 17 covers 3 to 10. For 140 zeros this gives 18
      // with extra 127, and the last two zeros are written singly.
      while (left >= 11) {
        const size_t n = std::min<size_t>(left, 138);
        runs.push_back({18, static_cast<int>(n - 11)});
        left -= n;
      }
      if (left >= 3) {
        runs.push_back({17, static_cast<int>(left - 3)});
        left = 0;
      }
    } else {
      // Symbol 16 repeats the length before it, so the value itself must come first. Eight lengths
      // of 9 become 9, then 16 with extra 3 (six copies), then a single 9.
      runs.push_back({value, 0});
      --left;
      while (left >= 3) {
        const size_t n = std::min<size_t>(left, 6);
        runs.push_back({16, static_cast<int>(n - 3)});
        left -= n;
      }
    }
    for (; left > 0; --left) runs.push_back({value, 0});
    i += run;
  }
  return runs;
}

void PutDynamicHeader(BitWriter& out, const HuffmanCode& literals, const HuffmanCode& distances) {
  // Trailing symbols without a code are not sent, but DEFLATE requires at least 257 literal
  // lengths and one distance length.
  size_t literalCount = 286;
  while (literalCount > 257 && literals.lengths[literalCount - 1] == 0) --literalCount;
  size_t distanceCount = 30;
  while (distanceCount > 1 && distances.lengths[distanceCount - 1] == 0) --distanceCount;
  // Both sets of lengths form one sequence, so a run may cross from the literals into the
  // distances, as DEFLATE allows.
  std::vector<uint8_t> all(literals.lengths.begin(),
                           literals.lengths.begin() + static_cast<long>(literalCount));
  all.insert(all.end(), distances.lengths.begin(),
             distances.lengths.begin() + static_cast<long>(distanceCount));
  const std::vector<std::pair<int, int>> runs = RunLengths(all);

  std::vector<uint32_t> frequencies(19, 0);
  for (const auto& run : runs) ++frequencies[static_cast<size_t>(run.first)];
  HuffmanCode lengthCode;
  // The limit is 7 because these lengths are themselves sent in 3 bits each.
  lengthCode.Set(CodeLengths(frequencies, 7));
  size_t orderCount = 19;
  while (orderCount > 4 && lengthCode.lengths[static_cast<size_t>(kCodeLengthOrder[orderCount - 1])] == 0)
    --orderCount;

  // The three counts are stored less their minimum of 257, 1 and 4.
  out.Put(static_cast<uint32_t>(literalCount - 257), 5);
  out.Put(static_cast<uint32_t>(distanceCount - 1), 5);
  out.Put(static_cast<uint32_t>(orderCount - 4), 4);
  for (size_t i = 0; i < orderCount; ++i)
    out.Put(lengthCode.lengths[static_cast<size_t>(kCodeLengthOrder[i])], 3);
  for (const auto& [symbol, extra] : runs) {
    lengthCode.Put(out, symbol);
    if (symbol == 16) out.Put(static_cast<uint32_t>(extra), 2);
    if (symbol == 17) out.Put(static_cast<uint32_t>(extra), 3);
    if (symbol == 18) out.Put(static_cast<uint32_t>(extra), 7);
  }
}

void PutTokens(BitWriter& out, const std::vector<Token>& tokens, const HuffmanCode& literals,
               const HuffmanCode& distances) {
  for (const Token& token : tokens) {
    if (token.distance == 0) {
      literals.Put(out, token.value);
      continue;
    }
    const int lengthSymbol = LengthSymbol(token.value);
    // A match is sent as length symbol, length extra bits, distance symbol, distance extra bits.
    // Length 20 at distance 100 gives symbol 269 with 1 in two bits (19 + 1), then distance symbol
    // 13 with 3 in five bits (97 + 3).
    literals.Put(out, 257 + lengthSymbol);
    out.Put(static_cast<uint32_t>(token.value - kLengthBase[static_cast<size_t>(lengthSymbol)]),
            kLengthExtra[static_cast<size_t>(lengthSymbol)]);
    const int distanceSymbol = DistanceSymbol(token.distance);
    distances.Put(out, distanceSymbol);
    out.Put(static_cast<uint32_t>(token.distance - kDistanceBase[static_cast<size_t>(distanceSymbol)]),
            kDistanceExtra[static_cast<size_t>(distanceSymbol)]);
  }
}

void PutLe16(std::string& out, uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

// Low half first: 0x12345678 is written as 78 56 34 12.
void PutLe32(std::string& out, uint32_t value) {
  PutLe16(out, value & 0xFFFF);
  PutLe16(out, value >> 16);
}

// One directory entry, written as 2 + 4 + 4 bytes once the blocks are done.
struct BlockRecord {
  int units;
  uint32_t offset;
  uint32_t key;
};

// One coded block: unit count, unit index, header, units.
void PutCodedBlock(std::string& out, std::string_view data, size_t firstUnit, size_t units, bool final,
                   PackedBlockKind kind, const std::vector<uint32_t>& keys) {
  // The tokens of all units are kept, because the codes can be built only after the whole block is
  // counted.
  std::vector<std::vector<Token>> unitTokens(units);
  std::vector<uint32_t> literalCounts(286, 0);
  std::vector<uint32_t> distanceCounts(30, 0);
  for (size_t u = 0; u < units; ++u) {
    const size_t start = (firstUnit + u) * g_nUnitSize;
    // Each unit is tokenized alone, which keeps matches from reaching back before its first byte
    // and lets the reader decode it without its neighbours.
    unitTokens[u] = Tokenize(data.substr(start, std::min<size_t>(g_nUnitSize, data.size() - start)));
    for (const Token& token : unitTokens[u]) {
      if (token.distance == 0) {
        ++literalCounts[token.value];
      } else {
        ++literalCounts[static_cast<size_t>(257 + LengthSymbol(token.value))];
        ++distanceCounts[static_cast<size_t>(DistanceSymbol(token.distance))];
      }
    }
  }
  // The end code is written once per block and needs a count here, or it would get no code.
  ++literalCounts[kEndOfBlock];

  HuffmanCode literals;
  HuffmanCode distances;
  BitWriter header;
  header.Put(final ? 1 : 0, 1);
  if (kind == PackedBlockKind::Fixed) {
    header.Put(1, 2);
    FixedCodes(literals, distances);
  } else {
    header.Put(2, 2);
    literals.Set(CodeLengths(literalCounts, 15));
    distances.Set(CodeLengths(distanceCounts, 15));
    PutDynamicHeader(header, literals, distances);
  }

  std::vector<std::string> unitBytes(units);
  for (size_t u = 0; u < units; ++u) {
    BitWriter bits;
    PutTokens(bits, unitTokens[u], literals, distances);
    // Only the last unit carries the end code; the others end where their 2,048 bytes are
    // complete.
    if (u + 1 == units) literals.Put(bits, kEndOfBlock);
    // Finish pads to a whole byte, so the next unit starts on a byte boundary and the size in the
    // index is exact.
    unitBytes[u] = bits.Finish();
    if (unitBytes[u].size() > kMaxUnitBytes) throw std::length_error("packed unit too large");
  }

  // The index stands before the units but holds their compressed sizes, so it can be written only
  // after all of them are encoded.
  PutLe16(out, static_cast<uint32_t>(units));
  for (size_t u = 0; u < units; ++u) {
    PutLe16(out, static_cast<uint32_t>(unitBytes[u].size()));
    PutLe32(out, keys[firstUnit + u]);
  }
  out += header.Finish();
  for (const std::string& bytes : unitBytes) out += bytes;
}

// The stored block's header (BFINAL, BTYPE 0, padding, LEN, NLEN) and its
// bytes.
void PutStoredData(std::string& out, std::string_view bytes, bool final) {
  // One byte holds BFINAL, the two zero bits of BTYPE and the padding, as the block starts on a
  // byte boundary.
  out.push_back(final ? 1 : 0);
  PutLe16(out, static_cast<uint32_t>(bytes.size()));
  // NLEN is the one's complement of LEN: an empty block has 0000 and FFFF.
  PutLe16(out, static_cast<uint32_t>(~bytes.size() & 0xFFFF));
  out.append(bytes);
}

// One stored block behind a unit index: unit count, index (each unit's
// size and key), the stored block's header (BFINAL, BTYPE 0, LEN, NLEN),
// then the units' bytes as they are.
void PutPlainBlock(std::string& out, std::string_view data, size_t firstUnit, size_t units, bool final,
                   const std::vector<uint32_t>& keys) {
  const size_t start = firstUnit * g_nUnitSize;
  const std::string_view bytes = data.substr(start, std::min(units * g_nUnitSize, data.size() - start));
  PutLe16(out, static_cast<uint32_t>(units));
  for (size_t u = 0; u < units; ++u) {
    // All units but the data's last are full: 5,000 bytes give sizes 2,048, 2,048 and 904.
    PutLe16(out, static_cast<uint32_t>(std::min<size_t>(g_nUnitSize, bytes.size() - u * g_nUnitSize)));
    PutLe32(out, keys[firstUnit + u]);
  }
  PutStoredData(out, bytes, final);
}

void PutStoredBlock(std::string& out, std::string_view bytes, bool final) {
  // FFFF stands where the unit count would be, and no index follows, so a stored block's only key
  // is the one in its directory record.
  PutLe16(out, 0xFFFF);
  PutStoredData(out, bytes, final);
}

}  // namespace

PackedKeyFunction PackedLineKey(std::function<uint32_t(std::string_view fromLineStart)> lineKey) {
  return [lineKey = std::move(lineKey)](std::string_view fromUnitStart) -> std::optional<uint32_t> {
    // The line break must lie within the unit itself. Without one the unit has no key of its own,
    // and EncodePackedSubFile repeats the key before it.
    const size_t lineStart = fromUnitStart.substr(0, g_nUnitSize).find('\n');
    if (lineStart == std::string_view::npos) return std::nullopt;
    // The text passed on begins with the line break and runs to the end of the data, so a line
    // that crosses into the next unit is seen whole.
    return lineKey(fromUnitStart.substr(lineStart));
  };
}

std::string EncodePackedSubFile(const PackedSubFile& subFile, uint32_t base) {
  const std::string_view data = subFile.data;
  if (data.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw std::length_error("packed sub-file too large");
  const size_t unitCount = (data.size() + g_nUnitSize - 1) / g_nUnitSize;
  const bool stored = subFile.kind == PackedBlockKind::Stored;
  const bool plain = subFile.kind == PackedBlockKind::Plain;
  const size_t cap = stored ? kMaxStoredUnits : plain ? kMaxPlainUnits : kMaxCodedUnits;
  size_t perBlock = std::clamp<size_t>(static_cast<size_t>(std::max(subFile.unitsPerBlock, 1)), 1, cap);
  // Raises the requested block size when the directory would overflow. 40,000 units need at least
  // 40 per block to fit in 1,024 blocks; a coded block can hold that, but stored and plain blocks
  // stop at 31 and throw.
  perBlock = std::max(perBlock, (unitCount + kPackedMaxBlocks - 1) / kPackedMaxBlocks);
  if (perBlock > cap) throw std::length_error("packed sub-file needs more than 1,024 blocks");

  std::vector<uint32_t> keys(unitCount, 0);
  uint32_t lastKey = 0;
  // Without a key function the keys stay 0. The function receives the data from the unit's start
  // to the end of the sub-file, and its keys must ascend for the reader's search by key; the order
  // is not checked here.
  for (size_t u = 0; u < unitCount && subFile.key; ++u) {
    if (std::optional<uint32_t> key = subFile.key(data.substr(u * g_nUnitSize))) lastKey = *key;
    keys[u] = lastKey;
  }

  std::string out;
  std::vector<BlockRecord> directory;
  if (unitCount == 0) {
    // Empty data: one empty final stored block, so a whole-file decode ends.
    directory.push_back({0, base, 0});
    PutStoredBlock(out, {}, true);
  }
  for (size_t first = 0; first < unitCount; first += perBlock) {
    const size_t units = std::min(perBlock, unitCount - first);
    // BFINAL is set on the last block alone, where a decode of the whole sub-file stops.
    const bool final = first + units == unitCount;
    // Taken before the block is appended, so it points at the block's unit count.
    const uint64_t offset = uint64_t{base} + out.size();
    if (offset > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
      throw std::length_error("packed file too large");
    directory.push_back({static_cast<int>(units), static_cast<uint32_t>(offset), keys[first]});
    if (stored) {
      const size_t start = first * g_nUnitSize;
      PutStoredBlock(out, data.substr(start, std::min(units * g_nUnitSize, data.size() - start)), final);
    } else if (plain) {
      PutPlainBlock(out, data, first, units, final, keys);
    } else {
      PutCodedBlock(out, data, first, units, final, subFile.kind, keys);
    }
  }
  for (const BlockRecord& record : directory) {
    PutLe16(out, static_cast<uint32_t>(record.units));
    PutLe32(out, record.offset);
    PutLe32(out, record.key);
  }
  PutLe16(out, static_cast<uint32_t>(directory.size()));
  PutLe32(out, static_cast<uint32_t>(data.size()));
  // Checked again with the trailer included, since a container stores the sub-file's end as an
  // int32.
  if (uint64_t{base} + out.size() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
    throw std::length_error("packed file too large");
  return out;
}

std::string EncodePackedContainer(const std::vector<PackedSubFile>& subFiles) {
  if (subFiles.size() > static_cast<size_t>(std::numeric_limits<int16_t>::max()))
    throw std::length_error("too many packed sub-files");
  std::string out;
  std::vector<uint32_t> ends;
  for (const PackedSubFile& subFile : subFiles) {
    // A container starts at file offset 0, so the bytes gathered so far are the base of the next
    // sub-file.
    out += EncodePackedSubFile(subFile, static_cast<uint32_t>(out.size()));
    ends.push_back(static_cast<uint32_t>(out.size()));
  }
  // The table of ends comes after the sub-files and the count comes last, so a reader can find
  // both from the end of the file.
  for (uint32_t end : ends) PutLe32(out, end);
  PutLe16(out, static_cast<uint32_t>(subFiles.size()));
  if (out.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw std::length_error("packed file too large");
  return out;
}

// Takes bytes that are already complete, so an encoder that throws has not touched the file at
// `path`.
bool WritePackedFile(const std::filesystem::path& path, const std::string& bytes) {
  return ReplaceFileContents(path.string(), bytes);
}
