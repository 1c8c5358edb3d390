#include "foundation/packed_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <vector>

std::string g_szPackedPath;
int16_t g_nPackedBlocks = 0;
std::array<PackedBlock, kPackedMaxBlocks> g_PackedBlocks;
int32_t g_nPackedTotal = 0;
std::array<uint8_t, g_nUnitSize> g_abUnpackWindow;

namespace {

constexpr uint16_t kStoredMark = 0xFFFF;
// A dynamic block header takes at most about 560 bytes; this is ample.
constexpr size_t kHeaderReadSize = 1024;
constexpr int64_t kHeadReadSize = 4096;
constexpr size_t kUnitEntrySize = 6;
constexpr size_t kDirectoryRecordSize = 10;

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The packed file, opened for one read and closed when the read returns.
class PackedInput {
 public:
  PackedInput() = default;
  PackedInput(const PackedInput&) = delete;
  PackedInput& operator=(const PackedInput&) = delete;
  ~PackedInput() {
    if (fd_ >= 0) ::close(fd_);
  }

  bool Open(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return false;
    struct stat st;
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    size_ = st.st_size;
    return true;
  }

  int64_t Size() const { return size_; }

  // Reads exactly n bytes at offset; anything outside the file fails.
  bool ReadAt(int64_t offset, void* destination, size_t n) const {
    if (offset < 0 || offset > size_ || static_cast<uint64_t>(size_ - offset) < n) return false;
    auto* out = static_cast<uint8_t*>(destination);
    while (n > 0) {
      ssize_t got = ::pread(fd_, out, n, offset);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;
      out += got;
      offset += got;
      n -= static_cast<size_t>(got);
    }
    return true;
  }

 private:
  int fd_ = -1;
  int64_t size_ = 0;
};

struct UnitEntry {
  uint16_t size;
  uint32_t key;
};

// One block set up for decoding: its unit index, and for a coded block the
// inflate state just past the block header, which every unit starts from.
class BlockDecoder {
 public:
  BlockDecoder() = default;
  BlockDecoder(const BlockDecoder&) = delete;
  BlockDecoder& operator=(const BlockDecoder&) = delete;
  ~BlockDecoder() { Free(); }

  // Reads the block at `offset`. `expectedUnits` is the directory's unit
  // count, or -1 where no directory is at hand.
  bool Setup(const PackedInput& in, int64_t offset, int expectedUnits) {
    Free();
    // One read takes the unit count, the unit index and the block header
    // in the common case of a small block.
    if (offset < 0 || offset >= in.Size()) return false;
    const int64_t available = in.Size() - offset;
    head_.resize(static_cast<size_t>(std::min<int64_t>(available, kHeadReadSize)));
    if (head_.size() < 3 || !in.ReadAt(offset, head_.data(), head_.size())) return false;
    const uint16_t n = Le16(head_.data());
    stored_ = n == kStoredMark;
    const size_t headerAt = 2 + (stored_ ? 0 : kUnitEntrySize * n);
    const auto wanted = static_cast<size_t>(std::min<int64_t>(available, headerAt + kHeaderReadSize));
    if (wanted > head_.size()) {
      head_.resize(wanted);
      if (!in.ReadAt(offset, head_.data(), head_.size())) return false;
    }
    if (headerAt >= head_.size()) return false;
    for (size_t i = 0; i < (stored_ ? 0 : n); ++i) {
      const uint8_t* entry = &head_[2 + i * kUnitEntrySize];
      entries_.push_back(UnitEntry{Le16(entry), Le32(entry + 2)});
    }

    const uint8_t first = head_[headerAt];
    final_ = (first & 1) != 0;
    const int blockType = (first >> 1) & 3;
    // A stored block is read by arithmetic and a coded one through its unit
    // index; a block that claims the other kind cannot be read.
    if (stored_ != (blockType == 0) || blockType == 3) return false;

    const int64_t headerOffset = offset + static_cast<int64_t>(headerAt);
    if (stored_) {
      if (headerAt + 5 > head_.size()) return false;
      storedLength_ = Le16(&head_[headerAt + 1]);
      if (static_cast<uint16_t>(~storedLength_) != Le16(&head_[headerAt + 3])) return false;
      unitCount_ = (storedLength_ + g_nUnitSize - 1) / g_nUnitSize;
      dataOffset_ = headerOffset + 5;
    } else {
      unitCount_ = n;
      if (!SetUpTables(&head_[headerAt], head_.size() - headerAt, headerOffset)) return false;
    }
    return expectedUnits < 0 || expectedUnits == unitCount_;
  }

  int UnitCount() const { return unitCount_; }
  bool IsStored() const { return stored_; }
  bool IsFinal() const { return final_; }
  const std::vector<UnitEntry>& Entries() const { return entries_; }

  // File offset just past the block's data.
  int64_t EndOffset() const {
    if (stored_) return dataOffset_ + storedLength_;
    return unitOffsets_.back();
  }

  // Decodes unit `unit` into `window`; the decoded length, or -1.
  int DecodeUnit(const PackedInput& in, int unit, uint8_t* window) {
    if (unit < 0 || unit >= unitCount_) return -1;
    if (stored_) {
      const int64_t start = static_cast<int64_t>(unit) * g_nUnitSize;
      const int length = static_cast<int>(std::min<int64_t>(g_nUnitSize, storedLength_ - start));
      return in.ReadAt(dataOffset_ + start, window, static_cast<size_t>(length)) ? length : -1;
    }
    const uint16_t size = entries_[static_cast<size_t>(unit)].size;
    input_.resize(size);
    if (!in.ReadAt(unitOffsets_[static_cast<size_t>(unit)], input_.data(), size)) return -1;

    z_stream stream{};
    if (inflateCopy(&stream, &tables_) != Z_OK) return -1;
    // The unit starts on a byte boundary: drop what is left of the header's
    // last byte.
    inflatePrime(&stream, -1, 0);
    stream.next_in = input_.data();
    stream.avail_in = size;
    stream.next_out = window;
    stream.avail_out = g_nUnitSize;
    const int status = inflate(&stream, Z_BLOCK);
    const int produced = g_nUnitSize - static_cast<int>(stream.avail_out);
    const bool blockEnded = (stream.data_type & 128) != 0;
    const long mark = inflateMark(&stream);
    inflateEnd(&stream);

    // A distance before the unit's first byte or an invalid code is a data
    // error; zlib measures distances against this call's output only.
    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) return -1;
    if (produced == g_nUnitSize) {
      // Bytes of a length/distance pair already emitted: the match runs on
      // past the end of the unit.
      if (mark >= 0 && (mark & 0xFFFF) != 0) return -1;
      return produced;
    }
    // Only the block's last unit may end early, and only with code 256.
    if (!blockEnded || unit != unitCount_ - 1) return -1;
    return produced;
  }

  void Free() {
    if (hasTables_) inflateEnd(&tables_);
    hasTables_ = false;
    entries_.clear();
    unitOffsets_.clear();
    unitCount_ = 0;
  }

 private:
  // Decodes the block header with zlib, which stops right after it, and
  // works out where each unit begins.
  bool SetUpTables(const uint8_t* header, size_t headerSize, int64_t headerOffset) {
    tables_ = z_stream{};
    // Units never reach back more than 2,048 bytes: a window of that size.
    if (inflateInit2(&tables_, -11) != Z_OK) return false;
    hasTables_ = true;
    uint8_t dummy;
    tables_.next_in = const_cast<uint8_t*>(header);
    tables_.avail_in = static_cast<uInt>(headerSize);
    tables_.next_out = &dummy;
    tables_.avail_out = 0;
    const int status = inflate(&tables_, Z_TREES);
    if ((status != Z_OK && status != Z_BUF_ERROR) || (tables_.data_type & 256) == 0) return false;
    // zlib takes input bytes only as it needs bits, so the header's leftover
    // bits lie in the last byte it took.
    const int64_t headerBytes = tables_.next_in - header;
    tables_.next_in = nullptr;
    tables_.avail_in = 0;

    unitOffsets_.resize(entries_.size() + 1);
    unitOffsets_[0] = headerOffset + headerBytes;
    for (size_t i = 0; i < entries_.size(); ++i) unitOffsets_[i + 1] = unitOffsets_[i] + entries_[i].size;
    return true;
  }

  bool stored_ = false;
  bool final_ = false;
  int unitCount_ = 0;
  std::vector<UnitEntry> entries_;
  std::vector<int64_t> unitOffsets_;  // N + 1 file offsets: unit starts, then the block's end
  uint16_t storedLength_ = 0;
  int64_t dataOffset_ = 0;
  z_stream tables_{};
  bool hasTables_ = false;
  std::vector<uint8_t> input_;
  std::vector<uint8_t> head_;
};

BlockDecoder g_CurrentBlock;
FILE* g_pUnpackTarget = nullptr;
int64_t g_nUnpackTotal = 0;

void ForgetSubFile() {
  g_nPackedBlocks = 0;
  g_nPackedTotal = 0;
}

// Loads the trailer of the sub-file whose total ends at `end`.
int16_t LoadDirectory(const PackedInput& in, int64_t end) {
  uint8_t trailer[6];
  if (end < 6 || !in.ReadAt(end - 6, trailer, 6)) return 0;
  const auto count = static_cast<int16_t>(Le16(trailer));
  if (count < 0 || count > kPackedMaxBlocks) return 0;
  const int64_t directoryOffset = end - 6 - static_cast<int64_t>(kDirectoryRecordSize) * count;
  std::vector<uint8_t> raw(kDirectoryRecordSize * static_cast<size_t>(count));
  if (directoryOffset < 0 || !in.ReadAt(directoryOffset, raw.data(), raw.size())) return 0;

  std::array<PackedBlock, kPackedMaxBlocks> blocks;
  for (int i = 0; i < count; ++i) {
    const uint8_t* record = &raw[static_cast<size_t>(i) * kDirectoryRecordSize];
    PackedBlock& block = blocks[static_cast<size_t>(i)];
    block.nUnits = static_cast<int16_t>(Le16(record));
    block.nOffset = static_cast<int32_t>(Le32(record + 2));
    block.nKey = Le32(record + 6);
    // Every block lies in front of the directory that lists it.
    if (block.nUnits < 0 || block.nOffset < 0 || block.nOffset + int64_t{2} > directoryOffset) return 0;
  }
  std::copy(blocks.begin(), blocks.begin() + count, g_PackedBlocks.begin());
  g_nPackedBlocks = count;
  g_nPackedTotal = static_cast<int32_t>(Le32(trailer + 2));
  return 1;
}

int64_t BlockSpan(int block) {
  return int64_t{g_PackedBlocks[static_cast<size_t>(block)].nUnits} * g_nUnitSize;
}

}  // namespace

int16_t OpenPackedSubFile(const std::string& path, int16_t index) {
  g_szPackedPath = path;
  ForgetSubFile();
  PackedInput in;
  if (!in.Open(path)) return 0;
  uint8_t raw[4];
  if (!in.ReadAt(in.Size() - 2, raw, 2)) return 0;
  const auto subFiles = static_cast<int16_t>(Le16(raw));
  if (index < 0 || index >= subFiles) return 0;
  const int64_t entryOffset = in.Size() - 2 - 4 * int64_t{subFiles - index};
  if (!in.ReadAt(entryOffset, raw, 4)) return 0;
  const auto end = static_cast<int32_t>(Le32(raw));
  if (end > entryOffset) return 0;
  return LoadDirectory(in, end);
}

int16_t OpenPackedFile(const std::string& path) {
  g_szPackedPath = path;
  ForgetSubFile();
  PackedInput in;
  if (!in.Open(path)) return 0;
  return LoadDirectory(in, in.Size());
}

int16_t ReadPackedData(int32_t position, uint16_t length, void* destination, uint16_t* copied) {
  if (copied != nullptr) *copied = 0;
  if (length == 0) return 1;
  if (position < 0 || destination == nullptr) return 0;

  int block = 0;
  int64_t start = 0;
  while (block < g_nPackedBlocks && position >= start + BlockSpan(block)) start += BlockSpan(block++);
  if (block >= g_nPackedBlocks) return 0;

  PackedInput in;
  if (!in.Open(g_szPackedPath)) return 0;
  auto* out = static_cast<uint8_t*>(destination);
  int64_t inBlock = position - start;
  uint16_t done = 0;
  for (; block < g_nPackedBlocks; ++block, inBlock = 0) {
    const PackedBlock& record = g_PackedBlocks[static_cast<size_t>(block)];
    if (!g_CurrentBlock.Setup(in, record.nOffset, record.nUnits)) return 0;
    bool first = true;
    for (int unit = static_cast<int>(inBlock / g_nUnitSize); unit < g_CurrentBlock.UnitCount(); ++unit) {
      const int decoded = g_CurrentBlock.DecodeUnit(in, unit, g_abUnpackWindow.data());
      if (decoded < 0) return 0;
      const int from = first ? static_cast<int>(inBlock % g_nUnitSize) : 0;
      first = false;
      if (from < decoded) {
        const int take = std::min(decoded - from, length - done);
        std::memcpy(out + done, g_abUnpackWindow.data() + from, static_cast<size_t>(take));
        done = static_cast<uint16_t>(done + take);
        if (copied != nullptr) *copied = done;
      }
      if (done == length) return 1;
    }
    g_CurrentBlock.Free();
    if (g_CurrentBlock.IsFinal()) break;
  }
  // The data ended before the length was reached.
  return 1;
}

int16_t ReadPackedUnitByKey(uint32_t key, int32_t* position, void* destination) {
  if (destination == nullptr) return 0;
  int block = 0;
  int64_t start = 0;
  for (; block < g_nPackedBlocks; start += BlockSpan(block++)) {
    const bool fromBelow = block == 0 || key >= g_PackedBlocks[static_cast<size_t>(block)].nKey;
    const bool fromAbove =
        block == g_nPackedBlocks - 1 || key <= g_PackedBlocks[static_cast<size_t>(block) + 1].nKey;
    if (fromBelow && fromAbove) break;
  }
  if (block >= g_nPackedBlocks) return 0;

  PackedInput in;
  if (!in.Open(g_szPackedPath)) return 0;
  const PackedBlock& record = g_PackedBlocks[static_cast<size_t>(block)];
  if (!g_CurrentBlock.Setup(in, record.nOffset, record.nUnits)) return 0;
  int unit = 0;
  if (!g_CurrentBlock.IsStored()) {
    const std::vector<UnitEntry>& entries = g_CurrentBlock.Entries();
    if (entries.empty()) return 0;
    size_t reach = 0;
    while (reach + 1 < entries.size() && entries[reach].key < key) ++reach;
    // The unit before the one whose key reaches the sought key: a record that
    // begins there and runs on is not missed.
    unit = reach == 0 ? 0 : static_cast<int>(reach) - 1;
  }
  // A directory may claim more data than a position can address.
  const int64_t unitPosition = start + int64_t{unit} * g_nUnitSize;
  if (unitPosition > std::numeric_limits<int32_t>::max()) return 0;
  const int decoded = g_CurrentBlock.DecodeUnit(in, unit, g_abUnpackWindow.data());
  g_CurrentBlock.Free();
  if (decoded <= 0) return 0;
  std::memcpy(destination, g_abUnpackWindow.data(), static_cast<size_t>(decoded));
  if (position != nullptr) *position = static_cast<int32_t>(unitPosition);
  return 1;
}

int16_t ClosePackedFile() {
  g_CurrentBlock.Free();
  return 1;
}

int16_t FlushUnpackWindow(uint16_t count) {
  if (g_pUnpackTarget == nullptr || count > g_nUnitSize) return 0;
  if (std::fwrite(g_abUnpackWindow.data(), 1, count, g_pUnpackTarget) != count) return 0;
  g_nUnpackTotal += count;
  return 1;
}

int16_t UnpackPackedFile(const std::string& source, const std::string& target) {
  PackedInput in;
  if (!in.Open(source)) return 0;
  // Written beside the target and renamed, so a failure leaves no half file.
  const std::string partial = target + ".part";
  g_pUnpackTarget = std::fopen(partial.c_str(), "wb");
  if (g_pUnpackTarget == nullptr) return 0;
  g_nUnpackTotal = 0;

  bool ok = false;
  int64_t offset = 0;
  for (;;) {
    if (!g_CurrentBlock.Setup(in, offset, -1)) break;
    bool unitsOk = true;
    for (int unit = 0; unit < g_CurrentBlock.UnitCount() && unitsOk; ++unit) {
      const int decoded = g_CurrentBlock.DecodeUnit(in, unit, g_abUnpackWindow.data());
      unitsOk = decoded >= 0 && FlushUnpackWindow(static_cast<uint16_t>(decoded)) == 1;
    }
    // A coded block without units has no end that could be found.
    if (!unitsOk || (!g_CurrentBlock.IsStored() && g_CurrentBlock.UnitCount() == 0)) break;
    const int64_t next = g_CurrentBlock.EndOffset();
    const bool final = g_CurrentBlock.IsFinal();
    g_CurrentBlock.Free();
    if (final) {
      ok = true;
      break;
    }
    offset = next;
  }
  g_CurrentBlock.Free();
  ok = std::fclose(g_pUnpackTarget) == 0 && ok;
  g_pUnpackTarget = nullptr;
  std::error_code error;
  if (ok) std::filesystem::rename(partial, target, error);
  if (!ok || error) {
    std::filesystem::remove(partial, error);
    return 0;
  }
  return 1;
}
