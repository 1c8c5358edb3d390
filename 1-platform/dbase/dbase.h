#pragma once

// The dBASE table layer: .DBF tables with compound indexes, read and written
// through one connection (CODE4). Every dictionary, correction table and
// corpus of the program lives in such tables.
//
// Files
//   .DBF  dBASE III tables (version byte 0x03; FoxPro 0x30/0x31 tables are
//         read too). Field types C, N, F, D and L are read as raw text;
//         a table with memo or binary fields is refused (e4fieldType).
//         Tables we create carry the language-driver byte of their code page
//         (0xC8 for 1250, 0xC9 for 1251, 0x03 for 1252).
//   .CDX  at each index path lies a small index descriptor of our own: the
//         line "TRN-DBF-INDEX 1", then one line per tag, "TAGNAME FIELDNAME".
//         The tags' sorted key lists are built in memory when the index is
//         opened. A file there that is not such a descriptor (a foreign
//         index) cannot be opened (e4index), and the table it was opened on
//         is never written from then on: its foreign index would go stale.
//
// Records and cursor
//   Record numbers run from 1 in physical order and never change; nothing
//   packs a table. Deleted records (first byte '*') stay in every tag and are
//   found by seek and skip like any other. Each table has one current record
//   and a record buffer (d4recordLow). Moving the cursor (go, skip, seek, top,
//   bottom, append start, unlock, close, a sequential read into the buffer)
//   first writes a changed buffer back (as d4flush). At the end of the file
//   the record number is record count + 1 and the buffer is blank; an empty
//   table is at its beginning and its end at once. Every move reads its
//   record from the file (through a shared read-only map of it, which shows
//   what any process wrote), so another program's flushed changes to records
//   are seen; the tags are built at open and follow this handle's writes.
//   A file that another program shrinks (a copy over it) or replaces (a new
//   file under its name) under an open table is not read on: the next read
//   answers e4read, its text saying what happened, and the table must be
//   opened again. A page of the map that the file no longer holds reads as
//   zeros instead of raising SIGBUS, and the read says so (map_guard.h);
//   the file's size and identity are looked at every 50 ms of reading and
//   whenever a read goes past the size seen.
//
// Tags
//   A tag orders every record by the raw bytes of its key field, compared as
//   unsigned bytes; equal keys are ordered by record number. Tag order: the
//   tags of the first index opened on the table in file order, then those of
//   the next index, and so on. With no tag selected the cursor moves in
//   physical order; d4seek then uses the first tag.
//
// Errors
//   CODE4::errorCode is sticky: once negative it stays until the caller
//   sets it back to 0, and while it is negative every call that reads the
//   file, moves or writes does nothing and answers -1 (null for the opens).
//   e4open (-60) is a file that cannot be opened; every other failure is
//   another negative code below, with CODE4::errorText saying why. A table
//   opened for writing while another process writes it is opened read-only
//   instead, and the code is set to r4locked (50), which blocks nothing.
//
// Writing
//   One writer per table: a table opened for writing holds an exclusive
//   advisory lock (an OFD lock at kWriterLockOffset of the .DBF). A table
//   opened read-only (CODE4::readOnly at open, or the lock above taken by
//   another process) opens its file read-only and refuses every write with
//   e4readOnly. d4flush writes the record, then the header; an append writes
//   the record and the end-of-file byte before the header's record count, so
//   a torn append never leaves a count beyond the records written.
//
// Journal
//   Changes that must land whole or not at all (a dictionary entry written
//   over, two entries swapped) run between d4journalStart and d4journalEnd.
//   Before such a run first writes over a record, its stored bytes go to a
//   journal beside the table (the table's path with ".JNL" after it), made
//   durable first; before its first append, the header's count. d4journalEnd
//   makes the table durable and removes the journal. A run that does not
//   end (the process died) or whose write failed leaves the journal: the
//   handle then writes nothing more, and the next open of the table for
//   writing first puts every saved record and the count back, so the table
//   is as it was before the run. A read-only open leaves a journal alone.
//
// Threads: a connection and its tables belong to one thread at a time.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct DATA4;   // an open table with its cursor and record buffer
struct INDEX4;  // an open index file: one or more tags on a table
struct TAG4;    // one sort order of a table
struct FIELD4;  // one field of a table; read and assigned in the record buffer

// Result codes.
inline constexpr int r4success = 0;
inline constexpr int r4bof = 2;      // skip: moved before the first record
inline constexpr int r4after = 2;    // seek: on the next greater key
inline constexpr int r4eof = 3;      // seek or skip: at the end of the file
inline constexpr int r4entry = 5;    // go: no such record; the table is left at its end
inline constexpr int r4locked = 50;  // lock refused after every attempt

// Error codes (always negative).
inline constexpr int e4open = -60;        // a file cannot be opened
inline constexpr int e4read = -70;        // a read failed or came back short
inline constexpr int e4write = -80;       // a write failed
inline constexpr int e4lock = -90;        // the locking call itself failed
inline constexpr int e4data = -200;       // not a valid table (header, lengths, counts)
inline constexpr int e4fieldType = -220;  // memo or unsupported field type
inline constexpr int e4index = -310;      // not an index descriptor, or a broken one
inline constexpr int e4readOnly = -400;   // a write on a read-only table
inline constexpr int e4param = -900;      // a bad call: record out of range, not positioned, no tag

// Lock regions of a .DBF (byte offsets for OFD locks; far beyond any data).
inline constexpr long long kWriterLockOffset = 0x4000000000000000LL;
// Record n is locked at kWriterLockOffset + n, one byte.

// The connection. Set the public members directly.
struct CODE4 {
  CODE4();
  ~CODE4();  // closes every table still open on the connection
  CODE4(const CODE4&) = delete;
  CODE4& operator=(const CODE4&) = delete;

  int errorCode = 0;      // sticky; see Errors above
  std::string errorText;  // why the last error was set
  int readOnly = 0;       // non-zero: tables opened from now on are read-only
  int lockAttempts = 1;   // tries of a record lock; 0 or less counts as 1
  int lockDelay = 100;    // milliseconds between two tries

  std::vector<DATA4*> open;  // tables open on the connection (owned)
};

// Resets the connection to its defaults (tables stay open). Answers 0.
int code4initLow(CODE4* code);
// Sets the connection's error code (and text); answers the code.
int error4default(CODE4* code, int errorCode, std::string_view text = {});

// Tables.
// Opens a .DBF (read-only when code->readOnly is set). Null on failure.
DATA4* d4open(CODE4* code, std::string_view path);
// Writes a changed buffer, closes the table's indexes and the table.
int d4close(DATA4* data);
// Writes a changed record buffer, then the header. 0 or an error code.
int d4flush(DATA4* data);
// Journalled runs (see Journal above); they nest, the outermost counts.
// Both answer 0 or an error code; a read-only table keeps no journal.
int d4journalStart(DATA4* data);
int d4journalEnd(DATA4* data);
// Whether the journal's writes are made durable (fdatasync): on by
// default; tests that need no durability switch it off for speed.
void d4syncWrites(bool on);
// Where the layer's writes go: a pwrite-like function answering the bytes
// written or -1. Null restores pwrite. Tests put in one that fails.
using FileWriter = long (*)(int fd, const void* bytes, unsigned long length, long long offset);
void d4fileWriter(FileWriter writer);
// Accepted for the callers' read-optimisation switch; reads here always go
// through the system's file cache, so there is nothing to switch. Answers 0.
int d4optimize(DATA4* data, int on);
// Whether records are read through a shared memory map of the table (the
// default) or with one read call each; both give the same bytes, and tests
// compare them. Tables already open switch at their next read.
void d4mapRecords(bool on);

// Counts the changes made through this layer in this process: tables and
// indexes opened, created or closed, records written or appended, a table
// found changed under its reader. A reader that remembers what it read
// keeps it while the count stands.
unsigned long d4changeCount();

// The first table of this process found changed under its reader (replaced
// by another file, shrunk), as "PATH how", or empty while none was: a run
// that reads tables can stop on it instead of going on without them.
std::string d4changedUnderReader();

// Fields: numbers from 1. A missing name gives null or -1 and sets no error.
FIELD4* d4field(DATA4* data, std::string_view name);  // names compared without case
FIELD4* d4fieldJ(DATA4* data, int number);
int d4fieldNumber(DATA4* data, std::string_view name);
int d4numFields(DATA4* data);
int f4len(const FIELD4* field);   // width in bytes
int f4type(const FIELD4* field);  // 'C', 'N', ...
int f4decimals(const FIELD4* field);
const char* f4name(const FIELD4* field);
// The field's raw bytes in the record buffer: f4len bytes, blank-padded, not
// terminated; they may hold 0x00 anywhere. Valid until the buffer changes.
const char* f4ptr(const FIELD4* field);
std::string f4str(const FIELD4* field);  // a copy of the same bytes
// Assigns bytes to the field: blank-padded or cut to its width. Refused on a
// read-only table (e4readOnly) and when no record is current (e4param).
int f4assign(FIELD4* field, std::string_view bytes);
int f4memoAssignN(FIELD4* field, const char* bytes, unsigned length);

// Cursor.
// Goes to a record; a number outside 1..count answers r4entry and leaves the
// table at its end (callers go to fixed numbers such as 100 on any table).
int d4goLow2(DATA4* data, long recNo);
long d4recNoLow(DATA4* data);  // 0 before the first positioning
long d4recCountDo2(DATA4* data);
double d4position(DATA4* data);   // 0 at the first record of the order, 1 at the last or the end
int d4skip(DATA4* data, long n);  // 0, r4bof, r4eof or an error
int d4top(DATA4* data);           // 0, or r4eof on an empty table
int d4bottom(DATA4* data);
int d4bof(DATA4* data);
int d4eof(DATA4* data);
// Seeks on the selected tag (else the first): 0 on the first key that begins
// with the text (compared over the text's length, blanks included; a text
// longer than the key is cut), r4after on the next greater key, r4eof at
// the end of the file.
int d4seek(DATA4* data, std::string_view key);

// Deleted flag, append.
int d4deleted(DATA4* data);
int d4delete(DATA4* data);  // marks the current record; written at the next flush
int d4recall(DATA4* data);
// Append: d4appendStart keeps the buffer's contents, d4blank blanks them,
// f4assign fills them, d4append adds the record at the end (it becomes
// current, its keys join every tag). Moving before d4append drops it.
int d4appendStart(DATA4* data, int useMemo = 0);
int d4blank(DATA4* data);
int d4append(DATA4* data);

// Record buffer: d4recWidthLow bytes, the deleted flag first. Change fields
// through f4assign; the buffer may be the destination of file4seqRead.
char* d4recordLow(DATA4* data);
unsigned d4recWidthLow(DATA4* data);
long d4recPosition(DATA4* data, long recNo);  // file offset of a record

// Record locks: d4lockInternal tries code->lockAttempts times and answers
// 0 granted, r4locked refused, or an error. A read-only table is never
// written, so its locks are granted without locking. d4unlock writes a
// changed buffer and releases every record lock of the table.
int d4lockInternal(DATA4* data, long recNo);
int d4unlock(DATA4* data);
int d4readOnly(DATA4* data);  // 1 when the table refuses writes

// Tags.
TAG4* d4tagNext(DATA4* data, TAG4* tag);  // null gives the first tag; null after the last
int d4tagSelect(DATA4* data, TAG4* tag);  // null selects physical order
TAG4* d4tagSelected(DATA4* data);
const char* t4alias(const TAG4* tag);

// Persisted orders: on by default. Off, every order is sorted and no side
// file is read or written. The writer puts the bytes at the path whole or
// answers false (null restores the default: a temporary file renamed over
// the path). The count is of the orders sorted so far in this process.
void d4persistOrders(bool on);
// Where the side files of orders are: by default in the user's cache folder
// ($XDG_CACHE_HOME/Quenvar/orders/, else ~/.cache/Quenvar/orders/), named
// by the index's file name and a hash of its absolute path, so that a data
// folder the user cannot write (an installed pair) is never written; with
// this on, beside the index as its path and ".ord".
void d4ordersBesideIndexes(bool on);
using OrderFileWriter = bool (*)(const std::string& path, const std::string& bytes);
void d4orderFileWriter(OrderFileWriter writer);
long d4ordersSorted();

// Index files.
// Opening an index reads no key: a tag's order is made when the tag is first
// used, taken from the index's side file (see d4ordersBesideIndexes) when
// that was written for the table exactly as it is now, else sorted and, when
// the table has not changed meanwhile, written there for the next open.
INDEX4* i4open(DATA4* data, std::string_view path);  // null on failure
int i4close(INDEX4* index);                          // its tags leave the table's order

// Sequential reading of raw bytes of a table's file, for full scans. Start at
// d4recPosition(data, 1); reads stop at the end of the last record. A read of
// one whole record into d4recordLow(data) makes that record the current one
// (a short read there leaves the table at its end).
struct FILE4SEQ_READ {
  DATA4* data = nullptr;
  long long pos = 0;  // file offset of the next byte to hand out
  long long end = 0;  // offset after the last record
  char* buffer = nullptr;
  unsigned size = 0;   // buffer size
  unsigned avail = 0;  // bytes in the buffer
  unsigned at = 0;     // next byte in the buffer
};
int file4seqReadInit(FILE4SEQ_READ* reader, DATA4* data, long long startPos, void* buffer, unsigned size);
unsigned file4seqRead(FILE4SEQ_READ* reader, void* dest, unsigned length);

// Memory of the callers' scan buffers (zeroed).
void* u4allocDefault(std::size_t size);
void u4freeDefault(void* block);
// Copies a zero-terminated text into a buffer of size bytes, always
// terminated. Answers the length copied.
unsigned u4ncpy(char* to, const char* from, unsigned size);

// Creating tables and index descriptors (the data builders and tests).
struct FIELD4INFO {
  std::string name;  // 1..10 of A-Z, 0-9, _; a letter first
  char type = 'C';   // 'C' (1..254 bytes) or 'N' (1..20 digits)
  int len = 0;
  int dec = 0;
};
// Creates or replaces the table (code page 1250, 1251 or 1252) and opens it
// for writing. Null on failure; a table another process writes, or one its
// owner made read-only, is left alone. The new table is written beside the
// path (1-platform/files/replace_file.h) and takes the path at d4close, so
// readers of the old one keep reading it and a create that does not end
// (killed, or its connection gone first, or a write failed) leaves the old
// table as it was.
DATA4* d4create(CODE4* code, std::string_view path, const std::vector<FIELD4INFO>& fields,
                int codePage = 1250);
struct TAG4INFO {
  std::string name;   // 1..10 of A-Z, 0-9, _
  std::string field;  // the key field
};
// Writes an index descriptor (through a temporary file and a rename).
int i4create(CODE4* code, std::string_view path, const std::vector<TAG4INFO>& tags);
