// Opening, creating and closing tables; the record buffer, its fields and
// writes; record locks.
#include "1-platform/dbase/table.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <thread>

#include "1-platform/files/data_file_record.h"
#include "1-platform/dbase/map_guard.h"

namespace {

// A clock read from memory: the file checks of the record reads go by it.
int64_t CoarseMilliseconds() {
  struct timespec now {};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

bool OfdLock(int fd, short type, long long start, long long length, int* error) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = start;
  lock.l_len = length;
  if (fcntl(fd, F_OFD_SETLK, &lock) == 0) return true;
  *error = errno;
  return false;
}

bool IsConflict(int error) { return error == EAGAIN || error == EACCES; }

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  return true;
}

bool Positioned(const DATA4* data) {
  return data->appending || (!data->eof && data->recNo >= 1 && data->recNo <= long(data->Count()));
}

// Builds the handle around an open file whose header was read.
DATA4* Attach(CODE4* code, std::string_view path, int fd, bool readOnly, DbfLayout layout) {
  NoteTableChange();
  auto* data = new DATA4;
  data->code = code;
  data->path = std::string(path);
  data->fd = fd;
  data->readOnly = readOnly;
  data->layout = std::move(layout);
  data->record.assign(data->layout.recWidth, ' ');
  data->fileCheckedAt = CoarseMilliseconds();
  struct stat info {};
  if (fstat(fd, &info) == 0) data->fileSize = info.st_size;
  data->fields.reserve(data->layout.fields.size());
  for (const DbfField& field : data->layout.fields) data->fields.push_back(FIELD4{data, field});
  code->open.push_back(data);
  return data;
}

// Opens the file; for writing it also takes the writer lock. Sets
// *lockedOut when another process holds that lock (the file is then opened
// read-only). -1 with the error set on failure.
int OpenFile(CODE4* code, const std::string& path, bool readOnly, int extraFlags, bool* lockedOut) {
  *lockedOut = false;
  // Not waiting for a writer when the path is a pipe: only a regular file is opened.
  int fd = ::open(path.c_str(), (readOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NONBLOCK | extraFlags, 0666);
  if (fd < 0) {
    SetError(code, e4open, "cannot open " + path + ": " + std::strerror(errno));
    return -1;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    SetError(code, e4open, "cannot open " + path + ": not a regular file");
    return -1;
  }
  if (readOnly) return fd;
  int error = 0;
  if (OfdLock(fd, F_WRLCK, kWriterLockOffset, 1, &error)) return fd;
  ::close(fd);
  if (!IsConflict(error)) {
    SetError(code, e4lock, "cannot lock " + path + ": " + std::strerror(error));
    return -1;
  }
  *lockedOut = true;
  if (extraFlags & O_CREAT) return -1;
  fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) SetError(code, e4open, "cannot open " + path + ": " + std::strerror(errno));
  return fd;
}

}  // namespace

CODE4::CODE4() = default;

CODE4::~CODE4() {
  // A table created and never closed was not finished: the one it would
  // have replaced stays.
  while (!open.empty()) {
    DATA4* data = open.back();
    if (data->created) {
      data->changed = data->appending = false;
      data->created->Abandon();
    }
    d4close(data);
  }
}

int code4initLow(CODE4* code) {
  if (code == nullptr) return -1;
  code->errorCode = 0;
  code->errorText.clear();
  code->readOnly = 0;
  code->lockAttempts = 1;
  code->lockDelay = 100;
  return 0;
}

int error4default(CODE4* code, int errorCode, std::string_view text) {
  if (code == nullptr) return errorCode;
  code->errorCode = errorCode;
  code->errorText = std::string(text);
  return errorCode;
}

int SetError(CODE4* code, int error, std::string_view text) { return error4default(code, error, text); }

int CheckWritable(DATA4* data) {
  if (!data->readOnly && !data->writeForbidden) return 0;
  return SetError(
      data->code, e4readOnly,
      data->path + (data->writeForbidden ? " lies beside an index of another program; it is not written"
                                         : " is open read-only"));
}

bool ReadAt(int fd, char* buffer, size_t length, long long offset) {
  while (length > 0) {
    ssize_t n = ::pread(fd, buffer, length, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = 0;  // the file ends first
    if (n <= 0) return false;
    buffer += n;
    length -= size_t(n);
    offset += n;
  }
  return true;
}

namespace {

long SystemWrite(int fd, const void* bytes, unsigned long length, long long offset) {
  return ::pwrite(fd, bytes, length, offset);
}

FileWriter g_pfnFileWriter = SystemWrite;

}  // namespace

void d4fileWriter(FileWriter writer) { g_pfnFileWriter = writer != nullptr ? writer : SystemWrite; }

bool WriteAt(int fd, const char* buffer, size_t length, long long offset) {
  while (length > 0) {
    ssize_t n = g_pfnFileWriter(fd, buffer, length, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;
    if (n <= 0) return false;
    buffer += n;
    length -= size_t(n);
    offset += n;
  }
  return true;
}

void SetEof(DATA4* data) {
  data->recNo = long(data->Count()) + 1;
  data->eof = true;
  data->bof = data->Count() == 0;
  data->changed = false;
  data->appending = false;
  data->tagPosValid = false;
  std::fill(data->record.begin(), data->record.end(), ' ');
}

namespace {

bool g_bMapRecords = true;

enum class Copied { kDone, kNotMapped, kFileShrank };

// Copies the bytes from the table's map. kNotMapped when they are not in
// the file or no map can be made: the caller reads them instead.
Copied CopyMapped(DATA4* data, char* to, size_t length, long long offset) {
  const char* from = MappedBytes(data, offset, length);
  if (from == nullptr) return Copied::kNotMapped;
  const unsigned lost = LostPageReads();
  std::memcpy(to, from, length);
  return LostPageReads() == lost ? Copied::kDone : Copied::kFileShrank;
}

}  // namespace

std::string ReadFailure() { return errno != 0 ? std::strerror(errno) : "the file ends before it"; }

namespace {
std::atomic<unsigned long> g_nTableChanges{0};
}  // namespace

void NoteTableChange() { g_nTableChanges.fetch_add(1, std::memory_order_relaxed); }

unsigned long d4changeCount() { return g_nTableChanges.load(std::memory_order_relaxed); }

namespace {
std::mutex g_changedMutex;
std::string g_firstChanged;  // guarded by g_changedMutex
}  // namespace

std::string d4changedUnderReader() {
  std::lock_guard lock(g_changedMutex);
  return g_firstChanged;
}

int TableChanged(DATA4* data, std::string_view how) {
  NoteTableChange();
  if (data->fileChanged.empty()) {
    data->fileChanged = std::string(how);
    std::lock_guard lock(g_changedMutex);
    if (g_firstChanged.empty()) g_firstChanged = data->path + " " + data->fileChanged;
  }
  return SetError(data->code, e4read,
                  data->path + " " + data->fileChanged + " under this reader; it must be opened again");
}

bool FileHolds(DATA4* data, long long end) {
  if (!data->fileChanged.empty()) {
    TableChanged(data, data->fileChanged);
    return false;
  }
  const int64_t now = CoarseMilliseconds();
  if (end <= data->fileSize && now - data->fileCheckedAt < kFileCheckInterval) return true;
  struct stat open {}, named {};
  if (fstat(data->fd, &open) != 0) {
    TableChanged(data, "cannot be looked at");
    return false;
  }
  data->fileSize = open.st_size;
  data->fileCheckedAt = now;
  if (open.st_size < end) {
    TableChanged(data, "shrank");
    return false;
  }
  // A table made here and not yet closed is not under its name yet.
  if (data->created) return true;
  if (stat(data->path.c_str(), &named) != 0 || named.st_dev != open.st_dev || named.st_ino != open.st_ino) {
    TableChanged(data, "was replaced by another file");
    return false;
  }
  return true;
}

void d4mapRecords(bool on) { g_bMapRecords = on; }

// The file is mapped anew, as it is now, when the bytes lie past the map
// (the table grew).
const char* MappedBytes(DATA4* data, long long offset, size_t length) {
  if (!g_bMapRecords || offset < 0) return nullptr;
  const auto end = static_cast<unsigned long long>(offset) + length;
  if (data->map == nullptr || end > data->mapLength) {
    struct stat info {};
    if (fstat(data->fd, &info) != 0 || static_cast<unsigned long long>(info.st_size) < end) return nullptr;
    // Not populated at once: a translation touches a few pages of a large
    // table, and the kernel maps the neighbours of a touched page with it.
    // The old map goes only once the new one stands: tags read keys from it.
    void* map = ::mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_SHARED, data->fd, 0);
    if (map == MAP_FAILED) return nullptr;
    // A page the file loses later reads as zeros, not as the end of the
    // process; without a guard the file is read instead.
    if (!GuardMap(map, size_t(info.st_size))) {
      ::munmap(map, size_t(info.st_size));
      return nullptr;
    }
    Unmap(data);
    data->map = static_cast<const char*>(map);
    data->mapLength = size_t(info.st_size);
  }
  return data->map + offset;
}

void Unmap(DATA4* data) {
  if (data->map != nullptr) {
    UnguardMap(data->map);
    ::munmap(const_cast<char*>(data->map), data->mapLength);
  }
  data->map = nullptr;
  data->mapLength = 0;
}

int ReadRecord(DATA4* data, long n) {
  const long long end = data->Offset(n) + (long long)data->record.size();
  if (!FileHolds(data, end)) {
    SetEof(data);
    return data->code->errorCode;
  }
  const Copied copied = CopyMapped(data, data->record.data(), data->record.size(), data->Offset(n));
  if (copied == Copied::kFileShrank) {
    SetEof(data);
    return TableChanged(data, "shrank");
  }
  if (copied == Copied::kNotMapped &&
      !ReadAt(data->fd, data->record.data(), data->record.size(), data->Offset(n))) {
    const std::string why = ReadFailure();
    SetEof(data);
    data->fileCheckedAt = 0;  // look at the file now
    if (!FileHolds(data, end)) return data->code->errorCode;
    return SetError(data->code, e4read, "cannot read record " + std::to_string(n) + " of " + data->path + ": " + why);
  }
  data->recNo = n;
  data->bof = data->eof = false;
  data->changed = false;
  data->appending = false;
  data->tagPosValid = false;
  return 0;
}

int FlushRecord(DATA4* data) {
  if (!data->changed || data->appending) return 0;
  NoteTableChange();
  if (data->eof || data->recNo < 1 || data->recNo > long(data->Count())) {
    data->changed = false;
    return 0;
  }
  if (int rc = CheckWritable(data)) return rc;
  if (int rc = JournalBeforeWrite(data, data->recNo)) {
    data->changed = false;  // never written: the change is dropped
    return rc;
  }
  if (int rc = OwnKeys(data)) return rc;
  if (!WriteAt(data->fd, data->record.data(), data->record.size(), data->Offset(data->recNo))) {
    const int error = errno;
    JournalWriteFailed(data);
    return SetError(data->code, e4write,
                    "cannot write record " + std::to_string(data->recNo) + " of " + data->path + ": " +
                        std::strerror(error));
  }
  data->changed = false;
  UpdateKeys(data, uint32_t(data->recNo), data->record.data());
  std::string stamp = HeaderDateAndCount(data->Count());
  if (!WriteAt(data->fd, stamp.data(), stamp.size(), 1)) {
    const int error = errno;
    JournalWriteFailed(data);
    return SetError(data->code, e4write, "cannot write the header of " + data->path + ": " + std::strerror(error));
  }
  return 0;
}

DATA4* d4open(CODE4* code, std::string_view path) {
  if (code == nullptr || code->errorCode < 0) return nullptr;
  std::string name(path);
  bool lockedOut = false;
  int fd = OpenFile(code, name, code->readOnly != 0, 0, &lockedOut);
  if (fd < 0) return nullptr;
  // A run that was cut short is undone before anything reads the table.
  std::string recoveryError;
  if (code->readOnly == 0 && !lockedOut && !RecoverJournal(fd, name, &recoveryError)) {
    ::close(fd);
    SetError(code, e4write, name + ": " + recoveryError);
    return nullptr;
  }
  std::string why;
  // A table only read is held against the data build's record first, so a
  // damaged one is said as such; one the user may write is his own.
  const bool readOnly = code->readOnly != 0 || lockedOut;
  if (readOnly && !CheckDataFile(name, &why, fd)) {
    ::close(fd);
    SetError(code, e4data, why);
    return nullptr;
  }
  struct stat info {};
  fstat(fd, &info);
  std::string prefix(kDbfPrefixLen, '\0');
  std::string header;
  DbfLayout layout;
  int rc = e4data;
  if (info.st_size < (off_t)kDbfPrefixLen || !ReadAt(fd, prefix.data(), prefix.size(), 0)) {
    why = "the file is shorter than a table header";
  } else {
    header.resize(std::min<long long>(DbfHeaderLength(prefix), info.st_size));
    if (ReadAt(fd, header.data(), header.size(), 0))
      rc = ParseDbfHeader(header, info.st_size, &layout, &why);
    else
      why = "cannot read the header";
  }
  if (rc != 0) {
    ::close(fd);
    SetError(code, rc, name + ": " + why);
    return nullptr;
  }
  DATA4* data = Attach(code, name, fd, readOnly, std::move(layout));
  if (lockedOut) SetError(code, r4locked, name + " is written by another process; opened read-only");
  return data;
}

DATA4* d4create(CODE4* code, std::string_view path, const std::vector<FIELD4INFO>& fields, int codePage) {
  if (code == nullptr || code->errorCode < 0) return nullptr;
  std::string name(path);
  DbfLayout layout;
  std::string why;
  if (LayOutFields(fields, codePage, &layout, &why) != 0) {
    SetError(code, e4data, name + ": " + why);
    return nullptr;
  }
  // The table there now keeps its rows and its readers until the new one
  // is finished; no other process may start writing it meanwhile.
  int replacedFd = -1;
  struct stat old {};
  if (stat(name.c_str(), &old) == 0) {
    replacedFd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    int error = 0;
    if (replacedFd >= 0 && !OfdLock(replacedFd, F_RDLCK, kWriterLockOffset, 1, &error) && IsConflict(error)) {
      ::close(replacedFd);
      SetError(code, e4lock, name + " is written by another process; not replaced");
      return nullptr;
    }
  }
  // A journal of an earlier table of that name must not undo the new one.
  ::unlink((name + ".JNL").c_str());
  auto created = std::make_unique<FileReplacement>();
  std::string bytes = BuildDbfHeader(layout);
  bytes += kDbfEofByte;
  if (!created->Open(name) || !WriteAt(created->Descriptor(), bytes.data(), bytes.size(), 0)) {
    const int error = created->Error() != 0 ? created->Error() : errno;
    created->Abandon();
    if (replacedFd >= 0) ::close(replacedFd);
    SetError(code, error == EACCES ? e4open : e4write, "cannot create " + name + ": " + std::strerror(error));
    return nullptr;
  }
  int error = 0;
  OfdLock(created->Descriptor(), F_WRLCK, kWriterLockOffset, 1, &error);
  DATA4* data = Attach(code, name, created->Descriptor(), false, std::move(layout));
  data->created = std::move(created);
  data->replacedFd = replacedFd;
  return data;
}

int d4close(DATA4* data) {
  if (data == nullptr) return -1;
  NoteTableChange();
  int rc = FlushRecord(data);
  CloseJournal(data);
  CloseIndexes(data);
  Unmap(data);
  if (data->created) {
    // A table made here takes its path only whole: after a failed write
    // the one it would have replaced stays.
    if (data->code->errorCode < 0 || rc != 0) data->created->Abandon();
    if (data->created->IsOpen() && !data->created->Commit())
      rc = SetError(data->code, e4write,
                    "cannot put " + data->path + " in place: " + std::strerror(data->created->Error()));
    data->created.reset();
  } else {
    ::close(data->fd);  // also drops the file's locks
  }
  if (data->replacedFd >= 0) ::close(data->replacedFd);
  auto& open = data->code->open;
  open.erase(std::remove(open.begin(), open.end(), data), open.end());
  delete data;
  return rc;
}

int d4flush(DATA4* data) { return Blocked(data) ? -1 : FlushRecord(data); }

int d4optimize(DATA4*, int) { return 0; }

// Fields.

FIELD4* d4fieldJ(DATA4* data, int number) {
  if (data == nullptr || number < 1 || number > int(data->fields.size())) return nullptr;
  return &data->fields[size_t(number - 1)];
}

int d4fieldNumber(DATA4* data, std::string_view name) {
  if (data == nullptr) return -1;
  for (size_t i = 0; i < data->fields.size(); ++i)
    if (SameName(data->fields[i].info.name, name)) return int(i + 1);
  return -1;
}

FIELD4* d4field(DATA4* data, std::string_view name) { return d4fieldJ(data, d4fieldNumber(data, name)); }
int d4numFields(DATA4* data) { return data == nullptr ? 0 : int(data->fields.size()); }
int f4len(const FIELD4* field) { return field == nullptr ? 0 : field->info.len; }
int f4type(const FIELD4* field) { return field == nullptr ? 0 : field->info.type; }
int f4decimals(const FIELD4* field) { return field == nullptr ? 0 : field->info.dec; }
const char* f4name(const FIELD4* field) { return field == nullptr ? "" : field->info.name.c_str(); }

const char* f4ptr(const FIELD4* field) {
  return field == nullptr ? "" : field->data->record.data() + field->info.offset;
}

std::string f4str(const FIELD4* field) {
  return field == nullptr ? std::string() : std::string(f4ptr(field), size_t(field->info.len));
}

int f4assign(FIELD4* field, std::string_view bytes) {
  if (field == nullptr || Blocked(field->data)) return -1;
  DATA4* data = field->data;
  if (int rc = CheckWritable(data)) return rc;
  if (!Positioned(data))
    return SetError(data->code, e4param, "no current record to assign to in " + data->path);
  char* to = data->record.data() + field->info.offset;
  size_t n = std::min(bytes.size(), size_t(field->info.len));
  if (n > 0) std::memcpy(to, bytes.data(), n);  // an empty view may have no data
  std::memset(to + n, ' ', size_t(field->info.len) - n);
  data->changed = true;
  return 0;
}

int f4memoAssignN(FIELD4* field, const char* bytes, unsigned length) {
  return f4assign(field, std::string_view(bytes == nullptr ? "" : bytes, bytes == nullptr ? 0 : length));
}

// Deleted flag, append.

namespace {

int MarkRecord(DATA4* data, char mark, bool whole) {
  if (Blocked(data)) return -1;
  if (int rc = CheckWritable(data)) return rc;
  if (!Positioned(data)) return SetError(data->code, e4param, "no current record in " + data->path);
  if (whole)
    std::fill(data->record.begin(), data->record.end(), mark);
  else
    data->record[0] = mark;
  data->changed = true;
  return 0;
}

}  // namespace

int d4deleted(DATA4* data) { return data != nullptr && data->record[0] == '*' ? 1 : 0; }
int d4delete(DATA4* data) { return MarkRecord(data, '*', false); }
int d4recall(DATA4* data) { return MarkRecord(data, ' ', false); }
int d4blank(DATA4* data) { return MarkRecord(data, ' ', true); }

int d4appendStart(DATA4* data, int) {
  if (Blocked(data)) return -1;
  if (int rc = CheckWritable(data)) return rc;
  if (int rc = FlushRecord(data)) return rc;
  data->appending = true;
  data->changed = true;
  return 0;
}

int d4append(DATA4* data) {
  if (Blocked(data)) return -1;
  if (int rc = CheckWritable(data)) return rc;
  if (!data->appending)
    return SetError(data->code, e4param, "d4append without d4appendStart on " + data->path);
  if (data->Count() == 0xFFFFFFFFu) return SetError(data->code, e4write, data->path + " is full");
  uint32_t n = data->Count() + 1;
  NoteTableChange();
  // The record and the end byte first, the count after: a torn append never
  // counts a record that is not there.
  if (int rc = JournalBeforeWrite(data, 0)) {
    data->appending = false;
    SetEof(data);
    return rc;
  }
  if (int rc = OwnKeys(data)) return rc;
  std::string bytes(data->record.begin(), data->record.end());
  bytes += kDbfEofByte;
  if (!WriteAt(data->fd, bytes.data(), bytes.size(), data->Offset(n))) {
    const int error = errno;
    JournalWriteFailed(data);
    data->appending = false;
    SetEof(data);
    return SetError(data->code, e4write, "cannot append to " + data->path + ": " + std::strerror(error));
  }
  std::string stamp = HeaderDateAndCount(n);
  if (!WriteAt(data->fd, stamp.data(), stamp.size(), 1)) {
    const int error = errno;
    JournalWriteFailed(data);
    data->appending = false;
    SetEof(data);
    return SetError(data->code, e4write, "cannot write the header of " + data->path + ": " + std::strerror(error));
  }
  data->layout.recCount = n;
  AddKeys(data, n, data->record.data());
  data->recNo = long(n);
  data->bof = data->eof = false;
  data->changed = false;
  data->appending = false;
  data->tagPosValid = false;
  return 0;
}

char* d4recordLow(DATA4* data) { return data == nullptr ? nullptr : data->record.data(); }
unsigned d4recWidthLow(DATA4* data) { return data == nullptr ? 0 : data->layout.recWidth; }
long d4recPosition(DATA4* data, long recNo) { return data == nullptr ? -1 : long(data->Offset(recNo)); }
int d4readOnly(DATA4* data) { return data != nullptr && (data->readOnly || data->writeForbidden) ? 1 : 0; }

// Locks.

int d4lockInternal(DATA4* data, long recNo) {
  if (Blocked(data)) return -1;
  if (recNo < 1 || recNo > long(data->Count()))
    return SetError(data->code, e4param, "cannot lock record " + std::to_string(recNo) + " of " + data->path);
  if (data->readOnly || data->writeForbidden) return 0;
  int attempts = std::max(1, data->code->lockAttempts);
  for (int i = 0; i < attempts; ++i) {
    int error = 0;
    if (OfdLock(data->fd, F_WRLCK, kWriterLockOffset + recNo, 1, &error)) return 0;
    if (!IsConflict(error))
      return SetError(data->code, e4lock, "cannot lock " + data->path + ": " + std::strerror(error));
    if (i + 1 < attempts)
      std::this_thread::sleep_for(std::chrono::milliseconds(std::max(0, data->code->lockDelay)));
  }
  return r4locked;
}

int d4unlock(DATA4* data) {
  if (data == nullptr) return -1;
  // Locks are released even while an error is pending, so that a failed
  // write never keeps other programs out.
  int rc = Blocked(data) ? 0 : FlushRecord(data);
  int error = 0;
  if (!data->readOnly && !data->writeForbidden) OfdLock(data->fd, F_UNLCK, kWriterLockOffset + 1, 0, &error);
  return rc;
}

// Memory helpers.

void* u4allocDefault(std::size_t size) { return std::calloc(size == 0 ? 1 : size, 1); }
void u4freeDefault(void* block) { std::free(block); }

unsigned u4ncpy(char* to, const char* from, unsigned size) {
  if (to == nullptr || size == 0) return 0;
  unsigned n = 0;
  if (from != nullptr)
    while (n + 1 < size && from[n] != '\0') {
      to[n] = from[n];
      ++n;
    }
  to[n] = '\0';
  return n;
}
