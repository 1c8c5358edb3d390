/*
 * Checks the small records that the phrase passes share: their default values, the order that
 * CSortArrayCNX::Sort gives by position, and the lookup and walking order of CFreqMap. The map
 * walks bucket by bucket, so its order depends on the keys as well as on insertion.
 */
#include "4-translation/phrase/pass_records.h"

#include <gtest/gtest.h>

namespace {

TEST(PassRecords, Defaults) {
  s_Freq freq;
  EXPECT_EQ(freq.variant, -1);
  EXPECT_EQ(freq.frequency, 0);
  EXPECT_EQ(freq.record + freq.score, 0);

  CZLArray candidates;
  candidates.resize(3);
  for (const s_CZL& c : candidates) {
    EXPECT_EQ(c.position, -1);
    EXPECT_EQ(c.count, 1);
    EXPECT_EQ(c.flag, 0);
  }
  EXPECT_EQ(s_SolveCNX{}.position, -1);
}

TEST(PassRecords, SolveRecordsSortByPosition) {
  CSortArrayCNX found;
  found.push_back({7, "C"});
  found.push_back({0, "A"});
  found.push_back({3, "B"});
  found.Sort();
  std::string letters;
  for (const auto& r : found) letters += r.letters;
  EXPECT_EQ(letters, "ABC");
}

TEST(PassRecords, ShellSortOrdersLargerArrays) {
  // 14 records use the gaps 13, 4 and 1.
  for (int count : {2, 4, 10, 14, 100}) {
    CSortArrayCNX found;
    // 37 leaves 4 modulo 11, so positions run 0, 4, 8, 1, 5 and repeat from the twelfth record on;
    // larger counts therefore also sort equal positions.
    for (int i = 0; i < count; ++i) found.push_back({(i * 37) % 11, std::to_string(i)});
    found.Sort();
    for (int i = 1; i < count; ++i) EXPECT_LE(found[i - 1].position, found[i].position) << count;
  }
}

TEST(PassRecords, FrequencyMapSetLookupAndOrder) {
  CFreqMap map;
  s_Freq out;
  EXPECT_FALSE(map.Lookup(3, out));
  s_Freq a;
  a.text = "a";
  a.frequency = 4;
  map.SetAt(3, a);
  a.text = "b";
  map.SetAt(3, a);  // overwrites
  s_Freq c;
  c.text = "c";
  map.SetAt(40, c);  // bucket 2
  map.SetAt(1, c);   // bucket 0, added after 3: walked first
  ASSERT_TRUE(map.Lookup(3, out));
  EXPECT_EQ(out.text, "b");
  EXPECT_EQ(map.GetCount(), 3);
  std::vector<long> keys;
  map.ForEach([&](long key, const s_Freq&) { keys.push_back(key); });
  // Key 1 comes before 3 although it was added later, because a new key goes to the front of its
  // bucket.
  EXPECT_EQ(keys, (std::vector<long>{1, 3, 40}));
  map.RemoveAll();
  EXPECT_TRUE(map.IsEmpty());
  EXPECT_FALSE(map.Lookup(1, out));
}

}  // namespace
