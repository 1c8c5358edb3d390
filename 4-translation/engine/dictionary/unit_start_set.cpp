#include "4-translation/engine/dictionary/unit_start_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "1-platform/files/data_file_record.h"
#include "2-foundation/letters.h"

namespace {

constexpr char kUnitStartMagic[8] = {'T', 'R', 'N', 'U', 'S', 'T', '0', '1'};
constexpr size_t kUnitStartHeader = 32;  // magic, language, direction, records, count
constexpr unsigned char kFoldedClass = 0x80;

constexpr unsigned char UnitStartFoldByte(unsigned char ch) {
  if (ch == 's' || ch == 'S' || ch >= 0x80) return kFoldedClass;
  if (ch >= 'A' && ch <= 'Z') return static_cast<unsigned char>(ch - 'A' + 'a');
  return ch;
}

// The fold of every byte, read once per byte of every probe.
constexpr std::array<unsigned char, 256> kUnitStartFold = [] {
  std::array<unsigned char, 256> fold{};
  for (int ch = 0; ch < 256; ++ch) fold[ch] = UnitStartFoldByte(static_cast<unsigned char>(ch));
  return fold;
}();

void PutUnitStartWord(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

uint64_t GetUnitStartWord(std::string_view bytes, size_t at, int size) {
  uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

bool UnitStartHash(std::string_view text, uint64_t& hash) {
  // FNV-1a over the folded bytes.
  uint64_t h = 14695981039346656037ull;
  int blanks = 0;
  unsigned char last = 0;
  for (const char c : text) {
    const unsigned char folded = kUnitStartFold[static_cast<unsigned char>(c)];
    if (folded == ' ' && ++blanks == 2) break;
    if (folded == kFoldedClass && last == kFoldedClass) continue;
    last = folded;
    h = (h ^ folded) * 1099511628211ull;
  }
  if (blanks == 0) return false;
  hash = h;
  return true;
}

bool CaseMapsKeepUnitStartFold() {
  for (int ch = 0; ch < 256; ++ch) {
    const unsigned char c = static_cast<unsigned char>(ch);
    const unsigned char folded = UnitStartFoldByte(c);
    if (UnitStartFoldByte(ToLowerChar(c)) != folded || UnitStartFoldByte(ToUpperChar(c)) != folded)
      return false;
  }
  return true;
}

std::string UnitStartFileBytes(std::vector<uint64_t> hashes, const UnitStartStamp& stamp) {
  std::sort(hashes.begin(), hashes.end());
  hashes.erase(std::unique(hashes.begin(), hashes.end()), hashes.end());
  std::string out(kUnitStartMagic, sizeof kUnitStartMagic);
  PutUnitStartWord(out, stamp.languageIndex, 4);
  PutUnitStartWord(out, stamp.direction, 4);
  PutUnitStartWord(out, stamp.records, 8);
  PutUnitStartWord(out, hashes.size(), 8);
  for (const uint64_t hash : hashes) PutUnitStartWord(out, hash, 8);
  return out;
}

std::string UnitStartFilePath(const std::string& tablePath, int direction) {
  const size_t slash = tablePath.find_last_of('/');
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = tablePath.find_last_of('.');
  if (dot == std::string::npos || dot < nameStart) dot = tablePath.size();
  std::string path = tablePath.substr(0, dot) + ".UST";
  // The reverse direction's name has its two language codes exchanged.
  if (direction == 1 && dot >= nameStart + 4) {
    std::swap(path[dot - 4], path[dot - 2]);
    std::swap(path[dot - 3], path[dot - 1]);
  }
  return path;
}

bool UnitStartSet::Load(const std::string& path, const UnitStartStamp& expected) {
  Clear();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  std::string bytes;
  bool read = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
              info.st_size <= (1 << 28) && CheckDataFile(path, nullptr, fd);
  if (read) {
    bytes.resize(static_cast<size_t>(info.st_size));
    read = pread(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
  }
  close(fd);
  return read && Parse(bytes, expected);
}

bool UnitStartSet::Parse(std::string_view bytes, const UnitStartStamp& expected) {
  Clear();
  if (bytes.size() < kUnitStartHeader ||
      std::memcmp(bytes.data(), kUnitStartMagic, sizeof kUnitStartMagic) != 0)
    return false;
  UnitStartStamp stamp;
  stamp.languageIndex = static_cast<uint32_t>(GetUnitStartWord(bytes, 8, 4));
  stamp.direction = static_cast<uint32_t>(GetUnitStartWord(bytes, 12, 4));
  stamp.records = GetUnitStartWord(bytes, 16, 8);
  const uint64_t count = GetUnitStartWord(bytes, 24, 8);
  if (!(stamp == expected) || count != (bytes.size() - kUnitStartHeader) / 8 ||
      (bytes.size() - kUnitStartHeader) % 8 != 0)
    return false;
  // Copied whole and put in the host's byte order: tens of thousands of
  // hashes are read at the first look-up of every run.
  std::vector<uint64_t> hashes(static_cast<size_t>(count));
  if (!hashes.empty()) std::memcpy(hashes.data(), bytes.data() + kUnitStartHeader, 8 * hashes.size());
  if constexpr (std::endian::native == std::endian::big)
    for (uint64_t& hash : hashes) hash = __builtin_bswap64(hash);
  // Strictly ascending, as the search needs.
  for (size_t i = 1; i < hashes.size(); ++i)
    if (hashes[i] <= hashes[i - 1]) return false;
  hashes_ = std::move(hashes);
  IndexBuckets();
  stamp_ = stamp;
  loaded_ = true;
  return true;
}

void UnitStartSet::IndexBuckets() {
  // About four hashes a bucket: the hashes spread evenly over their range.
  bucketShift_ = 63;
  while (bucketShift_ > 48 && (hashes_.size() >> (64 - bucketShift_)) > 4) --bucketShift_;
  const size_t buckets = size_t{1} << (64 - bucketShift_);
  bucketStarts_.assign(buckets + 1, 0);
  size_t at = 0;
  for (size_t b = 0; b < buckets; ++b) {
    bucketStarts_[b] = static_cast<uint32_t>(at);
    while (at < hashes_.size() && (hashes_[at] >> bucketShift_) == b) ++at;
  }
  bucketStarts_[buckets] = static_cast<uint32_t>(at);
}

bool UnitStartSet::Holds(uint64_t hash) const {
  if (hashes_.empty()) return false;
  const size_t bucket = static_cast<size_t>(hash >> bucketShift_);
  const auto first = hashes_.begin() + bucketStarts_[bucket];
  const auto last = hashes_.begin() + bucketStarts_[bucket + 1];
  return std::binary_search(first, last, hash);
}

void UnitStartSet::Clear() {
  hashes_.clear();
  bucketStarts_.clear();
  stamp_ = UnitStartStamp{};
  loaded_ = false;
}
