// Persisted tag orders: the sorted entries of an index's tags kept in a side
// file in the user's cache folder (never in a data folder, which may be an
// installed one nobody writes), so that opening a large table does not sort
// its keys again. The file is a cache: it is used only when written for the
// table exactly as it is (size, modification time, file identity, record
// count and layout), its checksums hold and its entries form a sorted
// permutation of the records (checked by the reader, or for a file of the
// second version by its writer); anything else is ignored and the order is
// sorted anew. It is replaced whole (a temporary file renamed over it). An
// order taken from it is read into memory and checked there, so nothing
// another program does to the file later (a truncation, a copy over it)
// reaches the order in use; a file that changes while it is read fails the
// checks and the order is sorted anew.
//
// Layout (native byte order, marked): magic, byte-order mark, tag count,
// the table's stamp, one section head per tag (name, key field, payload
// place, payload checksum), the checksum of all that, then the payloads.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include "1-platform/dbase/table.h"
#include "1-platform/files/user_cache_folder.h"

namespace {

// A file of the first version is checked whole when read. The second one's
// writer checked every order it holds before writing it, so a reader whose
// checksums agree checks only that a few keys agree with the table (and
// checks the order whole before this process writes the table): checking a
// large order whole cost more than a short translation.
constexpr char kOrderMagic[16] = {'T', 'R', 'N', '-', 'D', 'B', 'F', '-', 'O', 'R', 'D', 'E', 'R', ' ', '1', '\n'};
constexpr char kOrderMagicChecked[16] = {'T', 'R', 'N', '-', 'D', 'B', 'F', '-', 'O', 'R', 'D', 'E', 'R', ' ', '2', '\n'};
constexpr uint32_t kByteOrder = 0x01020304u;
constexpr size_t kStampBytes = 56;
constexpr size_t kFixedBytes = sizeof kOrderMagic + 8 + kStampBytes;
constexpr size_t kNameBytes = 16;
constexpr size_t kSectionBytes = kNameBytes + 8 + 24;
constexpr uint32_t kMaxSections = 64;
// File times advance in ticks: a table changed in the same tick as the one
// an order was sorted from would look unchanged. A table changed less than
// this long before the index opened gets no persisted order.
constexpr int64_t kSettleSeconds = 2;

bool g_bPersistOrders = true;
bool g_bOrdersBeside = false;
OrderFileWriter g_pfnWriter = nullptr;

}  // namespace

uint64_t OrderFileChecksum(const char* bytes, size_t length) {
  // Four lanes, each step waiting only on its own lane's multiply, so they
  // run side by side: a large order is summed at every open. A step is a
  // bijection of its lane, so a changed word always changes the lane; the
  // lanes and the tail are mixed at the end.
  constexpr uint64_t kLaneFactor[4] = {0xFF51AFD7ED558CCDull, 0xC4CEB9FE1A85EC53ull, 0x9E3779B97F4A7C15ull,
                                       0xD6E8FEB86659FD93ull};
  uint64_t lane[4] = {0x9E3779B97F4A7C15ull ^ length, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
                      0x27D4EB2F165667C5ull};
  size_t i = 0;
  // The same steps, four rounds to a loop pass: the loop's own count and
  // branch are then a small part of each round.
  for (; i + 128 <= length; i += 128) {
    for (size_t round = 0; round < 128; round += 32) {
      for (size_t k = 0; k < 4; ++k) {
        uint64_t x;
        std::memcpy(&x, bytes + i + round + 8 * k, 8);
        lane[k] = (lane[k] ^ x) * kLaneFactor[k];
      }
    }
  }
  for (; i + 32 <= length; i += 32) {
    for (size_t k = 0; k < 4; ++k) {
      uint64_t x;
      std::memcpy(&x, bytes + i + 8 * k, 8);
      lane[k] = (lane[k] ^ x) * kLaneFactor[k];
    }
  }
  uint64_t h = 0xC2B2AE3D27D4EB4Full ^ length;
  for (size_t k = 0; k < 4; ++k) {
    h = (h ^ lane[k]) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  }
  for (; i + 8 <= length; i += 8) {
    uint64_t x;
    std::memcpy(&x, bytes + i, 8);
    h = (h ^ x) * 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 29;
  }
  for (; i < length; ++i) h = (h ^ static_cast<unsigned char>(bytes[i])) * 0x100000001B3ull;
  return h ^ (h >> 31);
}

namespace {

uint64_t OrderChecksum(const char* bytes, size_t length) { return OrderFileChecksum(bytes, length); }

// Appends and takes fixed-size values.
template <typename T>
void Put(std::string* to, T value) {
  to->append(reinterpret_cast<const char*>(&value), sizeof value);
}
template <typename T>
T Take(const char* from) {
  T value;
  std::memcpy(&value, from, sizeof value);
  return value;
}

TableStamp StampOf(const struct stat& info, const DATA4* data) {
  TableStamp stamp;
  stamp.size = uint64_t(info.st_size);
  stamp.device = uint64_t(info.st_dev);
  stamp.inode = uint64_t(info.st_ino);
  stamp.mtimeSec = int64_t(info.st_mtim.tv_sec);
  stamp.mtimeNsec = int64_t(info.st_mtim.tv_nsec);
  stamp.recCount = data->Count();
  stamp.recWidth = data->layout.recWidth;
  stamp.headerLen = data->layout.headerLen;
  return stamp;
}

void PutStamp(std::string* to, const TableStamp& stamp) {
  Put(to, stamp.size);
  Put(to, stamp.device);
  Put(to, stamp.inode);
  Put(to, stamp.mtimeSec);
  Put(to, stamp.mtimeNsec);
  Put(to, stamp.recCount);
  Put(to, stamp.recWidth);
  Put(to, stamp.headerLen);
  Put(to, stamp.reserved);
}

TableStamp TakeStamp(const char* from) {
  TableStamp stamp;
  stamp.size = Take<uint64_t>(from);
  stamp.device = Take<uint64_t>(from + 8);
  stamp.inode = Take<uint64_t>(from + 16);
  stamp.mtimeSec = Take<int64_t>(from + 24);
  stamp.mtimeNsec = Take<int64_t>(from + 32);
  stamp.recCount = Take<uint32_t>(from + 40);
  stamp.recWidth = Take<uint32_t>(from + 44);
  stamp.headerLen = Take<uint32_t>(from + 48);
  stamp.reserved = Take<uint32_t>(from + 52);
  return stamp;
}

// An open side file whose head was read and checked against the stamp.
class SideFile {
 public:
  ~SideFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Open(const std::string& path, const TableStamp& stamp) {
    // Not waiting for a writer when the path is a pipe: only a regular
    // file is read.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat info {};
    if (fd_ < 0 || fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    size_ = uint64_t(info.st_size);
    char fixed[kFixedBytes];
    if (size_ < kFixedBytes + 8 || !ReadAt(fd_, fixed, sizeof fixed, 0)) return false;
    checkedWhenWritten_ = std::memcmp(fixed, kOrderMagicChecked, sizeof kOrderMagicChecked) == 0;
    if ((!checkedWhenWritten_ && std::memcmp(fixed, kOrderMagic, sizeof kOrderMagic) != 0) ||
        Take<uint32_t>(fixed + 16) != kByteOrder)
      return false;
    const uint32_t count = Take<uint32_t>(fixed + 20);
    if (count > kMaxSections) return false;
    const size_t headBytes = kFixedBytes + size_t(count) * kSectionBytes;
    if (size_ < headBytes + 8) return false;
    std::string head(headBytes + 8, '\0');
    if (!ReadAt(fd_, head.data(), head.size(), 0)) return false;
    if (Take<uint64_t>(head.data() + headBytes) != OrderChecksum(head.data(), headBytes)) return false;
    if (!(TakeStamp(head.data() + 24) == stamp)) return false;
    // The payloads follow the head one after another and end the file.
    uint64_t next = headBytes + 8;
    for (uint32_t i = 0; i < count; ++i) {
      const char* at = head.data() + kFixedBytes + size_t(i) * kSectionBytes;
      OrderSection section;
      section.name.assign(at, strnlen(at, kNameBytes));
      section.fieldOffset = Take<uint32_t>(at + kNameBytes);
      section.keyLen = Take<uint32_t>(at + kNameBytes + 4);
      section.offset = Take<uint64_t>(at + kNameBytes + 8);
      section.length = Take<uint64_t>(at + kNameBytes + 16);
      section.checksum = Take<uint64_t>(at + kNameBytes + 24);
      if (section.offset != next || section.length > size_ - next) return false;
      next += section.length;
      sections_.push_back(std::move(section));
    }
    return next == size_;
  }
  bool CheckedWhenWritten() const { return checkedWhenWritten_; }
  const OrderSection* Find(const TAG4& tag) const {
    for (const OrderSection& section : sections_)
      if (section.name == tag.name && section.fieldOffset == uint32_t(tag.fieldOffset) &&
          section.keyLen == uint32_t(tag.keyLen))
        return &section;
    return nullptr;
  }
  // A section's payload; false when the file no longer holds it.
  bool Read(const OrderSection& section, ByteVector& bytes) const {
    bytes.resize(size_t(section.length));
    return ReadAt(fd_, bytes.data(), bytes.size(), (long long)section.offset);
  }

 private:
  int fd_ = -1;
  uint64_t size_ = 0;
  bool checkedWhenWritten_ = false;
  std::vector<OrderSection> sections_;
};

// The entries are a sorted permutation of the tag's records, and the keys
// of a spread of them agree with the table.
// Compares keys eight bytes at a time, each taken as a big-endian number:
// ordered as the bytes are, and no library call per neighbour.
int CompareKeys(const char* a, const char* b, size_t length) {
  size_t i = 0;
  for (; i + 8 <= length; i += 8) {
    uint64_t x, y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) return __builtin_bswap64(x) < __builtin_bswap64(y) ? -1 : 1;
  }
  if (i + 4 <= length) {
    uint32_t x, y;
    std::memcpy(&x, a + i, 4);
    std::memcpy(&y, b + i, 4);
    if (x != y) return __builtin_bswap32(x) < __builtin_bswap32(y) ? -1 : 1;
    i += 4;
  }
  for (; i < length; ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

// The entries are a sorted permutation of the tag's records.
bool IsSortedPermutation(const TAG4& tag, const char* entries, size_t bytes) {
  const size_t stride = tag.Stride(), length = size_t(tag.keyLen);
  const uint32_t count = tag.keyCount;
  if (bytes != size_t(count) * stride) return false;
  std::vector<unsigned char> seen(size_t(count) + 1, 0);
  const char* previous = nullptr;
  uint32_t previousRec = 0;
  for (size_t pos = 0; pos < count; ++pos) {
    const char* entry = entries + pos * stride;
    const auto recNo = Take<uint32_t>(entry + length);
    if (recNo < 1 || recNo > count || seen[recNo]) return false;
    seen[recNo] = 1;
    if (previous != nullptr) {
      const int c = CompareKeys(previous, entry, length);
      if (c > 0 || (c == 0 && previousRec >= recNo)) return false;
    }
    previous = entry;
    previousRec = recNo;
  }
  return true;
}

// The entries are as many as the tag's records, and the keys of a spread of
// them agree with the table. A file its writer checked gets a few, as its
// stamp and checksums already tie it to the table.
constexpr size_t kSamplesOfAnUncheckedFile = 64, kSamplesOfACheckedFile = 4;

// A sampled key, read from the file rather than through the table's map:
// a page of the map touched first costs a fault (dear on some systems) for
// a record the translation may never need. False when the file no longer
// holds it; the order is then not taken, and sorting it finds the loss.
bool ReadSampleKey(const TAG4& tag, uint32_t recNo, char* to) {
  if (tag.ownKeys) return CopyKey(tag, recNo, to);
  const DATA4* data = tag.index->data;
  return ReadAt(data->fd, to, size_t(tag.keyLen), data->Offset(long(recNo)) + tag.fieldOffset);
}

bool SamplesAgree(const TAG4& tag, const char* entries, size_t bytes, size_t samples) {
  const size_t stride = tag.Stride(), length = size_t(tag.keyLen);
  const uint32_t count = tag.keyCount;
  if (bytes != size_t(count) * stride) return false;
  char key[256];
  for (size_t i = 0; i < samples && count > 0; ++i) {
    const size_t pos = i * (count - 1) / (samples - 1);
    const char* entry = entries + pos * stride;
    const auto recNo = Take<uint32_t>(entry + length);
    if (recNo < 1 || recNo > count || !ReadSampleKey(tag, recNo, key) || std::memcmp(entry, key, length) != 0)
      return false;
  }
  return true;
}

bool HoldsUp(const TAG4& tag, const char* entries, size_t bytes) {
  return IsSortedPermutation(tag, entries, bytes) && SamplesAgree(tag, entries, bytes, kSamplesOfAnUncheckedFile);
}

// A cache: not worth waiting for the disk.
bool WriteWhole(const std::string& path, const std::string& bytes) {
  FileReplacement file;
  file.SetSync(false);
  return file.Open(path) && file.Write(bytes) && file.Commit();
}

}  // namespace

bool OrderHoldsUp(const TAG4& tag, const char* entries, size_t bytes) { return HoldsUp(tag, entries, bytes); }

void d4persistOrders(bool on) { g_bPersistOrders = on; }
void d4orderFileWriter(OrderFileWriter writer) { g_pfnWriter = writer; }

void d4ordersBesideIndexes(bool on) { g_bOrdersBeside = on; }

namespace {

// The user's folder of order caches: $XDG_CACHE_HOME/Quenvar/orders/, else
// ~/.cache/Quenvar/orders/; empty when no home is known.
std::string OrderCacheFolder() {
  const std::string folder = UserCacheFolder();
  return folder.empty() ? folder : folder + "orders/";
}

// FNV-1a: the same name for the same index in every run and every build.
uint64_t PathHash(std::string_view path) {
  uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : path) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  return hash;
}

}  // namespace

std::string OrderFilePath(const INDEX4* index) {
  if (g_bOrdersBeside) return index->path + ".ord";
  const std::string folder = OrderCacheFolder();
  if (folder.empty()) return {};
  std::error_code error;
  std::string absolute = std::filesystem::absolute(index->path, error).lexically_normal().string();
  if (error) absolute = index->path;
  const size_t slash = absolute.rfind('/');
  const std::string name = absolute.substr(slash == std::string::npos ? 0 : slash + 1).substr(0, 100);
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(PathHash(absolute)));
  return folder + name + "-" + hash + ".ord";
}

void OpenOrderFile(INDEX4* index) {
  DATA4* data = index->data;
  struct stat info {};
  index->stampTaken = fstat(data->fd, &info) == 0;
  if (!index->stampTaken) return;
  index->stamp = StampOf(info, data);
  struct timespec now {};
  clock_gettime(CLOCK_REALTIME, &now);
  index->stampOldEnough = int64_t(info.st_mtim.tv_sec) + kSettleSeconds < int64_t(now.tv_sec);
}

bool TakePersistedOrder(const TAG4& tag) {
  INDEX4* index = tag.index;
  if (!g_bPersistOrders || index == nullptr || !index->stampTaken || index->tableWritten) return false;
  SideFile file;
  const std::string path = OrderFilePath(index);
  if (path.empty() || !file.Open(path, index->stamp)) return false;
  const OrderSection* section = file.Find(tag);
  if (section == nullptr) return false;
  ByteVector entries;
  if (!file.Read(*section, entries)) return false;
  if (OrderChecksum(entries.data(), entries.size()) != section->checksum) return false;
  const bool checked = file.CheckedWhenWritten();
  if (checked ? !SamplesAgree(tag, entries.data(), entries.size(), kSamplesOfACheckedFile)
              : !HoldsUp(tag, entries.data(), entries.size()))
    return false;
  tag.entries = std::move(entries);
  ++tag.entriesChanges;
  tag.entriesUnchecked = checked;
  if (!checked) index->olderOrderFile = true;
  return true;
}

void PersistOrders(INDEX4* index) {
  index->olderOrderFile = false;
  if (!g_bPersistOrders || !index->stampTaken || !index->stampOldEnough || index->tableWritten) return;
  // Only for the table as it was when the index opened.
  struct stat info {};
  if (fstat(index->data->fd, &info) != 0 || !(StampOf(info, index->data) == index->stamp)) return;
  // Tags not sorted here keep what the file held for them.
  for (auto& tag : index->tags)
    if (!tag->ordered && TakePersistedOrder(*tag)) tag->ordered = true;
  index->olderOrderFile = false;
  // Each order is checked here, once, so that readers need not.
  std::vector<const TAG4*> tags;
  for (auto& tag : index->tags)
    if (tag->ordered && tag->name.size() < kNameBytes && HoldsUp(*tag, tag->EntryData(), tag->EntryBytes()))
      tags.push_back(tag.get());
  if (tags.empty()) return;
  std::string bytes(kOrderMagicChecked, sizeof kOrderMagicChecked);
  Put(&bytes, kByteOrder);
  Put(&bytes, uint32_t(tags.size()));
  PutStamp(&bytes, index->stamp);
  uint64_t offset = kFixedBytes + tags.size() * kSectionBytes + 8;
  for (const TAG4* tag : tags) {
    char name[kNameBytes] = {};
    std::memcpy(name, tag->name.data(), tag->name.size());
    bytes.append(name, sizeof name);
    Put(&bytes, uint32_t(tag->fieldOffset));
    Put(&bytes, uint32_t(tag->keyLen));
    Put(&bytes, offset);
    Put(&bytes, uint64_t(tag->EntryBytes()));
    Put(&bytes, OrderChecksum(tag->EntryData(), tag->EntryBytes()));
    offset += tag->EntryBytes();
  }
  Put(&bytes, OrderChecksum(bytes.data(), bytes.size()));
  for (const TAG4* tag : tags) bytes.append(tag->EntryData(), tag->EntryBytes());
  const std::string path = OrderFilePath(index);
  if (path.empty()) return;
  if (!g_bOrdersBeside) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  }
  if (g_pfnWriter != nullptr)
    g_pfnWriter(path, bytes);
  else
    WriteWhole(path, bytes);
}
