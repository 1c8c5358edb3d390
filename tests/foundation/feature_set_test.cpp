// Feature sets: uniqueness, order, growth, field look-ups and copies.
#include "2-foundation/feature_set.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace {

// Checks sets of 32-bit values that keep each value once, in the order added. ValuesOf reads a set
// through GetCount and GetAt, counted from 0, so tests can compare contents and order together.
// The later tests treat values as bit fields: some look for bits within one value, others fetch a
// single field from the first value that fits.
std::vector<uint32_t> ValuesOf(const CFeatureSet& set) {
  std::vector<uint32_t> values;
  for (int i = 0; i < set.GetCount(); ++i) values.push_back(set.GetAt(i));
  return values;
}

TEST(FeatureSet, AddKeepsValuesUniqueInTheOrderAdded) {
  CFeatureSet set;
  EXPECT_EQ(set.GetCount(), 0);
  set.Add(0x201);
  set.Add(0x201);
  EXPECT_EQ(ValuesOf(set), (std::vector<uint32_t>{0x201}));
  set.Add(0x402).Add(0x201).Add(0x10);
  EXPECT_EQ(ValuesOf(set), (std::vector<uint32_t>{0x201, 0x402, 0x10}));
  set.RemoveAll();
  EXPECT_EQ(set.GetCount(), 0);
  set.Add(7);
  EXPECT_EQ(ValuesOf(set), (std::vector<uint32_t>{7}));
}

TEST(FeatureSet, GetAtRefusesIndexesOutsideTheSet) {
  CFeatureSet set;
  EXPECT_THROW(set.GetAt(0), std::out_of_range);
  set.Add(1);
  EXPECT_THROW(set.GetAt(1), std::out_of_range);
  set.Add(2);
  // The index is signed, so -1 must be caught as well as an index equal to the count.
  EXPECT_THROW(set.GetAt(-1), std::out_of_range);
  EXPECT_THROW(set.GetAt(2), std::out_of_range);
}

TEST(FeatureSet, CopiesAndMovesOwnTheirValues) {
  CFeatureSet a;
  a.Add(1).Add(2).Add(3);
  CFeatureSet b(a);
  a.Add(4);
  EXPECT_EQ(ValuesOf(b), (std::vector<uint32_t>{1, 2, 3}));
  CFeatureSet c;
  c.Add(9);
  c = b;
  EXPECT_EQ(ValuesOf(c), (std::vector<uint32_t>{1, 2, 3}));
  const CFeatureSet& itself = c;
  c = itself;  // self-assignment keeps the values
  EXPECT_EQ(c.GetCount(), 3);
  CFeatureSet d(std::move(c));
  // A moved-from set is promised to be empty, not merely valid.
  EXPECT_EQ(c.GetCount(), 0);
  EXPECT_EQ(ValuesOf(d), (std::vector<uint32_t>{1, 2, 3}));
  CFeatureSet single;
  single.Add(5);
  d = single;
  EXPECT_EQ(ValuesOf(d), (std::vector<uint32_t>{5}));
  // The set {5} gains 1 to 4 from a; adding d to itself then changes nothing, as its values are
  // already there.
  d.AddSet(a).AddSet(d);
  EXPECT_EQ(ValuesOf(d), (std::vector<uint32_t>{5, 1, 2, 3, 4}));
}

TEST(FeatureSet, BitTestsAndReplace) {
  CFeatureSet set;
  set.Add(0x2201).Add(0x10 | 0x8000000);
  EXPECT_EQ(set.HasBits(0x201), 1);
  EXPECT_EQ(set.HasBits(0x211), 0);  // no single value holds both classes
  EXPECT_EQ(set.HasValue(0x2201), 1);
  EXPECT_EQ(set.HasValue(0x201), 0);
  // Unlike HasBits, this accepts 0xFF10 although no single value holds all those bits.
  EXPECT_EQ(set.HasWordClass(0xFF10), 1);
  EXPECT_EQ(set.HasWordClass(0x2), 0);
  CFeatureSet other;
  other.Add(0x4).Add(0x8000010);
  EXPECT_EQ(set.MatchesAny(other), 1);
  EXPECT_EQ(set.SharesWordClass(other), 1);
  CFeatureSet adjective;
  adjective.Add(0x2);
  EXPECT_EQ(set.MatchesAny(adjective), 0);
  EXPECT_EQ(set.SharesWordClass(adjective), 0);
  // Asking for no bits still fails on an empty set, as there is no value to hold them.
  EXPECT_EQ(CFeatureSet().HasBits(0), 0);

  set.ReplaceBits(feature::kNumberMask, feature::kPlural);
  // The first value swaps 0x200 for 0x400; the second had no number bits and gains 0x400 all the
  // same.
  EXPECT_EQ(ValuesOf(set), (std::vector<uint32_t>{0x2401, 0x8000410}));
}

TEST(FeatureSet, FieldLookUps) {
  CFeatureSet single;
  single.Add(0x201);
  EXPECT_EQ(single.GetGender(0), 0u);  // the only value's field, even empty
  EXPECT_EQ(single.GetNumber(0x1), 0x200u);
  EXPECT_EQ(single.GetNumber(0x2), 0u);  // the value lacks the asked bits

  CFeatureSet two;
  two.Add(0x1).Add(0x2 | 0x2000 | 0x10000 | 0x400);
  EXPECT_EQ(two.GetGender(0), 0x2000u);  // the first value with a gender
  EXPECT_EQ(two.GetCase(0x2), 0x10000u);
  // The same bit 0x10000 answers both GetCase and GetPerson, so the caller must know which field
  // applies.
  EXPECT_EQ(two.GetPerson(0), 0x10000u);
  // Only the value 0x1 has the asked bit and it carries no number; the 0x400 of the other value
  // must not leak in.
  EXPECT_EQ(two.GetNumber(0x1), 0u);
  EXPECT_EQ(two.GetVerbForm(0), 0u);

  CFeatureSet verb;
  verb.Add(0x10 | 0x8000000 | 0x20000).Add(0x1);
  EXPECT_EQ(verb.GetVerbForm(0x10), 0x8000000u);
  EXPECT_EQ(verb.GetPerson(0x10), 0x20000u);
  EXPECT_EQ(CFeatureSet().GetCase(0), 0u);
}

}  // namespace
