// Full-table scans: matching texts and types in physical order, progress,
// Esc and the events handled meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "1-platform/dbase/dbase.h"
#include "1-platform/ui/progress_sink.h"
#include "tests/engine/dictionary/cursor_fixture.h"
#include "tests/support/fake_event_pump.h"

namespace {

class RecordingProgress : public ProgressSink {
 public:
  void SetPercent(int percent) override { percents.push_back(percent); }
  std::vector<int> percents;
};

class DictionaryScanTest : public CursorFixture {
 protected:
  // Every match of a scan as record numbers.
  std::vector<long> Matches(const std::string& s1, const std::string& s2, const std::string& s3,
                            const std::string& s4, const std::string* types = nullptr) {
    std::vector<long> found;
    int restart = 1;
    for (;;) {
      int r = types != nullptr ? cursor_.ScanFindByType(restart, s1, s2, s3, s4, *types, nullptr)
                               : cursor_.ScanFind(restart, s1, s2, s3, s4, nullptr);
      if (r != 1) break;
      EXPECT_EQ(Rec(), cursor_.GetSequentialReadCount());
      found.push_back(Rec());
      restart = 0;
    }
    return found;
  }
};

TEST_F(DictionaryScanTest, TextsAreFoundInHeadwordsAndTheirContinuations) {
  BuildIndexed({{"house", "dum", "n"},
                {"go (to walk on foot)", "jit", "v"},
                {"lighthouse", "maják", "n"},
                {"house (n)", "dum", "n"},
                {"mouse", "mys", "n"}});
  Delete(5);
  ASSERT_EQ(cursor_.SetSequentialRead(1), 0);
  // A whole word, with blanks around it.
  EXPECT_EQ(Matches(" house ", " house", "house", ""), (std::vector<long>{1, 4}));
  // A part of a word; only in a continuation; in a deleted record only.
  EXPECT_EQ(Matches("house", "house", "house", ""), (std::vector<long>{1, 3, 4}));
  EXPECT_EQ(Matches("walk", "walk", "walk", ""), (std::vector<long>{2}));
  EXPECT_EQ(Matches("mouse", "mouse", "mouse", ""), (std::vector<long>{}));
  // The alternative matches alone.
  EXPECT_EQ(Matches(" xx ", " xx", "xx", "go"), (std::vector<long>{2}));
  EXPECT_EQ(cursor_.GetSequentialReadCount(), 5);
  EXPECT_EQ(cursor_.SetSequentialRead(0), 0);
  EXPECT_EQ(cursor_.SetSequentialRead(0), -1);
  EXPECT_EQ(cursor_.GetSequentialReadCount(), 0);
  // Without the sequential mode there is no scan.
  EXPECT_EQ(cursor_.ScanFind(1, "", "", "house", "", nullptr), 0);
}

TEST_F(DictionaryScanTest, TypeFilterMatchesTheStoredTypeWithoutItsPadding) {
  BuildIndexed({{"house", "dum", "n"}, {"go", "jit", "v"}, {"green", "zeleny", ""}, {"houses", "domy", "n"}});
  Delete(1);
  ASSERT_EQ(cursor_.SetSequentialRead(1), 0);
  const std::string none;
  // Type characters, whatever the field's width; a blank stands for none.
  const std::string nouns = "nN";
  const std::string verbsAndBlanks = "v ";
  EXPECT_EQ(Matches("", "", "", "", &none), (std::vector<long>{2, 3, 4}));
  EXPECT_EQ(Matches("", "", "", "", &nouns), (std::vector<long>{4}));
  EXPECT_EQ(Matches("", "", "", "", &verbsAndBlanks), (std::vector<long>{2, 3}));
  EXPECT_EQ(Matches("house", "house", "house", "", &nouns), (std::vector<long>{4}));
  EXPECT_EQ(Matches("house", "house", "house", "", &verbsAndBlanks), (std::vector<long>{}));
  EXPECT_EQ(Matches("g", "g", "g", "", &none), (std::vector<long>{2, 3}));
  // A first-record match counts one record.
  Go(2);
  EXPECT_EQ(cursor_.ScanFind(1, "", "", "", "", nullptr), 1);
  EXPECT_EQ(cursor_.GetSequentialReadCount(), 2);
  ASSERT_EQ(cursor_.ScanFindByType(1, "", "", "", "", none, nullptr), 1);
  EXPECT_EQ(cursor_.GetSequentialReadCount(), 2);
}

TEST_F(DictionaryScanTest, ProgressIsShownEvery200RecordsAndAtTheEnd) {
  std::vector<FixtureEntry> entries(250, FixtureEntry{"word", "slovo", ""});
  BuildIndexed(entries);
  ASSERT_EQ(cursor_.SetSequentialRead(1), 0);
  RecordingProgress progress;
  EXPECT_EQ(cursor_.ScanFind(1, "", "", "nothing", "", &progress), 0);
  EXPECT_EQ(progress.percents, (std::vector<int>{80, 100}));
}

TEST_F(DictionaryScanTest, EscStopsTheScanAndStaysQueuedCommandsAreDropped) {
  BuildIndexed({{"a", "a", ""}, {"b", "b", ""}, {"c", "c", ""}, {"d", "d", ""}});
  FakeEventPump pump;
  ASSERT_EQ(cursor_.SetSequentialRead(1), 0);
  EXPECT_EQ(pump.commandSwitches, (std::vector<bool>{false}));
  pump.Push(EventPump::Pending::Other);
  pump.Push(EventPump::Pending::Command);
  pump.Push(EventPump::Pending::OtherKey);
  pump.Push(EventPump::Pending::EscapeKey);
  EXPECT_EQ(cursor_.ScanFind(1, "", "", "zzz", "", nullptr), 0);
  EXPECT_EQ(cursor_.GetSequentialReadCount(), 4);  // one event per record, Esc at the fourth
  EXPECT_EQ(pump.dispatched,
            (std::vector<EventPump::Pending>{EventPump::Pending::Other, EventPump::Pending::OtherKey}));
  EXPECT_EQ(pump.discarded, (std::vector<EventPump::Pending>{EventPump::Pending::Command}));
  // The key stays for the main loop: every later poll sees it.
  EXPECT_EQ(cursor_.PollEscape(), 1);
  EXPECT_EQ(cursor_.PollEscape(), 1);
  EXPECT_EQ(cursor_.ScanFind(0, "", "", "", "", nullptr), 0);
  // Starting twice ends the first session first; ending turns commands on.
  ASSERT_EQ(cursor_.SetSequentialRead(1), 0);
  ASSERT_EQ(cursor_.SetSequentialRead(0), 0);
  EXPECT_EQ(pump.commandSwitches, (std::vector<bool>{false, true, false, true}));
}

// Handles every event by moving the main table, as a repaint of the
// dictionary window would.
class MovingPump : public FakeEventPump {
 public:
  explicit MovingPump(DATA4* table) : table_(table) {}
  void Dispatch() override {
    FakeEventPump::Dispatch();
    d4goLow2(table_, 1);
  }

 private:
  DATA4* table_;
};

TEST_F(DictionaryScanTest, EventsHandledMeanwhileDoNotChangeWhatIsCompared) {
  BuildIndexed({{"house", "dum", ""}, {"cat", "kocka", ""}, {"dog", "pes", ""}});
  MovingPump pump(dict_.mainTable);
  for (int i = 0; i < 10; ++i) pump.Push(EventPump::Pending::Other);
  ASSERT_EQ(cursor_.SetSequentialRead(1), 0);
  ASSERT_EQ(cursor_.ScanFind(1, "", "", "cat", "", nullptr), 1);
  EXPECT_EQ(Rec(), 2);
  EXPECT_EQ(Here(), "cat");
  EXPECT_EQ(cursor_.ScanFind(0, "", "", "house", "", nullptr), 0);
  EXPECT_GE(pump.dispatched.size(), 3u);
}

}  // namespace
