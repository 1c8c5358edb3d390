// The journal of a table's journalled runs: the stored bytes of every
// record a run writes over, and the header's count, kept beside the table
// until the run ends, so that a run cut short can be undone.
//
// The file: a 32-byte header (magic, header length, record width, count,
// the seven header bytes of date and count as they were, a checksum), then
// one entry per record: its number, its old bytes and a checksum. The
// header and each entry are durable before the table is written, so a torn
// journal only ever lacks entries whose records were never touched.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "1-platform/dbase/table.h"

namespace {

constexpr char kJournalMagic[8] = {'T', 'R', 'N', 'J', 'N', 'L', '1', '\n'};
constexpr size_t kHeaderSize = 32;
constexpr size_t kStampOffset = 1;  // date (3 bytes) and count (4) in the table
constexpr size_t kStampSize = 7;

bool g_bSyncWrites = true;

uint32_t Checksum(const char* bytes, size_t length) {
  uint32_t hash = 2166136261u;
  for (size_t i = 0; i < length; ++i) {
    hash ^= static_cast<unsigned char>(bytes[i]);
    hash *= 16777619u;
  }
  return hash;
}

void PutU32(std::string& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

uint32_t GetU32(const char* bytes) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
  return value;
}

uint16_t GetU16(const char* bytes) {
  return static_cast<uint16_t>(static_cast<unsigned char>(bytes[0]) | (static_cast<unsigned char>(bytes[1]) << 8));
}

std::string JournalPath(const std::string& tablePath) { return tablePath + ".JNL"; }

size_t EntrySize(uint32_t recWidth) { return 4 + size_t(recWidth) + 4; }

// Writes the journal's header from the table as it stands now.
bool WriteHeader(DATA4* data) {
  char table[12];
  if (!ReadAt(data->fd, table, sizeof table, 0)) return false;
  std::string header(kJournalMagic, sizeof kJournalMagic);
  PutU32(header, data->layout.headerLen);
  PutU32(header, data->layout.recWidth);
  PutU32(header, data->Count());
  header.append(table + kStampOffset, kStampSize);
  header.push_back('\0');
  PutU32(header, Checksum(header.data(), header.size()));
  return WriteAt(data->journalFd, header.data(), header.size(), 0);
}

bool WriteEntry(DATA4* data, long n) {
  const uint32_t width = data->layout.recWidth;
  std::string entry;
  PutU32(entry, static_cast<uint32_t>(n));
  entry.resize(4 + width);
  if (!ReadAt(data->fd, entry.data() + 4, width, data->Offset(n))) return false;
  PutU32(entry, Checksum(entry.data(), entry.size()));
  const long long at = (long long)kHeaderSize + (long long)data->journalRecords.size() * (long long)EntrySize(width);
  if (!WriteAt(data->journalFd, entry.data(), entry.size(), at)) return false;
  data->journalRecords.push_back(static_cast<uint32_t>(n));
  return true;
}

int Fail(DATA4* data, const std::string& what) {
  // The run may have written the table already: it is undone at the next
  // open, and this handle writes no more.
  data->journalBroken = true;
  return SetError(data->code, e4write, what);
}

}  // namespace

void d4syncWrites(bool on) { g_bSyncWrites = on; }

bool SyncFile(int fd) { return !g_bSyncWrites || ::fdatasync(fd) == 0; }

int JournalBeforeWrite(DATA4* data, long n) {
  if (data->journalBroken)
    return SetError(data->code, e4write,
                    data->path + " was left half written by a failed change; it must be opened again");
  if (data->journalDepth == 0) return 0;
  bool wrote = false;
  if (data->journalFd < 0) {
    data->journalFd = ::open(JournalPath(data->path).c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0666);
    if (data->journalFd < 0)
      return Fail(data, "cannot create the journal of " + data->path + ": " + std::strerror(errno));
    data->journalRecords.clear();
    if (!WriteHeader(data)) return Fail(data, "cannot write the journal of " + data->path);
    wrote = true;
  }
  if (n >= 1 && n <= long(data->Count()) &&
      std::find(data->journalRecords.begin(), data->journalRecords.end(), uint32_t(n)) ==
          data->journalRecords.end()) {
    if (!WriteEntry(data, n)) return Fail(data, "cannot write the journal of " + data->path);
    wrote = true;
  }
  if (wrote && !SyncFile(data->journalFd)) return Fail(data, "cannot sync the journal of " + data->path);
  return 0;
}

void JournalWriteFailed(DATA4* data) {
  if (data->journalDepth > 0) data->journalBroken = true;
}

void CloseJournal(DATA4* data) {
  if (data->journalFd < 0) return;
  ::close(data->journalFd);
  data->journalFd = -1;
  // Unless the run broke, what it wrote stands: the journal goes once the
  // table is durable.
  if (!data->journalBroken && SyncFile(data->fd)) ::unlink(JournalPath(data->path).c_str());
  data->journalRecords.clear();
}

int d4journalStart(DATA4* data) {
  if (Blocked(data)) return -1;
  if (data->readOnly || data->writeForbidden) return 0;
  if (data->journalBroken)
    return SetError(data->code, e4write,
                    data->path + " was left half written by a failed change; it must be opened again");
  ++data->journalDepth;
  return 0;
}

int d4journalEnd(DATA4* data) {
  if (data == nullptr || data->journalDepth == 0) return 0;
  int rc = 0;
  if (data->journalDepth == 1 && data->code->errorCode >= 0) rc = FlushRecord(data);
  if (--data->journalDepth > 0) return rc;
  if (data->journalBroken) {
    if (data->journalFd >= 0) ::close(data->journalFd);
    data->journalFd = -1;
    data->journalRecords.clear();
    return rc != 0 ? rc : SetError(data->code, e4write, "a change of " + data->path + " failed; it is undone at its next opening");
  }
  if (data->journalFd >= 0 && !SyncFile(data->fd)) {
    data->journalBroken = true;
    ::close(data->journalFd);
    data->journalFd = -1;
    return SetError(data->code, e4write, "cannot sync " + data->path);
  }
  CloseJournal(data);
  return rc;
}

bool RecoverJournal(int fd, const std::string& path, std::string* why) {
  const std::string journalPath = JournalPath(path);
  int journal = ::open(journalPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (journal < 0) return true;
  std::string bytes;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(journal, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.append(buffer, size_t(n));
  }
  ::close(journal);
  // A journal without a whole header was cut before the table was touched.
  if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kJournalMagic, sizeof kJournalMagic) != 0 ||
      GetU32(bytes.data() + kHeaderSize - 4) != Checksum(bytes.data(), kHeaderSize - 4)) {
    ::unlink(journalPath.c_str());
    return true;
  }
  const uint32_t headerLen = GetU32(bytes.data() + 8);
  const uint32_t recWidth = GetU32(bytes.data() + 12);
  const uint32_t count = GetU32(bytes.data() + 16);
  const char* stamp = bytes.data() + 20;
  char table[12];
  if (!ReadAt(fd, table, sizeof table, 0) || GetU16(table + 8) != headerLen || GetU16(table + 10) != recWidth ||
      recWidth == 0) {
    *why = "the journal " + journalPath + " does not belong to the table; the table is not opened for writing";
    return false;
  }
  const size_t entrySize = EntrySize(recWidth);
  for (size_t at = kHeaderSize; at + entrySize <= bytes.size(); at += entrySize) {
    const char* entry = bytes.data() + at;
    if (GetU32(entry + entrySize - 4) != Checksum(entry, entrySize - 4)) break;
    const uint32_t n = GetU32(entry);
    if (n < 1) break;
    if (!WriteAt(fd, entry + 4, recWidth, (long long)headerLen + (long long)(n - 1) * recWidth)) {
      *why = "cannot put back record " + std::to_string(n) + " from " + journalPath;
      return false;
    }
  }
  // The count as it was; records appended since are cut off behind the end
  // byte, where readers of the file stop.
  const long long end = (long long)headerLen + (long long)count * recWidth;
  const char eof = kDbfEofByte;
  if (!WriteAt(fd, stamp, kStampSize, kStampOffset) || !WriteAt(fd, &eof, 1, end) ||
      ::ftruncate(fd, end + 1) != 0 || !SyncFile(fd)) {
    *why = "cannot put the table back from " + journalPath;
    return false;
  }
  ::unlink(journalPath.c_str());
  return true;
}
