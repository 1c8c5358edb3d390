#include "4-translation/engine/dictionary/unit_start_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>

#include "1-platform/files/data_file_record.h"
#include "2-foundation/letters.h"

namespace {

constexpr char kUnitStartMagic[8] = {'T', 'R', 'N', 'U', 'S', 'T', '0', '2'};
constexpr size_t kUnitStartHeader = 32;  // magic, language, direction, records, count
constexpr unsigned char kFoldedClass = 0x80;
// Ends the hash of a beginning cut inside its second word: no folded byte
// has this value, so it never equals a two-word hash by its text.
constexpr unsigned char kBeginningMark = 0x81;
constexpr uint64_t kFnvBasis = UnitStartFold{}.hash;
constexpr uint64_t kFnvPrime = 1099511628211ull;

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

void FoldUnitStart(UnitStartFold& fold, std::string_view text) {
  // FNV-1a over the folded bytes; locals, as the stores could alias.
  if (fold.blanks >= 2) return;
  uint64_t h = fold.hash;
  int blanks = fold.blanks;
  unsigned char last = fold.last;
  for (const char c : text) {
    const unsigned char folded = kUnitStartFold[static_cast<unsigned char>(c)];
    if (folded == ' ' && ++blanks == 2) break;
    if (folded == kFoldedClass && last == kFoldedClass) continue;
    last = folded;
    h = (h ^ folded) * kFnvPrime;
  }
  fold.hash = h;
  fold.blanks = blanks;
  fold.last = last;
}

bool UnitStartHash(std::string_view text, uint64_t& hash) {
  UnitStartFold fold;
  FoldUnitStart(fold, text);
  return UnitStartHashOf(fold, hash);
}

namespace {

// Folds TEXT as UnitStartHash does, calling put(hash) after the first
// blank and after each of the next kUnitBeginningBytes folded bytes, each
// hash closed by the mark; returns the folded bytes after the first blank
// (kUnitBeginningBytes + 1 when there are more), -1 without a blank.
template <typename Put>
int FoldBeginnings(std::string_view text, Put&& put) {
  uint64_t h = kFnvBasis;
  int after = -1;
  unsigned char last = 0;
  for (const char c : text) {
    const unsigned char folded = kUnitStartFold[static_cast<unsigned char>(c)];
    if (folded == kFoldedClass && last == kFoldedClass) continue;
    last = folded;
    h = (h ^ folded) * kFnvPrime;
    if (after < 0) {
      if (folded != ' ') continue;
      after = 0;
    } else if (++after > kUnitBeginningBytes) {
      return after;
    }
    put((h ^ kBeginningMark) * kFnvPrime);
  }
  return after;
}

}  // namespace

void FoldUnitBeginning(UnitBeginningFold& fold, std::string_view text) {
  // As FoldBeginnings, keeping only where the fold stands: the last hash it
  // puts is the one after the last folded byte.
  uint64_t h = fold.hash;
  int after = fold.after;
  unsigned char last = fold.last;
  for (const char c : text) {
    if (after > kUnitBeginningBytes) break;
    const unsigned char folded = kUnitStartFold[static_cast<unsigned char>(c)];
    if (folded == kFoldedClass && last == kFoldedClass) continue;
    last = folded;
    h = (h ^ folded) * kFnvPrime;
    if (after >= 0)
      ++after;
    else if (folded == ' ')
      after = 0;
  }
  fold.hash = h;
  fold.after = after;
  fold.last = last;
}

bool UnitBeginningHashOf(const UnitBeginningFold& fold, uint64_t& hash) {
  if (fold.after < 0 || fold.after > kUnitBeginningBytes) return false;
  hash = (fold.hash ^ kBeginningMark) * kFnvPrime;
  return true;
}

bool UnitBeginningHash(std::string_view text, uint64_t& hash) {
  UnitBeginningFold fold;
  FoldUnitBeginning(fold, text);
  return UnitBeginningHashOf(fold, hash);
}

void AddUnitBeginningHashes(std::string_view headword, std::vector<uint64_t>& hashes) {
  FoldBeginnings(headword, [&hashes](uint64_t value) { hashes.push_back(value); });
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
  char header[kUnitStartHeader];
  int64_t count = -1;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 && info.st_size <= (1 << 28) &&
      CheckDataFile(path, nullptr, fd) &&
      pread(fd, header, sizeof header, 0) == static_cast<ssize_t>(sizeof header))
    count = HeaderCount(std::string_view(header, sizeof header), static_cast<size_t>(info.st_size), expected);
  // The hashes go straight to where they are kept: no copy of the file.
  bool read = count >= 0;
  if (read && count > 0) {
    hashes_.reset(new uint64_t[static_cast<size_t>(count)]);
    const size_t bytes = static_cast<size_t>(count) * 8;
    read = pread(fd, hashes_.get(), bytes, kUnitStartHeader) == static_cast<ssize_t>(bytes);
    if constexpr (std::endian::native == std::endian::big) {
      for (int64_t i = 0; read && i < count; ++i) hashes_[i] = __builtin_bswap64(hashes_[i]);
    }
  }
  close(fd);
  if (read && TakeHashes(static_cast<size_t>(count))) return true;
  Clear();
  return false;
}

bool UnitStartSet::Parse(std::string_view bytes, const UnitStartStamp& expected) {
  Clear();
  const int64_t count = HeaderCount(bytes, bytes.size(), expected);
  if (count < 0) return false;
  hashes_.reset(new uint64_t[static_cast<size_t>(count)]);
  for (int64_t i = 0; i < count; ++i)
    hashes_[i] = GetUnitStartWord(bytes, kUnitStartHeader + 8 * static_cast<size_t>(i), 8);
  if (TakeHashes(static_cast<size_t>(count))) return true;
  Clear();
  return false;
}

int64_t UnitStartSet::HeaderCount(std::string_view header, size_t fileBytes, const UnitStartStamp& expected) {
  if (header.size() < kUnitStartHeader || fileBytes < kUnitStartHeader ||
      std::memcmp(header.data(), kUnitStartMagic, sizeof kUnitStartMagic) != 0)
    return -1;
  UnitStartStamp stamp;
  stamp.languageIndex = static_cast<uint32_t>(GetUnitStartWord(header, 8, 4));
  stamp.direction = static_cast<uint32_t>(GetUnitStartWord(header, 12, 4));
  stamp.records = GetUnitStartWord(header, 16, 8);
  const uint64_t count = GetUnitStartWord(header, 24, 8);
  if (!(stamp == expected) || count != (fileBytes - kUnitStartHeader) / 8 ||
      (fileBytes - kUnitStartHeader) % 8 != 0)
    return -1;
  stamp_ = stamp;
  return static_cast<int64_t>(count);
}

bool UnitStartSet::TakeHashes(size_t count) {
  // Strictly ascending, as the search needs: one test a hash, with no
  // branch on its outcome.
  const uint64_t* hashes = hashes_.get();
  bool descends = false;
  for (size_t i = 1; i < count; ++i) descends |= hashes[i] <= hashes[i - 1];
  if (descends) return false;
  count_ = count;
  probes_ = 0;
  bucketStarts_.clear();
  seenBits_.clear();
  loaded_ = true;
  return true;
}

void UnitStartSet::IndexHashes() const {
  // About four hashes a bucket: the hashes spread evenly over their range.
  int shift = 63;
  while (shift > 48 && (count_ >> (64 - shift)) > 4) --shift;
  const size_t buckets = size_t{1} << (64 - shift);
  bucketStarts_.resize(buckets + 1);
  // Locals: the stores below could otherwise alias the members.
  uint32_t* starts = bucketStarts_.data();
  const uint64_t* hashes = hashes_.get();
  const size_t count = count_;
  size_t next = 0;
  for (size_t i = 0; i < count; ++i) {
    const size_t bucket = static_cast<size_t>(hashes[i] >> shift);
    while (next <= bucket) starts[next++] = static_cast<uint32_t>(i);
  }
  while (next <= buckets) starts[next++] = static_cast<uint32_t>(count);
  bucketShift_ = shift;
  // At least 64 bits, so that a word holds them; at most 2^24 (2 MB).
  int seenLog = 6;
  while (seenLog < 24 && (size_t{1} << seenLog) < count * 8) ++seenLog;
  seenBits_.assign(size_t{1} << (seenLog - 6), 0);
  seenShift_ = 64 - seenLog;
  for (size_t i = 0; i < count; ++i) {
    const uint64_t bit = hashes[i] >> seenShift_;
    seenBits_[bit >> 6] |= uint64_t{1} << (bit & 63);
  }
}

bool UnitStartSet::Holds(uint64_t hash) const {
  if (count_ == 0) return false;
  const uint64_t* hashes = hashes_.get();
  if (bucketStarts_.empty()) {
    if (probes_ < kProbesBeforeIndex) {
      ++probes_;
      return std::binary_search(hashes, hashes + count_, hash);
    }
    IndexHashes();
  }
  const uint64_t bit = hash >> seenShift_;
  if ((seenBits_[bit >> 6] >> (bit & 63) & 1) == 0) return false;
  const size_t bucket = static_cast<size_t>(hash >> bucketShift_);
  return std::binary_search(hashes + bucketStarts_[bucket], hashes + bucketStarts_[bucket + 1], hash);
}

void UnitStartSet::Clear() {
  hashes_.reset();
  count_ = 0;
  probes_ = 0;
  bucketStarts_.clear();
  seenBits_.clear();
  stamp_ = UnitStartStamp{};
  loaded_ = false;
}
