#include "2-foundation/packed_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "2-foundation/ini_profile.h"
#include "1-platform/files/data_file_record.h"
#include "1-platform/files/replace_file.h"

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
    stat_ = st;
    return true;
  }

  int64_t Size() const { return size_; }
  const struct stat& Stat() const { return stat_; }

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
  struct stat stat_ {};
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

  // Reads the block at `offset`, which must end by `limit`.
  // `expectedUnits` is the directory's unit count, or -1 where no directory
  // is at hand.
  bool Setup(const PackedInput& in, int64_t offset, int expectedUnits, int64_t limit) {
    Free();
    limit = std::min(limit, in.Size());
    // One read takes the unit count, the unit index and the block header
    // in the common case of a small block.
    if (offset < 0 || offset >= limit) return Refuse("the block starts outside the file");
    const int64_t available = limit - offset;
    head_.resize(static_cast<size_t>(std::min<int64_t>(available, kHeadReadSize)));
    if (head_.size() < 3) return Refuse("the block is shorter than its header");
    if (!in.ReadAt(offset, head_.data(), head_.size())) return Refuse("cannot read the block");
    const uint16_t n = Le16(head_.data());
    stored_ = n == kStoredMark;
    plain_ = false;
    const size_t headerAt = 2 + (stored_ ? 0 : kUnitEntrySize * n);
    const auto wanted = static_cast<size_t>(std::min<int64_t>(available, headerAt + kHeaderReadSize));
    if (wanted > head_.size()) {
      head_.resize(wanted);
      if (!in.ReadAt(offset, head_.data(), head_.size())) return Refuse("cannot read the block");
    }
    if (headerAt >= head_.size()) return Refuse("the unit index runs past the block's end");
    entries_.reserve(stored_ ? 0 : n);
    for (size_t i = 0; i < (stored_ ? 0 : n); ++i) {
      const uint8_t* entry = &head_[2 + i * kUnitEntrySize];
      entries_.push_back(UnitEntry{Le16(entry), Le32(entry + 2)});
    }

    const uint8_t first = head_[headerAt];
    final_ = (first & 1) != 0;
    const int blockType = (first >> 1) & 3;
    // A stored block without an index is read by arithmetic, one behind a
    // unit index unit by unit as the index gives them; a coded block needs
    // its index.
    if ((stored_ && blockType != 0) || blockType == 3)
      return Refuse("the block's type does not match its index");

    const int64_t headerOffset = offset + static_cast<int64_t>(headerAt);
    if (blockType == 0) {
      if (headerAt + 5 > head_.size()) return Refuse("the stored block's length lies past its end");
      storedLength_ = Le16(&head_[headerAt + 1]);
      if (static_cast<uint16_t>(~storedLength_) != Le16(&head_[headerAt + 3]))
        return Refuse("the stored block's length check fails");
      dataOffset_ = headerOffset + 5;
      if (stored_) {
        unitCount_ = (storedLength_ + g_nUnitSize - 1) / g_nUnitSize;
      } else {
        plain_ = true;
        if (!SetUpPlainUnits()) return false;
      }
    } else {
      unitCount_ = n;
      if (!SetUpTables(&head_[headerAt], head_.size() - headerAt, headerOffset))
        return Refuse("the block's code tables are broken");
    }
    if (EndOffset() > limit) return Refuse("the block's units run into the next block or past the file");
    if (expectedUnits >= 0 && expectedUnits != unitCount_)
      return Refuse("the block holds " + std::to_string(unitCount_) + " units, the directory says " +
                    std::to_string(expectedUnits));
    return true;
  }

  const std::string& Why() const { return why_; }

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
    if (unit < 0 || unit >= unitCount_) return RefuseUnit("no such unit");
    if (stored_) {
      const int64_t start = static_cast<int64_t>(unit) * g_nUnitSize;
      const int length = static_cast<int>(std::min<int64_t>(g_nUnitSize, storedLength_ - start));
      return in.ReadAt(dataOffset_ + start, window, static_cast<size_t>(length)) ? length
                                                                                  : RefuseUnit("cannot read the unit");
    }
    const uint16_t size = entries_[static_cast<size_t>(unit)].size;
    if (plain_)
      return in.ReadAt(unitOffsets_[static_cast<size_t>(unit)], window, size)
                 ? size
                 : RefuseUnit("cannot read the unit");
    input_.resize(size);
    if (!in.ReadAt(unitOffsets_[static_cast<size_t>(unit)], input_.data(), size))
      return RefuseUnit("cannot read the unit");

    z_stream stream{};
    int status = Z_OK;
    int produced = 0;
    if (!DecodeAhead(stream, size, window, status, produced)) {
      if (inflateCopy(&stream, &tables_) != Z_OK) return RefuseUnit("out of memory");
      // The unit starts on a byte boundary: drop what is left of the
      // header's last byte.
      inflatePrime(&stream, -1, 0);
      stream.next_in = input_.data();
      stream.avail_in = size;
      stream.next_out = window;
      stream.avail_out = g_nUnitSize;
      status = inflate(&stream, Z_BLOCK);
      produced = g_nUnitSize - static_cast<int>(stream.avail_out);
    }
    const bool blockEnded = (stream.data_type & 128) != 0;
    const long mark = inflateMark(&stream);
    inflateEnd(&stream);

    // A distance before the unit's first byte or an invalid code is a data
    // error; zlib measures distances against this call's output only.
    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
      return RefuseUnit("the unit's data does not decode");
    if (produced == g_nUnitSize) {
      // Bytes of a length/distance pair already emitted: the match runs on
      // past the end of the unit.
      if (mark >= 0 && (mark & 0xFFFF) != 0) return RefuseUnit("a match runs past the unit's end");
      return produced;
    }
    // Only the block's last unit may end early, and only with code 256.
    if (!blockEnded || unit != unitCount_ - 1) return RefuseUnit("the unit ends short of 2,048 bytes");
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
  bool Refuse(std::string why) {
    why_ = std::move(why);
    return false;
  }
  int RefuseUnit(const char* why) {
    why_ = why;
    return -1;
  }

  // zlib decodes in its fast loop only while 258 bytes of output room are
  // left, and the last 258 bytes of a unit would take its slow loop. All
  // but the unit's last bytes hold code bits only (the padding is in its
  // last byte), so they decode into spare room with no risk of running on
  // past the unit; the rest then decodes in the unit's own room, as in one
  // call. True with STREAM set up as one call would leave it; false, with
  // STREAM ended, where the decode must be done in one call instead (a
  // short unit, or a broken one that overran the unit in the first step).
  bool DecodeAhead(z_stream& stream, uint16_t size, uint8_t* window, int& status, int& produced) {
    constexpr uInt kHeldBack = 2;
    if (size <= 16) return false;
    if (inflateCopy(&stream, &tables_) != Z_OK) return false;
    inflatePrime(&stream, -1, 0);
    stream.next_in = input_.data();
    stream.avail_in = size - kHeldBack;
    stream.next_out = ahead_.data();
    stream.avail_out = static_cast<uInt>(ahead_.size());
    status = inflate(&stream, Z_BLOCK);
    produced = static_cast<int>(ahead_.size() - stream.avail_out);
    const bool blockEnded = (stream.data_type & 128) != 0;
    if ((status != Z_OK && status != Z_BUF_ERROR) || produced > g_nUnitSize || blockEnded) {
      inflateEnd(&stream);
      stream = z_stream{};
      return false;
    }
    std::memcpy(window, ahead_.data(), static_cast<size_t>(produced));
    stream.avail_in += kHeldBack;
    stream.next_out = window + produced;
    stream.avail_out = static_cast<uInt>(g_nUnitSize - produced);
    status = inflate(&stream, Z_BLOCK);
    produced = g_nUnitSize - static_cast<int>(stream.avail_out);
    return true;
  }

  // The units of a stored block behind a unit index: every unit holds
  // 2,048 bytes but the last, which holds at least one, and together they
  // fill the block's length.
  bool SetUpPlainUnits() {
    if (entries_.empty()) return Refuse("the stored block's index has no units");
    for (size_t i = 0; i < entries_.size(); ++i) {
      const uint16_t size = entries_[i].size;
      if (size > g_nUnitSize || size == 0 || (i + 1 < entries_.size() && size != g_nUnitSize))
        return Refuse("a stored unit is not 2,048 bytes long");
    }
    unitCount_ = static_cast<int>(entries_.size());
    unitOffsets_.resize(entries_.size() + 1);
    unitOffsets_[0] = dataOffset_;
    for (size_t i = 0; i < entries_.size(); ++i) unitOffsets_[i + 1] = unitOffsets_[i] + entries_[i].size;
    if (unitOffsets_.back() - dataOffset_ != storedLength_)
      return Refuse("the stored units do not fill the block's length");
    return true;
  }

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
  bool plain_ = false;
  bool final_ = false;
  int unitCount_ = 0;
  std::vector<UnitEntry> entries_;
  std::vector<int64_t> unitOffsets_;  // N + 1 file offsets: unit starts, then the block's end
  uint16_t storedLength_ = 0;
  int64_t dataOffset_ = 0;
  z_stream tables_{};
  bool hasTables_ = false;
  std::vector<uint8_t> input_;
  // Output room of DecodeAhead: a unit and the longest match more.
  std::array<uint8_t, g_nUnitSize + 258> ahead_;
  std::vector<uint8_t> head_;
  std::string why_;
};

// Bytes of decoded units and decoding tables the cache may hold before it
// starts again; a language's container needs well under this.
constexpr size_t kCacheLimit = 32u << 20;
// File times advance in clock ticks: a file written this recently may be
// written again without its time changing.
constexpr int64_t kRecentWrite = 2'000'000'000;  // nanoseconds
// Rough size of one block's decoding state (zlib's inflate state and window).
constexpr size_t kDecoderCost = 12u << 10;

struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1;
  int64_t modified = 0;  // nanoseconds

  static FileIdentity Of(const struct stat& st) {
    return FileIdentity{st.st_dev, st.st_ino, st.st_size,
                        int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec};
  }
  bool operator==(const FileIdentity&) const = default;
};

// One sub-file's directory as loaded, with the byte bound of every block:
// a block ends before the next one starts, the last before the directory.
struct Directory {
  std::vector<PackedBlock> blocks;
  std::vector<int64_t> limits;
  // Uncompressed position of each block's first byte, and past the last.
  std::vector<int64_t> starts;
  int32_t total = 0;
};

struct CachedBlock {
  std::unique_ptr<BlockDecoder> decoder;
  std::vector<std::vector<uint8_t>> units;
  std::vector<bool> decoded;
};

struct CachedSubFile {
  bool loaded = false;
  bool readable = false;
  std::string error;
  Directory directory;
  std::vector<CachedBlock> blocks;
};

// The container kept open, and what was read of it.
struct ContainerCache {
  std::string path;
  std::unique_ptr<PackedInput> in;
  FileIdentity identity;
  std::map<int, CachedSubFile> subFiles;  // -1 is a file that is one sub-file
  size_t bytes = 0;
  // False while the file's modification time is too recent to tell a later
  // write in the same clock tick from none: it is then read anew at every
  // open.
  bool trusted = false;
  // The settings read run (IniProfile::ReadRun) in which the file was last
  // found unchanged: within it the file is not looked at again.
  std::uint64_t checkedRun = 0;

  void Drop() {
    trusted = false;
    checkedRun = 0;
    path.clear();
    in.reset();
    identity = FileIdentity{};
    subFiles.clear();
    bytes = 0;
  }
  void DropDecoded() {
    for (auto& entry : subFiles) {
      entry.second.blocks.clear();
      entry.second.blocks.resize(entry.second.directory.blocks.size());
    }
    bytes = 0;
  }
};

constexpr int kNoSubFile = -2;

ContainerCache g_Cache;
bool g_bCacheEnabled = true;
uint32_t g_nGeneration = 1;
std::string g_szError;
// The open sub-file: its index in the cache and its directory.
int g_nOpenIndex = kNoSubFile;
Directory g_OpenDirectory;

// Without the cache: the block last set up, kept while reads stay in it.
BlockDecoder g_CurrentBlock;
int g_nCurrentBlock = -1;
FileReplacement* g_pUnpackTarget = nullptr;
int64_t g_nUnpackTotal = 0;

bool Fail(std::string why) {
  g_szError = std::move(why);
  return false;
}

void ForgetSubFile() {
  g_nPackedBlocks = 0;
  g_nPackedTotal = 0;
  g_nOpenIndex = kNoSubFile;
  g_OpenDirectory = Directory{};
  g_CurrentBlock.Free();
  g_nCurrentBlock = -1;
}

// Loads the trailer of the sub-file whose total ends at `end`.
bool LoadDirectory(const PackedInput& in, int64_t end, Directory* directory) {
  uint8_t trailer[6];
  if (end < 6 || !in.ReadAt(end - 6, trailer, 6)) return Fail("the sub-file's trailer lies outside the file");
  const auto count = static_cast<int16_t>(Le16(trailer));
  if (count < 0 || count > kPackedMaxBlocks)
    return Fail("block count " + std::to_string(count) + " is outside 0 to 1,024");
  const int64_t directoryOffset = end - 6 - static_cast<int64_t>(kDirectoryRecordSize) * count;
  std::vector<uint8_t> raw(kDirectoryRecordSize * static_cast<size_t>(count));
  if (directoryOffset < 0 || !in.ReadAt(directoryOffset, raw.data(), raw.size()))
    return Fail("the block directory lies outside the file");

  Directory loaded;
  loaded.blocks.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const uint8_t* record = &raw[static_cast<size_t>(i) * kDirectoryRecordSize];
    PackedBlock& block = loaded.blocks[static_cast<size_t>(i)];
    block.nUnits = static_cast<int16_t>(Le16(record));
    block.nOffset = static_cast<int32_t>(Le32(record + 2));
    block.nKey = Le32(record + 6);
    const std::string which = "block " + std::to_string(i);
    if (block.nUnits < 0) return Fail(which + " has a negative unit count");
    // Every block lies in front of the directory that lists it, after the
    // block before it: no two entries share bytes.
    if (block.nOffset < 0 || block.nOffset + int64_t{2} > directoryOffset)
      return Fail(which + " starts outside the sub-file");
    if (i > 0 && block.nOffset <= loaded.blocks[static_cast<size_t>(i) - 1].nOffset)
      return Fail(which + " does not start after the block before it");
  }
  loaded.starts.resize(static_cast<size_t>(count) + 1);
  for (int i = 0; i < count; ++i)
    loaded.starts[static_cast<size_t>(i) + 1] =
        loaded.starts[static_cast<size_t>(i)] +
        int64_t{loaded.blocks[static_cast<size_t>(i)].nUnits} * g_nUnitSize;
  loaded.limits.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    loaded.limits[static_cast<size_t>(i)] =
        i + 1 < count ? loaded.blocks[static_cast<size_t>(i) + 1].nOffset : directoryOffset;
  loaded.total = static_cast<int32_t>(Le32(trailer + 2));
  *directory = std::move(loaded);
  return true;
}

// Finds sub-file `index` (-1: the file is one sub-file) and loads its
// directory.
bool LocateSubFile(const PackedInput& in, int index, Directory* directory) {
  if (index < 0) return LoadDirectory(in, in.Size(), directory);
  uint8_t raw[4];
  if (!in.ReadAt(in.Size() - 2, raw, 2)) return Fail("the file is too short for a sub-file table");
  const auto subFiles = static_cast<int16_t>(Le16(raw));
  if (index >= subFiles)
    return Fail("the container holds " + std::to_string(std::max<int>(subFiles, 0)) + " sub-files");
  const int64_t entryOffset = in.Size() - 2 - 4 * int64_t{subFiles - index};
  if (!in.ReadAt(entryOffset, raw, 4)) return Fail("the sub-file table lies outside the file");
  const auto end = static_cast<int32_t>(Le32(raw));
  if (end < 0 || end > entryOffset) return Fail("the sub-file's end lies outside the file");
  return LoadDirectory(in, end, directory);
}

// Makes the cache hold `path` as it is now: one stat when nothing changed,
// and none when it was found unchanged earlier in this thread's read run (a
// sentence's translation switches between the lexicons hundreds of times).
bool RefreshCache(const std::string& path) {
  const std::uint64_t run = IniProfile::ReadRun::Current();
  if (run != 0 && g_Cache.checkedRun == run && g_Cache.in != nullptr && g_Cache.trusted && g_Cache.path == path)
    return true;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) {
    g_Cache.Drop();
    ++g_nGeneration;
    return Fail(std::string("cannot open the file: ") + std::strerror(errno));
  }
  if (g_Cache.in != nullptr && g_Cache.trusted && g_Cache.path == path && g_Cache.identity == FileIdentity::Of(st)) {
    g_Cache.checkedRun = run;
    return true;
  }
  g_Cache.Drop();
  ++g_nGeneration;
  // A new or changed file is held against the data build's record first:
  // a damaged container could otherwise decode into other words.
  std::string damaged;
  if (!CheckDataFile(path, &damaged)) return Fail(damaged);
  auto in = std::make_unique<PackedInput>();
  if (!in->Open(path)) return Fail("cannot open the file as a regular file");
  g_Cache.path = path;
  g_Cache.identity = FileIdentity::Of(in->Stat());
  g_Cache.in = std::move(in);
  struct timespec now {};
  clock_gettime(CLOCK_REALTIME, &now);
  const int64_t nowNs = int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
  g_Cache.trusted = nowNs - g_Cache.identity.modified > kRecentWrite;
  g_Cache.checkedRun = run;
  return true;
}

int16_t OpenSubFileAt(const std::string& path, int index) {
  g_szPackedPath = path;
  g_szError.clear();
  ForgetSubFile();
  Directory directory;
  if (g_bCacheEnabled) {
    if (!RefreshCache(path)) return 0;
    CachedSubFile& subFile = g_Cache.subFiles[index];
    if (!subFile.loaded) {
      subFile.loaded = true;
      subFile.readable = LocateSubFile(*g_Cache.in, index, &subFile.directory);
      subFile.error = g_szError;
      subFile.blocks.clear();
      subFile.blocks.resize(subFile.directory.blocks.size());
    }
    if (!subFile.readable) {
      g_szError = subFile.error;
      return 0;
    }
    directory = subFile.directory;
  } else {
    ++g_nGeneration;
    std::string damaged;
    if (!CheckDataFile(path, &damaged)) return Fail(damaged);
    PackedInput in;
    if (!in.Open(path)) return Fail("cannot open the file as a regular file");
    if (!LocateSubFile(in, index, &directory)) return 0;
  }
  std::copy(directory.blocks.begin(), directory.blocks.end(), g_PackedBlocks.begin());
  g_nPackedBlocks = static_cast<int16_t>(directory.blocks.size());
  g_nPackedTotal = directory.total;
  g_OpenDirectory = std::move(directory);
  g_nOpenIndex = index;
  return 1;
}

// Reads of the open sub-file: through the cache, or from a file opened for
// this read alone.
class SubFileReader {
 public:
  bool Start() {
    if (g_nOpenIndex == kNoSubFile) return Fail("no sub-file is open");
    if (g_bCacheEnabled) {
      auto it = g_Cache.subFiles.find(g_nOpenIndex);
      if (g_Cache.in == nullptr || it == g_Cache.subFiles.end()) return Fail("no sub-file is open");
      // What one read adds stays until the next: its decoders are in use.
      if (g_Cache.bytes > kCacheLimit) g_Cache.DropDecoded();
      cached_ = &it->second;
      input_ = g_Cache.in.get();
      return true;
    }
    if (!own_.Open(g_szPackedPath)) return Fail("cannot open the file as a regular file");
    input_ = &own_;
    return true;
  }

  // The block set up for decoding; nullptr when it cannot be read.
  BlockDecoder* Block(int block) {
    const PackedBlock& record = g_OpenDirectory.blocks[static_cast<size_t>(block)];
    const int64_t limit = g_OpenDirectory.limits[static_cast<size_t>(block)];
    if (cached_ == nullptr) {
      if (g_nCurrentBlock != block) {
        g_nCurrentBlock = -1;
        if (!g_CurrentBlock.Setup(*input_, record.nOffset, record.nUnits, limit))
          return BlockFailed(block, g_CurrentBlock.Why());
        g_nCurrentBlock = block;
      }
      return &g_CurrentBlock;
    }
    CachedBlock& entry = cached_->blocks[static_cast<size_t>(block)];
    if (entry.decoder == nullptr) {
      auto decoder = std::make_unique<BlockDecoder>();
      if (!decoder->Setup(*input_, record.nOffset, record.nUnits, limit))
        return BlockFailed(block, decoder->Why());
      g_Cache.bytes += kDecoderCost;
      entry.decoder = std::move(decoder);
      entry.units.assign(static_cast<size_t>(entry.decoder->UnitCount()), {});
      entry.decoded.assign(static_cast<size_t>(entry.decoder->UnitCount()), false);
    }
    return entry.decoder.get();
  }

  // Decodes (or finds decoded) unit `unit` of `block`; the length, or -1.
  int Unit(int block, BlockDecoder& decoder, int unit, const uint8_t** data) {
    if (cached_ == nullptr) {
      *data = g_abUnpackWindow.data();
      const int decoded = decoder.DecodeUnit(*input_, unit, g_abUnpackWindow.data());
      if (decoded < 0) Fail("unit " + std::to_string(unit) + " of block " + std::to_string(block) + ": " +
                            decoder.Why());
      return decoded;
    }
    CachedBlock& entry = cached_->blocks[static_cast<size_t>(block)];
    const auto u = static_cast<size_t>(unit);
    if (u >= entry.units.size()) return -1;
    if (!entry.decoded[u]) {
      const int decoded = decoder.DecodeUnit(*input_, unit, g_abUnpackWindow.data());
      if (decoded < 0) {
        Fail("unit " + std::to_string(unit) + " of block " + std::to_string(block) + ": " + decoder.Why());
        return -1;
      }
      entry.units[u].assign(g_abUnpackWindow.begin(), g_abUnpackWindow.begin() + decoded);
      entry.decoded[u] = true;
      g_Cache.bytes += static_cast<size_t>(decoded);
    }
    *data = entry.units[u].data();
    return static_cast<int>(entry.units[u].size());
  }

 private:
  BlockDecoder* BlockFailed(int block, const std::string& why) {
    Fail("block " + std::to_string(block) + ": " + why);
    return nullptr;
  }

  PackedInput own_;
  const PackedInput* input_ = nullptr;
  CachedSubFile* cached_ = nullptr;
};

}  // namespace

int16_t OpenPackedSubFile(const std::string& path, int16_t index) {
  if (index < 0) {
    g_szPackedPath = path;
    ForgetSubFile();
    g_szError = "sub-file " + std::to_string(index) + " cannot exist";
    return 0;
  }
  return OpenSubFileAt(path, index);
}

int16_t OpenPackedFile(const std::string& path) { return OpenSubFileAt(path, -1); }

const std::string& PackedReadError() { return g_szError; }

uint32_t PackedDataGeneration() { return g_nGeneration; }

void SetPackedCacheEnabled(bool enabled) {
  if (enabled == g_bCacheEnabled) return;
  g_bCacheEnabled = enabled;
  g_Cache.Drop();
  ForgetSubFile();
  ++g_nGeneration;
}

bool PackedCacheEnabled() { return g_bCacheEnabled; }

int16_t ReadPackedData(int32_t position, uint16_t length, void* destination, uint16_t* copied) {
  g_szError.clear();
  if (copied != nullptr) *copied = 0;
  if (length == 0) return 1;
  if (position < 0 || destination == nullptr) return Fail("a negative position or no destination");

  const int blocks = static_cast<int>(g_OpenDirectory.blocks.size());
  int block = 0;
  int64_t start = 0;
  // The first block that ends past the position.
  const std::vector<int64_t>& starts = g_OpenDirectory.starts;
  if (starts.size() == static_cast<size_t>(blocks) + 1)
    block = static_cast<int>(std::upper_bound(starts.begin() + 1, starts.end(), int64_t{position}) -
                             starts.begin()) -
            1;
  else
    block = blocks;
  if (block < blocks) start = starts[static_cast<size_t>(block)];
  if (block >= blocks) return Fail("position " + std::to_string(position) + " lies past the sub-file's data");

  SubFileReader reader;
  if (!reader.Start()) return 0;
  auto* out = static_cast<uint8_t*>(destination);
  int64_t inBlock = position - start;
  uint16_t done = 0;
  for (; block < blocks; ++block, inBlock = 0) {
    BlockDecoder* decoder = reader.Block(block);
    if (decoder == nullptr) return 0;
    bool first = true;
    for (int unit = static_cast<int>(inBlock / g_nUnitSize); unit < decoder->UnitCount(); ++unit) {
      const uint8_t* data = nullptr;
      const int decoded = reader.Unit(block, *decoder, unit, &data);
      if (decoded < 0) return 0;
      const int from = first ? static_cast<int>(inBlock % g_nUnitSize) : 0;
      first = false;
      if (from < decoded) {
        const int take = std::min(decoded - from, length - done);
        std::memcpy(out + done, data + from, static_cast<size_t>(take));
        done = static_cast<uint16_t>(done + take);
        if (copied != nullptr) *copied = done;
      }
      if (done == length) return 1;
    }
    if (decoder->IsFinal()) break;
  }
  // The data ended before the length was reached.
  return 1;
}

namespace {

// The block and unit ReadPackedUnitByKey reads for `key`, with the unit's
// uncompressed position; the block is set up for decoding.
BlockDecoder* LocatePackedUnit(SubFileReader& reader, uint32_t key, int* foundBlock, int* foundUnit,
                               int32_t* position) {
  const std::vector<PackedBlock>& records = g_OpenDirectory.blocks;
  const int blocks = static_cast<int>(records.size());
  // The first block the key lies within, found by the block keys, which
  // ascend in a sound file; a directory whose keys do not is walked.
  const auto holds = [&](int block) {
    const bool fromBelow = block == 0 || key >= records[static_cast<size_t>(block)].nKey;
    const bool fromAbove = block == blocks - 1 || key <= records[static_cast<size_t>(block) + 1].nKey;
    return fromBelow && fromAbove;
  };
  int block = 0;
  if (blocks > 1) {
    block = static_cast<int>(
                std::lower_bound(records.begin() + 1, records.end(), key,
                                 [](const PackedBlock& record, uint32_t k) { return record.nKey < k; }) -
                records.begin()) -
            1;
    if (!holds(block)) {
      block = 0;
      while (block < blocks && !holds(block)) ++block;
    }
  }
  if (block >= blocks || !holds(block)) {
    Fail("no block holds the key");
    return nullptr;
  }

  if (!reader.Start()) return nullptr;
  BlockDecoder* decoder = reader.Block(block);
  if (decoder == nullptr) return nullptr;
  int unit = 0;
  if (!decoder->IsStored()) {
    const std::vector<UnitEntry>& entries = decoder->Entries();
    if (entries.empty()) {
      Fail("block " + std::to_string(block) + " has no units");
      return nullptr;
    }
    // The unit before the one whose key reaches the sought key: a record that
    // begins there and runs on is not missed.
    const auto reach = std::lower_bound(entries.begin(), entries.end() - 1, key,
                                        [](const UnitEntry& entry, uint32_t k) { return entry.key < k; }) -
                       entries.begin();
    unit = reach == 0 ? 0 : static_cast<int>(reach) - 1;
  }
  // A directory may claim more data than a position can address.
  const int64_t unitPosition =
      g_OpenDirectory.starts[static_cast<size_t>(block)] + int64_t{unit} * g_nUnitSize;
  if (unitPosition > std::numeric_limits<int32_t>::max()) {
    Fail("the unit lies past 2 GiB of data");
    return nullptr;
  }
  *foundBlock = block;
  *foundUnit = unit;
  *position = static_cast<int32_t>(unitPosition);
  return decoder;
}

}  // namespace

int16_t FindPackedUnitBelowKey(uint32_t key, int32_t* position) {
  g_szError.clear();
  if (position == nullptr) return Fail("no position");
  SubFileReader reader;
  int block = 0;
  int unit = 0;
  int32_t found = 0;
  const BlockDecoder* decoder = LocatePackedUnit(reader, key, &block, &unit, &found);
  if (decoder == nullptr) return 0;
  // The first unit of a block may start at the key or past it.
  if (decoder->IsStored() || decoder->Entries()[static_cast<size_t>(unit)].key >= key)
    return Fail("no unit's key lies below the key");
  *position = found;
  return 1;
}

int16_t ReadPackedUnitByKey(uint32_t key, int32_t* position, void* destination, uint16_t* decodedLength) {
  g_szError.clear();
  if (decodedLength != nullptr) *decodedLength = 0;
  if (destination == nullptr) return Fail("no destination");
  SubFileReader reader;
  int block = 0;
  int unit = 0;
  int32_t unitPosition = 0;
  BlockDecoder* decoder = LocatePackedUnit(reader, key, &block, &unit, &unitPosition);
  if (decoder == nullptr) return 0;
  const uint8_t* data = nullptr;
  const int decoded = reader.Unit(block, *decoder, unit, &data);
  if (decoded <= 0) return decoded == 0 ? Fail("the unit is empty") : 0;
  std::memcpy(destination, data, static_cast<size_t>(decoded));
  if (position != nullptr) *position = unitPosition;
  if (decodedLength != nullptr) *decodedLength = static_cast<uint16_t>(decoded);
  return 1;
}

int16_t ClosePackedFile() {
  g_CurrentBlock.Free();
  g_nCurrentBlock = -1;
  return 1;
}

int16_t FlushUnpackWindow(uint16_t count) {
  if (g_pUnpackTarget == nullptr || count > g_nUnitSize) return 0;
  if (!g_pUnpackTarget->Write(std::string_view(reinterpret_cast<const char*>(g_abUnpackWindow.data()), count)))
    return 0;
  g_nUnpackTotal += count;
  return 1;
}

int16_t UnpackPackedFile(const std::string& source, const std::string& target) {
  g_szError.clear();
  g_nCurrentBlock = -1;
  PackedInput in;
  if (!in.Open(source)) return Fail("cannot open the file as a regular file");
  // Written beside the target and renamed, so a failure leaves no half file.
  FileReplacement output;
  if (!output.Open(target)) return Fail("cannot write " + target + ": " + ErrorText(output.Error()));
  g_pUnpackTarget = &output;
  g_nUnpackTotal = 0;

  bool ok = false;
  int64_t offset = 0;
  for (;;) {
    if (!g_CurrentBlock.Setup(in, offset, -1, in.Size())) {
      Fail("the block at " + std::to_string(offset) + ": " + g_CurrentBlock.Why());
      break;
    }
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
  g_pUnpackTarget = nullptr;
  if (!ok) return 0;  // the temporary file goes with `output`
  if (!output.Commit()) return Fail("cannot write " + target + ": " + ErrorText(output.Error()));
  return 1;
}
