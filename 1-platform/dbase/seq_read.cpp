// Sequential reading of a table's records for full scans, through the
// caller's buffer.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "1-platform/dbase/table.h"

namespace {

// Reads up to length bytes; the count read, or -1 on an error.
long long ReadSome(int fd, char* to, size_t length, long long offset) {
  // A short count means the file ended early. An error after some bytes still gives -1, so those
  // bytes are not counted.
  size_t done = 0;
  while (done < length) {
    ssize_t n = ::pread(fd, to + done, length - done, offset + (long long)done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += size_t(n);
  }
  return (long long)done;
}

}  // namespace

// Readies a scan from byte startPos. The reader keeps only the pointer to buffer, so the caller
// must keep that memory alive until the last read.
int file4seqReadInit(FILE4SEQ_READ* reader, DATA4* data, long long startPos, void* buffer, unsigned size) {
  if (reader == nullptr) return -1;
  *reader = FILE4SEQ_READ{};
  if (Blocked(data)) return -1;
  if (startPos < 0) return SetError(data->code, e4param, "bad start of a sequential read of " + data->path);
  // What is read must be what is stored.
  if (data->appending) {
    // FlushRecord skips a record being appended, so an append not yet finished is dropped here.
    data->appending = false;
    data->changed = false;
  }
  if (int rc = FlushRecord(data)) return rc;
  reader->data = data;
  reader->pos = startPos;
  // One past the last counted record, which keeps the end byte out. It is fixed now: records
  // appended later are not part of this scan.
  reader->end = data->Offset(long(data->Count()) + 1);
  reader->buffer = static_cast<char*>(buffer);
  // Size 0 makes file4seqRead read straight into the destination.
  reader->size = buffer == nullptr ? 0 : size;
  return 0;
}

unsigned file4seqRead(FILE4SEQ_READ* reader, void* dest, unsigned length) {
  if (reader == nullptr || dest == nullptr || Blocked(reader->data)) return 0;
  DATA4* data = reader->data;
  char* to = static_cast<char*>(dest);
  // Reading one whole record into the table's own buffer also moves the table to that record.
  bool intoRecord = to == data->record.data() && length == data->layout.recWidth;
  long long start = reader->pos;
  // The read would overwrite an edited record, so it is written first; if that fails, nothing is
  // read and the reader stays put.
  if (intoRecord && data->changed && !data->appending && FlushRecord(data) != 0) return 0;
  unsigned copied = 0;
  while (copied < length && reader->pos < reader->end) {
    size_t want = size_t(std::min<long long>(length - copied, reader->end - reader->pos));
    if (reader->size == 0) {
      long long n = ReadSome(data->fd, to + copied, want, reader->pos);
      if (n <= 0) {
        if (n < 0) SetError(data->code, e4read, "cannot read " + data->path);
        break;
      }
      copied += unsigned(n);
      reader->pos += n;
      continue;
    }
    // Unread buffered bytes begin at file offset pos, so at and pos must advance together. With a
    // 100-byte buffer and 60-byte reads, the second read takes 40 bytes, refills, then takes 20.
    if (reader->at == reader->avail) {
      size_t fill = size_t(std::min<long long>(reader->size, reader->end - reader->pos));
      long long n = ReadSome(data->fd, reader->buffer, fill, reader->pos);
      // Emptied before the check, so a call after a failed fill reads the file again rather than
      // stale bytes.
      reader->at = reader->avail = 0;
      if (n <= 0) {
        if (n < 0) SetError(data->code, e4read, "cannot read " + data->path);
        break;
      }
      reader->avail = unsigned(n);
    }
    size_t chunk = std::min<size_t>(want, reader->avail - reader->at);
    std::memcpy(to + copied, reader->buffer + reader->at, chunk);
    reader->at += unsigned(chunk);
    copied += unsigned(chunk);
    reader->pos += (long long)chunk;
  }
  if (intoRecord) {
    long long header = data->layout.headerLen;
    long long width = data->layout.recWidth;
    // With a header of 200 and a width of 50, start 300 is record 3; start 310 is no record's
    // start.
    if (copied == length && start >= header && (start - header) % width == 0) {
      data->recNo = long((start - header) / width + 1);
      data->bof = data->eof = false;
      data->changed = false;
      data->appending = false;
      data->tagPosValid = false;
    } else {
      // Blanks the record buffer too, so no part of a record is left in it.
      SetEof(data);
    }
  }
  return copied;
}
