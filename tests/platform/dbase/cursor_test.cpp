// Seeking and moving through a table in tag order and in physical order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "1-platform/dbase/dbase.h"
#include "tests/platform/dbase/table_builder.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/temp_dir.h"

namespace {

// Key order: apple(4) cat(2) cat(3) catch(5) dog(1) dog(6); record 3 is deleted.
class CursorTest : public testing::Test {
 protected:
  // The index is built while record 3 is still undeleted, and the deletion is flushed before the
  // index is opened, so the key of record 3 stays in the tag and the tests can meet a deleted
  // record in key order.
  void SetUp() override {
    MakeTable(dir_ / "w.dbf", {{"WORD", 'C', 6, 0}, {"NUM", 'C', 3, 0}},
              {{"dog", "1"}, {"cat", "2"}, {"cat", "3"}, {"apple", "4"}, {"catch", "5"}, {"dog", "6"}});
    MakeIndex(dir_ / "w.cdx", {{"WORD", "WORD"}});
    data_ = d4open(&code_, (dir_ / "w.dbf").string());
    ASSERT_NE(data_, nullptr) << code_.errorText;
    ASSERT_EQ(d4goLow2(data_, 3), 0);
    ASSERT_EQ(d4delete(data_), 0);
    ASSERT_EQ(d4flush(data_), 0);
    ASSERT_NE(i4open(data_, (dir_ / "w.cdx").string()), nullptr) << code_.errorText;
    // Passing nullptr to d4tagNext yields the first tag, here the single tag WORD. The tests
    // therefore start in key order, and one that wants physical order has to deselect it.
    ASSERT_EQ(d4tagSelect(data_, d4tagNext(data_, nullptr)), 0);
  }

  // Members are destroyed in reverse order, so the directory outlives code_, which opened the
  // files in it.
  TempDir dir_;
  CODE4 code_;
  DATA4* data_ = nullptr;
};

TEST_F(CursorTest, SeekAnswersFoundAfterOrEnd) {
  struct Case {
    std::string key;
    int rc;
    long recNo;
  };
  const Case cases[] = {
      {"cat", 0, 2},                            // prefix; equal keys come by record number
      {"cat ", 0, 2},                           // a blank ends the word: "catch" does not match
      {"catc", 0, 5},                           //
      {"catch ", 0, 5},                         //
      {"", 0, 4},                               // empty text: the first key
      {"apple  extra", 0, 4},                   // longer than the key: cut to "apple "
      {"catchXY", r4after, 1},                  // cut to "catchX", which sorts after "catch "
      {"b", r4after, 2},                        //
      {"cb", r4after, 1},                       //
      {"e", r4eof, 7},                          // past every key: the end, record count + 1
      {std::string(CP1250("č"), 1), r4eof, 7},  // bytes compare unsigned
  };
  // The cases share one cursor that is never put back between them, so each answer must depend on
  // the key alone and not on where the previous seek stopped.
  for (const Case& c : cases) {
    SCOPED_TRACE("key '" + c.key + "'");
    EXPECT_EQ(d4seek(data_, c.key), c.rc);
    EXPECT_EQ(d4recNoLow(data_), c.recNo);
    EXPECT_EQ(d4eof(data_), c.rc == r4eof ? 1 : 0);
    // The end is no record, so its fields read as blanks. After r4after the cursor stands on a
    // real record, the next higher key: "b" passes "apple " and stops at the first "cat", record
    // 2.
    if (c.rc == r4eof) {
      EXPECT_EQ(Trimmed(data_, "WORD"), "");
    }
  }
  // Missing a key is an answer and not an error, so r4after and r4eof must leave errorCode at 0.
  EXPECT_EQ(code_.errorCode, 0);
}

// A skip does not pass over deleted records: from record 2 it reaches record 3, whose fields can
// still be read. Callers that want only live records have to ask d4deleted themselves.
TEST_F(CursorTest, DeletedRecordsStayInTheOrder) {
  ASSERT_EQ(d4seek(data_, "cat"), 0);
  EXPECT_EQ(d4deleted(data_), 0);
  ASSERT_EQ(d4skip(data_, 1), 0);
  EXPECT_EQ(d4recNoLow(data_), 3);
  EXPECT_EQ(d4deleted(data_), 1);
  EXPECT_EQ(Trimmed(data_, "NUM"), "3");
}

TEST_F(CursorTest, TopBottomSkipAndPositionInTagOrder) {
  struct Step {
    const char* what;
    int (*move)(DATA4*);
    int rc;
    long recNo;
    int bof, eof;
  };
  // Each step starts where the one before left the cursor, so their order matters. In the key
  // order 4 2 3 5 1 6, skipping 2 from record 2 passes 3 and lands on 5. Running off the front
  // stays on the first key, record 4, with bof set, while running off the back goes to the
  // imaginary record 7. From there skip -1 returns to the last key, record 6.
  const Step steps[] = {
      {"top", [](DATA4* d) { return d4top(d); }, 0, 4, 0, 0},
      {"skip -1 before the first", [](DATA4* d) { return d4skip(d, -1); }, r4bof, 4, 1, 0},
      {"skip 1 from there", [](DATA4* d) { return d4skip(d, 1); }, 0, 2, 0, 0},
      {"skip 2", [](DATA4* d) { return d4skip(d, 2); }, 0, 5, 0, 0},
      {"skip 0", [](DATA4* d) { return d4skip(d, 0); }, 0, 5, 0, 0},
      {"skip past the last", [](DATA4* d) { return d4skip(d, 10); }, r4eof, 7, 0, 1},
      {"skip 1 at the end", [](DATA4* d) { return d4skip(d, 1); }, r4eof, 7, 0, 1},
      {"skip -1 from the end", [](DATA4* d) { return d4skip(d, -1); }, 0, 6, 0, 0},
      {"skip -10", [](DATA4* d) { return d4skip(d, -10); }, r4bof, 4, 1, 0},
      {"bottom", [](DATA4* d) { return d4bottom(d); }, 0, 6, 0, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    EXPECT_EQ(s.move(data_), s.rc);
    EXPECT_EQ(d4recNoLow(data_), s.recNo);
    EXPECT_EQ(d4bof(data_), s.bof);
    EXPECT_EQ(d4eof(data_), s.eof);
  }
  // The position is the zero-based place divided by the count less one. The last of six keys gives
  // 5/5, the first "cat" gives 1/5 = 0.2 and the top gives 0/5.
  EXPECT_DOUBLE_EQ(d4position(data_), 1.0);
  ASSERT_EQ(d4seek(data_, "cat"), 0);
  EXPECT_DOUBLE_EQ(d4position(data_), 0.2);
  ASSERT_EQ(d4top(data_), 0);
  EXPECT_DOUBLE_EQ(d4position(data_), 0.0);
}

TEST_F(CursorTest, NoTagMeansPhysicalOrderAndSeekUsesTheFirstTag) {
  // A null tag deselects, and from here top, skip and bottom follow record numbers.
  ASSERT_EQ(d4tagSelect(data_, nullptr), 0);
  EXPECT_EQ(d4top(data_), 0);
  EXPECT_EQ(d4recNoLow(data_), 1);
  EXPECT_EQ(d4skip(data_, 1), 0);
  EXPECT_EQ(d4recNoLow(data_), 2);
  EXPECT_EQ(d4bottom(data_), 0);
  EXPECT_EQ(d4recNoLow(data_), 6);
  // With no tag selected the seek still searches the first tag, but it does not select it. The
  // next skip therefore goes to record 5; in key order it would have gone from "apple" to record
  // 2.
  EXPECT_EQ(d4seek(data_, "apple"), 0);
  EXPECT_EQ(d4recNoLow(data_), 4);
  EXPECT_EQ(d4skip(data_, 1), 0);  // physical order again
  EXPECT_EQ(d4recNoLow(data_), 5);
  // Without a tag the place is counted in record numbers: record 5 is at (5 - 1) / (6 - 1) = 0.8.
  EXPECT_DOUBLE_EQ(d4position(data_), 0.8);
}

TEST_F(CursorTest, GoOutsideTheTableAnswersNoRecord) {
  EXPECT_EQ(d4recCountDo2(data_), 6);
  for (long bad : {0L, 7L, 100L, -1L}) {
    // Starting each round on a real record shows that the end state comes from the refused move
    // and not from the round before.
    ASSERT_EQ(d4goLow2(data_, 2), 0);
    EXPECT_EQ(d4goLow2(data_, bad), r4entry);
    EXPECT_EQ(d4eof(data_), 1);
    EXPECT_EQ(d4recNoLow(data_), 7);
    EXPECT_EQ(Trimmed(data_, "WORD"), "");
  }
  EXPECT_EQ(code_.errorCode, 0);
  // The failed move leaves a cursor that can still be used: it stands at the end, so one step back
  // reaches the last record. Record 6 is last both in key order and physically.
  EXPECT_EQ(d4skip(data_, -1), 0);
  EXPECT_EQ(d4recNoLow(data_), 6);
}

TEST_F(CursorTest, ErrorsAreStickyUntilReset) {
  ASSERT_EQ(d4goLow2(data_, 2), 0);
  // The refused argument is both returned and stored in errorCode, and the stored code is what
  // blocks the calls below.
  EXPECT_EQ(d4lockInternal(data_, 7), e4param);
  EXPECT_EQ(code_.errorCode, e4param);
  // While the error stands every move is refused.
  EXPECT_EQ(d4top(data_), -1);
  EXPECT_EQ(d4skip(data_, 1), -1);
  EXPECT_EQ(d4seek(data_, "dog"), -1);
  EXPECT_EQ(d4goLow2(data_, 1), -1);
  // The refused moves have not touched the cursor, which is still on record 2.
  EXPECT_EQ(d4recNoLow(data_), 2);
  // Clearing errorCode is all it takes to make the handle usable again.
  code_.errorCode = 0;
  EXPECT_EQ(d4top(data_), 0);
  EXPECT_EQ(d4recNoLow(data_), 4);
}

TEST_F(CursorTest, FieldsByNameAndNumber) {
  ASSERT_EQ(d4goLow2(data_, 5), 0);
  // Names match without regard to case, and field numbers start at 1, so with two fields number 3
  // is already outside.
  EXPECT_EQ(d4fieldNumber(data_, "num"), 2);
  EXPECT_EQ(d4fieldNumber(data_, "NOPE"), -1);
  EXPECT_EQ(d4field(data_, "NOPE"), nullptr);
  EXPECT_EQ(d4fieldJ(data_, 3), nullptr);
  EXPECT_EQ(code_.errorCode, 0);  // a missing field is no error
  FIELD4* word = d4fieldJ(data_, 1);
  EXPECT_EQ(f4len(word), 6);
  EXPECT_EQ(f4type(word), 'C');
  // f4str keeps the padding blanks up to the field width.
  EXPECT_EQ(f4str(word), "catch ");
  // One byte for the deletion mark, then 6 for WORD and 3 for NUM, make 10. The mark is a blank
  // here because record 5 is not deleted.
  EXPECT_EQ(d4recWidthLow(data_), 10u);
  EXPECT_EQ(std::string(d4recordLow(data_), 10), " catch 5  ");
}

// A long order is searched through every 32nd key's first bytes first:
// every seek must land where a search over all the keys lands, for keys
// that share their first eight bytes and more, for texts shorter and
// longer than eight bytes, and after writes that move keys.
TEST(CursorLongOrder, SeeksLandWhereTheWholeOrderSays) {
  TempDir dir;
  CODE4 code;
  std::vector<std::string> words;
  // Three families take turns, so key order differs from record order: "common prefix 1000",
  // "w1007", "common prefiy1014" and so on. The first and third share their first 13 bytes, more
  // than eight bytes can tell apart.
  for (int i = 0; i < 300; ++i) {
    const std::string n = std::to_string(1000 + i * 7);
    words.push_back(i % 3 == 0 ? "common prefix " + n : i % 3 == 1 ? "w" + n : "common prefiy" + n);
  }
  Rows rows;
  for (const std::string& w : words) rows.push_back({w});
  MakeTable(dir / "l.dbf", {{"WORD", 'C', 20, 0}}, rows);
  MakeIndex(dir / "l.cdx", {{"WORD", "WORD"}});
  DATA4* data = d4open(&code, (dir / "l.dbf").string());
  ASSERT_NE(data, nullptr) << code.errorText;
  ASSERT_NE(i4open(data, (dir / "l.cdx").string()), nullptr) << code.errorText;
  ASSERT_EQ(d4tagSelect(data, d4tagNext(data, nullptr)), 0);

  // What a seek must answer: the first key (padded to the field) whose
  // first bytes are not below the text, found by walking them all.
  auto expected = [&words](const std::string& text) {
    std::vector<std::pair<std::string, long>> keys;
    // The longest word has 18 characters, so the padding count cannot go below zero. Record
    // numbers are the index plus one.
    for (size_t i = 0; i < words.size(); ++i) keys.push_back({words[i] + std::string(20 - words[i].size(), ' '), long(i + 1)});
    // Pairs compare by key and then by record number, which gives the order required of equal
    // keys.
    std::sort(keys.begin(), keys.end());
    const size_t length = std::min<size_t>(text.size(), 20);
    for (const auto& [key, recNo] : keys) {
      const int c = key.compare(0, length, text, 0, length);
      if (c >= 0) return std::make_pair(c == 0 ? 0 : r4after, recNo);
    }
    // The record number is a placeholder that the check ignores at the end. The cast and the 0L
    // make both returns a pair of int and long, as the deduced return type needs.
    return std::make_pair(int(r4eof), 0L);
  };
  auto check = [&](const char* when) {
    std::vector<std::string> texts = {"", "a", "common", "common prefix", "common prefix 1", "common prefiy",
                                      "common prefiz", "w", "w1500", "w9", "zzz", "common prefix 9999999999"};
    // Each word is sought whole, one character short and one too long. In the table as built
    // "w10070" is above "w1007 ", so it must answer r4after on "w1028", record 5.
    for (const std::string& w : words) {
      texts.push_back(w);
      texts.push_back(w.substr(0, w.size() - 1));
      texts.push_back(w + "0");
    }
    for (const std::string& text : texts) {
      const auto [rc, recNo] = expected(text);
      ASSERT_EQ(d4seek(data, text), rc) << when << ": " << text;
      if (rc != r4eof) {
        EXPECT_EQ(d4recNoLow(data), recNo) << when << ": " << text;
      }
    }
  };
  check("as built");
  // A key written anew moves in the order; one appended joins it.
  ASSERT_EQ(d4goLow2(data, 5), 0);
  // Record 5 held "w1028". Its new key sorts before "common prefix 1000", so it moves from the
  // last family to the very front of the order.
  ASSERT_EQ(f4assign(d4field(data, "WORD"), "common prefix 0"), 0);
  ASSERT_EQ(d4flush(data), 0);
  // The list mirrors the table and has to change with it, since expected() reads it by reference
  // at each call.
  words[4] = "common prefix 0";
  ASSERT_EQ(d4appendStart(data), 0);
  ASSERT_EQ(f4assign(d4field(data, "WORD"), "w1000"), 0);
  ASSERT_EQ(d4append(data), 0);
  // The appended record is number 301, which matches its index 300 in the list plus one.
  words.push_back("w1000");
  check("after writes");
  d4close(data);
}

TEST(CursorEmptyTable, IsAtItsBeginningAndEndAtOnce) {
  TempDir dir;
  MakeTable(dir / "e.dbf", {{"WORD", 'C', 4, 0}}, {});
  MakeIndex(dir / "e.cdx", {{"WORD", "WORD"}});
  CODE4 code;
  DATA4* data = d4open(&code, (dir / "e.dbf").string());
  ASSERT_NE(data, nullptr);
  ASSERT_NE(i4open(data, (dir / "e.cdx").string()), nullptr);
  // The answers must be the same in physical order and in tag order.
  for (int tagged : {0, 1}) {
    d4tagSelect(data, tagged ? d4tagNext(data, nullptr) : nullptr);
    EXPECT_EQ(d4top(data), r4eof);
    EXPECT_EQ(d4bof(data), 1);
    EXPECT_EQ(d4eof(data), 1);
    // With no records, the end position of record count plus one is 1.
    EXPECT_EQ(d4recNoLow(data), 1);
    EXPECT_EQ(d4skip(data, 1), r4eof);
    EXPECT_EQ(d4skip(data, -1), r4bof);
    EXPECT_EQ(d4bottom(data), r4eof);
    EXPECT_EQ(d4seek(data, "a"), r4eof);
    // Both flags are still set after all the moves, whichever direction was tried last.
    EXPECT_EQ(d4bof(data) + d4eof(data), 2);
    EXPECT_DOUBLE_EQ(d4position(data), 0.0);
  }
  EXPECT_EQ(code.errorCode, 0);
}

TEST(CursorTags, FollowOpenOrderThenFileOrder) {
  TempDir dir;
  MakeTable(dir / "t.dbf", {{"A", 'C', 2, 0}, {"B", 'C', 2, 0}}, {{"b", "x"}, {"a", "z"}, {"c", "y"}});
  MakeIndex(dir / "one.cdx", {{"BYA", "A"}, {"BYB", "B"}});
  MakeIndex(dir / "two.cdx", {{"BYB2", "b"}});
  CODE4 code;
  DATA4* data = d4open(&code, (dir / "t.dbf").string());
  ASSERT_NE(data, nullptr);
  INDEX4* one = i4open(data, (dir / "one.cdx").string());
  ASSERT_NE(i4open(data, (dir / "two.cdx").string()), nullptr);
  ASSERT_NE(one, nullptr);
  std::vector<std::string> names;
  // A null tag starts the walk and a null result ends it; in between it crosses from one index
  // file into the next.
  for (TAG4* tag = d4tagNext(data, nullptr); tag != nullptr; tag = d4tagNext(data, tag))
    names.push_back(t4alias(tag));
  EXPECT_EQ(names, (std::vector<std::string>{"BYA", "BYB", "BYB2"}));
  // This is BYB from one.cdx. By field B the records run x(1), y(3), z(2), so the top is record 1,
  // where BYA would start at record 2.
  TAG4* second = d4tagNext(data, d4tagNext(data, nullptr));
  d4tagSelect(data, second);
  EXPECT_EQ(d4top(data), 0);
  EXPECT_EQ(d4recNoLow(data), 1);  // x
  EXPECT_EQ(d4seek(data, "z"), 0);
  EXPECT_EQ(d4recNoLow(data), 2);
  // Closing the index takes both of its tags away, the selected one included, so neither their
  // pointers nor the index pointer may be used afterwards.
  ASSERT_EQ(i4close(one), 0);
  EXPECT_EQ(d4tagSelected(data), nullptr);  // its tag left with it
  EXPECT_STREQ(t4alias(d4tagNext(data, nullptr)), "BYB2");
  EXPECT_EQ(d4tagNext(data, d4tagNext(data, nullptr)), nullptr);
}

TEST(CursorTables, SameTableOpenedTwiceHasTwoCursors) {
  TempDir dir;
  MakeTable(dir / "t.dbf", {{"A", 'C', 2, 0}}, {{"a"}, {"b"}, {"c"}});
  CODE4 code;
  code.readOnly = 1;
  DATA4* first = d4open(&code, (dir / "t.dbf").string());
  DATA4* second = d4open(&code, (dir / "t.dbf").string());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(d4goLow2(first, 3), 0);
  EXPECT_EQ(d4top(second), 0);
  // Moving the second handle must not disturb the record the first one holds.
  EXPECT_EQ(Trimmed(first, "A"), "c");
  EXPECT_EQ(Trimmed(second, "A"), "a");
  EXPECT_EQ(d4close(first), 0);
  // The second handle keeps its own place and goes on working after the first is closed.
  EXPECT_EQ(d4skip(second, 1), 0);
  EXPECT_EQ(Trimmed(second, "A"), "b");
  EXPECT_EQ(code.open.size(), 1u);
}

}  // namespace
