// Writing tables: field assignment, flush and append with their index
// entries, read-only tables, the single-writer lock and record locks.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "1-platform/dbase/dbase.h"
#include "tests/platform/dbase/table_builder.h"
#include "tests/support/small_file_system.h"
#include "tests/support/temp_dir.h"

namespace {

// Checks the write side of the table layer by changing small tables through its calls, then
// reading back both the cursor state and the raw bytes of the file. Fixture tests start from a
// fresh six-record table with one index file, so record numbers, byte offsets and tag order can be
// stated as literals. An error code stays set in the CODE4 until it is put back to 0, and d4open
// refuses to work meanwhile, so tests clear it after an expected failure before they go on. The
// last tests create tables of their own, to check refused definitions and a full disk.
uint32_t HeaderCount(const std::string& bytes) {
  uint32_t n = 0;
  for (int i = 3; i >= 0; --i) n = n << 8 | (unsigned char)bytes[size_t(4 + i)];
  return n;
}

class WriteTest : public testing::Test {
 protected:
  // A record is 10 bytes, 1 for the deletion flag plus 6 and 3 for the fields, and the header is
  // 32 + 2 * 32 + 1 = 97 bytes. In WORD order the records run 4 apple, 2 cat, 3 cat, 5 catch, 1
  // dog, 6 dog, with equal keys in record order. Changing a row or a field width shifts the
  // numbers expected throughout the tests.
  void SetUp() override {
    MakeTable(Dbf(), {{"WORD", 'C', 6, 0}, {"NUM", 'C', 3, 0}},
              {{"dog", "1"}, {"cat", "2"}, {"cat", "3"}, {"apple", "4"}, {"catch", "5"}, {"dog", "6"}});
    MakeIndex(dir_ / "w.cdx", {{"WORD", "WORD"}});
  }

  std::string Dbf() const { return (dir_ / "w.dbf").string(); }

  // Opens table and index through code_ and selects the first tag, so that seek and skip follow
  // WORD order and not record order. It uses EXPECT because the ASSERT macros cannot return from a
  // function that has a result; callers get null if the table did not open.
  DATA4* OpenIndexed() {
    DATA4* data = d4open(&code_, Dbf());
    EXPECT_NE(data, nullptr) << code_.errorText;
    if (data == nullptr) return nullptr;
    EXPECT_NE(i4open(data, (dir_ / "w.cdx").string()), nullptr) << code_.errorText;
    d4tagSelect(data, d4tagNext(data, nullptr));
    return data;
  }

  // Members are destroyed in reverse order, so code_ goes before the folder that holds its files.
  TempDir dir_;
  CODE4 code_;
};

// The change count moves with every write, open and close, and stands
// still while the tables are only read: readers keep what they remembered.
TEST_F(WriteTest, ChangeCountMovesWithWritesOnly) {
  unsigned long count = d4changeCount();
  // Each call compares with the count of the call before and then takes the new one as its base,
  // so an answer covers only the steps since the last call. Leaving one call out would charge its
  // steps to the next.
  auto moved = [&count] {
    const unsigned long now = d4changeCount();
    const bool changed = now != count;
    count = now;
    return changed;
  };
  DATA4* data = OpenIndexed();
  EXPECT_TRUE(moved());
  ASSERT_EQ(d4seek(data, "cat"), 0);
  EXPECT_EQ(d4skip(data, 1), 0);
  EXPECT_EQ(d4flush(data), 0);  // nothing changed: nothing written
  EXPECT_FALSE(moved());
  ASSERT_EQ(f4assign(d4field(data, "NUM"), "9"), 0);
  EXPECT_EQ(d4flush(data), 0);
  EXPECT_TRUE(moved());
  ASSERT_EQ(d4appendStart(data), 0);
  ASSERT_EQ(f4assign(d4field(data, "WORD"), "eel"), 0);
  ASSERT_EQ(d4append(data), 0);
  EXPECT_TRUE(moved());
  EXPECT_EQ(d4seek(data, "eel"), 0);
  EXPECT_FALSE(moved());
  d4close(data);
  EXPECT_TRUE(moved());
}

TEST_F(WriteTest, KeyEditReordersTheTagWhenTheCursorMoves) {
  DATA4* data = OpenIndexed();
  ASSERT_EQ(d4seek(data, "apple"), 0);
  ASSERT_EQ(f4assign(d4field(data, "WORD"), "zebra"), 0);
  // The skip first writes the edited record, which moves its key from the front of the tag to the
  // back, and then steps on from the new place. Stepping from the old place would have landed on
  // record 2.
  EXPECT_EQ(d4skip(data, 1), r4eof);  // the record now sorts last
  EXPECT_EQ(d4seek(data, "zebra"), 0);
  EXPECT_EQ(d4recNoLow(data), 4);
  // No key matches now, so the seek stops on the next greater one, the first cat in record 2. That
  // record now leads the tag, which is why the skip back answers r4bof.
  EXPECT_EQ(d4seek(data, "apple"), r4after);
  EXPECT_EQ(d4recNoLow(data), 2);
  EXPECT_EQ(d4skip(data, -1), r4bof);
  d4close(data);
  // Opening again without write access shows that the edit reached the file and was not just left
  // in the buffer.
  code_.readOnly = 1;
  data = d4open(&code_, Dbf());
  ASSERT_EQ(d4goLow2(data, 4), 0);
  EXPECT_EQ(Trimmed(data, "WORD"), "zebra");
}

TEST_F(WriteTest, AppendedRecordIsCurrentAndInEveryTag) {
  DATA4* data = OpenIndexed();
  ASSERT_EQ(d4goLow2(data, 1), 0);
  ASSERT_EQ(d4appendStart(data), 0);  // keeps the buffer: a copy of record 1
  ASSERT_EQ(d4append(data), 0);
  ASSERT_EQ(d4appendStart(data), 0);
  ASSERT_EQ(d4blank(data), 0);
  ASSERT_EQ(f4assign(d4field(data, "WORD"), "bee"), 0);
  ASSERT_EQ(d4append(data), 0);
  EXPECT_EQ(d4recNoLow(data), 8);
  EXPECT_EQ(d4recCountDo2(data), 8);
  // The cursor stands on the new bee record, and its neighbour in the tag is apple. By record
  // order the step would have gone to record 7.
  EXPECT_EQ(d4skip(data, -1), 0);
  EXPECT_EQ(Trimmed(data, "WORD"), "apple");
  EXPECT_EQ(d4seek(data, "dog"), 0);
  // The dogs are records 1, 6 and 7, so two steps from the first reach the copy. Its NUM is 1
  // because the buffer came from record 1.
  EXPECT_EQ(d4skip(data, 2), 0);
  EXPECT_EQ(d4recNoLow(data), 7);  // the copy, after the two older dogs
  EXPECT_EQ(Trimmed(data, "NUM"), "1");
  // An append left unfinished is dropped by the next move.
  ASSERT_EQ(d4appendStart(data), 0);
  ASSERT_EQ(f4assign(d4field(data, "WORD"), "gone"), 0);
  ASSERT_EQ(d4top(data), 0);
  EXPECT_EQ(d4recCountDo2(data), 8);
  // The tag holds nothing at or after gone, as dog is its greatest key, so the answer is r4eof and
  // not r4after.
  EXPECT_EQ(d4seek(data, "gone"), r4eof);
  d4close(data);
  std::string bytes = ReadFileBytes(Dbf());
  EXPECT_EQ(HeaderCount(bytes), 8u);
  // Header, eight records and the end marker make 97 + 80 + 1 = 178 bytes; a leftover of the
  // dropped append would make the file longer.
  EXPECT_EQ(bytes.size(), 97u + 8u * 10u + 1u);
  EXPECT_EQ(bytes.back(), '\x1A');
}

TEST_F(WriteTest, AppendAfterATornAppendKeepsTheTableValid) {
  // A record written without its count (a torn append) lies past the end.
  std::string bytes = ReadFileBytes(Dbf());
  // Takes off the end marker, so the stray bytes start at 97 + 6 * 10 = 157, just where record 7
  // belongs. The header still counts 6.
  bytes.pop_back();
  WriteFileBytes(Dbf(), bytes + " torn 7  ");
  DATA4* data = OpenIndexed();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(d4recCountDo2(data), 6);
  ASSERT_EQ(d4appendStart(data), 0);
  ASSERT_EQ(d4blank(data), 0);
  ASSERT_EQ(f4assign(d4field(data, "WORD"), "new"), 0);
  ASSERT_EQ(d4append(data), 0);
  d4close(data);
  bytes = ReadFileBytes(Dbf());
  EXPECT_EQ(HeaderCount(bytes), 7u);
  // The new record must lie over the stray bytes at 157: ten bytes of record, then the end marker.
  // Appending at the physical end of the file would leave the torn text here.
  EXPECT_EQ(bytes.substr(97 + 6 * 10, 11),
            " new   "
            "   \x1A");
}

TEST_F(WriteTest, AssignmentPadsCutsAndKeepsAnyByte) {
  DATA4* data = OpenIndexed();
  ASSERT_EQ(d4goLow2(data, 2), 0);
  FIELD4* word = d4field(data, "WORD");
  ASSERT_EQ(f4assign(word, "abcdefgh"), 0);
  EXPECT_EQ(f4str(word), "abcdef");
  ASSERT_EQ(f4assign(word, "ab"), 0);
  EXPECT_EQ(f4str(word), "ab    ");
  // The explicit length keeps the zero byte, which would otherwise end the text after one
  // character. The assignment below passes a length for the same reason.
  const std::string packed("\xFE\x00 \x01", 4);
  ASSERT_EQ(f4memoAssignN(word, packed.data(), unsigned(packed.size())), 0);
  EXPECT_EQ(f4str(word), packed + "  ");
  EXPECT_EQ(std::memcmp(f4ptr(word), packed.data(), packed.size()), 0);
  ASSERT_EQ(d4flush(data), 0);
  // The three bytes are only the start of the stored key, and the seek still answers 0. The zero
  // byte must take part in the comparison and not end it.
  EXPECT_EQ(d4seek(data, std::string("\xFE\x00 ", 3)), 0);
  EXPECT_EQ(d4recNoLow(data), 2);
  EXPECT_EQ(f4str(d4field(data, "WORD")), packed + "  ");
}

TEST_F(WriteTest, DeleteAndRecallAreWrittenAtFlush) {
  DATA4* data = OpenIndexed();
  ASSERT_EQ(d4goLow2(data, 5), 0);
  ASSERT_EQ(d4delete(data), 0);
  ASSERT_EQ(d4flush(data), 0);
  // 97 + 4 * 10 = 137 is the first byte of record 5, its deletion flag.
  EXPECT_EQ(ReadFileBytes(Dbf())[97 + 4 * 10], '*');
  ASSERT_EQ(d4recall(data), 0);
  ASSERT_EQ(d4goLow2(data, 1), 0);  // the move writes it
  EXPECT_EQ(ReadFileBytes(Dbf())[97 + 4 * 10], ' ');
}

TEST_F(WriteTest, ReadOnlyTableRefusesEveryWrite) {
  const std::string before = ReadFileBytes(Dbf());
  code_.readOnly = 1;
  DATA4* data = OpenIndexed();
  ASSERT_EQ(d4goLow2(data, 2), 0);
  EXPECT_EQ(d4readOnly(data), 1);
  struct Write {
    const char* what;
    int (*run)(DATA4*);
  };
  const Write writes[] = {
      {"assign", [](DATA4* d) { return f4assign(d4field(d, "WORD"), "x"); }},
      {"delete", [](DATA4* d) { return d4delete(d); }},
      {"recall", [](DATA4* d) { return d4recall(d); }},
      {"blank", [](DATA4* d) { return d4blank(d); }},
      {"append start", [](DATA4* d) { return d4appendStart(d); }},
      {"append", [](DATA4* d) { return d4append(d); }},
  };
  // The code is cleared before each call, so that the value found afterwards was set by this call
  // and not left by the one before.
  for (const Write& w : writes) {
    SCOPED_TRACE(w.what);
    code_.errorCode = 0;
    EXPECT_EQ(w.run(data), e4readOnly);
    EXPECT_EQ(code_.errorCode, e4readOnly);
  }
  code_.errorCode = 0;
  EXPECT_EQ(d4lockInternal(data, 2), 0);  // nothing to guard
  EXPECT_EQ(d4flush(data), 0);
  EXPECT_EQ(d4close(data), 0);
  EXPECT_EQ(ReadFileBytes(Dbf()), before);
}

TEST_F(WriteTest, OneWriterPerTable) {
  DATA4* writer = d4open(&code_, Dbf());
  ASSERT_NE(writer, nullptr);
  EXPECT_EQ(d4readOnly(writer), 0);
  EXPECT_EQ(code_.errorCode, 0);
  // A second writer (here another open file description, as another process
  // would have) gets the table read-only and is told so.
  DATA4* second = d4open(&code_, Dbf());
  ASSERT_NE(second, nullptr);
  // The open succeeds and still sets a code, so a caller has to look at both the pointer and
  // errorCode to learn that it may not write.
  EXPECT_EQ(code_.errorCode, r4locked);
  EXPECT_EQ(d4readOnly(second), 1);
  code_.errorCode = 0;
  ASSERT_EQ(d4goLow2(second, 1), 0);
  EXPECT_EQ(f4assign(d4field(second, "WORD"), "x"), e4readOnly);
  code_.errorCode = 0;
  // Creating the table anew is refused while it is written.
  EXPECT_EQ(d4create(&code_, Dbf(), {{"X", 'C', 1, 0}}), nullptr);
  EXPECT_LT(code_.errorCode, 0);
  code_.errorCode = 0;
  d4close(writer);
  // The second handle is still open here. Being read-only, it does not keep the writer lock from
  // the third.
  DATA4* third = d4open(&code_, Dbf());
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(code_.errorCode, 0);
  EXPECT_EQ(d4readOnly(third), 0);
}

TEST_F(WriteTest, TableWrittenByAnotherProcessOpensReadOnly) {
  // The other process takes the writer lock with a plain POSIX lock, which
  // OFD locks respect, and holds it until the stop file appears.
  const std::string stop = (dir_ / "stop").string();
  // The ready line must be flushed: output to a pipe is buffered, so fgets would wait for a script
  // that itself waits for the stop file.
  const std::string script =
      "import fcntl, os, sys, time\n"
      "f = open(sys.argv[1], 'r+b')\n"
      "fcntl.lockf(f, fcntl.LOCK_EX | fcntl.LOCK_NB, 1, " +
      std::to_string(kWriterLockOffset) +
      ", 0)\n"
      "print('ready', flush=True)\n"
      "while not os.path.exists(sys.argv[2]): time.sleep(0.01)\n";
  WriteFileBytes(dir_ / "hold.py", script);
  FILE* other =
      popen(("/usr/bin/python3 " + (dir_ / "hold.py").string() + " " + Dbf() + " " + stop).c_str(), "r");
  ASSERT_NE(other, nullptr);
  char line[16] = {};
  ASSERT_NE(fgets(line, sizeof line, other), nullptr);
  ASSERT_STREQ(line, "ready\n");
  DATA4* data = d4open(&code_, Dbf());
  // The stop file is written before the results are checked, so a failed check cannot leave the
  // script running; pclose then waits for it to end.
  WriteFileBytes(stop, "");
  pclose(other);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(code_.errorCode, r4locked);
  EXPECT_NE(code_.errorText.find("another process"), std::string::npos);
  EXPECT_EQ(d4readOnly(data), 1);
}

TEST_F(WriteTest, RecordLockRefusedAfterTheAttemptsAnswers50) {
  DATA4* data = OpenIndexed();
  // OFD locks belong to the open file description, so this second descriptor conflicts with the
  // table's own even within one process. Record n is guarded by the byte at kWriterLockOffset + n.
  int other = ::open(Dbf().c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(other, 0);
  // The braces zero the whole structure; OFD lock calls require l_pid to be 0.
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = kWriterLockOffset + 2;
  lock.l_len = 1;
  ASSERT_EQ(fcntl(other, F_OFD_SETLK, &lock), 0);
  code_.lockAttempts = 3;
  code_.lockDelay = 5;
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(d4lockInternal(data, 2), r4locked);
  // Three attempts have two pauses of 5 ms between them, so at least 10 ms pass. Being refused is
  // an answer and not an error, hence errorCode stays 0.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(10));  // two waits
  EXPECT_EQ(code_.errorCode, 0);
  EXPECT_EQ(d4lockInternal(data, 1), 0);
  EXPECT_EQ(d4lockInternal(data, 9), e4param);
  code_.errorCode = 0;
  // Record 1 is ours until d4unlock.
  lock.l_start = kWriterLockOffset + 1;
  EXPECT_EQ(fcntl(other, F_OFD_SETLK, &lock), -1);
  EXPECT_EQ(d4unlock(data), 0);
  EXPECT_EQ(fcntl(other, F_OFD_SETLK, &lock), 0);
  lock.l_type = F_UNLCK;
  lock.l_start = kWriterLockOffset + 1;
  // Length 0 reaches to the end of the file range, so this one call frees the bytes of both record
  // 1 and record 2.
  lock.l_len = 0;
  ASSERT_EQ(fcntl(other, F_OFD_SETLK, &lock), 0);
  EXPECT_EQ(d4lockInternal(data, 2), 0);
  ::close(other);
}

TEST_F(WriteTest, OpenErrorsAreStickyUntilReset) {
  EXPECT_EQ(d4open(&code_, (dir_ / "missing.dbf").string()), nullptr);
  EXPECT_EQ(code_.errorCode, e4open);
  EXPECT_NE(code_.errorText.find("missing.dbf"), std::string::npos);
  EXPECT_EQ(d4open(&code_, Dbf()), nullptr);  // refused while the error stands
  code_.errorCode = 0;
  DATA4* data = d4open(&code_, Dbf());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(d4open(&code_, dir_.Path().string()), nullptr);  // a folder
  EXPECT_EQ(code_.errorCode, e4open);
  code_.errorCode = 0;
  EXPECT_EQ(i4open(data, (dir_ / "missing.cdx").string()), nullptr);
  EXPECT_EQ(code_.errorCode, e4open);
}

TEST_F(WriteTest, ForeignIndexIsRefusedAndItsTableNeverWritten) {
  // The explicit length of 6 is needed because the first byte is zero. The content lacks the
  // TRN-DBF-INDEX line that the layer's own descriptors begin with.
  WriteFileBytes(dir_ / "foreign.cdx", std::string("\x00\x04\x00\x00\x00\x00", 6) + std::string(500, 'x'));
  const std::string before = ReadFileBytes(Dbf());
  DATA4* data = d4open(&code_, Dbf());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(i4open(data, (dir_ / "foreign.cdx").string()), nullptr);
  EXPECT_EQ(code_.errorCode, e4index);
  code_.errorCode = 0;
  // A refused foreign index turns the already open table read-only, since writing records without
  // updating that index would put the two out of step.
  EXPECT_EQ(d4readOnly(data), 1);
  ASSERT_EQ(d4goLow2(data, 1), 0);
  EXPECT_EQ(f4assign(d4field(data, "WORD"), "x"), e4readOnly);
  code_.errorCode = 0;
  EXPECT_EQ(d4appendStart(data), e4readOnly);
  code_.errorCode = 0;
  d4close(data);
  EXPECT_EQ(ReadFileBytes(Dbf()), before);
}

TEST_F(WriteTest, BrokenDescriptorsOfOursAreErrorsOnly) {
  // These files carry the layer's own first line but a faulty tag line, which should hold a tag
  // name and a field. Unlike a foreign index, they leave the table writable and add no tag.
  const std::pair<const char*, std::string> cases[] = {
      {"unknown field", "TRN-DBF-INDEX 1\nT NOPE\n"},
      {"no tag", "TRN-DBF-INDEX 1\n\n"},
      {"three words", "TRN-DBF-INDEX 1\nT WORD X\n"},
      {"bad tag name", "TRN-DBF-INDEX 1\nT-1 WORD\n"},
  };
  DATA4* data = d4open(&code_, Dbf());
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    WriteFileBytes(dir_ / "bad.cdx", text);
    EXPECT_EQ(i4open(data, (dir_ / "bad.cdx").string()), nullptr);
    EXPECT_EQ(code_.errorCode, e4index);
    code_.errorCode = 0;
  }
  EXPECT_EQ(d4readOnly(data), 0);
  EXPECT_EQ(d4tagNext(data, nullptr), nullptr);
  // Line ends of CR LF and repeated blanks are accepted. A CR kept as part of the last word would
  // make NUM an unknown field.
  WriteFileBytes(dir_ / "crlf.cdx", "TRN-DBF-INDEX 1\r\nBYNUM  NUM\r\n");
  EXPECT_NE(i4open(data, (dir_ / "crlf.cdx").string()), nullptr);
  EXPECT_STREQ(t4alias(d4tagNext(data, nullptr)), "BYNUM");
}

TEST(WriteCreate, CodePageSetsTheLanguageDriverByte) {
  TempDir dir;
  const std::pair<int, unsigned char> cases[] = {{1250, 0xC8}, {1251, 0xC9}, {1252, 0x03}};
  for (const auto& [codePage, driver] : cases) {
    // The same path is used for each code page, so creating a table also has to replace the closed
    // one already there. Byte 29 of the header holds the language driver.
    MakeTable(dir / "t.dbf", {{"A", 'C', 1, 0}}, {{"x"}}, codePage);
    EXPECT_EQ((unsigned char)ReadFileBytes(dir / "t.dbf")[29], driver) << codePage;
  }
  CODE4 code;
  EXPECT_EQ(d4create(&code, (dir / "u.dbf").string(), {{"A", 'C', 1, 0}}, 437), nullptr);
  EXPECT_EQ(code.errorCode, e4data);
  code.errorCode = 0;
  // In turn: too wide, zero width, a lower-case name, a type that is not accepted, a name of
  // eleven characters, and no fields at all.
  const std::vector<FIELD4INFO> badFields[] = {{{"A", 'C', 255, 0}},         {{"A", 'C', 0, 0}},
                                               {{"a", 'C', 1, 0}},           {{"A", 'M', 10, 0}},
                                               {{"ELEVENCHARS", 'C', 1, 0}}, {}};
  for (const auto& fields : badFields) {
    EXPECT_EQ(d4create(&code, (dir / "u.dbf").string(), fields), nullptr);
    EXPECT_EQ(code.errorCode, e4data);
    code.errorCode = 0;
  }
}

// An append that finds the disk full says so, and the table it was making
// is not put in place.
TEST(FullDisk, AFailedAppendSaysWhy) {
  TempDir dir;
  // The lambda reports by text, where an empty string means success, because ASSERT cannot be used
  // in a function that returns a value.
  const std::string result = RunOnSmallFileSystem(dir.Path(), 16 * 1024, [&]() -> std::string {
    CODE4 code;
    const std::string path = (dir / "full.dbf").string();
    DATA4* data = d4create(&code, path, {{"TEXT", 'C', 200, 0}});
    if (data == nullptr) return "not created: " + code.errorText;
    // A thousand records of 201 bytes need 201,000 bytes, far more than 16 * 1024, so the disk
    // fills long before the loop runs out. The results of the calls are not looked at; the error
    // code that stays set ends the loop.
    for (int i = 0; i < 1000 && code.errorCode == 0; ++i) {
      d4appendStart(data);
      d4blank(data);
      f4assign(d4field(data, "TEXT"), std::string(200, 'x'));
      d4append(data);
    }
    if (code.errorCode != e4write) return "no write error: " + code.errorText;
    if (code.errorText.find("No space left on device") == std::string::npos) return "no reason: " + code.errorText;
    d4close(data);
    // Checked after the close, since closing is the last step that could still put the unfinished
    // table at its final path.
    if (access(path.c_str(), F_OK) == 0) return "a half table was put in place";
    return "";
  });
  EXPECT_EQ(result, "");
}

}  // namespace
