#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text data files of the grammar window (".GRM", ".TCX") searched for a word.
// The files are byte streams in the program's code page: byte 1 starts an
// entry, byte 3 followed by a 32-bit little-endian number is a record marker.
//
// CSearchBuffer keeps up to four such files read whole in memory, keyed by
// the file's full path, so that repeated searches do not read the disk again;
// with the shared-files flag set, a file that lies on another file system
// than the copy folder is first copied there (and copied again when its
// source changes size or time). User-interface thread only.

// Search flags (the low byte of the flags word).
inline constexpr int kSearchExact = 2;            // unfolded bytes, no word-boundary checks
inline constexpr int kSearchWholeWord = 4;        // the byte after the key must be a boundary
inline constexpr int kSearchTolerantBlank = 128;  // a final blank of the key matches " .,;?!"

// Statuses of CSearchBuffer::SearchFile.
inline constexpr int kSearchFound = 1;
inline constexpr int kSearchNotFound = 0;
inline constexpr int kSearchLockFailed = -1;
inline constexpr int kSearchAllocFailed = -2;
inline constexpr int kSearchCannotOpen = -4;
inline constexpr int kSearchOutsideFile = -6;

// Files of this size or more are never cached; a cached file keeps at most
// its first kSearchWindow bytes, and a disk read takes at most that many.
inline constexpr long kSearchCacheLimit = 4'000'000;
inline constexpr long kSearchWindow = 1'047'576;

// The lower-case table the folded scans use: entry b = ToLowerChar(b) of
// the selected case alphabet. Filled by BuildLowerCaseTable.
extern std::array<unsigned char, 256> g_abLowerCase;
// Fills the table unless the flags ask for an exact search.
void BuildLowerCaseTable(int flags);

// Finds the key in count bytes of data from start. Folded searches compare
// the data through g_abLowerCase against the key as given (already
// lower-cased by the caller). Answers the first hit, or null; entryStart is
// the beginning of the hit's entry (a byte 1 or a record marker's byte 3).
const char* ScanTextBuffer(const char** entryStart, const char* data, long length, long start, long count,
                           std::string_view key, int flags);

class CSearchBuffer {
 public:
  static constexpr int kSlots = 4;

  CSearchBuffer() = default;
  virtual ~CSearchBuffer() { FreeAll(); }
  CSearchBuffer(const CSearchBuffer&) = delete;
  CSearchBuffer& operator=(const CSearchBuffer&) = delete;

  // The folder of the local copies, ending in '/'.
  void SetFolder(const std::string& folder);
  const std::string& GetFolder() const { return folder_; }
  void SetSharedFiles(int on) { sharedFiles_ = on; }
  int GetSharedFiles() const { return sharedFiles_; }

  // Releases a slot's bytes; the slot keeps its file.
  void FreeBuffer(int slot);
  void FreeAll();

  // Searches the file from position for the key. On a hit (status 1) text is
  // the hit's entry with record markers shown as byte 3, the number in
  // decimal and byte 4; hitPosition is where the hit lies in text; position
  // moves past the returned text. Not found (0): position moves past the
  // bytes searched. Buffer may be null (no caching). See the status
  // constants above.
  static int SearchFile(CSearchBuffer* buffer, const std::string& path, std::string_view key,
                        std::string& text, long& position, long& hitPosition, long& fileSize, long limit,
                        int flags);

  // Read by the tests and the grammar window's status line.
  int LastSlot() const { return lastSlot_; }
  const std::string& SlotFile(int slot) const { return fileNames_[slot]; }
  long SlotSize(int slot) const { return static_cast<long>(data_[slot].size()); }

 private:
  // The slot holding the file of this path, or -1.
  int FindSlot(const std::string& path) const;
  // Makes or refreshes the slot's file for the source; false when there is
  // nothing to read.
  bool PrepareSlotFile(int slot, const std::string& path);
  // Reads the slot's file into memory when it is small enough and the
  // position lies inside it.
  void LoadSlot(int slot, long position);

  std::string folder_;
  std::array<std::string, kSlots> sources_;    // the full path searched for
  std::array<std::string, kSlots> fileNames_;  // the file read: the source or its local copy
  std::array<std::vector<char>, kSlots> data_;
  struct FileStamp {
    int64_t size = -1;
    int64_t time = 0;
    bool operator==(const FileStamp&) const = default;
  };
  static FileStamp StampOf(const std::string& path);
  std::array<FileStamp, kSlots> loadedStamp_{};  // the slot file when it was read
  int lastSlot_ = -1;
  int sharedFiles_ = 0;
};
