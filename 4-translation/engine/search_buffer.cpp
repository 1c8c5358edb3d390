/*
 * Searches files for a key and returns the entry around a hit as text, with its record markers
 * written out in decimal. SearchFile scans the bytes held in a slot when it can, and otherwise
 * reads one block from disk; both ways end in ScanAndRender, which finds the hit with
 * ScanTextBuffer and moves the caller's position on, so that repeated calls walk through the file.
 * A slot ties together the path asked for, the file really read (perhaps a local copy), its bytes
 * and the stamp they were read under. BuildLowerCaseTable must run before a search without
 * kSearchExact.
 */
#include "4-translation/engine/search_buffer.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "2-foundation/letters.h"
#include "2-foundation/path_helpers.h"

// Only the text goes through this table, not the key, so a search without kSearchExact needs a key
// already in lower case. The entries are 0 until the table is built.
std::array<unsigned char, 256> g_abLowerCase{};

void BuildLowerCaseTable(int flags) {
  if ((flags & kSearchExact) != 0) return;
  for (int b = 0; b < 256; ++b) g_abLowerCase[b] = ToLowerChar(static_cast<unsigned char>(b));
}

namespace {

bool IsWordBoundary(unsigned char c) {
  switch (c) {
    case 1:
    case 2:
    case 3:
    case ' ':
    case '!':
    case '?':
    case '.':
    case ';':
    case ':':
    case ',':
      return true;
    default:
      return false;
  }
}

bool IsTolerantBlank(unsigned char c) {
  return c == ' ' || c == '.' || c == ',' || c == ';' || c == '?' || c == '!';
}

}  // namespace

const char* ScanTextBuffer(const char** entryStart, const char* data, long length, long start, long count,
                           std::string_view key, int flags) {
  *entryStart = nullptr;
  // Refused arguments leave entryStart null, while a search that finds nothing leaves it at the
  // last entry passed.
  if (data == nullptr || key.empty() || length <= 0 || count - 1 < 0 || start + count - 1 > length ||
      start < 0 || start > length) {
    return nullptr;
  }
  const bool folded = (flags & kSearchExact) == 0;
  const bool wholeWord = (flags & kSearchWholeWord) != 0;
  const bool tolerant = (flags & kSearchTolerantBlank) != 0;
  const auto* base = reinterpret_cast<const unsigned char*>(data);
  const unsigned char* p = base + start;
  const unsigned char* const end = base + start + count;
  // Begins at the range's own start, so a byte 1 at offsets 0 to 4 does not count as an entry
  // start; one at offset 5 can.
  const unsigned char* lastMarker = p;
  const auto* key0 = reinterpret_cast<const unsigned char*>(key.data());
  const long keyLength = static_cast<long>(key.size());
  auto fold = [&](unsigned char c) { return folded ? g_abLowerCase[c] : c; };
  *entryStart = data + start;

  // Steps over one byte of the range, following entries and record markers.
  // Bytes left are always counted from the range's end, so a partial match
  // or a marker never shortens the range.
  auto step = [&] {
    if (*p < 32) {
      // A marker is byte 3 and a four-byte number. These 4 and the common step below pass it as a
      // whole, so the number's bytes are not taken for text or for a byte 1.
      if (*p == 3 && end - p > 4) {
        lastMarker = p;
        *entryStart = reinterpret_cast<const char*>(p);
        p += 4;
      } else if (*p == 1 && p - lastMarker > 4) {
        *entryStart = reinterpret_cast<const char*>(p);
      }
    }
    ++p;
  };

  while (p < end) {
    bool skipped = false;
    while (p < end && fold(*p) != key0[0]) {
      step();
      skipped = true;
    }
    if (p >= end) break;
    if (folded) {
      // The byte before a candidate reached by skipping; otherwise its own.
      const unsigned char tested = skipped ? p[-1] : p[0];
      // Without kSearchExact a hit must begin a word: "cat" is found in "a cat" but not in
      // "bobcat".
      if (!IsWordBoundary(tested)) {
        step();
        continue;
      }
    }
    long i = 0;
    for (; i < keyLength && p + i < end; ++i) {
      const unsigned char c = p[i];
      if (fold(c) == key0[i]) continue;
      // A blank that ends the key also accepts punctuation: "cat " matches "cat," as well.
      if (tolerant && i == keyLength - 1 && key0[i] == ' ' && IsTolerantBlank(c)) continue;
      break;
    }
    if (i == keyLength) {
      // The end of the range counts as the end of a word, since no byte follows to be tested.
      if (folded && wholeWord && p + keyLength < end && !IsWordBoundary(p[keyLength])) {
        p += keyLength;
        continue;
      }
      return reinterpret_cast<const char*>(p);
    }
    p += std::max<long>(i, 1);
  }
  return nullptr;
}

namespace {

// Renders bytes [from, to) of data as the grammar window reads them: a
// record marker becomes byte 3, its number in decimal and byte 4. Stops
// after maxBytes source bytes, and before a byte 1 when stopAtEntry.
// Answers the offset where the rendering stopped.
const unsigned char* RenderEntry(const unsigned char* from, const unsigned char* to,
                                 const unsigned char* dataEnd, long maxBytes, bool stopAtEntry,
                                 std::string& out) {
  const unsigned char* p = from;
  const unsigned char* const limit = to - from > maxBytes ? from + maxBytes : to;
  while (p < limit) {
    if (stopAtEntry && *p == 1) break;
    // Tested against dataEnd, not to, so a marker that straddles to is still rendered whole; the
    // return value is then pulled back to to.
    if (*p == 3 && dataEnd - p > 4) {
      // Lowest byte first: 2C 01 00 00 gives 300. The number is written signed, so four FF bytes
      // give -1.
      const uint32_t number = static_cast<uint32_t>(p[1]) | static_cast<uint32_t>(p[2]) << 8 |
                              static_cast<uint32_t>(p[3]) << 16 | static_cast<uint32_t>(p[4]) << 24;
      out += '\x03';
      out += std::to_string(static_cast<int32_t>(number));
      out += '\x04';
      p += 5;
      continue;
    }
    out += static_cast<char>(*p);
    ++p;
  }
  return std::min(p, to);
}

// Counted in source bytes and separately on either side of the hit, so a result covers about 2000
// at most.
constexpr long kMaxRendered = 1000;

// Scans count bytes of data; fills the outputs of a hit. Position moves past
// what was searched or returned.
int ScanAndRender(const char* data, long count, std::string_view key, int flags, std::string& text,
                  long& position, long& hitPosition) {
  const char* entry = nullptr;
  const char* hit = ScanTextBuffer(&entry, data, count, 0, count, key, flags);
  if (hit == nullptr) {
    position += count;
    return kSearchNotFound;
  }
  const auto* base = reinterpret_cast<const unsigned char*>(data);
  const auto* h = reinterpret_cast<const unsigned char*>(hit);
  const unsigned char* const dataEnd = base + count;
  std::string suffix;
  const unsigned char* stop = RenderEntry(h, dataEnd, dataEnd, kMaxRendered, true, suffix);
  // Rendering stops on the byte 1 that opens the next entry, so the next search begins with that
  // entry.
  position += static_cast<long>(stop - base);
  const auto* e = entry != nullptr ? reinterpret_cast<const unsigned char*>(entry) : h;
  if (e > h) e = h;
  // In a long entry the bytes nearest the hit are kept and its beginning is dropped.
  if (h - e > kMaxRendered) e = h - kMaxRendered;
  std::string prefix;
  RenderEntry(e, h, dataEnd, kMaxRendered, false, prefix);
  // An index into the rendered text, not the file: a marker with number 7 and one blank before the
  // hit are 6 source bytes but render as 4 characters, giving 4.
  hitPosition = static_cast<long>(prefix.size());
  text = std::move(prefix);
  text += suffix;
  return kSearchFound;
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  // Answers false on an error too, so a copy that does not exist yet counts as a different file.
  return std::filesystem::equivalent(a, b, error);
}

// True when the file lies on another file system than the folder: the
// files a shared installation keeps on a network share.
bool OnOtherFileSystem(const std::string& path, const std::string& folder) {
  struct stat file {};
  struct stat dir {};
  if (stat(path.c_str(), &file) != 0 || stat(folder.c_str(), &dir) != 0) return false;
  return file.st_dev != dir.st_dev;
}

}  // namespace

CSearchBuffer::FileStamp CSearchBuffer::StampOf(const std::string& path) {
  struct stat info {};
  if (path.empty() || stat(path.c_str(), &info) != 0) return {};
  return {static_cast<int64_t>(info.st_size),
          static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

void CSearchBuffer::SetFolder(const std::string& folder) {
  folder_ = folder;
  AddBackslash(folder_);
}

void CSearchBuffer::FreeBuffer(int slot) {
  if (slot < 0 || slot >= kSlots) return;
  // Swapping with an empty vector gives the memory back, which clear() need not do. The slot keeps
  // its path, so the next search of that file loads it again.
  std::vector<char>().swap(data_[slot]);
  loadedStamp_[slot] = {};
}

void CSearchBuffer::FreeAll() {
  for (int slot = 0; slot <= lastSlot_ && slot < kSlots; ++slot) FreeBuffer(slot);
}

int CSearchBuffer::FindSlot(const std::string& path) const {
  for (int slot = 0; slot <= lastSlot_; ++slot) {
    // Paths are compared as written; two spellings of one file take two slots.
    if (!sources_[slot].empty() && sources_[slot] == path) return slot;
  }
  return -1;
}

bool CSearchBuffer::PrepareSlotFile(int slot, const std::string& path) {
  if (!FileExists(path)) return false;
  if (!sharedFiles_ || folder_.empty() || !OnOtherFileSystem(path, folder_)) {
    fileNames_[slot] = path;
    return true;
  }
  // The local copy carries the slot number, so two files of one name in
  // different folders never share a copy.
  std::string name;
  GetFileNamePart(path, name);
  fileNames_[slot] = folder_ + std::to_string(slot) + "-" + name;
  const std::string& copy = fileNames_[slot];
  // Source and copy may be one file under two names, which must not be copied onto itself.
  if (SameFile(copy, path)) return true;
  const FileStamp source = StampOf(path);
  if (FileExists(copy) && StampOf(copy) == source) return true;
  if (!CopyFileData(path, copy)) return false;
  // The copy takes the source's time, so a later change of the source shows.
  std::error_code error;
  // An error here is ignored: the copy is still used, but while the stamps differ the next search
  // copies it again.
  std::filesystem::last_write_time(copy, std::filesystem::last_write_time(path, error), error);
  return FileExists(copy);
}

void CSearchBuffer::LoadSlot(int slot, long position) {
  FreeBuffer(slot);
  const std::string& file = fileNames_[slot];
  std::ifstream in(file, std::ios::binary);
  if (!in) return;
  // Taken before the bytes are read, so a change during the reading shows as a different stamp at
  // the next search.
  const FileStamp stamp = StampOf(file);
  const long size = static_cast<long>(stamp.size);
  // On any of these the slot stays empty and SearchFile reads from disk instead.
  if (size == 0 || position < 0 || position >= size || size >= kSearchCacheLimit) return;
  const long wanted = std::min(size, kSearchWindow);
  std::vector<char> bytes(static_cast<std::size_t>(wanted));
  in.read(bytes.data(), wanted);
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  data_[slot] = std::move(bytes);
  loadedStamp_[slot] = stamp;
}

int CSearchBuffer::SearchFile(CSearchBuffer* buffer, const std::string& path, std::string_view key,
                              std::string& text, long& position, long& hitPosition, long& fileSize,
                              long limit, int flags) {
  fileSize = 0;
  hitPosition = -1;
  text.clear();
  std::string diskFile = path;
  if (buffer != nullptr) {
    int slot = buffer->FindSlot(path);
    // When the slots are used up, a new file gets none and is read from disk at each search.
    if (slot < 0 && buffer->lastSlot_ >= -1 && buffer->lastSlot_ < kSlots - 1) {
      slot = ++buffer->lastSlot_;
      buffer->FreeBuffer(slot);
      buffer->sources_[slot] = path;
      buffer->fileNames_[slot].clear();
    }
    if (slot >= 0) {
      if (!buffer->PrepareSlotFile(slot, path)) {
        buffer->FreeBuffer(slot);
      } else {
        diskFile = buffer->fileNames_[slot];
        std::vector<char>& data = buffer->data_[slot];
        // A file changed since it was read is read again.
        if (!data.empty() && StampOf(diskFile) != buffer->loadedStamp_[slot]) buffer->FreeBuffer(slot);
        if (data.empty()) buffer->LoadSlot(slot, position);
        const long held = static_cast<long>(data.size());
        if (held > 0 && position >= 0 && position < held) {
          // This is the number of bytes held, at most kSearchWindow. The limit argument bounds
          // only the disk read below.
          fileSize = held;
          return ScanAndRender(data.data() + position, held - position, key, flags, text, position,
                               hitPosition);
        }
      }
      if (!FileExists(buffer->fileNames_[slot]) && slot == buffer->lastSlot_ && buffer->data_[slot].empty()) {
        // Nothing to hold: the slot is free for the next file.
        buffer->sources_[slot].clear();
        // Only the last slot can be given up this way, because FindSlot looks through 0 to
        // lastSlot_.
        buffer->fileNames_[slot].clear();
        --buffer->lastSlot_;
      }
    }
  }

  std::ifstream in(diskFile, std::ios::binary);
  if (!in) return kSearchCannotOpen;
  const long length = static_cast<long>(StampOf(diskFile).size);
  fileSize = length;
  // A position at the very end is allowed: with length 100 and position 100, n is 1, nothing is
  // read and position becomes 101, so the next call answers kSearchOutsideFile and a caller's loop
  // can end.
  if (position < 0 || position > length) return kSearchOutsideFile;
  const long n = std::min({length + 1 - position, kSearchWindow, limit});
  if (n <= 0) {
    position += std::max(n, 0L);
    return kSearchNotFound;
  }
  std::vector<char> block;
  try {
    block.assign(static_cast<std::size_t>(n), '\0');
  } catch (const std::bad_alloc&) {
    // Moves past the block even though it was not searched, so a repeated call does not try the
    // same block again.
    position += n;
    return kSearchAllocFailed;
  }
  in.seekg(position);
  in.read(block.data(), n);
  const long count = static_cast<long>(std::max<std::streamsize>(in.gcount(), 0));
  if (count <= 0) {
    position += n;
    return kSearchNotFound;
  }
  return ScanAndRender(block.data(), count, key, flags, text, position, hitPosition);
}
