// Paged record arrays: indices, growth, editing, sorting, searching, layers.
#include "2-foundation/dyn_prom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Runs record arrays through their public calls and compares whole contents after each change.
// Records are addressed from 1, so searches use 0 for "not found", and refused calls return 0 or a
// null pointer. Most tests fill an array through IntArray and read it back through PromInts.
// CompareInts adds to this shared counter on each call, so a test that measures comparisons sets
// it to 0 first. Later tests cover numbered records, bit sets and lockable memory blocks.
int g_comparisons = 0;

// Records are one int after the code.
int CompareInts(const void* a, const void* b, long codeLength) {
  ++g_comparisons;
  int x, y;
  // Copying the bytes avoids a misaligned int read when codeLength is not a multiple of four.
  std::memcpy(&x, static_cast<const char*>(a) + codeLength, 4);
  std::memcpy(&y, static_cast<const char*>(b) + codeLength, 4);
  // Comparing instead of subtracting keeps the sign right for values far apart, where x - y could
  // overflow.
  return x < y ? -1 : (x > y ? 1 : 0);
}

std::vector<int> PromInts(oDynProm& array) {
  std::vector<int> values;
  for (uint32_t i = 1; i <= array.GetCount(); ++i) values.push_back(array.GetInt(i));
  return values;
}

std::unique_ptr<oDynProm> IntArray(const std::vector<int>& values) {
  auto array = oDynProm::Create(4, 1, nullptr);
  // A failed append is reported but does not stop the loop, so callers still get an array, perhaps
  // a shorter one.
  for (int v : values) EXPECT_EQ(array->AppendInt(v), 1);
  return array;
}

// Records which records were released.
class ReleaseRecorder : public oDynProm {
 public:
  ReleaseRecorder() : oDynProm(4, nullptr) {}
  void ReleaseRecord(uint32_t index) override { released.push_back(index); }
  std::vector<uint32_t> released;
};

TEST(DynProm, NewArrayIsEmptyWithRoomForOneRecord) {
  auto array = oDynProm::Create(12, 1, nullptr);
  ASSERT_TRUE(array);
  EXPECT_EQ(array->LayerCount(), 1);
  EXPECT_EQ(array->GetCount(), 0u);
  EXPECT_GE(array->LayerCapacity(0), 1u);
  g_comparisons = 0;
  int key = 5;
  // Searching an empty array must answer 0 without calling the comparison, as there is no record
  // to hand it.
  EXPECT_EQ(array->Find(&key, 0, CompareInts), 0u);
  EXPECT_EQ(g_comparisons, 0);
  // A record size of 0 is raised to 1.
  EXPECT_EQ(oDynProm(0, nullptr).RecordSize(), 1u);
}

TEST(DynProm, GrowsInStepsOfTwentyOneRecords) {
  auto array = oDynProm::Create(4, 1, nullptr);
  std::vector<uint32_t> capacities;
  for (int i = 0; i < 30; ++i) {
    array->AppendInt(i);
    capacities.push_back(array->LayerCapacity(0));
  }
  // Entry i is the capacity after i + 1 appends. The first record fits the initial room of 1, the
  // second makes it 1 + 21 = 22, and the 23rd, at entry 22, makes it 43.
  EXPECT_EQ(capacities[0], 1u);
  EXPECT_EQ(capacities[1], 22u);
  EXPECT_EQ(capacities[22], 43u);
  EXPECT_EQ(PromInts(*array).back(), 29);
}

TEST(DynProm, IndicesOutsideTheArrayAreRefused) {
  auto array = IntArray({10, 20, 30});
  // The value -7 is a marker: it must survive the refused reads below, which shows that they leave
  // the buffer alone.
  int buffer = -7;
  EXPECT_EQ(array->GetRecord(&buffer, 0), 0);
  EXPECT_EQ(array->GetRecord(&buffer, 4), 0);
  EXPECT_EQ(buffer, -7);
  EXPECT_EQ(array->SetRecord(&buffer, 4), 0);
  EXPECT_EQ(array->GetRecordPtr(0, 0), nullptr);
  EXPECT_EQ(array->GetRecordPtr(3, 1), nullptr);
  // A refused GetInt gives 0, which a caller cannot tell from a stored 0.
  EXPECT_EQ(array->GetInt(9), 0);
  EXPECT_EQ(array->Swap(0, 3), 0);

  int value = 99;
  // Insert takes positions 1 to count + 1. With three records 5 and 0 are refused, while 4 below
  // appends.
  EXPECT_EQ(array->Insert(&value, 5), 0);
  EXPECT_EQ(array->Insert(&value, 0), 0);
  EXPECT_EQ(array->GetCount(), 3u);
  EXPECT_EQ(array->Insert(&value, 4), 1);
  value = 5;
  EXPECT_EQ(array->Insert(&value, 1), 1);
  EXPECT_EQ(PromInts(*array), (std::vector<int>{5, 10, 20, 30, 99}));
  // A record of the array itself as the source, while the block grows.
  for (int i = 0; i < 40; ++i) ASSERT_EQ(array->Insert(array->GetRecordPtr(0, 1), 1), 1);
  // Each round put a copy of record 1 in front of itself, so the source shifted during the call.
  // The value must still be 5, and the count is 5 + 40.
  EXPECT_EQ(array->GetInt(1), 5);
  EXPECT_EQ(array->GetCount(), 45u);
}

TEST(DynProm, DeleteRangeReleasesOnlyExistingRecords) {
  ReleaseRecorder array;
  for (int i = 1; i <= 5; ++i) array.AppendInt(i);
  // The end of the range is cut to the last record, so 2 to 1000 releases 2 to 5, in ascending
  // order and under the indices they had before the deletion.
  EXPECT_EQ(array.DeleteRange(2, 1000), 1);
  EXPECT_EQ(array.GetCount(), 1u);
  EXPECT_EQ(array.released, (std::vector<uint32_t>{2, 3, 4, 5}));

  auto middle = IntArray({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(middle->DeleteRange(2, 3), 1);
  EXPECT_EQ(PromInts(*middle), (std::vector<int>{1, 4, 5, 6}));
  // With four records left, a start of 0, a reversed range and a start past the end are each
  // refused and change nothing.
  EXPECT_EQ(middle->DeleteRange(0, 1), 0);
  EXPECT_EQ(middle->DeleteRange(3, 2), 0);
  EXPECT_EQ(middle->DeleteRange(5, 9), 0);
  EXPECT_EQ(middle->GetCount(), 4u);
}

TEST(DynProm, FindGivesTheFirstOfEqualRecords) {
  struct Case {
    std::vector<int> values;
    int key;
    uint32_t expected;
  };
  // The values are in ascending order, as the sorted searches need. Runs of equal records lie at
  // the start, middle and end, and missing keys lie below, between and above the values.
  const Case cases[] = {
      {{1, 2, 2, 2, 3}, 2, 2},
      {{1, 2, 2, 2}, 2, 2},
      {{2, 2, 2}, 2, 1},
      {{1, 3, 5, 7, 9, 11}, 7, 4},
      {{1, 3, 5, 7, 9, 11}, 8, 0},
      {{1, 3, 5}, 0, 0},
      {{1, 3, 5}, 6, 0},
      {{1, 3}, 2, 0},
      {{4}, 4, 1},
      {{1, 5, 5, 5, 5, 5, 5, 9}, 5, 2},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 9, 9},
  };
  for (const auto& c : cases) {
    auto array = IntArray(c.values);
    EXPECT_EQ(array->Find(&c.key, 0, CompareInts), c.expected) << "key " << c.key;
    const uint32_t linear = array->FindLinear(&c.key, 0, CompareInts);
    // The sorted search must give the same index as the linear one, including 0 for a missing key
    // and the first index of a run.
    EXPECT_EQ(array->FindSorted(&c.key, 0, CompareInts), linear);
    EXPECT_EQ(linear, c.expected);
  }
  auto runs = IntArray({1, 2, 2, 2, 3, 2});
  // LastEqual stays within the unbroken run: from 2 it reaches 4 and does not see the equal record
  // at 6. NextEqual looks past differing records, so from 4 it skips the 3 and finds 6.
  EXPECT_EQ(runs->LastEqual(2, 0, CompareInts), 4u);
  EXPECT_EQ(runs->LastEqual(5, 0, CompareInts), 5u);
  EXPECT_EQ(runs->NextEqual(4, 0, CompareInts), 6u);
  EXPECT_EQ(runs->NextEqual(1, 0, CompareInts), 0u);
  EXPECT_EQ(runs->LastEqual(7, 0, CompareInts), 0u);
  EXPECT_EQ(runs->NextEqual(0, 0, CompareInts), 0u);
}

TEST(DynProm, TheThreeSortsOrderRecords) {
  using SortFn = int (oDynProm::*)(long, RecordCompare);
  const SortFn sorts[] = {&oDynProm::Sort, &oDynProm::QuickSort, &oDynProm::SelectionSort};
  // The fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937 random(7);
  for (SortFn sort : sorts) {
    for (size_t size : {0u, 1u, 2u, 3u, 17u, 200u}) {
      std::vector<int> values(size);
      // Only 50 different values occur, so the arrays of 200 records are certain to hold
      // duplicates.
      for (auto& v : values) v = static_cast<int>(random() % 50);
      auto array = IntArray(values);
      EXPECT_EQ((array.get()->*sort)(0, CompareInts), 1);
      std::sort(values.begin(), values.end());
      EXPECT_EQ(PromInts(*array), values) << size;
    }
    auto same = IntArray({4, 4, 4, 4, 4});
    (same.get()->*sort)(0, CompareInts);
    EXPECT_EQ(PromInts(*same), (std::vector<int>{4, 4, 4, 4, 4}));
  }
}

TEST(DynProm, ShellSortMakesOnePassPerGapOverOrderedRecords) {
  auto ordered = IntArray({1, 2, 3, 4, 5, 6, 7, 8});
  g_comparisons = 0;
  ordered->Sort(0, CompareInts);
  // With eight records in order, a gap g costs 8 - g comparisons and no swaps, hence 4, 6 and 7. A
  // further pass at any gap would raise the total above 17.
  EXPECT_EQ(g_comparisons, 4 + 6 + 7);  // gaps 4, 2 and 1
  auto single = IntArray({3});
  g_comparisons = 0;
  single->Sort(0, CompareInts);
  EXPECT_EQ(g_comparisons, 0);
}

TEST(DynProm, CopiesAndClones) {
  auto source = IntArray({3, 1, 2});
  auto destination = IntArray({9, 9, 9, 9, 9});
  // CopyTo replaces the old contents: the five nines give way to three records.
  EXPECT_EQ(source->CopyTo(*destination), 1);
  EXPECT_EQ(PromInts(*destination), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(destination->AppendFrom(*source), 1);
  EXPECT_EQ(PromInts(*destination), (std::vector<int>{3, 1, 2, 3, 1, 2}));
  // Appending an array to itself must stop at the original count, so 6 records become 12.
  EXPECT_EQ(destination->AppendFrom(*destination), 1);
  EXPECT_EQ(destination->GetCount(), 12u);

  auto wider = oDynProm::Create(8, 1, nullptr);
  // Both calls need equal record sizes; 4 against 8 is refused. CopyTo below also refuses a target
  // whose code differs.
  EXPECT_EQ(source->CopyTo(*wider), 0);
  EXPECT_EQ(wider->AppendFrom(*source), 0);
  const uint32_t code = 0x41424344;
  auto coded = oDynProm::Create(4, 1, &code);
  EXPECT_EQ(source->CopyTo(*coded), 0);

  std::unique_ptr<oDynProm> clone;
  ASSERT_EQ(source->Clone(clone), 1);
  EXPECT_EQ(PromInts(*clone), (std::vector<int>{3, 1, 2}));
  // Changing the source after cloning shows that the clone holds its own records.
  source->SetFalse(1);
  EXPECT_EQ(clone->GetInt(1), 3);
}

TEST(DynProm, FourByteRecordHelpers) {
  auto array = IntArray({5, 6, 7});
  EXPECT_EQ(array->SetTrue(2), 1);
  EXPECT_EQ(array->SetFalse(3), 1);
  EXPECT_EQ(array->SetTrue(4), 0);
  EXPECT_EQ(PromInts(*array), (std::vector<int>{5, 1, 0}));
  EXPECT_EQ(array->FillInt(-2), 1);
  EXPECT_EQ(PromInts(*array), (std::vector<int>{-2, -2, -2}));
  auto doubles = oDynProm::Create(8, 1, nullptr);
  const double pi = 3.25;
  doubles->Append(&pi);
  // 3.25 is exact in binary, so comparing with equality is sound here.
  EXPECT_EQ(doubles->GetDouble(1), 3.25);
  EXPECT_EQ(doubles->GetDouble(2), 0.0);
}

TEST(DynProm, PushLayerKeepsEarlierStates) {
  auto array = oDynProm::Create(4, 3, nullptr);
  array->AppendInt(1);
  array->PushLayer(0);
  EXPECT_EQ(array->CurrentLayer(), 1);
  EXPECT_EQ(array->ChangedSincePush(), 0);
  // With argument 1 the push happens only if something changed since the last one; with 0 it
  // happens regardless.
  array->PushLayer(1);  // nothing changed since
  EXPECT_EQ(array->CurrentLayer(), 1);
  array->AppendInt(2);
  array->PushLayer(0);
  EXPECT_EQ(array->CurrentLayer(), 2);
  array->AppendInt(3);
  // Before this push layer 0 holds {1} and layer 1 holds {1, 2}. All three layers are in use, so
  // the states move down one and the current layer stays 2.
  array->PushLayer(0);  // full: the oldest state goes
  EXPECT_EQ(array->CurrentLayer(), 2);
  EXPECT_EQ(PromInts(*array), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(array->LayerCount(), 3);
  // Layer 0 now holds what layer 1 held: the state after the second push.
  EXPECT_NE(array->GetRecordPtr(0, 2), nullptr);
  EXPECT_EQ(array->GetRecordPtr(0, 3), nullptr);

  auto single = IntArray({1});
  // With one layer there is nowhere to keep an earlier state, so the current layer stays 0.
  single->PushLayer(0);
  EXPECT_EQ(single->CurrentLayer(), 0);
}

TEST(DynPromCode, RunningNumbers) {
  auto array = oDynPromCode::Create(8, 1, nullptr);
  uint32_t record[2] = {0, 77};
  array->AddNumbered(record);
  array->AddNumbered(record);
  EXPECT_EQ(array->NextNumber(), 3u);
  // An explicit number at or above the running one moves it on: 7 makes the next number 8. Below,
  // 8 is under the preset 9, so 9 stays.
  EXPECT_EQ(array->AddWithNumber(record, 7), 1);
  EXPECT_EQ(array->NextNumber(), 8u);
  array->SetNextNumber(9);
  array->AddWithNumber(record, 8);
  EXPECT_EQ(array->NextNumber(), 9u);
  // The result is the record's index, not its number: 7 was the third record added.
  EXPECT_EQ(array->FindNumber(7), 3u);
  EXPECT_EQ(array->FindNumber(5), 0u);
  EXPECT_EQ(array->GetValueByNumber(2), 77);
  array->ResyncNumber();
  EXPECT_EQ(array->NextNumber(), 9u);
  array->RemoveAll();
  EXPECT_EQ(array->GetCount(), 0u);
  EXPECT_EQ(array->NextNumber(), 1u);
  // A record too small for its number is widened rather than overrun.
  EXPECT_EQ(oDynPromCode(2, nullptr).RecordSize(), 4u);
}

TEST(DynPromCode, AppendRenumberedKeepsAMapOfOldToNew) {
  auto source = oDynPromCode::Create(8, 1, nullptr);
  uint32_t record[2] = {0, 0};
  source->AddWithNumber(record, 5);
  source->AddWithNumber(record, 2);
  auto target = oDynPromCode::Create(8, 1, nullptr);
  target->SetNextNumber(10);
  auto map = oDynPromCode::Create(8, 1, nullptr);
  // Records are renumbered in stored order from 10: old 5 becomes 10 and old 2 becomes 11, which
  // leaves 12 as the next number.
  ASSERT_EQ(target->AppendRenumbered(*source, map.get()), 1);
  EXPECT_EQ(target->NextNumber(), 12u);
  ASSERT_EQ(map->GetCount(), 2u);
  EXPECT_EQ(map->GetValueByNumber(5), 10);
  EXPECT_EQ(map->GetValueByNumber(2), 11);
  EXPECT_EQ(map->GetValue(1), 11);  // sorted by old number
}

TEST(DynPromCode, FlagsAndPayloads) {
  auto array = oDynPromCode::Create(4 + 2 + oDynPromCode::kPayloadSize, 1, nullptr);
  array->SetNextNumber(3);
  unsigned char* payload = array->GetOrCreateByNumber(7, nullptr);
  ASSERT_NE(payload, nullptr);
  EXPECT_EQ(array->GetCount(), 1u);
  EXPECT_EQ(array->NextNumber(), 8u);
  payload[0] = 42;
  // Asking for 7 again returns the existing record, so the 42 written through the first pointer is
  // still there.
  unsigned char* again = array->GetOrCreateByNumber(7, nullptr);
  EXPECT_EQ(array->GetCount(), 1u);
  EXPECT_EQ(again[0], 42);
  unsigned char initial[oDynPromCode::kPayloadSize] = {1, 2, 3};
  unsigned char* second = array->GetOrCreateByNumber(4, initial);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second[2], 3);
  EXPECT_EQ(array->FindNumber(4), 1u);  // sorted in front of 7

  EXPECT_EQ(array->NoneMarked(), 1);  // new records carry flags 1
  // The flags go from 1 to 2, and NoneMarked reacts to the 2, not to the 1 that new records carry.
  array->SetFlagBits(3, 0);           // 1 ^ 3
  EXPECT_EQ(array->NoneMarked(), 0);
  array->ClearMarks();
  EXPECT_EQ(array->NoneMarked(), 1);
  array->SetFlagBits(2, 1);
  EXPECT_EQ(array->NoneMarked(), 0);

  // The integer's bits are stored unchanged and read back as a float, without conversion.
  array->SetValueByNumber(7, 3, 1065353216);  // the bits of 1.0f
  EXPECT_EQ(array->GetFloatByNumber(7, 3), 1.0f);
  EXPECT_EQ(array->GetFloatByNumber(99, 3), 0.0f);
  EXPECT_EQ(array->GetFloatByNumber(7, 25), 0.0f);  // past the record
  array->SetValueByNumber(7, 25, 5);                // ignored, not written past the record

  auto small = oDynPromCode::Create(8, 1, nullptr);
  // Eight bytes cannot hold number, flags and payload, so the call returns null and adds no
  // record.
  EXPECT_EQ(small->GetOrCreateByNumber(1, nullptr), nullptr);
  EXPECT_EQ(small->GetCount(), 0u);
}

TEST(BitSetBlock, SetClearAndTestBits) {
  unsigned char image[GlobalBlock::BitSetBytes(16)] = {};
  // The image starts with its bit count, low byte first.
  image[0] = 16;
  auto block = GlobalBlock::FromBitSetImage(image);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->Size(), 7u);
  EXPECT_EQ(block->GetHeader(), 16u);
  // SetBit returns the bit's earlier state, not success. Bit 9 lies in byte 4 + 9 / 8 = 5 with
  // mask 1 << 1 = 0x02.
  EXPECT_EQ(block->SetBit(1, 9), 0);
  EXPECT_EQ(block->Lock()[5], 0x02);
  block->Unlock();
  EXPECT_EQ(block->SetBit(1, 9), 1);
  EXPECT_EQ(block->TestBit(9), 1);
  EXPECT_EQ(block->SetBit(0, 9), 1);
  EXPECT_EQ(block->TestBit(9), 0);
  EXPECT_EQ(block->SetBit(1, 16), 0);  // past the count: nothing written
  EXPECT_EQ(block->TestBit(16), 0);
  EXPECT_EQ(block->SetBit(1, 4000000000u), 0);

  EXPECT_EQ(TestMaskBit(5, 3), 1);  // 5 - 1 = 4: bit 2
  EXPECT_EQ(TestMaskBit(5, 2), 0);
  EXPECT_EQ(TestMaskBit(5, 9), 0);
  // 0 - 1 wraps to all ones, so the tested bit is set.
  EXPECT_EQ(TestMaskBit(0, 8), 1);
}

TEST(GlobalBlockMemory, ResizeIsRefusedWhileLockedAndZeroesNewBytes) {
  auto block = GlobalBlock::Create(4);
  unsigned char* address = block->Lock();
  EXPECT_EQ(block->Lock(), address);
  address[3] = 9;
  EXPECT_EQ(block->Resize(100), 0);
  // One Unlock is enough after two Locks, as the Resize that follows succeeds: locks are not
  // counted.
  block->Unlock();
  ASSERT_EQ(block->Resize(100), 1);
  // The address is fetched again because resizing may move the block.
  const unsigned char* grown = block->Lock();
  EXPECT_EQ(grown[3], 9);
  EXPECT_EQ(grown[99], 0);
}

}  // namespace
