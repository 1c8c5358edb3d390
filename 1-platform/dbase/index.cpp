// Index descriptors and the in-memory tags built from them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#include "1-platform/dbase/map_guard.h"
#include "1-platform/dbase/table.h"
#include "1-platform/files/data_file_record.h"

namespace {

constexpr std::string_view kIndexMagic = "TRN-DBF-INDEX 1";
constexpr size_t kMaxDescriptor = 64 * 1024;
constexpr size_t kMaxTags = 64;

bool IsNameChar(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsTagName(std::string_view name) {
  if (name.empty() || name.size() > 10) return false;
  return std::all_of(name.begin(), name.end(), [](char c) { return IsNameChar((unsigned char)c); });
}

// Splits a line into blank-separated words.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Reads a small file whole; false when it cannot be opened or is too large.
int ReadDescriptor(const std::string& path, std::string* text, std::string* why) {
  // Not waiting for a writer when the path is a pipe: only a regular file is read.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    *why = "cannot open " + path + ": " + std::strerror(errno);
    return e4open;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    *why = "cannot open " + path + ": not a regular file";
    return e4open;
  }
  text->resize(std::min<size_t>(size_t(info.st_size), kMaxDescriptor + 1));
  bool ok = ReadAt(fd, text->data(), text->size(), 0);
  ::close(fd);
  if (!ok) {
    *why = "cannot read " + path;
    return e4read;
  }
  return 0;
}

// Copies each record's key field from `count` records laid out one after
// another from `from` into the tags' key arrays, from record `first` on.
void TakeKeys(std::vector<std::unique_ptr<TAG4>>& tags, const char* records, size_t width, uint32_t first,
              size_t count) {
  for (auto& tag : tags) {
    const size_t keyLen = size_t(tag->keyLen);
    char* to = tag->keys.data() + size_t(first - 1) * keyLen;
    const char* from = records + tag->fieldOffset;
    for (size_t i = 0; i < count; ++i, to += keyLen, from += width) std::memcpy(to, from, keyLen);
  }
}

// Sets the tags up over the stored records: their keys stay in the table's
// map when it holds every record, else they are copied. The orders follow
// when first used.
int BuildTags(DATA4* data, std::vector<std::unique_ptr<TAG4>>& tags) {
  uint32_t count = data->Count();
  size_t width = data->layout.recWidth;
  for (auto& tag : tags) {
    tag->keyCount = count;
    tag->keys.clear();
    tag->ownKeys = true;
    tag->ClearEntries();
    tag->ordered = false;
  }
  if (count == 0) return 0;
  if (MappedBytes(data, data->Offset(1), size_t(count) * width) != nullptr) {
    for (auto& tag : tags) tag->ownKeys = false;
    return 0;
  }
  for (auto& tag : tags) tag->keys.resize(size_t(count) * size_t(tag->keyLen));
  const size_t chunkRecords = std::max<size_t>(1, (1u << 20) / width);
  ByteVector chunk(chunkRecords * width);
  for (uint32_t first = 1; first <= count;) {
    size_t n = std::min<size_t>(chunkRecords, count - first + 1);
    if (!ReadAt(data->fd, chunk.data(), n * width, data->Offset(first)))
      return SetError(data->code, e4read, "cannot read the records of " + data->path);
    TakeKeys(tags, chunk.data(), width, first, n);
    first += uint32_t(n);
  }
  return 0;
}

long g_nOrdersSorted = 0;

// Every stored key in record order; false (with the error set) when the
// table's file no longer holds them all.
bool CopyAllKeys(const TAG4& tag, char* to) {
  const size_t length = size_t(tag.keyLen);
  if (tag.ownKeys) {
    std::memcpy(to, tag.keys.data(), size_t(tag.keyCount) * length);
    return true;
  }
  const unsigned lost = LostPageReads();
  for (uint32_t recNo = 1; recNo <= tag.keyCount; ++recNo)
    std::memcpy(to + size_t(recNo - 1) * length, tag.Key(recNo), length);
  if (LostPageReads() == lost) return true;
  TableChanged(tag.index->data, "shrank");
  return false;
}

}  // namespace

bool CopyKey(const TAG4& tag, uint32_t recNo, char* to) {
  if (tag.ownKeys) {
    std::memcpy(to, tag.Key(recNo), size_t(tag.keyLen));
    return true;
  }
  const unsigned lost = LostPageReads();
  std::memcpy(to, tag.Key(recNo), size_t(tag.keyLen));
  if (LostPageReads() == lost) return true;
  TableChanged(tag.index->data, "shrank");
  return false;
}

// Each key's first eight bytes, taken as a big-endian number, settle most
// comparisons without touching the keys.
void TAG4::Order() const {
  if (ordered) return;
  if (TakePersistedOrder(*this)) {
    ordered = true;
    // Written again in the second version, which later opens need not
    // check whole.
    if (index->olderOrderFile) PersistOrders(index);
    return;
  }
  struct Item {
    uint64_t head;
    uint32_t recNo;
  };
  const size_t length = size_t(keyLen);
  const uint32_t count = keyCount;
  // Keys still in the map may be changed by another process meanwhile; the
  // sort needs keys that hold still, so it works on a copy of them. A file
  // that shrank leaves the tag empty, with the error set.
  ByteVector snapshot;
  if (!ownKeys) {
    snapshot.resize(size_t(count) * length);
    if (!CopyAllKeys(*this, snapshot.data())) {
      ClearEntries();
      ordered = true;
      return;
    }
  }
  const char* base = ownKeys ? keys.data() : snapshot.data();
  auto keyOf = [base, length](uint32_t recNo) { return base + size_t(recNo - 1) * length; };
  const size_t headLen = std::min<size_t>(length, 8);
  std::vector<Item> items;
  items.reserve(count);
  for (uint32_t recNo = 1; recNo <= count; ++recNo) {
    const auto* key = reinterpret_cast<const unsigned char*>(keyOf(recNo));
    uint64_t head = 0;
    for (size_t i = 0; i < 8; ++i) head = (head << 8) | (i < headLen ? key[i] : 0u);
    items.push_back(Item{head, recNo});
  }
  std::sort(items.begin(), items.end(), [&keyOf, length](const Item& a, const Item& b) {
    if (a.head != b.head) return a.head < b.head;
    if (length > 8) {
      const int c = std::memcmp(keyOf(a.recNo) + 8, keyOf(b.recNo) + 8, length - 8);
      if (c != 0) return c < 0;
    }
    return a.recNo < b.recNo;
  });
  ClearEntries();
  entries.resize(size_t(count) * Stride());
  char* to = entries.data();
  for (const Item& item : items) {
    std::memcpy(to, keyOf(item.recNo), length);
    std::memcpy(to + length, &item.recNo, sizeof item.recNo);
    to += Stride();
  }
  ++entriesChanges;
  ordered = true;
  ++g_nOrdersSorted;
  PersistOrders(index);
}

long d4ordersSorted() { return g_nOrdersSorted; }

uint32_t TAG4::RecAt(size_t pos) const {
  uint32_t recNo;
  std::memcpy(&recNo, KeyAt(pos) + keyLen, sizeof recNo);
  return recNo;
}

size_t TAG4::LowerBound(const char* key, uint32_t recNo) const {
  size_t lo = 0, hi = Count();
  while (lo < hi) {
    size_t mid = lo + (hi - lo) / 2;
    int c = std::memcmp(KeyAt(mid), key, size_t(keyLen));
    if (c < 0 || (c == 0 && RecAt(mid) < recNo))
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo;
}

namespace {

// Up to the first eight bytes of a text as a big-endian number, zeros after
// its end.
uint64_t HeadOf(const char* text, size_t length) {
  // Most keys are eight bytes or longer: one load, the bytes turned around.
  if (length >= 8) {
    uint64_t word;
    std::memcpy(&word, text, 8);
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    return word;
  }
  uint64_t head = 0;
  for (size_t i = 0; i < 8; ++i) head = (head << 8) | (i < length ? static_cast<unsigned char>(text[i]) : 0u);
  return head;
}

}  // namespace

void TAG4::NarrowBySeekHeads(const char* text, size_t length, size_t& lo, size_t& hi) const {
  const size_t count = hi;
  if (seekHeadsAt != entriesChanges) {
    seekHeads.clear();
    seekHeads.reserve(count / kSeekStep + 1);
    for (size_t pos = 0; pos < count; pos += kSeekStep) seekHeads.push_back(HeadOf(KeyAt(pos), size_t(keyLen)));
    seekHeadsAt = entriesChanges;
  }
  // Whether the key at sample k is below the text over length bytes: the
  // heads settle it unless they agree and the text is longer than a head.
  const size_t shown = std::min<size_t>(length, 8);
  const uint64_t mask = shown == 0 ? 0 : ~uint64_t{0} << (8 * (8 - shown));
  const uint64_t textHead = HeadOf(text, shown) & mask;
  auto below = [&](size_t k) {
    const uint64_t keyHead = seekHeads[k] & mask;
    if (keyHead != textHead) return keyHead < textHead;
    if (length <= 8) return false;
    return std::memcmp(KeyAt(k * kSeekStep) + 8, text + 8, length - 8) < 0;
  };
  size_t first = 0, last = seekHeads.size();
  while (first < last) {
    const size_t mid = first + (last - first) / 2;
    if (below(mid))
      first = mid + 1;
    else
      last = mid;
  }
  // Sample `first` is the first not below the text; the answer lies after
  // the sample before it and no further than this one.
  if (first > 0) lo = (first - 1) * kSeekStep + 1;
  if (first < seekHeads.size()) hi = first * kSeekStep;
}

size_t TAG4::PrefixLowerBound(const char* text, size_t length) const {
  size_t lo = 0, hi = Count();
  if (hi >= 4 * kSeekStep) NarrowBySeekHeads(text, length, lo, hi);
  // Count() has put the entries in order: the steps read them directly.
  const char* const entries = EntryData();
  const size_t stride = Stride();
  while (lo < hi) {
    size_t mid = lo + (hi - lo) / 2;
    if (std::memcmp(entries + mid * stride, text, length) < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo;
}

size_t TAG4::PositionOf(uint32_t recNo) const {
  if (Count() == 0) return 0;
  char key[256];
  if (!CopyKey(*this, recNo, key)) return 0;
  size_t pos = LowerBound(key, recNo);
  return pos < Count() ? pos : Count() - 1;
}

void TAG4::ClearEntries() const {
  ++entriesChanges;
  entries.clear();
  entriesUnchecked = false;
}

void TAG4::CheckEntries() const {
  if (!entriesUnchecked) return;
  entriesUnchecked = false;
  if (OrderHoldsUp(*this, entries.data(), entries.size())) return;
  ClearEntries();
  ordered = false;
}

void TAG4::Insert(size_t pos, const char* key, uint32_t recNo) {
  Order();
  char entry[256 + sizeof(uint32_t)];
  std::memcpy(entry, key, size_t(keyLen));
  std::memcpy(entry + keyLen, &recNo, sizeof recNo);
  entries.insert(entries.begin() + long(pos * Stride()), entry, entry + Stride());
  ++entriesChanges;
}

void TAG4::Erase(size_t pos) {
  Order();
  auto at = entries.begin() + long(pos * Stride());
  entries.erase(at, at + long(Stride()));
  ++entriesChanges;
}

void UpdateKeys(DATA4* data, uint32_t recNo, const char* newRecord) {
  for (auto& index : data->indexes)
    for (auto& tag : index->tags) {
      const char* newKey = newRecord + tag->fieldOffset;
      if (std::memcmp(tag->Key(recNo), newKey, size_t(tag->keyLen)) == 0) continue;
      tag->CheckEntries();
      if (!tag->ordered) {
        // The order is sorted from the keys when first used.
        std::memcpy(tag->keys.data() + size_t(recNo - 1) * size_t(tag->keyLen), newKey, size_t(tag->keyLen));
        continue;
      }
      tag->Erase(tag->PositionOf(recNo));
      std::memcpy(tag->keys.data() + size_t(recNo - 1) * size_t(tag->keyLen), newKey, size_t(tag->keyLen));
      tag->Insert(tag->LowerBound(newKey, recNo), newKey, recNo);
      data->tagPosValid = false;
    }
}

void AddKeys(DATA4* data, uint32_t recNo, const char* newRecord) {
  for (auto& index : data->indexes)
    for (auto& tag : index->tags) {
      const char* newKey = newRecord + tag->fieldOffset;
      tag->CheckEntries();
      tag->keys.insert(tag->keys.end(), newKey, newKey + tag->keyLen);
      tag->keyCount = recNo;
      if (tag->ordered) tag->Insert(tag->LowerBound(newKey, recNo), newKey, recNo);
    }
}

// A sorted tag takes its keys from its entries, so that they agree with the
// order even where another process changed a record since.
int OwnKeys(DATA4* data) {
  for (auto& index : data->indexes) {
    index->tableWritten = true;
    for (auto& tag : index->tags) {
      if (tag->ownKeys) continue;
      // The record numbers below index the copy: they must hold up.
      tag->CheckEntries();
      const size_t keyLen = size_t(tag->keyLen);
      ByteVector keys(size_t(tag->keyCount) * keyLen);
      if (!CopyAllKeys(*tag, keys.data())) return data->code->errorCode;
      for (size_t pos = 0; tag->ordered && pos < tag->Count(); ++pos)
        std::memcpy(keys.data() + size_t(tag->RecAt(pos) - 1) * keyLen, tag->KeyAt(pos), keyLen);
      tag->keys = std::move(keys);
      tag->ownKeys = true;
    }
  }
  return 0;
}

void CloseIndexes(DATA4* data) {
  data->tagOrder.clear();
  data->selected = nullptr;
  data->tagPosValid = false;
  data->indexes.clear();
}

INDEX4* i4open(DATA4* data, std::string_view path) {
  if (Blocked(data)) return nullptr;
  NoteTableChange();
  std::string name(path);
  std::string text, why;
  if (data->readOnly && !CheckDataFile(name, &why)) {
    SetError(data->code, e4index, why);
    return nullptr;
  }
  if (int rc = ReadDescriptor(name, &text, &why)) {
    SetError(data->code, rc, why);
    return nullptr;
  }
  std::vector<std::string_view> lines;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  if (text.size() > kMaxDescriptor || lines.empty() || lines[0] != kIndexMagic) {
    // Another program's index: writing the table would leave it stale.
    data->writeForbidden = true;
    SetError(data->code, e4index,
             name + " is not an index descriptor of this program; " + data->path + " will not be written");
    return nullptr;
  }
  auto index = std::make_unique<INDEX4>();
  index->data = data;
  index->path = name;
  for (size_t i = 1; i < lines.size(); ++i) {
    std::vector<std::string_view> words = Words(lines[i]);
    if (words.empty()) continue;
    std::string where = name + " line " + std::to_string(i + 1) + ": ";
    if (words.size() != 2 || !IsTagName(words[0])) {
      SetError(data->code, e4index, where + "expected TAG FIELD");
      return nullptr;
    }
    FIELD4* field = d4field(data, words[1]);
    if (field == nullptr) {
      SetError(data->code, e4index, where + "no field " + std::string(words[1]) + " in " + data->path);
      return nullptr;
    }
    if (index->tags.size() == kMaxTags) {
      SetError(data->code, e4index, where + "more than " + std::to_string(kMaxTags) + " tags");
      return nullptr;
    }
    auto tag = std::make_unique<TAG4>();
    tag->index = index.get();
    tag->name = std::string(words[0]);
    tag->fieldOffset = field->info.offset;
    tag->keyLen = field->info.len;
    index->tags.push_back(std::move(tag));
  }
  if (index->tags.empty()) {
    SetError(data->code, e4index, name + " names no tag");
    return nullptr;
  }
  // The keys come from the stored records, so a changed buffer goes first.
  if (!data->appending && FlushRecord(data) != 0) return nullptr;
  if (BuildTags(data, index->tags) != 0) return nullptr;
  OpenOrderFile(index.get());
  for (auto& tag : index->tags) data->tagOrder.push_back(tag.get());
  data->indexes.push_back(std::move(index));
  return data->indexes.back().get();
}

int i4close(INDEX4* index) {
  if (index == nullptr) return -1;
  NoteTableChange();
  DATA4* data = index->data;
  for (auto& tag : index->tags) {
    if (data->selected == tag.get()) {
      data->selected = nullptr;
      data->tagPosValid = false;
    }
    data->tagOrder.erase(std::remove(data->tagOrder.begin(), data->tagOrder.end(), tag.get()),
                         data->tagOrder.end());
  }
  data->indexes.erase(std::remove_if(data->indexes.begin(), data->indexes.end(),
                                     [index](const std::unique_ptr<INDEX4>& p) { return p.get() == index; }),
                      data->indexes.end());
  return 0;
}

int i4create(CODE4* code, std::string_view path, const std::vector<TAG4INFO>& tags) {
  if (code == nullptr || code->errorCode < 0) return -1;
  std::string name(path);
  if (tags.empty() || tags.size() > kMaxTags) return SetError(code, e4index, name + ": 1 to 64 tags");
  std::string text(kIndexMagic);
  text += '\n';
  for (const TAG4INFO& tag : tags) {
    if (!IsTagName(tag.name) || !IsTagName(tag.field))
      return SetError(code, e4index, name + ": bad tag '" + tag.name + "' or field '" + tag.field + "'");
    text += tag.name + ' ' + tag.field + '\n';
  }
  int error = 0;
  if (!ReplaceFileContents(name, text, &error))
    return SetError(code, e4write, "cannot write " + name + ": " + std::strerror(error));
  return 0;
}
