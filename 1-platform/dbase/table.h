#pragma once

// Inside of the table layer: the structures behind the handles of dbase.h
// and the helpers its source files share. Callers use dbase.h only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "1-platform/dbase/dbase.h"
#include "1-platform/dbase/dbf_header.h"
#include "1-platform/files/replace_file.h"

struct FIELD4 {
  DATA4* data = nullptr;
  DbfField info;
};

// Adds one to d4changeCount.
void NoteTableChange();

// Memory for a large array of keys or entries: a few megabytes filled at
// once (an order read whole, a sort's copy of the keys) take huge pages
// where the system offers them, as faulting them in a page at a time costs
// more than the filling.
void* AllocateLargeBytes(std::size_t bytes);
void FreeLargeBytes(void* memory, std::size_t bytes) noexcept;

// Bytes that are written over before they are read, so not cleared first.
template <typename T>
struct UninitializedAllocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = UninitializedAllocator<U>;
  };
  UninitializedAllocator() = default;
  template <typename U>
  UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateLargeBytes(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { FreeLargeBytes(p, n * sizeof(T)); }
  template <typename U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};
using ByteVector = std::vector<char, UninitializedAllocator<char>>;

struct TAG4 {
  INDEX4* index = nullptr;
  std::string name;
  int fieldOffset = 0;  // of the key field in the record
  int keyLen = 0;
  // Keys by record number. Until this process writes the table they are
  // read where they lie, in the table's map (no copy at open; every read of
  // them checks for pages the file lost, see map_guard.h); then they are copied here (ownKeys)
  // and kept up to date with the writes.
  ByteVector keys;  // stored key of record n at (n - 1) * keyLen
  bool ownKeys = false;
  uint32_t keyCount = 0;
  // The order: entries of the key followed by the record number, sorted.
  // Keeping the key inline makes a seek touch one place per step. Taken from
  // the persisted order (read from the side file, whose later changes then
  // cannot reach it) or sorted when first used: a tag nobody moves by costs
  // nothing.
  mutable ByteVector entries;
  mutable bool ordered = false;
  // Taken from a side file whose writer checked it: trusted for reads, and
  // checked here before any write relies on its record numbers.
  mutable bool entriesUnchecked = false;
  // Counts the changes of the entries; whatever is made from them notes
  // the count it was made at.
  mutable uint64_t entriesChanges = 0;
  // The first eight key bytes (big-endian) of every kSeekStep-th entry: a
  // seek narrows its search there, in a few cache lines, before it touches
  // the entries, which lie a cache miss apart. Made when first needed after
  // the entries change.
  static constexpr size_t kSeekStep = 32;
  mutable std::vector<uint64_t> seekHeads;
  mutable uint64_t seekHeadsAt = ~uint64_t{0};

  size_t Stride() const { return size_t(keyLen) + sizeof(uint32_t); }
  const char* EntryData() const { return entries.data(); }
  size_t EntryBytes() const { return entries.size(); }
  void ClearEntries() const;
  // Checks entries taken unchecked before a write relies on them; entries
  // that do not hold up are dropped, and the tag is sorted anew when next
  // used.
  void CheckEntries() const;
  size_t Count() const {
    Order();
    return EntryBytes() / Stride();
  }
  inline const char* Key(uint32_t recNo) const;
  const char* KeyAt(size_t pos) const {
    Order();
    return EntryData() + pos * Stride();
  }
  uint32_t RecAt(size_t pos) const;
  // First position whose (key, record) is not below the given pair.
  size_t LowerBound(const char* key, uint32_t recNo) const;
  // First position whose key's first length bytes are not below the text.
  size_t PrefixLowerBound(const char* text, size_t length) const;
  // Position of a record in the order (its stored key must be current).
  size_t PositionOf(uint32_t recNo) const;
  void Insert(size_t pos, const char* key, uint32_t recNo);
  void Erase(size_t pos);
  // Takes the persisted order or sorts the stored keys, unless that was done.
  void Order() const;

 private:
  // Narrows [lo, hi) to the stretch between two seek heads that holds the
  // first position whose key's first length bytes are not below the text.
  void NarrowBySeekHeads(const char* text, size_t length, size_t& lo, size_t& hi) const;
};

// What a persisted order is checked against: the table as it was when the
// index was opened.
struct TableStamp {
  uint64_t size = 0;
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t mtimeSec = 0;
  int64_t mtimeNsec = 0;
  uint32_t recCount = 0;
  uint32_t recWidth = 0;
  uint32_t headerLen = 0;
  uint32_t reserved = 0;
  bool operator==(const TableStamp&) const = default;
};

// A section of the side file: one tag's persisted order.
struct OrderSection {
  std::string name;
  uint32_t fieldOffset = 0;
  uint32_t keyLen = 0;
  uint64_t offset = 0;
  uint64_t length = 0;
  uint64_t checksum = 0;
};

struct INDEX4 {
  DATA4* data = nullptr;
  std::string path;
  std::vector<std::unique_ptr<TAG4>> tags;
  // The persisted orders beside the index (see order_file.cpp).
  TableStamp stamp;
  bool stampTaken = false;
  bool stampOldEnough = false;  // the table was last changed well before the index opened
  bool tableWritten = false;    // by this process since: nothing more is persisted
  bool olderOrderFile = false;  // an order was taken from a first-version side file
  std::vector<OrderSection> sections;  // of a side file whose header matched
};

struct DATA4 {
  CODE4* code = nullptr;
  std::string path;
  int fd = -1;
  // A table made by d4create lives in a temporary file beside its path
  // until d4close puts it there; meanwhile the table it replaces stays
  // under the path, locked against other writers by replacedFd.
  std::unique_ptr<FileReplacement> created;
  int replacedFd = -1;
  // When the file was last looked at (milliseconds of a coarse clock) and
  // the size it had then: looking costs more than reading a record, so it
  // is done now and then, and whenever a read goes past that size.
  int64_t fileCheckedAt = 0;
  long long fileSize = 0;
  // What another program did to the file ("shrank"...); once it is set,
  // every read of the table fails until it is opened again.
  std::string fileChanged;
  bool readOnly = false;
  bool writeForbidden = false;  // a foreign index lies beside it
  DbfLayout layout;
  std::vector<FIELD4> fields;
  std::vector<char> record;  // the record buffer
  // A shared read-only map of the file's first mapLength bytes; null when
  // none is made yet.
  const char* map = nullptr;
  size_t mapLength = 0;

  long recNo = 0;
  bool bof = false;
  bool eof = false;
  bool changed = false;
  bool appending = false;

  std::vector<std::unique_ptr<INDEX4>> indexes;  // in open order
  std::vector<TAG4*> tagOrder;
  TAG4* selected = nullptr;
  size_t tagPos = 0;  // position of recNo in the selected tag's order
  bool tagPosValid = false;

  // The journal of the writes since d4journalStart (journal.cpp).
  int journalDepth = 0;                 // nested starts
  int journalFd = -1;                   // open once the first write came
  std::vector<uint32_t> journalRecords;  // records whose old bytes it holds
  // A write of a journalled run failed: the table may be half written and
  // is not written again by this handle; its next open undoes the run.
  bool journalBroken = false;

  uint32_t Count() const { return layout.recCount; }
  long long Offset(long n) const {
    return (long long)layout.headerLen + (long long)(n - 1) * (long long)layout.recWidth;
  }
};

// Sets the connection's error; answers the code.
int SetError(CODE4* code, int error, std::string_view text);
// The connection has an error pending: the call must do nothing.
inline bool Blocked(const DATA4* data) { return data == nullptr || data->code->errorCode < 0; }
// Refuses writes on a read-only table; 0 when writing is allowed.
int CheckWritable(DATA4* data);
// Writes a changed buffer back; 0 or an error code.
int FlushRecord(DATA4* data);
// The bytes at offset in the table's map (made or renewed as needed); null
// when records are not mapped or the bytes are not in the file.
const char* MappedBytes(DATA4* data, long long offset, size_t length);
// Drops the table's map; the next read makes a new one.
void Unmap(DATA4* data);
// Sets the error of a table whose file another program shrank or replaced
// under this handle; answers the code.
int TableChanged(DATA4* data, std::string_view how);
// Why the last ReadAt failed, for a message.
std::string ReadFailure();
// Whether the file under the table's path is still the one open here and
// holds `end` bytes (looked at no more often than every kFileCheckInterval
// while reads stay within the size seen); sets the error when not.
inline constexpr int64_t kFileCheckInterval = 50;
bool FileHolds(DATA4* data, long long end);
// Reads record n (1..count) into the buffer and makes it current.
int ReadRecord(DATA4* data, long n);
// Puts the cursor at the end of the file with a blank buffer.
void SetEof(DATA4* data);
// Full pread/pwrite; false on failure or a short transfer, with errno
// set (0 for a read past the end of the file). Writes go through the
// writer of d4fileWriter.
bool ReadAt(int fd, char* buffer, size_t length, long long offset);
bool WriteAt(int fd, const char* buffer, size_t length, long long offset);

// Journal (journal.cpp).
// Saves what a write of record n (0: an append) is about to change, when a
// journalled run is going on; 0, or an error code when the journal cannot
// be written (the write must then not happen) or the table is broken.
int JournalBeforeWrite(DATA4* data, long n);
// Notes a failed write: a journalled run breaks the table (see DATA4).
void JournalWriteFailed(DATA4* data);
// Undoes the run a journal beside the table records, before a table is
// opened for writing (the caller holds the writer lock). False, with why,
// when the journal is there but the table cannot be put back.
bool RecoverJournal(int fd, const std::string& path, std::string* why);
// Closes a journal left open (a broken run keeps its file).
void CloseJournal(DATA4* data);
// Makes the file's written bytes durable, unless syncing is switched off.
bool SyncFile(int fd);

// A stored key where it lies: in the tag's copy, or in the table's map,
// where a read must check LostPageReads (map_guard.h) around it.
inline const char* TAG4::Key(uint32_t recNo) const {
  if (ownKeys) return keys.data() + size_t(recNo - 1) * size_t(keyLen);
  const DATA4* data = index->data;
  return data->map + data->Offset(long(recNo)) + fieldOffset;
}

// Index side (index.cpp).
// Brings every tag up to date with the stored record n before it is written.
void UpdateKeys(DATA4* data, uint32_t recNo, const char* newRecord);
// Adds the keys of the record just appended.
void AddKeys(DATA4* data, uint32_t recNo, const char* newRecord);
void CloseIndexes(DATA4* data);
// Copies every tag's keys out of the map before this process writes the
// table; an error code when the file no longer holds them.
int OwnKeys(DATA4* data);
// Copies a stored key (keyLen bytes) to `to`; false (with the error set)
// when the table's file no longer holds it.
bool CopyKey(const TAG4& tag, uint32_t recNo, char* to);

// Persisted orders (order_file.cpp).
// The side file of an index (see d4ordersBesideIndexes); empty when there
// is no cache folder.
std::string OrderFilePath(const INDEX4* index);
// Notes the table's stamp and reads the side file's header when it matches.
void OpenOrderFile(INDEX4* index);
// Fills the tag's entries from the side file; false when there is no
// persisted order for it or it does not hold up (then the caller sorts).
bool TakePersistedOrder(const TAG4& tag);
// Whether the bytes are a sorted permutation of the tag's records whose
// keys, where sampled, agree with the table.
bool OrderHoldsUp(const TAG4& tag, const char* entries, size_t bytes);
// The checksum of the side file's head and of each order in it.
uint64_t OrderFileChecksum(const char* bytes, size_t length);
// Writes the sorted tags of the index to its side file when the table is
// still as it was when the index opened. A refused write only means no
// persistence.
void PersistOrders(INDEX4* index);
