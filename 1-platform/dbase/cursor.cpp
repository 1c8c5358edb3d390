// Moving a table's cursor: go, top, bottom, skip, seek and position, in the
// selected tag's order or, with no tag, in physical order.
#include <algorithm>
#include <cstring>

#include "1-platform/dbase/table.h"

namespace {

// A record number of an order taken from a side file that its writer checked
// is trusted, not checked whole: one the table does not have (a forged or
// damaged file whose checksums agree) ends the move with an error, never a
// read outside the table.
bool NamesNoRecord(const TAG4* tag, long recNo) { return recNo < 1 || recNo > long(tag->keyCount); }

int OrderBroken(DATA4* data) {
  SetEof(data);
  return SetError(data->code, e4read, "the order of " + data->path + " names a record the table does not have");
}

// Writes a changed buffer (or drops an unfinished append) before a move.
int PrepareMove(DATA4* data) {
  if (data->appending) {
    data->appending = false;
    data->changed = false;
    return 0;
  }
  return FlushRecord(data);
}

size_t CurrentPos(DATA4* data) {
  if (data->selected == nullptr) return size_t(data->recNo - 1);
  if (!data->tagPosValid) {
    data->tagPos = data->selected->PositionOf(uint32_t(data->recNo));
    data->tagPosValid = true;
  }
  return data->tagPos;
}

int GoPos(DATA4* data, size_t pos) {
  if (data->selected != nullptr) {
    data->selected->Order();
    if (Blocked(data)) return -1;  // the file shrank before the tag was sorted
  }
  long recNo = data->selected != nullptr ? long(data->selected->RecAt(pos)) : long(pos + 1);
  if (data->selected != nullptr && NamesNoRecord(data->selected, recNo)) return OrderBroken(data);
  if (int rc = ReadRecord(data, recNo)) return rc;
  if (data->selected != nullptr) {
    data->tagPos = pos;
    data->tagPosValid = true;
  }
  return 0;
}

}  // namespace

int d4goLow2(DATA4* data, long recNo) {
  if (Blocked(data)) return -1;
  if (int rc = PrepareMove(data)) return rc;
  if (recNo < 1 || recNo > long(data->Count())) {
    SetEof(data);
    return r4entry;
  }
  return ReadRecord(data, recNo);
}

long d4recNoLow(DATA4* data) { return data == nullptr ? -1 : data->recNo; }
long d4recCountDo2(DATA4* data) { return data == nullptr ? -1 : long(data->Count()); }
int d4bof(DATA4* data) { return data != nullptr && data->bof ? 1 : 0; }
int d4eof(DATA4* data) { return data != nullptr && data->eof ? 1 : 0; }

double d4position(DATA4* data) {
  if (data == nullptr || data->Count() == 0 || data->recNo < 1) return 0.0;
  if (data->eof) return 1.0;
  if (data->Count() == 1) return 0.0;
  return double(CurrentPos(data)) / double(data->Count() - 1);
}

int d4top(DATA4* data) {
  if (Blocked(data)) return -1;
  if (int rc = PrepareMove(data)) return rc;
  if (data->Count() == 0) {
    SetEof(data);
    return r4eof;
  }
  return GoPos(data, 0);
}

int d4bottom(DATA4* data) {
  if (Blocked(data)) return -1;
  if (int rc = PrepareMove(data)) return rc;
  if (data->Count() == 0) {
    SetEof(data);
    return r4eof;
  }
  return GoPos(data, data->Count() - 1);
}

int d4skip(DATA4* data, long n) {
  if (Blocked(data)) return -1;
  if (data->recNo < 1 && !data->eof)
    return SetError(data->code, e4param, "skip without a current record in " + data->path);
  if (int rc = PrepareMove(data)) return rc;
  long long count = data->Count();
  if (count == 0) {
    SetEof(data);
    return n < 0 ? r4bof : r4eof;
  }
  long long target;
  if (data->eof) {
    if (n >= 0) {
      SetEof(data);
      return r4eof;
    }
    target = count + n;  // from the end, one back is the last record
  } else {
    target = (long long)CurrentPos(data) + n;
    if (Blocked(data)) return -1;  // the file shrank under the tag
  }
  if (target < 0) {
    if (int rc = GoPos(data, 0)) return rc;
    data->bof = true;
    return r4bof;
  }
  if (target >= count) {
    SetEof(data);
    return r4eof;
  }
  return GoPos(data, size_t(target));
}

int d4seek(DATA4* data, std::string_view key) {
  if (Blocked(data)) return -1;
  TAG4* tag = data->selected != nullptr ? data->selected
              : data->tagOrder.empty()  ? nullptr
                                        : data->tagOrder[0];
  if (tag == nullptr) return SetError(data->code, e4param, "seek on " + data->path + " without an index tag");
  if (int rc = PrepareMove(data)) return rc;
  tag->Order();
  if (Blocked(data)) return -1;
  size_t length = std::min(key.size(), size_t(tag->keyLen));
  size_t pos = tag->PrefixLowerBound(key.data(), length);
  if (pos == tag->Count()) {
    SetEof(data);
    return r4eof;
  }
  uint32_t recNo = tag->RecAt(pos);
  if (NamesNoRecord(tag, long(recNo))) return OrderBroken(data);
  if (int rc = ReadRecord(data, long(recNo))) return rc;
  if (tag == data->selected) {
    data->tagPos = pos;
    data->tagPosValid = true;
  }
  return std::memcmp(tag->KeyAt(pos), key.data(), length) == 0 ? r4success : r4after;
}

TAG4* d4tagNext(DATA4* data, TAG4* tag) {
  if (data == nullptr || data->tagOrder.empty()) return nullptr;
  if (tag == nullptr) return data->tagOrder.front();
  auto it = std::find(data->tagOrder.begin(), data->tagOrder.end(), tag);
  return it == data->tagOrder.end() || it + 1 == data->tagOrder.end() ? nullptr : *(it + 1);
}

int d4tagSelect(DATA4* data, TAG4* tag) {
  if (data == nullptr) return -1;
  if (tag != nullptr && std::find(data->tagOrder.begin(), data->tagOrder.end(), tag) == data->tagOrder.end())
    return SetError(data->code, e4param, "the tag is not open on " + data->path);
  data->selected = tag;
  data->tagPosValid = false;
  return 0;
}

TAG4* d4tagSelected(DATA4* data) { return data == nullptr ? nullptr : data->selected; }
const char* t4alias(const TAG4* tag) { return tag == nullptr ? "" : tag->name.c_str(); }
