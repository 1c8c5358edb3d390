/*
 * Keeps fixed-size records in layers of memory blocks, one layer being current, and reads and
 * writes them as binary streams. PushLayer copies the current layer into the next one, so the
 * lower layers hold earlier states. Derived classes add a running number to each record or let a
 * record own a nested array; they do it by overriding the hooks for releasing, copying, loading
 * and saving a record. Record addresses come from locked blocks: they hold until the block is
 * resized, and UnlockAll ends their use.
 */
#include "2-foundation/dyn_prom.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>

#include "2-foundation/messages.h"
#include "1-platform/files/replace_file.h"

namespace {

// The first four bytes decide the form of a stream. Save writes this signature; the longer one
// below is accepted by Load and PeekVersion.
constexpr char kMagic[4] = {'o', 'D', 'P', '\0'};
constexpr char kOldMagic[10] = {'o', 'D', 'y', 'n', 'P', 'r', 'o', 'm', '\n', '\0'};

// A null pointer and a code of zero both mean that records carry no code.
uint32_t CodeOf(const void* recordCode) {
  uint32_t code = 0;
  if (recordCode != nullptr) std::memcpy(&code, recordCode, sizeof code);
  return code;
}

// A record with a code begins with its 4 bytes; without one the payload starts at offset 0.
// Payload offsets in the methods below are therefore counted from CodeLength().
uint32_t CodeLengthOf(const void* recordCode) { return CodeOf(recordCode) != 0 ? 4 : 0; }

// Copied by bytes because records are packed at any size, so a word inside one may be unaligned.
uint32_t ReadWord(const unsigned char* at) {
  uint32_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

void WriteWord(unsigned char* at, uint32_t value) { std::memcpy(at, &value, sizeof value); }

}  // namespace

// ---------------------------------------------------------------- oDynProm

oDynProm::oDynProm(uint32_t recordSize, const void* recordCode) {
  // The code has to be set before the record size, which depends on CodeLength().
  recordCode_ = CodeOf(recordCode);
  // A record always has room for its code.
  store_.recordSize = std::max<uint32_t>({recordSize, 1, CodeLength()});
  // A constructor cannot return failure: if the first block cannot be had, LayerCount() stays 0,
  // and the Create functions test for that.
  if (ReserveLayers(1)) EnsureCapacity(0, 1);
}

// Frees the blocks but does not call ReleaseRecord. An array whose records own something needs
// ReleaseAll() first.
oDynProm::~oDynProm() = default;

std::unique_ptr<oDynProm> oDynProm::Create(uint32_t recordSize, int layers, const void* recordCode) {
  auto array = std::make_unique<oDynProm>(recordSize, recordCode);
  if (array->LayerCount() == 0 || !array->ReserveLayers(layers)) return nullptr;
  return array;
}

// Gives 0 when there are no layers at all, as after FreeAll.
uint32_t oDynProm::GetCount() const {
  return store_.currentLayer < store_.counts.size() ? store_.counts[store_.currentLayer] : 0;
}

// Adds empty slots without memory blocks; a block comes with the first EnsureCapacity for that
// layer. A smaller n leaves the layers as they are.
int oDynProm::ReserveLayers(int n) {
  if (n <= AllocatedLayers()) return 1;
  try {
    store_.counts.resize(static_cast<size_t>(n), 0);
    store_.blocks.resize(static_cast<size_t>(n));
  } catch (const std::bad_alloc&) {
    // If the second resize failed, counts is already longer; cutting it back keeps both vectors
    // the same length, which the index checks rely on.
    store_.counts.resize(store_.blocks.size());
    return 0;
  }
  return 1;
}

// Counts the layers that have a block and stops at the first gap, so it can be less than
// AllocatedLayers().
int oDynProm::LayerCount() const {
  int n = 0;
  while (n < AllocatedLayers() && store_.blocks[static_cast<size_t>(n)]) ++n;
  return n;
}

uint32_t oDynProm::LayerCapacity(int layer) const {
  if (layer < 0 || layer >= AllocatedLayers() || !store_.blocks[static_cast<size_t>(layer)]) return 0;
  // Whole records that fit in the block, whatever size was asked for: 100 bytes with 12-byte
  // records give 8.
  const size_t records = store_.blocks[static_cast<size_t>(layer)]->Size() / store_.recordSize;
  return static_cast<uint32_t>(std::min<size_t>(records, std::numeric_limits<uint32_t>::max()));
}

// Makes room for n records without changing the count. At least one record is reserved, so an
// empty layer gets a block too and can be locked.
int oDynProm::EnsureCapacity(int layer, uint32_t n) {
  if (layer < 0 || layer >= AllocatedLayers()) return 0;
  n = std::max<uint32_t>(n, 1);
  if (LayerCapacity(layer) >= n) return 1;
  // Multiplied in 64 bits, so a large count cannot wrap to a small block that would pass as big
  // enough.
  const uint64_t bytes = static_cast<uint64_t>(n) * store_.recordSize;
  if (bytes > std::numeric_limits<size_t>::max() / 2) return 0;
  auto& block = store_.blocks[static_cast<size_t>(layer)];
  if (block) {
    // Locks are dropped before the resize, which may move the block. Record addresses taken
    // earlier must be fetched again afterwards.
    block->Unlock();
    return block->Resize(static_cast<size_t>(bytes));
  }
  block = GlobalBlock::Create(static_cast<size_t>(bytes));
  return block ? 1 : 0;
}

// Raises the count without filling the new records, so the caller has to write them. A smaller n
// leaves the count alone; removing records is the work of DeleteRange.
int oDynProm::GrowCount(uint32_t n) {
  if (store_.currentLayer >= store_.counts.size()) return 0;
  if (n <= GetCount()) return 1;
  if (!EnsureCapacity(CurrentLayer(), n)) return 0;
  store_.counts[store_.currentLayer] = n;
  return 1;
}

void oDynProm::UnlockAll() {
  for (auto& block : store_.blocks)
    if (block) block->Unlock();
}

// Drops the block without releasing what its records own, so ReleaseLayer has to come first where
// they own anything.
void oDynProm::FreeLayer(int layer) {
  if (layer < 0 || layer >= AllocatedLayers()) return;
  store_.blocks[static_cast<size_t>(layer)].reset();
  store_.counts[static_cast<size_t>(layer)] = 0;
}

// Leaves no layer slots either: Insert and GrowCount return 0 until ReserveLayers is called again.
// Like FreeLayer it does not release the records.
void oDynProm::FreeAll() {
  store_.blocks.clear();
  store_.counts.clear();
  store_.currentLayer = 0;
  modified_ = 1;
}

void oDynProm::ReleaseLayer(int layer) {
  if (layer < 0 || layer >= AllocatedLayers()) return;
  // ReleaseRecord takes an index in the current layer, so the layer is made current for the loop
  // and the former one put back.
  const uint32_t saved = store_.currentLayer;
  store_.currentLayer = static_cast<uint32_t>(layer);
  const uint32_t count = store_.counts[static_cast<size_t>(layer)];
  for (uint32_t i = 1; i <= count; ++i) ReleaseRecord(i);
  store_.currentLayer = saved;
  UnlockAll();
}

void oDynProm::ReleaseAll() {
  const int layers = LayerCount();
  for (int layer = 0; layer < layers; ++layer) ReleaseLayer(layer);
}

// The release hooks work through store_, so the store to be emptied is swapped in for the time of
// the call. Both swaps are needed: the second brings the live contents back.
void oDynProm::DiscardStore(Store& store) {
  std::swap(store_, store);
  ReleaseAll();
  store_.blocks.clear();
  store_.counts.clear();
  std::swap(store_, store);
}

// Keeps the current state as an earlier layer and goes on in a copy above it. With a single layer
// there is no room for history, and nothing happens.
void oDynProm::PushLayer(int onlyIfChanged) {
  const int allocated = AllocatedLayers();
  if (allocated <= 1) return;
  if (onlyIfChanged && !changedSincePush_) return;
  modified_ = 1;
  int current = CurrentLayer();
  // States above the current layer were left behind by going back to an older one; a new state
  // takes their place, so they are released and freed first.
  for (int layer = allocated - 1; layer > current; --layer) {
    if (!store_.blocks[static_cast<size_t>(layer)]) continue;
    ReleaseLayer(layer);
    FreeLayer(layer);
  }
  if (current == allocated - 1) {
    // Full: the oldest state goes, the others move down one slot.
    ReleaseLayer(0);
    FreeLayer(0);
    // With three layers and layer 2 current, the old layer 0 is gone, 1 becomes 0 and 2 becomes 1.
    // The freed slot ends up last, ready for the copy, and the current index follows its layer
    // down to 1.
    std::rotate(store_.blocks.begin(), store_.blocks.begin() + 1, store_.blocks.end());
    std::rotate(store_.counts.begin(), store_.counts.begin() + 1, store_.counts.end());
    store_.currentLayer = static_cast<uint32_t>(--current);
  }
  const uint32_t count = GetCount();
  // If there is no memory for the copy, the current layer stays current and the change mark is
  // kept, so a later call can try again.
  if (!EnsureCapacity(current + 1, count)) return;
  if (CopyLayerInto(*this, current, current + 1) == 0) return;
  store_.currentLayer = static_cast<uint32_t>(current + 1);
  changedSincePush_ = 0;
}

// Overwrites the destination layer without releasing its records, so a caller has to have done
// that. It also serves two different layers of one array, which is how PushLayer uses it.
int oDynProm::CopyLayerInto(oDynProm& destination, int sourceLayer, int destinationLayer) {
  const uint32_t count = store_.counts[static_cast<size_t>(sourceLayer)];
  if (!destination.EnsureCapacity(destinationLayer, count)) return 0;
  unsigned char* to = destination.store_.blocks[static_cast<size_t>(destinationLayer)]->Lock();
  // An empty source layer may have no block, so it is locked only when there are records to copy.
  const unsigned char* from = count ? store_.blocks[static_cast<size_t>(sourceLayer)]->Lock() : nullptr;
  const size_t size = store_.recordSize;
  if (count) std::memcpy(to, from, count * size);
  // After the plain copy both records hold the same pointers. RecordCopied lets a derived class
  // replace those in the copy with its own duplicates.
  for (uint32_t i = 0; i < count; ++i) RecordCopied(to + i * size, from + i * size);
  destination.store_.counts[static_cast<size_t>(destinationLayer)] = count;
  UnlockAll();
  destination.UnlockAll();
  return 1;
}

// Index i counts from 1 in the current layer; 0 or an index past the count gives null. The block
// stays locked on return, and the caller ends with UnlockAll().
unsigned char* oDynProm::RecordAddress(uint32_t i) {
  if (i == 0 || i > GetCount()) return nullptr;
  auto& block = store_.blocks[store_.currentLayer];
  if (!block) return nullptr;
  unsigned char* base = block->Lock();
  return base == nullptr ? nullptr : base + static_cast<size_t>(i - 1) * store_.recordSize;
}

// Works on a layer of the caller's choice and leaves it locked on success. On failure it unlocks
// all layers, so addresses obtained before are given up as well.
unsigned char* oDynProm::GetRecordPtr(int layer, uint32_t i) {
  if (layer < 0 || layer >= AllocatedLayers() || i == 0 || i > store_.counts[static_cast<size_t>(layer)] ||
      !store_.blocks[static_cast<size_t>(layer)]) {
    UnlockAll();
    return nullptr;
  }
  unsigned char* base = store_.blocks[static_cast<size_t>(layer)]->Lock();
  return base + static_cast<size_t>(i - 1) * store_.recordSize;
}

int oDynProm::GetRecord(void* buffer, uint32_t i) {
  const unsigned char* record = RecordAddress(i);
  if (record == nullptr || buffer == nullptr) return 0;
  std::memcpy(buffer, record, store_.recordSize);
  UnlockAll();
  return 1;
}

// Takes the bytes as they are, code included. It calls neither ReleaseRecord for the old record
// nor RecordCopied for the new one, so anything a record owns is the caller's concern.
int oDynProm::SetRecord(const void* source, uint32_t i) {
  unsigned char* record = RecordAddress(i);
  if (record == nullptr || source == nullptr) return 0;
  // The source may overlap the record, hence memmove.
  std::memmove(record, source, store_.recordSize);
  MarkChanged();
  UnlockAll();
  return 1;
}

int oDynProm::Append(const void* source) { return Insert(source, GetCount() + 1); }

// Puts the record before position i, counted from 1; count + 1 appends. Ownership is handled as in
// SetRecord: the bytes move in without a RecordCopied call.
int oDynProm::Insert(const void* source, uint32_t i) {
  if (source == nullptr || store_.currentLayer >= store_.counts.size()) return 0;
  const uint32_t count = GetCount();
  if (count == std::numeric_limits<uint32_t>::max()) return 0;
  const uint32_t newCount = count + 1;
  if (i == 0 || i > newCount) return 0;
  // A source inside this array would move with a resize: copy it first.
  std::vector<unsigned char> copy;
  auto& block = store_.blocks[store_.currentLayer];
  if (block) {
    const unsigned char* base = block->Lock();
    const auto* from = static_cast<const unsigned char*>(source);
    // Shifting the records would also overwrite such a source, so the copy is needed even when the
    // block does not grow.
    if (from >= base && from < base + block->Size()) {
      copy.assign(from, from + store_.recordSize);
      source = copy.data();
    }
  }
  const uint32_t capacity = LayerCapacity(CurrentLayer());
  if (newCount > capacity) {
    // Grows by the step plus one, which makes room even with a step of 0. A full layer of 8
    // records with a step of 4 gets room for 13.
    const uint64_t wanted = static_cast<uint64_t>(capacity) + growStep_ + 1;
    if (wanted > std::numeric_limits<uint32_t>::max() ||
        !EnsureCapacity(CurrentLayer(), static_cast<uint32_t>(wanted))) {
      UnlockAll();
      return 0;
    }
  }
  // The count goes up first because RecordAddress refuses an index past it, and an append asks for
  // the new last position.
  store_.counts[store_.currentLayer] = newCount;
  unsigned char* at = RecordAddress(i);
  const size_t size = store_.recordSize;
  // Opens the gap: inserting at 3 into 5 records makes newCount 6 and moves 3 records, the old 3
  // to 5. An append moves none.
  std::memmove(at + size, at, static_cast<size_t>(newCount - i) * size);
  return SetRecord(source, i);
}

// Removes records first to last, both counted from 1 and included. A last past the end is cut to
// the count; a first past it, or a reversed range, returns 0.
int oDynProm::DeleteRange(uint32_t first, uint32_t last) {
  const uint32_t count = GetCount();
  if (first == 0 || first > last || first > count) return 0;
  const uint32_t end = std::min(last, count);
  // Released before the move, while each record can still be reached under its own index.
  for (uint32_t i = first; i <= end; ++i) ReleaseRecord(i);
  // No records follow the range, so lowering the count is enough. This branch also keeps last + 1
  // below from running past the count.
  if (last >= count) {
    store_.counts[store_.currentLayer] = first - 1;
  } else {
    unsigned char* to = RecordAddress(first);
    const unsigned char* from = RecordAddress(last + 1);
    // Deleting 3 to 5 of 10 moves the 5 records from 6 on to position 3 and leaves a count of 7.
    // The block keeps its size.
    std::memmove(to, from, static_cast<size_t>(count - last) * store_.recordSize);
    store_.counts[store_.currentLayer] = count - (last - first + 1);
  }
  MarkChanged();
  UnlockAll();
  return 1;
}

// Positions here count from 0, unlike those of RecordAddress. The buffer must hold one record; the
// block stays locked, since the sorts call this in a loop and unlock at the end.
void oDynProm::SwapRecords(uint32_t i, uint32_t j, unsigned char* buffer) {
  if (i == j) return;
  unsigned char* a = RecordAddress(i + 1);
  unsigned char* b = RecordAddress(j + 1);
  std::memcpy(buffer, a, store_.recordSize);
  std::memcpy(a, b, store_.recordSize);
  std::memcpy(b, buffer, store_.recordSize);
}

// Positions count from 0, as in SwapRecords, and not from 1 as in GetRecord. Equal positions
// succeed without any work.
int oDynProm::Swap(uint32_t i, uint32_t j) {
  if (i >= GetCount() || j >= GetCount()) return 0;
  if (i == j) return 1;
  std::vector<unsigned char> temporary;
  try {
    temporary.resize(store_.recordSize);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  SwapRecords(i, j, temporary.data());
  UnlockAll();
  return 1;
}

// Replaces the current layer of the destination with the current layer of this array. Record size
// and code must match because whole records are copied as bytes.
int oDynProm::CopyTo(oDynProm& destination) {
  if (&destination == this || destination.store_.recordSize != store_.recordSize ||
      destination.recordCode_ != recordCode_ ||
      destination.store_.currentLayer >= destination.store_.counts.size())
    return 0;
  // The old records are released before CopyLayerInto overwrites them; otherwise what they own
  // would be lost.
  destination.ReleaseLayer(destination.CurrentLayer());
  if (store_.currentLayer >= store_.counts.size()) return 0;
  if (!CopyLayerInto(destination, CurrentLayer(), destination.CurrentLayer())) return 0;
  destination.MarkChanged();
  return 1;
}

int oDynProm::AppendFrom(oDynProm& source) {
  if (source.store_.recordSize != store_.recordSize || source.recordCode_ != recordCode_ ||
      store_.currentLayer >= store_.counts.size())
    return 0;
  const uint32_t count = GetCount();
  const uint32_t added = source.GetCount();
  const uint64_t total = static_cast<uint64_t>(count) + added;
  if (total + 1 > std::numeric_limits<uint32_t>::max()) return 0;
  // May resize the block, so it comes before both addresses are taken; this also holds when source
  // is this same array. One spare record is reserved beyond the total.
  if (!EnsureCapacity(CurrentLayer(), static_cast<uint32_t>(total + 1))) return 0;
  if (added == 0) return 1;
  unsigned char* to =
      store_.blocks[store_.currentLayer]->Lock() + static_cast<size_t>(count) * store_.recordSize;
  const unsigned char* from = source.store_.blocks[source.store_.currentLayer]->Lock();
  const size_t size = store_.recordSize;
  std::memcpy(to, from, added * size);
  // Gives the appended records their own copies of what they point to; the source keeps its own.
  for (uint32_t i = 0; i < added; ++i) RecordCopied(to + i * size, from + i * size);
  store_.counts[store_.currentLayer] = static_cast<uint32_t>(total);
  MarkChanged();
  UnlockAll();
  source.UnlockAll();
  return 1;
}

// Gives an array of the same class, record size and code with a single empty layer. Derived
// classes override it so that Clone builds the right class.
std::unique_ptr<oDynProm> oDynProm::NewEmpty() const {
  const uint32_t code = recordCode_;
  return std::make_unique<oDynProm>(store_.recordSize, &code);
}

// Copies all filled layers with the current position among them, so the history goes along. On
// failure out is left null.
int oDynProm::Clone(std::unique_ptr<oDynProm>& out) {
  out.reset();
  auto copy = NewEmpty();
  if (copy->LayerCount() == 0 || !copy->ReserveLayers(AllocatedLayers())) return 0;
  copy->growStep_ = growStep_;
  const int layers = LayerCount();
  for (int layer = 0; layer < layers; ++layer) {
    if (!CopyLayerInto(*copy, layer, layer)) {
      // The layers copied so far may own nested arrays, which the destructor would not release.
      copy->ReleaseAll();
      return 0;
    }
  }
  copy->store_.currentLayer = store_.currentLayer;
  copy->modified_ = modified_;
  copy->changedSincePush_ = changedSincePush_;
  copy->formatTag_ = formatTag_;
  out = std::move(copy);
  return 1;
}

// ------------------------------------------------------ sorting, searching

int oDynProm::CompareRecords(const void* a, const void* b, long parameter, RecordCompare comparator) {
  return comparator != nullptr ? comparator(a, b, parameter) : Compare(a, b, parameter);
}

namespace {

// One record's room for the exchanges of a sort; empty when it cannot be had.
std::vector<unsigned char> SwapBuffer(size_t size) {
  // A record has at least one byte, so an empty buffer can mean nothing but failure.
  try {
    return std::vector<unsigned char>(size);
  } catch (const std::bad_alloc&) {
    return {};
  }
}

}  // namespace

// Sorts by exchanges over a shrinking distance. Ten records are compared at distances 5, 2 and 1;
// the last round is a plain bubble sort that finishes the order.
int oDynProm::Sort(long parameter, RecordCompare comparator) {
  const long n = static_cast<long>(GetCount());
  std::vector<unsigned char> buffer = SwapBuffer(store_.recordSize);
  if (buffer.empty()) return 1;  // no room to exchange records: left as they are
  for (long gap = n / 2; gap > 0; gap /= 2) {
    long limit = n - gap - 1;
    for (;;) {
      long lastSwap = 0;
      for (long i = 0; i <= limit; ++i) {
        if (CompareRecords(RecordAddress(static_cast<uint32_t>(i + 1)),
                           RecordAddress(static_cast<uint32_t>(i + gap + 1)), parameter, comparator) > 0) {
          SwapRecords(static_cast<uint32_t>(i), static_cast<uint32_t>(i + gap), buffer.data());
          lastSwap = i;
        }
      }
      // Position 0 also ends the round: if the last exchange was there, the comparisons after it
      // found the rest in order.
      if (lastSwap <= 0) break;
      // Pairs above the last exchange are in order, so the next pass can stop earlier. With the
      // last exchange at 7 and a gap of 2 it runs up to 5.
      limit = lastSwap - gap;
    }
  }
  UnlockAll();
  return 1;
}

// Sorts positions lo to hi, counted from 0 and both included. An empty array arrives as 0 to -1
// and passes straight through.
void oDynProm::QuickSortRange(long lo, long hi, long parameter, RecordCompare comparator,
                              unsigned char* buffer) {
  auto at = [&](long i) { return RecordAddress(static_cast<uint32_t>(i + 1)); };
  std::vector<unsigned char> pivot;
  while (lo < hi) {
    if (hi - lo == 1) {
      if (CompareRecords(at(lo), at(hi), parameter, comparator) > 0)
        SwapRecords(static_cast<uint32_t>(lo), static_cast<uint32_t>(hi), buffer);
      return;
    }
    try {
      // The pivot is a copy of the last record, so comparisons need not look it up again. The
      // original stays at hi until the partition is done.
      pivot.assign(at(hi), at(hi) + store_.recordSize);
    } catch (const std::bad_alloc&) {
      ShowOutOfMemory();
      return;
    }
    long i = lo;
    long j = hi;
    for (;;) {
      while (i < hi && CompareRecords(at(i), pivot.data(), parameter, comparator) <= 0) ++i;
      while (j > i && CompareRecords(at(j), pivot.data(), parameter, comparator) >= 0) --j;
      if (j <= i) break;
      SwapRecords(static_cast<uint32_t>(i), static_cast<uint32_t>(j), buffer);
    }
    // i is now the first place whose record is not below the pivot's side, so exchanging it with
    // hi puts the pivot in its final position and both sides leave it out.
    SwapRecords(static_cast<uint32_t>(i), static_cast<uint32_t>(hi), buffer);
    // The smaller side by recursion, the larger by the loop.
    if (i - lo < hi - i) {
      // Recursing into the smaller side at most halves the range each time, which keeps the depth
      // logarithmic even for records already in order.
      QuickSortRange(lo, i - 1, parameter, comparator, buffer);
      lo = i + 1;
    } else {
      QuickSortRange(i + 1, hi, parameter, comparator, buffer);
      hi = i - 1;
    }
  }
}

int oDynProm::QuickSort(long parameter, RecordCompare comparator) {
  std::vector<unsigned char> buffer = SwapBuffer(store_.recordSize);
  if (buffer.empty()) return 1;
  QuickSortRange(0, static_cast<long>(GetCount()) - 1, parameter, comparator, buffer.data());
  UnlockAll();
  return 1;
}

// Makes at most one exchange for each position, at the price of comparing all pairs.
int oDynProm::SelectionSort(long parameter, RecordCompare comparator) {
  const uint32_t n = GetCount();
  std::vector<unsigned char> buffer = SwapBuffer(store_.recordSize);
  if (buffer.empty()) return 1;
  for (uint32_t i = 0; i < n; ++i) {
    uint32_t smallest = i;
    for (uint32_t j = i + 1; j < n; ++j)
      if (CompareRecords(RecordAddress(j + 1), RecordAddress(smallest + 1), parameter, comparator) < 0)
        smallest = j;
    if (smallest != i) SwapRecords(i, smallest, buffer.data());
  }
  UnlockAll();
  return 1;
}

// Binary search in records sorted in ascending order by the same comparison. Returns the position
// counted from 1, the first one among equal records, or 0 when there is none.
uint32_t oDynProm::Find(const void* key, long parameter, RecordCompare comparator) {
  const uint32_t n = GetCount();
  if (n == 0 || key == nullptr) return 0;
  // The key is given without a code, while comparators expect a whole record. Stepping back by the
  // code length lines the payloads up, so a comparator must not read the code bytes.
  const auto* keyRecord = static_cast<const unsigned char*>(key) - CodeLength();
  auto compareAt = [&](uint32_t position) {  // 0-based
    return CompareRecords(keyRecord, RecordAddress(position + 1), parameter, comparator);
  };
  // Walks back over equal neighbours, since the search may land anywhere inside a run of them.
  auto firstEqual = [&](uint32_t position) {
    while (position > 0 && compareAt(position - 1) == 0) --position;
    UnlockAll();
    return position + 1;
  };
  // Both ends are tested first: a key outside them is settled at once, and the loop below may
  // assume that it lies strictly between.
  int r = compareAt(0);
  if (r == 0) return UnlockAll(), 1u;
  if (r < 0) return UnlockAll(), 0u;
  r = compareAt(n - 1);
  if (r > 0) return UnlockAll(), 0u;
  if (r == 0) return firstEqual(n - 1);
  if (n <= 2) return UnlockAll(), 0u;
  uint32_t lo = 0;
  uint32_t hi = n - 1;
  // The record at lo is below the key and the one at hi above it. When they become neighbours, no
  // place is left for the key.
  while (lo + 1 < hi) {
    const uint32_t mid = lo + (hi - lo) / 2;
    r = compareAt(mid);
    if (r == 0) return firstEqual(mid);
    if (r < 0)
      hi = mid;
    else
      lo = mid;
  }
  UnlockAll();
  return 0;
}

// Goes through the records from the start and gives the first match, counted from 1. With
// stopAfter the records must be in ascending order, since the scan ends at the first one greater
// than the key.
uint32_t oDynProm::ScanFor(const void* key, long parameter, RecordCompare comparator, bool stopAfter) {
  if (key == nullptr) return 0;
  const auto* keyRecord = static_cast<const unsigned char*>(key) - CodeLength();
  const uint32_t n = GetCount();
  for (uint32_t i = 1; i <= n; ++i) {
    const int r = CompareRecords(keyRecord, RecordAddress(i), parameter, comparator);
    if (r == 0) return UnlockAll(), i;
    if (stopAfter && r < 0) break;
  }
  UnlockAll();
  return 0;
}

uint32_t oDynProm::FindSorted(const void* key, long parameter, RecordCompare comparator) {
  return ScanFor(key, parameter, comparator, true);
}

uint32_t oDynProm::FindLinear(const void* key, long parameter, RecordCompare comparator) {
  return ScanFor(key, parameter, comparator, false);
}

// From a record in a sorted array, gives the last of the run equal to it. An i without equal
// followers comes back unchanged; 0 means that i is out of range.
uint32_t oDynProm::LastEqual(uint32_t i, long parameter, RecordCompare comparator) {
  const uint32_t n = GetCount();
  if (i == 0 || i > n) return 0;
  uint32_t last = i;
  while (last < n && CompareRecords(RecordAddress(i), RecordAddress(last + 1), parameter, comparator) == 0)
    ++last;
  UnlockAll();
  return last;
}

// Looks through all records after i, so equal ones need not stand together and no order is
// required.
uint32_t oDynProm::NextEqual(uint32_t i, long parameter, RecordCompare comparator) {
  const uint32_t n = GetCount();
  if (i == 0 || i > n) return 0;
  for (uint32_t j = i + 1; j <= n; ++j)
    if (CompareRecords(RecordAddress(i), RecordAddress(j), parameter, comparator) == 0) return UnlockAll(), j;
  UnlockAll();
  return 0;
}

// ---------------------------------------------------------------- file form

int oDynProm::LoadRecord(void* /*record*/, RecordFile& /*file*/, int* raw) {
  *raw = 1;
  return 1;
}

// Setting raw asks SaveBody to write the payload bytes itself. An override that writes the record
// in its own form sets it to 0; LoadRecord has the same agreement with Load.
int oDynProm::SaveRecord(const void* /*record*/, RecordFile& /*file*/, int* raw) {
  *raw = 1;
  return 1;
}

int oDynProm::Save(RecordFile& file, int formatTag) {
  // A tag of -1 means no new tag: the one set or loaded earlier is written again.
  if (formatTag != -1) formatTag_ = static_cast<int16_t>(formatTag);
  return SaveBody(file);
}

int oDynProm::SaveBody(RecordFile& file) {
  // The code is left out of the stream, and Load puts it back from the array's own recordCode_.
  const uint32_t dataSize = store_.recordSize - CodeLength();
  // The header keeps the data size in 16 bits; a wider record would be
  // written with a wrong size and read back as garbage.
  if (dataSize > 0xFFFF) return 0;
  const uint32_t count = GetCount();
  // The fixed header takes 16 bytes: signature 4, tag 2, count 4, data size 2 and a zero word of
  // 4. Load reads the fields in this order.
  if (!file.Write(kMagic, 4) || !file.WriteU16(static_cast<uint16_t>(formatTag_)) || !file.WriteU32(count) ||
      !file.WriteU16(static_cast<uint16_t>(dataSize)) || !file.WriteU32(0))
    return 0;
  // A derived class adds its own fields between the header and the records; the same hook reads
  // them back in Load.
  if (!HeaderExtra(true, file)) return 0;
  for (uint32_t i = 1; i <= count; ++i) {
    const unsigned char* record = RecordAddress(i);
    if (record == nullptr) {
      ShowOutOfMemory();
      return 0;
    }
    int raw = 0;
    const bool ok = SaveRecord(record, file, &raw) && (!raw || file.Write(record + CodeLength(), dataSize));
    UnlockAll();
    if (!ok) return 0;
  }
  return 1;
}

int oDynProm::Load(RecordFile& file) {
  char magic[10];
  uint32_t count = 0;
  uint16_t dataSize = 0;
  int16_t formatTag = 0;
  // Tries the short signature first. If it does not match, the 4 bytes already read are the start
  // of the longer one, and 6 more complete it. The older header has its fields in another order
  // and no tag, so the tag stays 0.
  if (file.Read(magic, 4) && std::memcmp(magic, kMagic, 4) == 0) {
    uint16_t tag;
    uint32_t reserved;
    if (!file.ReadU16(tag) || !file.ReadU32(count) || !file.ReadU16(dataSize) || !file.ReadU32(reserved)) {
      ShowFileObjectError(file, 'r');
      return 0;
    }
    formatTag = static_cast<int16_t>(tag);
  } else {
    uint16_t ignored16;
    uint32_t ignored32;
    if (!file.Read(magic + 4, 6) || std::memcmp(magic, kOldMagic, 10) != 0) {
      ShowFileObjectError(file, 'h');
      return 0;
    }
    if (!file.ReadU16(ignored16) || !file.ReadU32(count) || !file.ReadU32(ignored32) ||
        !file.ReadU16(dataSize)) {
      ShowFileObjectError(file, 'r');
      return 0;
    }
  }
  if (!HeaderExtra(false, file)) {
    ShowFileObjectError(file, 'r');
    return 0;
  }
  // Every record takes at least its data size in the file, so a count the
  // file cannot hold is refused before anything is allocated.
  if ((dataSize == 0 && count > 0) || static_cast<uint64_t>(count) * dataSize > file.Remaining()) {
    ShowFileObjectError(file, 'r');
    return 0;
  }
  // The records are read into a new store; the array keeps its contents
  // until the whole file has been read.
  Store loaded;
  // The wider size wins. Records of 20 bytes in memory stay 20 for a stream with 12 data bytes,
  // and an array made with size 1 takes on the size found in the stream.
  loaded.recordSize = std::max<uint32_t>(store_.recordSize, dataSize + CodeLength());
  const size_t layers = std::max<size_t>(store_.blocks.size(), 1);
  try {
    loaded.counts.assign(layers, 0);
    loaded.blocks.resize(layers);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  // One record more than the count is reserved.
  const uint64_t bytes = (static_cast<uint64_t>(count) + 1) * loaded.recordSize;
  if (bytes > std::numeric_limits<size_t>::max() / 2) return 0;
  loaded.blocks[0] = GlobalBlock::Create(static_cast<size_t>(bytes));
  if (!loaded.blocks[0]) return 0;
  loaded.counts[0] = count;
  unsigned char* base = loaded.blocks[0]->Lock();
  const uint32_t codeLength = CodeLength();
  bool ok = true;
  for (uint32_t i = 0; i < count && ok; ++i) {
    unsigned char* record = base + static_cast<size_t>(i) * loaded.recordSize;
    // LoadRecord gets a record that already carries its code, and the code is written again
    // afterwards in case the loading has overwritten it.
    if (codeLength) WriteWord(record, recordCode_);
    int raw = 0;
    ok = LoadRecord(record, file, &raw) && (!raw || file.Read(record + codeLength, dataSize));
    if (codeLength) WriteWord(record, recordCode_);
  }
  loaded.blocks[0]->Unlock();
  if (!ok) {
    // Nested arrays loaded before the failure hang on records of the new store, so they are
    // released through the hooks as well.
    DiscardStore(loaded);
    ShowFileObjectError(file, 'r');
    return 0;
  }
  // From here on the array holds the new records, in layer 0 with the other layers empty: the
  // history does not outlive a load.
  std::swap(store_, loaded);
  DiscardStore(loaded);  // the previous contents
  formatTag_ = formatTag;
  modified_ = 0;
  return 1;
}

int oDynProm::SaveToFile(const std::string& path, int formatTag) {
  // The records go to the temporary file of the replacement, which nobody
  // else can have made, and take the path when all are written.
  FileReplacement replacement;
  RecordFile file;
  if (!replacement.Open(path) || !file.Open(replacement.TempPath(), RecordFile::Mode::Write)) {
    ShowFileError(path, 'o');
    return 0;
  }
  const bool saved = Save(file, formatTag) != 0;
  const bool closed = file.Close();
  // Closing can fail on data still being written, so it counts as much as the saving. Commit runs
  // only when both went well; before that the old file at the path is untouched.
  if (!saved || !closed || !replacement.Commit()) {
    ShowFileError(path, 'w');
    return 0;
  }
  return 1;
}

int oDynProm::LoadFromFile(const std::string& path) {
  RecordFile file;
  if (!file.Open(path, RecordFile::Mode::Read)) {
    ShowFileError(path, 'o');
    return 0;
  }
  return Load(file);
}

// Reads the tag and puts the stream back where it was, so Load can follow. The older form has no
// tag and gives 0; -1 means that neither signature was found.
int oDynProm::PeekVersion(RecordFile& file) {
  const int64_t position = file.Tell();
  if (position < 0) return -1;
  char magic[10];
  int result = -1;
  if (file.Read(magic, 4)) {
    uint16_t tag;
    if (std::memcmp(magic, kMagic, 4) == 0) {
      if (file.ReadU16(tag)) result = static_cast<int16_t>(tag);
    } else if (file.Read(magic + 4, 6) && std::memcmp(magic, kOldMagic, 10) == 0) {
      result = 0;
    }
  }
  file.Seek(position);
  return result;
}

int oDynProm::PeekFileVersion(const std::string& path) {
  RecordFile file;
  if (!file.Open(path, RecordFile::Mode::Read)) return 0;
  return PeekVersion(file);
}

// ------------------------------------------------------------ oDynPromCode

oDynPromCode::oDynPromCode(uint32_t recordSize, const void* recordCode)
    // A numbered record always has room for its number.
    : oDynProm(std::max(recordSize, CodeLengthOf(recordCode) + 4), recordCode) {}

std::unique_ptr<oDynPromCode> oDynPromCode::Create(uint32_t recordSize, int layers, const void* recordCode) {
  auto array = std::make_unique<oDynPromCode>(recordSize, recordCode);
  if (array->LayerCount() == 0 || !array->ReserveLayers(layers)) return nullptr;
  return array;
}

// The next free number travels in the stream, so numbers of deleted records are not given out
// again after a load.
int oDynPromCode::HeaderExtra(bool storing, RecordFile& file) {
  if (storing) return file.WriteU32(nextNumber_) ? 1 : 0;
  return file.ReadU32(nextNumber_) ? 1 : 0;
}

int oDynPromCode::Load(RecordFile& file) {
  // HeaderExtra reads straight into nextNumber_ before the records are known to be good. If the
  // load then fails, the old records stay and need their old number back.
  const uint32_t saved = nextNumber_;
  const int result = oDynProm::Load(file);
  if (!result) nextNumber_ = saved;
  return result;
}

int oDynPromCode::Compare(const void* a, const void* b, long /*parameter*/) {
  const uint32_t x = ReadWord(static_cast<const unsigned char*>(a) + CodeLength());
  const uint32_t y = ReadWord(static_cast<const unsigned char*>(b) + CodeLength());
  return x < y ? -1 : (x > y ? 1 : 0);
}

void oDynPromCode::TakeNumberFrom(uint32_t number) {
  // Keeps nextNumber_ above the numbers in use: with 5 next, a record bringing 9 makes it 10,
  // while one bringing 3 changes nothing.
  if (number >= nextNumber_) nextNumber_ = number + 1;
}

int oDynPromCode::AddNumbered(void* record) {
  if (record == nullptr) return 0;
  // The number is written into the caller's record, which can read it there afterwards. It is used
  // up even if the append fails.
  WriteWord(static_cast<unsigned char*>(record) + CodeLength(), nextNumber_++);
  return Append(record);
}

int oDynPromCode::InsertNumbered(void* record, uint32_t i) {
  if (record == nullptr) return 0;
  WriteWord(static_cast<unsigned char*>(record) + CodeLength(), nextNumber_++);
  return Insert(record, i);
}

int oDynPromCode::AddWithNumber(void* record, uint32_t number) {
  return InsertWithNumber(record, GetCount() + 1, number);
}

// Stores the given number without looking for a duplicate. FindNumber relies on ascending numbers,
// so an insert out of order calls for a sort.
int oDynPromCode::InsertWithNumber(void* record, uint32_t i, uint32_t number) {
  if (record == nullptr) return 0;
  WriteWord(static_cast<unsigned char*>(record) + CodeLength(), number);
  TakeNumberFrom(number);
  return Insert(record, i);
}

int oDynPromCode::SetNumbered(void* record, uint32_t i) {
  if (record == nullptr) return 0;
  auto* data = static_cast<unsigned char*>(record) + CodeLength();
  // Zero stands for a record without a number; one that has a number keeps it.
  if (ReadWord(data) == 0) WriteWord(data, nextNumber_++);
  return SetRecord(record, i);
}

// Takes the last record as the one with the highest number, so the records must be in order of
// number. An empty array starts again at 1.
void oDynPromCode::ResyncNumber() {
  const unsigned char* last = RecordAddress(GetCount());
  nextNumber_ = last == nullptr ? 1 : ReadWord(last + CodeLength()) + 1;
  UnlockAll();
}

int oDynPromCode::RemoveAll() {
  nextNumber_ = 1;
  // On an empty array the range 1 to 0 is refused and the result is 0, though the numbering has
  // started again.
  return DeleteRange(1, GetCount());
}

namespace {

// Running numbers compared whatever the class's own order is; the
// parameter is the code length.
int CompareNumbers(const void* a, const void* b, long codeLength) {
  const uint32_t x = ReadWord(static_cast<const unsigned char*>(a) + codeLength);
  const uint32_t y = ReadWord(static_cast<const unsigned char*>(b) + codeLength);
  return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace

// The key is the bare number, which works because the number is the first field after the code.
// The binary search needs the records in ascending order of number.
uint32_t oDynPromCode::FindNumber(uint32_t number) { return Find(&number, CodeLength(), CompareNumbers); }

int oDynPromCode::CopyTo(oDynProm& destination) {
  if (!oDynProm::CopyTo(destination)) return 0;
  // The numbering goes along with the records, so the copy does not give out a number it already
  // holds. A destination without numbers takes the records alone.
  if (auto* numbered = dynamic_cast<oDynPromCode*>(&destination)) numbered->nextNumber_ = nextNumber_;
  return 1;
}

// Appends the records of source under fresh numbers and notes each old and new number in map, if
// given. Source numbers 1 and 2 with 5 next become 5 and 6, and map gets 1 with 5 and 2 with 6.
int oDynPromCode::AppendRenumbered(oDynProm& source, oDynPromCode* map) {
  if (map != nullptr && map->RecordSize() - map->CodeLength() < 8) return 0;
  const uint32_t first = GetCount() + 1;
  if (!AppendFrom(source)) return 0;
  const uint32_t last = GetCount();
  std::vector<unsigned char> pair(map != nullptr ? map->RecordSize() : 0);
  for (uint32_t i = first; i <= last; ++i) {
    unsigned char* data = RecordAddress(i) + CodeLength();
    const uint32_t oldNumber = ReadWord(data);
    const uint32_t newNumber = nextNumber_++;
    WriteWord(data, newNumber);
    if (map != nullptr) {
      std::fill(pair.begin(), pair.end(), 0);
      if (map->CodeLength()) WriteWord(pair.data(), map->RecordCode());
      // The new number goes where GetValue reads, so map.GetValueByNumber(old number) gives the
      // new one.
      WriteWord(pair.data() + map->CodeLength() + 4, newNumber);
      map->AddWithNumber(pair.data(), oldNumber);
    }
  }
  UnlockAll();
  // Puts the map in order of the old numbers, which its search by number needs.
  if (map != nullptr) map->Sort(0, nullptr);
  return 1;
}

std::unique_ptr<oDynProm> oDynPromCode::NewEmpty() const {
  const uint32_t code = recordCode_;
  return std::make_unique<oDynPromCode>(RecordSize(), &code);
}

int oDynPromCode::Clone(std::unique_ptr<oDynProm>& out) {
  out.reset();
  auto copy = NewEmpty();
  // Takes the current layer and the next number through CopyTo, not the earlier layers that the
  // base class would copy.
  if (copy->LayerCount() == 0 || !CopyTo(*copy)) return 0;
  out = std::move(copy);
  return 1;
}

unsigned char* oDynPromCode::ValueAddress(unsigned char* record, int k) {
  if (record == nullptr || k < 0) return nullptr;
  // Values follow the code, the 4-byte number and 2 bytes of flags. Without a code, value 0 is at
  // offset 6 and value 1 at 10; in a 14-byte record value 2 would not fit and gives null.
  const uint64_t offset = CodeLength() + 6 + 4 * static_cast<uint64_t>(k);
  if (offset + 4 > RecordSize()) return nullptr;
  return record + offset;
}

int oDynPromCode::NoneMarked() {
  // Records too short to have flags count as unmarked.
  if (RecordSize() < CodeLength() + 6) return 1;
  const uint32_t n = GetCount();
  for (uint32_t i = 1; i <= n; ++i) {
    int16_t flags;
    std::memcpy(&flags, RecordAddress(i) + CodeLength() + 4, sizeof flags);
    if (flags & 2) return UnlockAll(), 0;
  }
  UnlockAll();
  return 1;
}

void oDynPromCode::SetFlagBits(int16_t mask, int set) {
  if (RecordSize() < CodeLength() + 6) return;
  const uint32_t n = GetCount();
  for (uint32_t i = 1; i <= n; ++i) {
    unsigned char* at = RecordAddress(i) + CodeLength() + 4;
    int16_t flags;
    std::memcpy(&flags, at, sizeof flags);
    if (set)
      flags = static_cast<int16_t>(flags | mask);
    else if (flags & mask)
      flags = static_cast<int16_t>(flags ^ mask);
    std::memcpy(at, &flags, sizeof flags);
  }
  UnlockAll();
}

int32_t oDynPromCode::GetValue(uint32_t i) {
  const unsigned char* record = RecordAddress(i);
  if (record == nullptr || RecordSize() < CodeLength() + 8) return UnlockAll(), 0;
  // Reads the 4 bytes right after the number. They overlap the flags used by NoneMarked and
  // SetFlagBits, so one record layout cannot hold both independently.
  const auto value = static_cast<int32_t>(ReadWord(record + CodeLength() + 4));
  UnlockAll();
  return value;
}

int32_t oDynPromCode::GetValueByNumber(uint32_t number) {
  const uint32_t i = FindNumber(number);
  // A missing number gives 0, which cannot be told from a stored 0.
  return i == 0 ? 0 : GetValue(i);
}

float oDynPromCode::GetFloatByNumber(uint32_t number, int k) {
  const uint32_t i = FindNumber(number);
  const unsigned char* at = i == 0 ? nullptr : ValueAddress(RecordAddress(i), k);
  float value = 0.0f;
  if (at != nullptr) std::memcpy(&value, at, sizeof value);
  UnlockAll();
  return value;
}

// Does nothing when the number is not found or the record has no value k.
void oDynPromCode::SetValueByNumber(uint32_t number, int k, int32_t value) {
  const uint32_t i = FindNumber(number);
  unsigned char* at = i == 0 ? nullptr : ValueAddress(RecordAddress(i), k);
  if (at != nullptr) std::memcpy(at, &value, sizeof value);
  UnlockAll();
}

// Finds the payload behind number and flags, or adds a record for the number with flags 1 and the
// given payload, zeros if none. The result points into a locked block, so it must be used before
// the array changes and be followed by UnlockAll().
unsigned char* oDynPromCode::GetOrCreateByNumber(uint32_t number, const void* initialPayload) {
  const uint32_t codeLength = CodeLength();
  if (RecordSize() < codeLength + 6 + kPayloadSize) return nullptr;
  uint32_t i = FindNumber(number);
  if (i == 0) {
    std::vector<unsigned char> record(RecordSize(), 0);
    if (codeLength) WriteWord(record.data(), recordCode_);
    const int16_t flags = 1;
    std::memcpy(record.data() + codeLength + 4, &flags, sizeof flags);
    if (initialPayload != nullptr) std::memcpy(record.data() + codeLength + 6, initialPayload, kPayloadSize);
    if (!AddWithNumber(record.data(), number)) return nullptr;
    // The new record stands last whatever its number, so the order is restored before the search,
    // and its position has to be looked up again.
    Sort(codeLength, CompareNumbers);
    i = FindNumber(number);
    if (i == 0) return nullptr;
  }
  return GetRecordPtr(CurrentLayer(), i) + codeLength + 6;
}

// ----------------------------------------------------- arrays of nested arrays

oDynProm* oDynPromThis::GetNested(const void* record, uint32_t offset) {
  oDynProm* nested;
  std::memcpy(&nested, static_cast<const unsigned char*>(record) + offset, sizeof nested);
  return nested;
}

void oDynPromThis::SetNested(void* record, uint32_t offset, oDynProm* nested) {
  std::memcpy(static_cast<unsigned char*>(record) + offset, &nested, sizeof nested);
}

namespace {

constexpr uint32_t kPointerSlot = sizeof(oDynProm*);

void ReleaseNested(unsigned char* record, uint32_t offset) {
  if (record == nullptr) return;
  oDynProm* nested = oDynPromThis::GetNested(record, offset);
  if (nested == nullptr) return;
  // The destructor frees only blocks, so arrays nested deeper are released first. Clearing the
  // slot afterwards makes a second release of the same record harmless.
  nested->ReleaseAll();
  delete nested;
  oDynPromThis::SetNested(record, offset, nullptr);
}

void CloneNested(void* destination, const void* source, uint32_t offset) {
  oDynProm* nested = oDynPromThis::GetNested(source, offset);
  std::unique_ptr<oDynProm> copy;
  if (nested != nullptr) nested->Clone(copy);
  // The slot is set even when there is no clone: null is better than the source's pointer, which
  // two records would then both delete.
  oDynPromThis::SetNested(destination, offset, copy.release());
}

// The nested array's stream, then the bytes after the pointer slot.
int SaveNested(const unsigned char* record, RecordFile& file, uint32_t offset, uint32_t recordSize,
               int formatTag) {
  oDynProm* nested = oDynPromThis::GetNested(record, offset);
  // A record without a nested array cannot be written in this form, and the whole save fails.
  if (nested == nullptr || !nested->Save(file, formatTag)) return 0;
  return file.Write(record + offset + kPointerSlot, recordSize - offset - kPointerSlot) ? 1 : 0;
}

int LoadNested(unsigned char* record, RecordFile& file, uint32_t offset, uint32_t recordSize) {
  // The record size of 1 is a start value; Load widens it to the size in the nested stream.
  auto nested = std::make_unique<oDynProm>(1, nullptr);
  if (nested->LayerCount() == 0 || !nested->Load(file)) return 0;
  // The record takes ownership before its remaining bytes are read, so if that read fails, the
  // cleanup in Load finds the nested array and releases it.
  oDynPromThis::SetNested(record, offset, nested.release());
  return file.Read(record + offset + kPointerSlot, recordSize - offset - kPointerSlot) ? 1 : 0;
}

}  // namespace

// Raises the record size to fit the pointer slot that follows the code, since the hooks read and
// write it in each record.
oDynPromThis::oDynPromThis(uint32_t recordSize, const void* recordCode)
    : oDynProm(std::max(recordSize, CodeLengthOf(recordCode) + kPointerSlot), recordCode) {}

std::unique_ptr<oDynPromThis> oDynPromThis::Create(uint32_t recordSize, int layers) {
  auto array = std::make_unique<oDynPromThis>(recordSize, nullptr);
  if (array->LayerCount() == 0 || !array->ReserveLayers(layers)) return nullptr;
  return array;
}

std::unique_ptr<oDynProm> oDynPromThis::NewEmpty() const {
  const uint32_t code = recordCode_;
  return std::make_unique<oDynPromThis>(RecordSize(), &code);
}

void oDynPromThis::ReleaseRecord(uint32_t index) { ReleaseNested(RecordAddress(index), CodeLength()); }

void oDynPromThis::RecordCopied(void* destination, const void* source) {
  CloneNested(destination, source, CodeLength());
}

int oDynPromThis::SaveRecord(const void* record, RecordFile& file, int* raw) {
  *raw = 0;
  return SaveNested(static_cast<const unsigned char*>(record), file, CodeLength(), RecordSize(), FormatTag());
}

int oDynPromThis::LoadRecord(void* record, RecordFile& file, int* raw) {
  *raw = 0;
  return LoadNested(static_cast<unsigned char*>(record), file, CodeLength(), RecordSize());
}

oDynPromCodeThis::oDynPromCodeThis(uint32_t recordSize, const void* recordCode)
    : oDynPromCode(std::max(recordSize, CodeLengthOf(recordCode) + 4 + kPointerSlot), recordCode) {}

std::unique_ptr<oDynPromCodeThis> oDynPromCodeThis::Create(uint32_t recordSize, int layers) {
  auto array = std::make_unique<oDynPromCodeThis>(recordSize, nullptr);
  if (array->LayerCount() == 0 || !array->ReserveLayers(layers)) return nullptr;
  return array;
}

std::unique_ptr<oDynProm> oDynPromCodeThis::NewEmpty() const {
  const uint32_t code = recordCode_;
  return std::make_unique<oDynPromCodeThis>(RecordSize(), &code);
}

// Same as in oDynPromThis, except that the running number stands between the code and the pointer
// slot, hence the extra 4 here and in the hooks below.
void oDynPromCodeThis::ReleaseRecord(uint32_t index) {
  ReleaseNested(RecordAddress(index), CodeLength() + 4);
}

void oDynPromCodeThis::RecordCopied(void* destination, const void* source) {
  CloneNested(destination, source, CodeLength() + 4);
}

int oDynPromCodeThis::SaveRecord(const void* record, RecordFile& file, int* raw) {
  *raw = 0;
  const auto* bytes = static_cast<const unsigned char*>(record);
  // The number lies before the slot, so SaveNested would not write it. It goes first, and
  // LoadRecord reads it first.
  if (!file.Write(bytes + CodeLength(), 4)) return 0;
  return SaveNested(bytes, file, CodeLength() + 4, RecordSize(), FormatTag());
}

int oDynPromCodeThis::LoadRecord(void* record, RecordFile& file, int* raw) {
  *raw = 0;
  auto* bytes = static_cast<unsigned char*>(record);
  if (!file.Read(bytes + CodeLength(), 4)) return 0;
  return LoadNested(bytes, file, CodeLength() + 4, RecordSize());
}

// As with the other Create functions, null means that the first block or the requested layer slots
// could not be had.
std::unique_ptr<CLangArr> CLangArr::Create(uint32_t recordSize, int layers, const void* recordCode) {
  auto array = std::make_unique<CLangArr>(recordSize, recordCode);
  if (array->LayerCount() == 0 || !array->ReserveLayers(layers)) return nullptr;
  return array;
}
