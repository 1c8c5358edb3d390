// Moving the dictionary cursor over deleted records, deleting and recalling
// entries with the deleted counter, and the headword groups of the reverse
// direction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "4-translation/engine/dictionary/entry_codec.h"
#include "1-platform/dbase/dbase.h"
#include "tests/engine/dictionary/cursor_fixture.h"

namespace {

using DictionaryCursorTest = CursorFixture;

// Builds small dictionaries in known orders and checks where cursor calls land, what they return
// and which messages they raise. Forward tests step from record to record, while the
// reverse-direction tests step from member to member inside groups that share one headword.
// Records are named by their place in the build list, counted from 1, so an expected record number
// can be read off the BuildIndexed call. Later steps in a test lean on the position and the
// deletions left by earlier ones, so their order matters. Here, numbers outside the table land on
// its nearest record: -5 on 1 and 99 on 3.
TEST_F(DictionaryCursorTest, GoRecordClampsToTheTable) {
  BuildIndexed({{"a", "a", ""}, {"b", "b", ""}, {"c", "c", ""}});
  const std::pair<int, long> cases[] = {{0, 1}, {-5, 1}, {2, 2}, {3, 3}, {99, 3}};
  for (auto [asked, reached] : cases) {
    cursor_.GoRecord(asked);
    EXPECT_EQ(cursor_.GetRecNo(), reached) << asked;
  }
}

TEST_F(DictionaryCursorTest, SkipsPassOverDeletedRecordsAndStopAtTheEnds) {
  BuildIndexed(
      {{"apple", "a", ""}, {"bread", "b", ""}, {"cheese", "c", ""}, {"dates", "d", ""}, {"eggs", "e", ""}});
  // Deletion only marks the record: bread stays in the table as record 2, which the test can still
  // reach by number further down, but steps no longer stop on it.
  Delete(2);
  cursor_.GoTop();
  EXPECT_EQ(Here(), "apple");
  EXPECT_EQ(cursor_.SkipRecords(1), 1);
  EXPECT_EQ(Here(), "cheese");
  EXPECT_EQ(cursor_.SkipRecords(-1), 1);
  EXPECT_EQ(Here(), "apple");
  // Past either end: on the first or last entry, result 0.
  EXPECT_EQ(cursor_.SkipRecords(-1), 0);
  EXPECT_EQ(Here(), "apple");
  // With bread gone, three steps from apple are cheese, dates and eggs. Landing exactly on the
  // last entry still counts as a full move, so the result is 1 and not 0.
  EXPECT_EQ(cursor_.SkipRecords(3), 1);
  EXPECT_EQ(Here(), "eggs");
  EXPECT_EQ(cursor_.SkipRecords(1), 0);
  EXPECT_EQ(Here(), "eggs");
  // A deleted last record: the last undeleted entry.
  Delete(5);
  // From dates the only record ahead is the deleted fifth, so the step fails and must leave the
  // cursor on dates, not on the deleted record.
  cursor_.GoRecord(4);
  EXPECT_EQ(cursor_.SkipRecords(1), 0);
  EXPECT_EQ(Here(), "dates");
  // n = 0 steps over a deleted current record forward.
  cursor_.GoRecord(2);
  EXPECT_EQ(cursor_.SkipRecords(0), 1);
  EXPECT_EQ(Here(), "cheese");
  EXPECT_EQ(cursor_.GoBottom(), 0);
  EXPECT_EQ(Here(), "dates");
}

TEST_F(DictionaryCursorTest, TableWithEveryRecordDeletedEndsAtItsEnd) {
  // The four rounds pair both table layouts with both directions, because forward and reverse
  // moves must agree on what an exhausted table looks like.
  for (bool withPart : {true, false}) {
    for (int direction : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "part " << withPart << " direction " << direction);
      BuildIndexed({{"a", "x", ""}, {"b", "y", ""}, {"c", "z", ""}}, withPart, 2, direction);
      for (long r = 1; r <= 3; ++r) Delete(r);
      for (int n : {1, -1, 0, 5}) {
        cursor_.GoRecord(2);
        EXPECT_EQ(cursor_.SkipRecords(n), 0) << n;
        // End of file is how a caller sees that no live entry exists. The cursor must not be left
        // on deleted record 2, where it was put before the step.
        EXPECT_TRUE(d4eof(dict_.mainTable)) << n;
        cursor_.GoRecord(2);
        EXPECT_EQ(cursor_.SkipEntries(n), 0) << n;
      }
      cursor_.GoTop();
      EXPECT_TRUE(d4eof(dict_.mainTable));
      cursor_.GoBottom();
      EXPECT_TRUE(d4eof(dict_.mainTable));
      // Running out of live records is an ordinary result, so nothing may be reported to the user.
      EXPECT_TRUE(messages_.empty());
      // The next round builds and opens the tables again, so this round's handles are closed
      // first. The part table pointer is null in the rounds built without one.
      d4close(dict_.mainTable);
      if (dict_.partTable != nullptr) d4close(dict_.partTable);
    }
  }
}

TEST_F(DictionaryCursorTest, TableErrorsAreReportedOnceAndCleared) {
  BuildIndexed({{"a", "a", ""}, {"b", "b", ""}});
  cursor_.GoRecord(1);
  const std::pair<int, int> cases[] = {{e4open, 15}, {e4read, 16}};
  for (auto [error, message] : cases) {
    messages_.clear();
    // The error is planted by hand in the shared CODE4, so the step meets it as if an earlier
    // table call had failed.
    code_.errorCode = error;
    EXPECT_EQ(cursor_.SkipRecords(1), 0);
    EXPECT_EQ(messages_, std::vector<int>{message});
    EXPECT_EQ(code_.errorCode, 0);
  }
  // Reaching record 2 shows two things: the cleared error no longer blocks a step, and neither
  // failed step had moved the cursor off record 1.
  EXPECT_EQ(cursor_.SkipRecords(1), 1);
  EXPECT_EQ(Rec(), 2);
}

TEST_F(DictionaryCursorTest, WithoutPartTableTheFirstRecordHoldsTheCounter) {
  BuildIndexed({{"0", "", ""}, {"apple", "a", ""}, {"zebra", "z", ""}}, false);
  EXPECT_EQ(cursor_.GoTop(), 0);
  // Record 1 carries the counter in its headword field, so the first real entry is record 2.
  EXPECT_EQ(Rec(), 2);
  // The counter starts at 0, so 3 and then -1 leave 2. Both updates work on record 1, which is why
  // the position is checked afterwards.
  cursor_.AddToDeleteCounter(3);
  cursor_.AddToDeleteCounter(-1);
  EXPECT_EQ(cursor_.ReadDeleteCounter(), 2);
  EXPECT_EQ(Rec(), 2);  // the cursor came back
  EXPECT_EQ(Here(), "apple");
}

TEST_F(DictionaryCursorTest, DeleteAndRecallKeepTheCounterInStep) {
  BuildIndexed({{"apple", "a", ""}, {"bread", "b", ""}, {"cheese", "c", ""}});
  // The part table holds only its header: the counter is written all the same.
  ASSERT_EQ(d4recCountDo2(dict_.partTable), 1);
  cursor_.GoRecord(1);
  ASSERT_EQ(cursor_.DeleteEntry(), 1);
  // DeleteEntry leaves the counter alone, so the caller adds the 1 itself. RecallRecord differs:
  // further down it takes the counter from 1 back to 0 without a separate call.
  cursor_.AddToDeleteCounter(1);
  EXPECT_TRUE(IsDeleted(1));
  EXPECT_EQ(cursor_.ReadDeleteCounter(), 1);
  EXPECT_EQ(ParseDeletedCounter(PartText(1)), 1);

  {
    // The lock sits on a file descriptor of its own as an open-file-description lock, so it
    // conflicts with other descriptors even inside this one process.
    ForeignLock lock(MainPath(), 2);
    ASSERT_TRUE(lock.Held());
    cursor_.GoRecord(2);
    EXPECT_EQ(cursor_.DeleteEntry(), 0);
    EXPECT_EQ(Rec(), 2);
    EXPECT_FALSE(IsDeleted(2));
    ForeignLock lock1(MainPath(), 1);
    // A refused recall must change neither half: the record stays deleted and the counter stays 1,
    // otherwise the two would drift apart.
    EXPECT_EQ(cursor_.RecallRecord(1), kEntryLocked);
    EXPECT_TRUE(IsDeleted(1));
    EXPECT_EQ(cursor_.ReadDeleteCounter(), 1);
  }
  EXPECT_EQ(code_.lockAttempts, 1);
  EXPECT_EQ(cursor_.RecallRecord(1), 1);
  EXPECT_FALSE(IsDeleted(1));
  EXPECT_EQ(Rec(), 1);
  EXPECT_EQ(cursor_.ReadDeleteCounter(), 0);
  EXPECT_EQ(cursor_.RecallRecord(1), 1);  // not deleted: nothing to count
  EXPECT_EQ(cursor_.ReadDeleteCounter(), 0);
  // Record numbers run from 1 to 3 here, so 0 and 4 name no record and give 0.
  EXPECT_EQ(cursor_.RecallRecord(0), 0);
  EXPECT_EQ(cursor_.RecallRecord(4), 0);
}

TEST_F(DictionaryCursorTest, CounterMakesTheHeaderOfAnEmptyPartTable) {
  BuildIndexed({{"apple", "a", ""}});
  d4close(dict_.partTable);
  CODE4 other;
  // This part table has no records at all, unlike the one the fixture makes, which already holds a
  // header with counter 0.
  DATA4* part = d4create(&other, PartPath(), {{"PART", 'C', 230, 0}}, 1250);
  ASSERT_NE(part, nullptr);
  d4close(part);
  dict_.partTable = d4open(&code_, PartPath());
  ASSERT_NE(dict_.partTable, nullptr);
  // The table handle was replaced, so the fields have to be noted again before the entries object
  // uses them.
  dict_.NoteFields();
  cursor_.AddToDeleteCounter(1);
  EXPECT_EQ(d4recCountDo2(dict_.partTable), 1);
  EXPECT_EQ(cursor_.ReadDeleteCounter(), 1);
}

class HeadwordGroupTest : public CursorFixture {
 protected:
  // Czech headwords: jablko (1 member), stul (3), voda (2); reverse direction.
  void SetUp() override {
    BuildIndexed({{"apple", "jablko", ""},
                  {"table", "stul", ""},
                  {"desk", "stul", ""},
                  {"board", "stul", ""},
                  {"water", "voda", ""},
                  {"aqua", "voda", ""}},
                 true, 2, 1);
    // The codes give the order inside stul: blank is place 1 and "!" place 2, so records 3 and 4
    // come first. Record 2 carries a mark instead of a place and sorts after them.
    SetCind(2, 0xAC);
    SetCind(3, ' ');
    SetCind(4, '!');
  }
};

TEST_F(HeadwordGroupTest, MembersFollowTheirCodesAndMarkedOnesAreRenumbered) {
  cursor_.GoRecord(2);
  ASSERT_EQ(cursor_.BuildGroup(), 1);
  // The list holds the three stul members plus one neighbour on each side: record 1 from jablko at
  // index 0 and record 5 from voda at index 4. Record 2 is therefore at index 3.
  ASSERT_EQ(cursor_.GroupSize(), 5);
  EXPECT_EQ(cursor_.GroupAt(0).record, 1);
  EXPECT_EQ(cursor_.GroupAt(1).record, 3);
  EXPECT_EQ(cursor_.GroupAt(2).record, 4);
  EXPECT_EQ(cursor_.GroupAt(3).record, 2);
  EXPECT_EQ(cursor_.GroupAt(4).record, 5);
  EXPECT_EQ(cursor_.CurrentMember(), 3);
  EXPECT_EQ(Raw(2, "CIND"), "\"");  // place 3
  EXPECT_EQ(code_.lockAttempts, 1);
}

TEST_F(HeadwordGroupTest, RenumberingWritesNothingWhileTranslatingOrReadOnly) {
  // Each round sets one of the two conditions and clears the other, so each must stop the write by
  // itself. The group is still built.
  for (int which = 0; which < 2; ++which) {
    cursor_.translationKind = which == 0 ? 1 : 0;
    dict_.code->readOnly = which == 1 ? 1 : 0;
    cursor_.GoRecord(2);
    ASSERT_EQ(cursor_.BuildGroup(), 1);
    EXPECT_EQ(Raw(2, "CIND"), "\xAC") << which;
  }
}

TEST_F(HeadwordGroupTest, StepsCrossIntoTheNeighbouringGroups) {
  EXPECT_EQ(cursor_.GoTop(), 1);
  std::vector<long> forward{Rec()};
  while (cursor_.SkipEntries(1)) forward.push_back(Rec());
  // Inside stul the order is 3, 4, 2, by code and not by record number.
  EXPECT_EQ(forward, (std::vector<long>{1, 3, 4, 2, 5, 6}));
  // The failed last step left the cursor on record 6, so the way back starts there.
  std::vector<long> back{Rec()};
  while (cursor_.SkipEntries(-1)) back.push_back(Rec());
  EXPECT_EQ(back, (std::vector<long>{6, 5, 2, 4, 3, 1}));
  // The first member of the last group.
  EXPECT_EQ(cursor_.GoBottom(), 5);
  // Deleting moves to the next member of the group.
  cursor_.GoRecord(4);
  ASSERT_EQ(cursor_.DeleteEntry(), 1);
  EXPECT_EQ(Rec(), 2);
  EXPECT_TRUE(IsDeleted(4));
  // A deleted member is passed over.
  cursor_.GoGroupStart();
  // The group order was 3, 4, 2. With 4 deleted, one step from 3 reaches 2.
  cursor_.GoRecord(3);
  EXPECT_EQ(cursor_.SkipEntries(1), 1);
  EXPECT_EQ(Rec(), 2);
}

}  // namespace
