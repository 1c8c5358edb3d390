// The look-up history of the dictionary window, its settings keys per pair
// and direction, and the rows of the parallel-list dialog.
#include "5-models/dictwin_model/lookup_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "5-models/dictwin_model/rec_array.h"
#include "2-foundation/ini_profile.h"
#include "tests/support/temp_dir.h"

namespace {

// Reads by index, so the newest record comes first in the result.
std::vector<int> Entries(const CLookupHistory& history) {
  std::vector<int> entries;
  for (int i = 0; i < history.Count(); ++i) entries.push_back(history.At(i));
  return entries;
}

// Add answers with the new number of entries, or 0 when it leaves the list alone. A repeated
// record is refused only directly after itself: 7 is taken again once 9 has come between.
TEST(LookupHistory, AdditionsTheNewestFirst) {
  struct Step {
    int record;
    int answer;
    std::vector<int> after;
  };
  const Step steps[] = {
      {7, 1, {7}},
      {7, 0, {7}},        // the same record twice: unchanged
      {0, 0, {7}},        // no record
      {-3, 0, {7}},
      {9, 2, {9, 7}},
      {7, 3, {7, 9, 7}},  // only the newest is compared
  };
  CLookupHistory history;
  EXPECT_EQ(history.BrowsePosition(), -1);
  EXPECT_FALSE(history.CanBrowse());
  for (const Step& s : steps) {
    EXPECT_EQ(history.Add(s.record), s.answer) << s.record;
    EXPECT_EQ(Entries(history), s.after) << s.record;
  }
  EXPECT_EQ(history.BrowsePosition(), 0);
  EXPECT_TRUE(history.CanBrowse());
  // With three entries, index 3 is the first one outside. The 0 returned cannot be mistaken for an
  // entry, because Add refuses 0 and negative numbers.
  EXPECT_EQ(history.At(3), 0);
  EXPECT_EQ(history.At(-1), 0);
}

// Thirty entries are the limit. Record 1 is the oldest at index 29; adding 31 moves everything
// down by one, drops it and leaves 2 there. The answer stays 30, the count after the drop.
TEST(LookupHistory, TheThirtyFirstAdditionDropsTheOldest) {
  CLookupHistory history;
  for (int record = 1; record <= 30; ++record) history.Add(record);
  EXPECT_EQ(history.Count(), 30);
  EXPECT_EQ(history.At(29), 1);
  EXPECT_EQ(history.Add(31), 30);
  EXPECT_EQ(history.Count(), 30);
  EXPECT_EQ(history.At(0), 31);
  EXPECT_EQ(history.At(29), 2);
}

// The order of the members matters: the profile's path is built from dir_, which therefore has to
// be declared first.
class HistoryProfileTest : public testing::Test {
 protected:
  TempDir dir_{"trn-history"};
  IniProfile profile_{dir_ / "Zylan32.INI"};
};

// The key number is the index in the list, so the newest record, 33, is under HENCZ0. Unused
// places are written as "0", which makes a short list overwrite whatever a longer one had saved
// there, and a 0 also ends the list on loading.
TEST_F(HistoryProfileTest, SaveWritesThirtyKeysAndLoadReadsThemBack) {
  CLookupHistory history;
  for (int record : {11, 22, 33}) history.Add(record);
  ASSERT_TRUE(history.Save(profile_, "Translation", "HENCZ"));
  EXPECT_EQ(profile_.GetProfileString("Translation", "HENCZ0"), "33");
  EXPECT_EQ(profile_.GetProfileString("Translation", "HENCZ2"), "11");
  for (int i = 3; i < 30; ++i) EXPECT_EQ(profile_.GetProfileString("Translation", "HENCZ" + std::to_string(i)), "0");
  EXPECT_EQ(profile_.GetProfileString("Translation", "HENCZ30", "none"), "none");

  CLookupHistory loaded;
  loaded.Load(profile_, "Translation", "HENCZ");
  EXPECT_EQ(Entries(loaded), (std::vector<int>{33, 22, 11}));
  EXPECT_EQ(loaded.BrowsePosition(), 0);
  // A value that is no record ends the list there.
  profile_.WriteProfileString("Translation", "HENCZ1", "x");
  // The object still holds three entries, so this shows that Load replaces them. HENCZ2 still
  // contains 11, but it lies behind the bad value and is not reached.
  loaded.Load(profile_, "Translation", "HENCZ");
  EXPECT_EQ(Entries(loaded), (std::vector<int>{33}));
  profile_.WriteProfileString("Translation", "HENCZ0", "-4");
  // A bad value in the very first key leaves an empty list, and the browse position goes back to
  // -1 with it.
  loaded.Load(profile_, "Translation", "HENCZ");
  EXPECT_EQ(loaded.Count(), 0);
  EXPECT_EQ(loaded.BrowsePosition(), -1);
}

TEST_F(HistoryProfileTest, PairsAndDirectionsKeepTheirOwnLists) {
  // English and Spanish both start with "E"; each pair and direction has a
  // key of its own.
  EXPECT_EQ(HistoryKeyPrefix("English EN", 0), "HENCZ");
  // Direction 1 swaps the two halves after the "H", as the reversed grammar files do in their
  // names.
  EXPECT_EQ(HistoryKeyPrefix("English EN", 1), "HCZEN");
  EXPECT_EQ(HistoryKeyPrefix("Spanish SP", 0), "HSPCZ");
  CLookupHistory english;
  english.Add(5);
  CLookupHistory spanish;
  spanish.Add(8);
  spanish.Add(9);
  ASSERT_TRUE(english.Save(profile_, "Translation", HistoryKeyPrefix("English EN", 0)));
  ASSERT_TRUE(spanish.Save(profile_, "Translation", HistoryKeyPrefix("Spanish SP", 0)));
  CLookupHistory loaded;
  loaded.Load(profile_, "Translation", HistoryKeyPrefix("English EN", 0));
  EXPECT_EQ(Entries(loaded), (std::vector<int>{5}));
  loaded.Load(profile_, "Translation", HistoryKeyPrefix("Spanish SP", 0));
  EXPECT_EQ(Entries(loaded), (std::vector<int>{9, 8}));
  // Nothing was saved under HCZEN. The 9 and 8 from the load before must be gone, not left
  // standing.
  loaded.Load(profile_, "Translation", HistoryKeyPrefix("English EN", 1));
  EXPECT_EQ(loaded.Count(), 0);
}

// A row goes in as four fields and comes out as the same four. An index outside the list answers
// false and empties the caller's strings, so values from an earlier row cannot be taken for this
// one.
TEST(RecArray, RowsSplitAtTheirSeparatorsAndCopyAsLines) {
  CRecArray rows;
  rows.AddRow("house", "dum", "A", "n");
  rows.AddRow(" car ", "\tauto", "", "");
  std::string head, trans, type, clen;
  ASSERT_TRUE(rows.GetRow(0, head, trans, type, clen));
  EXPECT_EQ(head + "|" + trans + "|" + type + "|" + clen, "house|dum|A|n");
  EXPECT_FALSE(rows.GetRow(2, head, trans, type, clen));  // outside: no exception, fields empty
  EXPECT_TRUE(head.empty() && trans.empty() && type.empty() && clen.empty());
  EXPECT_FALSE(rows.GetRow(-1, head, trans, type, clen));
  // Spaces and tabs around a field are trimmed, two backslashes stand between headword and
  // translation, and each row, the last one too, ends in CR LF.
  EXPECT_EQ(CrossListCopyText({{"house", "dum"}, {" car ", "\tauto"}}), "house \\\\ dum\r\ncar \\\\ auto\r\n");
  EXPECT_EQ(CrossListCopyText({}), "");

  // Both the history rows and the history itself are shared by the whole program. One call has to
  // empty the two together, or the dialog would list records that can no longer be browsed.
  g_CrossLists[kHistoryRows].AddRow("a", "b", "", "");
  LookupHistory().Add(4);
  ClearLookupHistory();
  EXPECT_EQ(g_CrossLists[kHistoryRows].GetSize(), 0);
  EXPECT_EQ(LookupHistory().Count(), 0);
  EXPECT_EQ(LookupHistory().BrowsePosition(), -1);
}

}  // namespace
