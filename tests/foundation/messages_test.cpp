/*
 * Checks how messages are built from the string table and delivered to the current notifier. The
 * fixture fills the shared table Strings() with a few numbered texts and keeps a RecordingNotifier
 * alive, so what the Show functions send ends in that recorder, where the test reads it back.
 * Formatting and notifier nesting are tested without the fixture, the latter because its first
 * check needs no recorder in place.
 */
#include "2-foundation/messages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "2-foundation/string_table.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/recording_notifier.h"

namespace {

class MessagesTest : public testing::Test {
 protected:
  void SetUp() override {
    Strings().Clear();
    // The file error kinds 'o', 'r' and 'w' pick 2025, 2026 and 2027; 'h' and 0 both get 2028.
    Strings().Set(2025, CP1250("Soubor %s nelze otevřít."));
    Strings().Set(2026, "read %s");
    Strings().Set(2027, "write %s");
    Strings().Set(2028, "error %s");
    Strings().Set(2029, CP1250("Nedostatek paměti. 100%"));
    Strings().Set(15, CP1250("Slovník nelze otevřít."));
  }
  void TearDown() override { Strings().Clear(); }
  RecordingNotifier notifier_;
};

TEST_F(MessagesTest, FileErrorsByKind) {
  struct Case {
    int kind;
    const char* expected;
  } cases[] = {{'o', CP1250("Soubor /data/x.dat nelze otevřít.")},
               {'r', "read /data/x.dat"},
               {'w', "write /data/x.dat"},
               {'h', "error /data/x.dat"},
               {0, "error /data/x.dat"}};
  for (const Case& c : cases) {
    ShowFileError("/data/x.dat", c.kind);
    EXPECT_EQ(notifier_.LastText(), c.expected) << c.kind;
    EXPECT_EQ(notifier_.messages.back().buttons, MessageButtons::kOk);
  }
}

// ShowFileObjectError accepts this local type, so it needs nothing from a file object except
// GetFilePath().
struct OpenFile {
  std::filesystem::path GetFilePath() const { return "/data/lists.odp"; }
};

TEST_F(MessagesTest, FileObjectErrorNamesTheFilesPath) {
  ShowFileObjectError(OpenFile{}, 'h');
  EXPECT_EQ(notifier_.LastText(), "error /data/lists.odp");
}

TEST_F(MessagesTest, PathsAndTextsWithPercentSignsAreShownAsTheyAre) {
  // The path is inserted as data and its own directives are not expanded; otherwise "%99999999d"
  // would turn into padding.
  ShowFileError("/tmp/%s%n%x%99999999d.dat", 'w');
  EXPECT_EQ(notifier_.LastText(), "write /tmp/%s%n%x%99999999d.dat");
  ShowOutOfMemory();
  EXPECT_EQ(notifier_.LastText(), CP1250("Nedostatek paměti. 100%"));
}

TEST_F(MessagesTest, MessageByIdReachesTheNotifier) {
  // The one queued answer goes to the first message; the second finds the queue empty and returns
  // kOk.
  notifier_.answers.push_back(MessageResult::kCancel);
  EXPECT_EQ(ShowResourceMessage(15), MessageResult::kCancel);
  EXPECT_EQ(ShowResourceMessage(9999), MessageResult::kOk);
  ASSERT_EQ(notifier_.messages.size(), 2u);
  EXPECT_EQ(notifier_.messages[0].text, CP1250("Slovník nelze otevřít."));
  EXPECT_EQ(notifier_.messages[1].text, "");  // a missing text shows an empty message
}

TEST_F(MessagesTest, MissingResourceGivesAnEmptyFileMessage) {
  Strings().Clear();
  ShowFileError("x", 'o');
  EXPECT_EQ(notifier_.LastText(), "");
  // The old content shows that a missing id empties the target instead of leaving it alone.
  std::string text = "stale";
  LoadResourceString(text, 2025);
  EXPECT_EQ(text, "");
}

TEST(FormatMessageText, Directives) {
  struct Case {
    const char* format;
    std::string expected;
    // Case must stay an aggregate: that is what keeps the argument arrays alive as long as cases.
    // With a constructor, args would point at arrays already destroyed.
    std::initializer_list<MessageArg> args;
  };
  const std::string path = "C:/a b";
  // The last case writes -2147483647 - 1 because 2147483648 does not fit an int, so the smallest
  // int has no direct literal.
  const Case cases[] = {
      {"%s: %d", "C:/a b: 42", {path, 42}},
      {"%ld records, %5d|%-5d|%05d", "7 records,    12|12   |00012", {7L, 12, 12, 12}},
      {"%x %X %o %u %c", "ff FF 10 3 A", {255, 255, 8, 3U, 'A'}},
      {"%.3s|%6s|%-6s|", "abc|   abc|abc   |", {"abcdef", "abc", "abc"}},
      {"100%% sure", "100% sure", {}},
      {"%s and %s", "one and ", {"one"}},        // missing argument: nothing
      {"%d and %s", "text and 5", {"text", 5}},  // wrong kind: shown as it is
      {"%n%p%f%", "%n%p%f%", {1, 2, 3}},         // never interpreted
      {"%s", "", {static_cast<const char*>(nullptr)}},
      {"%99999s|", std::string(1000, ' ') + "|", {""}},  // widths are capped
      {"%d", "-2147483648", {-2147483647 - 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatMessageText(c.format, c.args), c.expected) << c.format;
}

TEST(Notifier, DefaultAnswersWithTheFirstButtonAndRecordersNest) {
  MessageRequest question{"?", MessageButtons::kYesNo, MessageIcon::kQuestion};
  EXPECT_EQ(CurrentNotifier().ShowMessageBox(question), MessageResult::kYes);
  {
    // The newest living recorder gets the messages. When inner is destroyed outer takes over
    // again, and its count of 1 shows that "inner" never reached it.
    RecordingNotifier outer;
    {
      RecordingNotifier inner;
      ShowMessage("inner");
      EXPECT_EQ(inner.messages.size(), 1u);
    }
    ShowMessage("outer");
    ASSERT_EQ(outer.messages.size(), 1u);
    EXPECT_EQ(outer.LastText(), "outer");
  }
}

}  // namespace
