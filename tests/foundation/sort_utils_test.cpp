#include "2-foundation/sort_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "2-foundation/sort_array.h"

namespace {

int CompareInts(const void* a, const void* b) {
  const int x = *static_cast<const int*>(a), y = *static_cast<const int*>(b);
  return x < y ? -1 : x > y;
}

// A record larger than a machine word, ordered by its first field, so that
// byte-wise exchanges of whole records are exercised.
struct Record {
  int key;
  char tag[13];
};

int CompareRecords(const void* a, const void* b) {
  return CompareInts(&static_cast<const Record*>(a)->key, &static_cast<const Record*>(b)->key);
}

using SortFunction = void (*)(void*, std::ptrdiff_t, std::size_t, CompareFunction);

void SortBySelection(void* base, std::ptrdiff_t count, std::size_t size, CompareFunction compare) {
  if (count > 0)
    SelectionSortMax(base, static_cast<char*>(base) + static_cast<std::size_t>(count - 1) * size, size,
                     compare);
}

struct Sorter {
  const char* name;
  SortFunction sort;
};
const Sorter kSorters[] = {{"QuickSort", QuickSort},
                           {"QuickSortIterative", QuickSortIterative},
                           {"SelectionSortMax", SortBySelection}};

// Random arrays of every small size and a few large ones, with few and many
// distinct keys: each sort gives a sorted permutation of its input.
TEST(SortUtils, RandomArraysEndSortedAndKeepTheirRecords) {
  std::mt19937 random(12345);
  for (const Sorter& sorter : kSorters) {
    for (int trial = 0; trial < 400; ++trial) {
      const int count = trial < 300 ? trial % 40 : 1000 + trial;
      const int range = trial % 3 == 0 ? 3 : 1000000;
      std::vector<Record> records(static_cast<std::size_t>(count));
      for (int i = 0; i < count; ++i) {
        records[i].key = static_cast<int>(random() % range);
        std::snprintf(records[i].tag, sizeof records[i].tag, "r%d", i);
      }
      std::vector<Record> sorted = records;
      sorter.sort(sorted.data(), count, sizeof(Record), CompareRecords);
      ASSERT_TRUE(std::is_sorted(sorted.begin(), sorted.end(),
                                 [](const Record& a, const Record& b) { return a.key < b.key; }))
          << sorter.name << " count " << count;
      // Same records: each tag still carries its own key.
      std::vector<std::string> before, after;
      for (const Record& r : records) before.push_back(std::to_string(r.key) + r.tag);
      for (const Record& r : sorted) after.push_back(std::to_string(r.key) + r.tag);
      std::sort(before.begin(), before.end());
      std::sort(after.begin(), after.end());
      ASSERT_EQ(before, after) << sorter.name;
    }
  }
}

TEST(SortUtils, QuicksortsOfOrderedAndEqualArrays) {
  const int count = 65535;
  std::vector<std::vector<int>> inputs(3, std::vector<int>(count));
  for (int i = 0; i < count; ++i) {
    inputs[0][i] = i;
    inputs[1][i] = count - i;
    inputs[2][i] = 7;
  }
  for (SortFunction sort : {QuickSort, QuickSortIterative}) {
    for (std::vector<int> data : inputs) {
      sort(data.data(), count, sizeof(int), CompareInts);
      EXPECT_TRUE(std::is_sorted(data.begin(), data.end()));
    }
  }
}

// An adversary that decides the order of the elements only when the sort
// compares them, always so as to make the partitions as lopsided as it can
// (after McIlroy's "killer adversary"); mirrored, it puts the big part on
// the other side of the pivot. Against it, the sort must still keep
// its stack shallow: the comparison notes how deep the stack has grown.
struct Adversary {
  std::vector<int> value;
  int gas = 0, solid = 0, step = 1, candidate = 0;
  std::uintptr_t highest = 0, lowest = UINTPTR_MAX;
  long comparisons = 0;
};
Adversary* g_adversary = nullptr;

int CompareAdversarially(const void* a, const void* b) {
  Adversary& adv = *g_adversary;
  const char marker = 0;
  const auto address = reinterpret_cast<std::uintptr_t>(&marker);
  adv.highest = std::max(adv.highest, address);
  adv.lowest = std::min(adv.lowest, address);
  ++adv.comparisons;
  const int x = *static_cast<const int*>(a), y = *static_cast<const int*>(b);
  if (adv.value[x] == adv.gas && adv.value[y] == adv.gas) {
    adv.value[x == adv.candidate ? x : y] = adv.solid;
    adv.solid += adv.step;
  }
  if (adv.value[x] == adv.gas)
    adv.candidate = x;
  else if (adv.value[y] == adv.gas)
    adv.candidate = y;
  return adv.value[x] - adv.value[y];
}

TEST(SortUtils, StackStaysShallowAgainstAnAdversary) {
  const int count = 3000;
  for (SortFunction sort : {QuickSort, QuickSortIterative}) {
    for (bool mirrored : {false, true}) {
      Adversary adversary;
      // Not yet decided ("gas") sorts after every decided value, or before
      // all of them when mirrored.
      adversary.gas = mirrored ? -1 : count;
      adversary.solid = mirrored ? count - 1 : 0;
      adversary.step = mirrored ? -1 : 1;
      adversary.value.assign(count, adversary.gas);
      std::vector<int> items(count);
      for (int i = 0; i < count; ++i) items[i] = i;
      g_adversary = &adversary;
      sort(items.data(), count, sizeof(int), CompareAdversarially);
      g_adversary = nullptr;
      // The adversary did make the sort work hard...
      EXPECT_GT(adversary.comparisons, 20L * count);
      // ...but recursion into the smaller part bounds the depth by log2(n)
      // frames; following the left part would have needed hundreds.
      EXPECT_LT(adversary.highest - adversary.lowest, 16u * 1024u);
      for (int i = 1; i < count; ++i) ASSERT_LE(adversary.value[items[i - 1]], adversary.value[items[i]]);
    }
  }
}

TEST(SortUtils, NothingToDoForShortOrEmptyArrays) {
  int one[] = {5};
  int two[] = {2, 1};
  for (SortFunction sort : {QuickSort, QuickSortIterative}) {
    sort(one, 1, sizeof(int), CompareInts);
    sort(two, 0, sizeof(int), CompareInts);
    sort(two, -5, sizeof(int), CompareInts);
    sort(two, 2, 0, CompareInts);
    sort(nullptr, 0, sizeof(int), CompareInts);
  }
  EXPECT_EQ(one[0], 5);
  EXPECT_EQ(two[0], 2);
  EXPECT_EQ(two[1], 1);
}

TEST(SortUtils, BinarySearchFindsEveryElement) {
  for (int count = 0; count <= 9; ++count) {
    std::vector<int> data;
    for (int i = 0; i < count; ++i) data.push_back(10 * (i + 1));
    for (int i = 0; i < count; ++i) {
      const int key = data[i];
      EXPECT_EQ(BinarySearch(&key, data.data(), count, sizeof(int), CompareInts), &data[i])
          << count << " " << i;
      const int between = key + 5;
      EXPECT_EQ(BinarySearch(&between, data.data(), count, sizeof(int), CompareInts), nullptr);
    }
    const int smaller = 0, greater = 1000;
    EXPECT_EQ(BinarySearch(&smaller, data.data(), count, sizeof(int), CompareInts), nullptr);
    EXPECT_EQ(BinarySearch(&greater, data.data(), count, sizeof(int), CompareInts), nullptr);
  }
  const int duplicates[] = {1, 2, 2, 2, 3};
  const int two = 2;
  const void* found = BinarySearch(&two, duplicates, 5, sizeof(int), CompareInts);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(*static_cast<const int*>(found), 2);
  EXPECT_EQ(BinarySearch(&two, duplicates, -1, sizeof(int), CompareInts), nullptr);
}

TEST(SortUtils, SwapBytes) {
  char a[] = "abcd", b[] = "wxyz";
  SwapBytes(a, b, 3);
  EXPECT_STREQ(a, "wxyd");
  EXPECT_STREQ(b, "abcz");
  SwapBytes(a, a, 4);
  EXPECT_STREQ(a, "wxyd");
}

// Records which gaps a Shell sort compares across: the distance between the
// two elements of each comparison.
std::vector<std::ptrdiff_t>* g_distances = nullptr;

struct Item {
  int key;
  std::string name;  // copied properly on every exchange
};

struct ItemLess {
  bool operator()(const Item& a, const Item& b) const {
    if (g_distances) g_distances->push_back(&a - &b);
    return a.key < b.key;
  }
};

TEST(SortArray, GapsFollowThreeHPlusOne) {
  struct Case {
    int count;
    std::vector<std::ptrdiff_t> gaps;
  } cases[] = {{1, {}}, {2, {1}}, {4, {1}}, {5, {4, 1}}, {10, {4, 1}}, {13, {4, 1}}, {14, {13, 4, 1}}};
  for (const Case& c : cases) {
    CSortArray<Item, ItemLess> array;
    for (int i = 0; i < c.count; ++i) array.push_back({c.count - i, "n" + std::to_string(c.count - i)});
    std::vector<std::ptrdiff_t> distances;
    g_distances = &distances;
    array.Sort();
    g_distances = nullptr;
    std::vector<std::ptrdiff_t> gaps;
    for (std::ptrdiff_t d : distances)
      if (std::find(gaps.begin(), gaps.end(), d) == gaps.end()) gaps.push_back(d);
    EXPECT_EQ(gaps, c.gaps) << c.count;
    for (int i = 0; i < c.count; ++i) {
      EXPECT_EQ(array[i].key, i + 1);
      EXPECT_EQ(array[i].name, "n" + std::to_string(i + 1));
    }
  }
}

TEST(SortArray, RandomArraysEndSorted) {
  std::mt19937 random(99);
  for (int count = 0; count < 300; count += 7) {
    CSortArray<int> array;
    for (int i = 0; i < count; ++i) array.push_back(static_cast<int>(random() % 50));
    std::vector<int> expected(array.begin(), array.end());
    std::sort(expected.begin(), expected.end());
    array.Sort();
    EXPECT_EQ(std::vector<int>(array.begin(), array.end()), expected);
    EXPECT_EQ(array.GetSize(), count);
  }
}

// An order of several keys, as the example search's results use: score
// descending, then flags ascending, then number ascending.
struct Result {
  int number, score;
  short flags;
};
struct ResultOrder {
  bool operator()(const Result& a, const Result& b) const {
    if (a.score != b.score) return a.score > b.score;
    if (a.flags != b.flags) return a.flags < b.flags;
    return a.number < b.number;
  }
};

TEST(SortArray, OrderOfSeveralKeys) {
  CSortArray<Result, ResultOrder> results{{3, 10, 0}, {1, 20, 1}, {2, 20, 0}, {4, 10, 0}, {0, 20, 0}};
  results.Sort();
  const int numbers[] = {0, 2, 1, 3, 4};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(results[i].number, numbers[i]);
}

}  // namespace
