// Reading and writing dictionary entries through the main table and its
// part table: layout edge cases, the part-table growth rules, appending,
// swapping, the header counter, and every refused lock leaving both tables
// as they were.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "2-foundation/base222.h"
#include "2-foundation/letters.h"
#include "4-translation/engine/dictionary/entry_codec.h"
#include "tests/engine/dictionary/dictionary_fixture.h"

namespace {

using DictionaryEntriesTest = DictionaryFixture;

// Writes entries through DictionaryEntries, then checks both what reading gives back and the raw
// bytes in the two tables. The fixture's Build sends its starting entries through the same
// WriteEntry call, so link fields and codes come from the code under test. Reads and writes act on
// the current record of the main table; the fixture's helpers move there themselves, while tests
// that call dict_ directly must first call Go. Tests of refused writes take the bytes of both
// files beforehand and compare them afterwards, since a return code alone would not show a
// half-finished write.
TEST_F(DictionaryEntriesTest, SidesSplitIntoTheMainTableAndThePartTable) {
  Build({{"x", "x", ""}});
  struct Case {
    std::string source;
    std::string mainPart;  // ANGL as stored, trimmed
    bool hasPiece;
  };
  // ANGL holds 20 characters. A text with a bracket is cut at the blank before the first bracket
  // even if it would fit, as with "house (n)" at nine characters. A longer single word is cut at
  // 20, and reading must then join it without adding a blank.
  const Case cases[] = {
      {"house (n)", "house", true},
      {"abcdefghijklmnopqrst", "abcdefghijklmnopqrst", false},  // 20 characters
      {"abcdefghijklmnopqrstu", "abcdefghijklmnopqrst", true},  // 21: one character in the part table
      {"incomprehensibilities", "incomprehensibilitie", true},  // joined back without a blank
      {"go (v) (irregular) (informal) to move from one place to another", "go", true},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Write(1, c.source, "dum"), kEntryWritten) << c.source;
    std::string angl = Raw(1, "ANGL");
    EXPECT_EQ(angl.substr(0, angl.find_last_not_of(' ') + 1), c.mainPart) << c.source;
    // RSTA holds the record number of the piece in the part table, in base 222. Zero means that
    // the entry has no piece.
    EXPECT_EQ(DecodeBase222(Raw(1, "RSTA")) != 0, c.hasPiece) << c.source;
    if (!c.hasPiece) {
      EXPECT_EQ(Raw(1, "POZA"), " ");
    }
    EXPECT_EQ(Read(1).source, c.source);
  }
}

TEST_F(DictionaryEntriesTest, FirstPieceGoesToTheThirdRecordAndIsNotStoredTwice) {
  Build({{"x", "x", ""}});
  ASSERT_EQ(d4recCountDo2(dict_.partTable), 1);
  ASSERT_EQ(Write(1, "house (n)", "dum"), kEntryWritten);
  // The table grows from 1 record to 3: record 2 is added blank and the first piece goes into
  // record 3.
  EXPECT_EQ(d4recCountDo2(dict_.partTable), 3);
  EXPECT_EQ(DecodeBase222(Raw(1, "RSTA")), 3);
  EXPECT_EQ(Raw(1, "POZA"), " ");  // length byte at index 0
  EXPECT_EQ(PartText(2), "");
  // A piece is stored as a length byte followed by its text. The length is offset by 32, so three
  // characters give 35, which is "#".
  EXPECT_EQ(PartText(3), "#(n)");
  std::string before = Files();
  ASSERT_EQ(Write(1, "house (n)", "dum"), kEntryWritten);
  // The second write finds "(n)" already stored and links to it again, so neither table changes by
  // a byte.
  EXPECT_EQ(Files(), before);
}

TEST_F(DictionaryEntriesTest, PiecesPackIntoTheLastRecordThenStartANewOne) {
  Build({{"a", "a", ""}, {"b", "b", ""}, {"c", "c", ""}});
  // The bracket is 100 characters long, so with its length byte it takes 101 bytes and fills
  // indexes 0 to 100 of record 3.
  std::string note100 = "(" + std::string(98, 'n') + ")";
  ASSERT_EQ(Write(1, "alpha " + note100, "a"), kEntryWritten);
  ASSERT_EQ(Write(2, "beta " + note100 + "x", "b"), kEntryWritten);  // 102 more: 203 in all
  EXPECT_EQ(DecodeBase222(Raw(2, "RSTA")), 3);
  // The second piece starts at index 101, stored as 32 + 101 = 133. The cast is needed because a
  // plain char may be signed and would then give a negative number.
  EXPECT_EQ(static_cast<unsigned char>(Raw(2, "POZA")[0]), 32 + 101);
  ASSERT_EQ(Write(3, "gamma " + note100, "c"), kEntryWritten);  // the same piece is shared
  EXPECT_EQ(DecodeBase222(Raw(3, "RSTA")), 3);
  EXPECT_EQ(Raw(3, "POZA"), " ");
  std::string other = "(" + std::string(98, 'm') + ")";
  // The text is of the same length but not stored yet. Its 101 bytes on top of 203 make 304, so it
  // opens record 4.
  ASSERT_EQ(Write(3, "gamma " + other, "c"), kEntryWritten);  // would pass 222
  EXPECT_EQ(DecodeBase222(Raw(3, "RSTA")), 4);
  // All three entries are read again at the end to show that later packing did not disturb earlier
  // links.
  EXPECT_EQ(Read(1).source, "alpha " + note100);
  EXPECT_EQ(Read(2).source, "beta " + note100 + "x");
  EXPECT_EQ(Read(3).source, "gamma " + other);
}

TEST_F(DictionaryEntriesTest, LongContinuationsReadBackWholeUpTo221Characters) {
  Build({{"x", "x", ""}});
  // The continuation is 202 characters, or 203 bytes with its length byte, so it still fits into
  // one part record.
  std::string source = "word (" + std::string(200, 'q') + ")";
  ASSERT_EQ(Write(1, source, "slovo"), kEntryWritten);
  EXPECT_EQ(Read(1).source, source);

  std::string tooLong = "word (" + std::string(230, 'q') + ")";
  ASSERT_EQ(Write(1, tooLong, "slovo"), kEntryWritten);
  // The continuation of 232 characters is cut to 221, which with the length byte makes 222. The
  // closing bracket is lost, yet the write still counts as done.
  EXPECT_EQ(Read(1).source, "word " + tooLong.substr(5, 221));
}

TEST_F(DictionaryEntriesTest, BrokenLinksGiveTheMainPartAlone) {
  Build({{"x", "x", ""}});
  ASSERT_EQ(Write(1, "house (n)", "dum"), kEntryWritten);
  // The first pair links to record 40 of a table with 3 records. The second links to the existing
  // record 3, but with a position at the far end of its text, where no piece begins.
  const std::string links[] = {EncodeBase222(40), EncodeBase222(3)};
  const std::string positions[] = {" ", std::string(1, static_cast<char>(32 + 229))};
  for (int i = 0; i < 2; ++i) {
    Go(1);
    // The fields are assigned directly, because WriteEntry would store a sound link.
    f4assign(d4field(dict_.mainTable, "RSTA"), links[i]);
    f4assign(d4field(dict_.mainTable, "POZA"), positions[i]);
    d4flush(dict_.mainTable);
    EXPECT_EQ(Read(1).source, "house") << i;
  }
}

TEST_F(DictionaryEntriesTest, CapitalsAreCodedAndTheFirstIsRestored) {
  Build({{"x", "x", ""}}, true, 0);
  ASSERT_EQ(Write(1, "House", "CHKO"), kEntryWritten);
  // LOUP tells which sides began with a capital: "3" for both, "2" for the target alone and a
  // blank for neither.
  EXPECT_EQ(Raw(1, "LOUP"), "3");
  Texts t = Read(1);
  EXPECT_EQ(t.source, "House");
  EXPECT_EQ(t.target, "ChKO");  // both capitals of "CH" were lowered
  ASSERT_EQ(Write(1, "house", "Dum"), kEntryWritten);
  EXPECT_EQ(Raw(1, "LOUP"), "2");
  ASSERT_EQ(Write(1, "house", "dum"), kEntryWritten);
  EXPECT_EQ(Raw(1, "LOUP"), " ");
}

// The capital test of a seek reads a headword's first bytes only: it must
// say what the whole entry read says, for either side as the source.
TEST_F(DictionaryEntriesTest, SourceCapitalAgreesWithTheEntryRead) {
  const std::string longWord(60, 'w');
  // The list covers capitals on one side or the other, a leading bracket, a leading digit, letters
  // above 0x7F (0xC8 and 0xE8 are the capital and small c with caron in code page 1250) and a word
  // too long for its main field.
  const std::vector<FixtureEntry> entries = {
      {"House", "dum", ""},
      {"house", "Dum", ""},
      {"CHKO", "chko", ""},
      {"x", "X", ""},
      {"(a) note", "Note", ""},
      {"\xC8"
       "esko",
       "\xE8"
       "esko",
       ""},
      {"Z" + longWord, "z" + longWord, ""},
      {"1st", "Prvn\xED", ""},
  };
  // Czech keys: "ch" is a letter of its own there.
  Build(entries, true, 0);
  for (const int direction : {0, 1}) {
    dict_.direction = direction;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      // Read also leaves the record current, and SourceBeginsUpper below depends on that.
      const Texts t = Read(static_cast<long>(i + 1));
      // The text is tested for being empty before its first byte is taken, and the cast keeps
      // bytes above 0x7F from turning negative.
      const bool whole = !t.source.empty() && IsUpperChar(static_cast<unsigned char>(t.source[0]));
      EXPECT_EQ(dict_.SourceBeginsUpper(), whole) << direction << " " << i;
    }
  }
  // Fixed answers follow, since the loop above would also pass if both ways of reading were wrong
  // alike. Record 2 is "house" and "Dum", so turning the direction round changes its answer.
  dict_.direction = 0;
  Go(1);
  EXPECT_TRUE(dict_.SourceBeginsUpper());
  Go(2);
  EXPECT_FALSE(dict_.SourceBeginsUpper());
  dict_.direction = 1;
  EXPECT_TRUE(dict_.SourceBeginsUpper());
}

TEST_F(DictionaryEntriesTest, WithoutAPartTableTheFieldsHoldTheTexts) {
  Build({{"x", "x", ""}}, false);
  ASSERT_EQ(Write(1, "house (n)", "dum", "n", "1"), kEntryWritten);
  Texts t = Read(1);
  EXPECT_EQ(t.source, "house (n)");
  EXPECT_EQ(t.type, "n");
  EXPECT_EQ(t.clen, "1");
  // The 7 is a starting value that must survive: without a part table the call leaves the caller's
  // variable untouched.
  long counter = 7;
  dict_.ReadPartHeaderCounter(counter);
  EXPECT_EQ(counter, 7);
}

TEST_F(DictionaryEntriesTest, ReverseDirectionSwapsSidesAndMarksChangedHeadwords) {
  Build({{"house", "dum", ""}});
  dict_.direction = 1;
  Go(1);
  // A known blank code is set first, so that the checks below can tell a kept code from a newly
  // marked one.
  ASSERT_EQ(f4assign(d4field(dict_.mainTable, "CIND"), " "), 0);
  Texts t = Read(1);
  EXPECT_EQ(t.source, "dum");
  EXPECT_EQ(t.target, "house");

  std::string source = "dum", target = "home", type, clen;
  Go(1);
  // WriteEntry is called directly because the fixture's Write passes copies, which would hide what
  // happens to the caller's strings.
  ASSERT_EQ(dict_.WriteEntry(&source, &target, &type, &clen), kEntryWritten);
  EXPECT_EQ(source, "home");  // the caller's strings come back exchanged
  EXPECT_EQ(target, "dum");
  // Only the target changed and the headword is still "dum", so the entry keeps its place code.
  EXPECT_EQ(Raw(1, "CIND"), " ");
  EXPECT_EQ(Read(1).target, "home");

  ASSERT_EQ(Write(1, "domek", "home"), kEntryWritten);
  // The headword is now "domek", so the old place among the "dum" entries no longer applies and
  // the code becomes the changed mark.
  EXPECT_EQ(static_cast<unsigned char>(Raw(1, "CIND")[0]), kCindChanged);
  EXPECT_EQ(Read(1).source, "domek");
}

TEST_F(DictionaryEntriesTest, AppendCopiesTheHeadwordOrEverything) {
  Build({{"table", "stul", "n"}});
  struct Case {
    int copy;
    std::string headword;
    Texts expected;
  };
  // With copy 0 only the headword is taken over, with copy 1 the whole entry. A given headword
  // replaces the copied one, and "\x01" leads to an empty one.
  const Case cases[] = {
      {0, "", {"table", "", "", ""}},
      {1, "", {"table", "stul", "n", ""}},
      {0, "\x01", {"", "", "", ""}},
      {1, "tables", {"tables", "stul", "n", ""}},
  };
  long count = 1;
  for (const Case& c : cases) {
    // The entry to copy is the current record, and each append makes the new record current, so
    // every round has to return to record 1.
    Go(1);
    ASSERT_EQ(dict_.AppendEntry(c.copy, c.headword), kEntryWritten);
    ++count;
    ASSERT_EQ(d4recCountDo2(dict_.mainTable), count);
    EXPECT_EQ(d4recNoLow(dict_.mainTable), count);  // the new record is current
    EXPECT_EQ(static_cast<unsigned char>(Raw(count, "CIND")[0]), kCindAppended);
    Texts t = Read(count);
    EXPECT_EQ(t.source, c.expected.source);
    EXPECT_EQ(t.target, c.expected.target);
    EXPECT_EQ(t.type, c.expected.type);
  }
}

TEST_F(DictionaryEntriesTest, SwapNeedsTheSameHeadword) {
  Build({{"table", "stul", "n"}, {"table", "tabulka", "n"}, {"tablet", "tableta", "n"}});
  ASSERT_EQ(Write(1, "table (n)", "stul", "n"), kEntryWritten);
  ASSERT_EQ(Write(2, "table (v)", "tabulka", "v"), kEntryWritten);
  // Only the part before the bracket has to match: "table (n)" and "table (v)" may change places,
  // while "table" and "tablet" below may not.
  EXPECT_EQ(dict_.SwapEntries(1, 2), 1);
  // The first of the two records is current after the swap.
  EXPECT_EQ(d4recNoLow(dict_.mainTable), 1);
  EXPECT_EQ(Read(1).source, "table (v)");
  EXPECT_EQ(Read(1).target, "tabulka");
  EXPECT_EQ(Read(2).source, "table (n)");
  EXPECT_EQ(Read(2).type, "n");
  std::string before = Files();
  EXPECT_EQ(dict_.SwapEntries(1, 3), 0);
  EXPECT_EQ(Files(), before);
}

TEST_F(DictionaryEntriesTest, ReverseSwapExchangesOnlyTheOrderCodes) {
  Build({{"house", "dum", ""}, {"home", "dum", ""}});
  dict_.direction = 1;
  Go(1);
  f4assign(d4field(dict_.mainTable, "CIND"), " ");
  Go(2);
  f4assign(d4field(dict_.mainTable, "CIND"), "!");
  d4flush(dict_.mainTable);
  EXPECT_EQ(dict_.SwapEntries(1, 2), 1);
  // In the reverse direction the place inside a headword group comes from CIND, so exchanging the
  // codes is enough and record 1 keeps its own text.
  EXPECT_EQ(Raw(1, "CIND"), "!");
  EXPECT_EQ(Raw(2, "CIND"), " ");
  EXPECT_EQ(Read(1).target, "house");
  // A group list built earlier was ordered by the old codes, so the swap flags it as out of date.
  EXPECT_TRUE(dict_.headwordGroupStale);
}

TEST_F(DictionaryEntriesTest, HeaderCounterIsReadAndWrittenOnlyWhereItExists) {
  Build({{"x", "x", ""}});
  // Starting from -1 shows that the 0 really came from the header record and was not simply left
  // in the variable.
  long counter = -1;
  dict_.ReadPartHeaderCounter(counter);
  EXPECT_EQ(counter, 0);
  std::string before = Files();
  EXPECT_EQ(dict_.WritePartHeader("12"), kEntryWritten);  // only the header: nothing written
  EXPECT_EQ(Files(), before);
  // This write brings the part table to three records, after which the same header call does store
  // its value.
  ASSERT_EQ(Write(1, "house (n)", "dum"), kEntryWritten);
  EXPECT_EQ(dict_.WritePartHeader("12"), kEntryWritten);
  dict_.ReadPartHeaderCounter(counter);
  EXPECT_EQ(counter, 12);
}

TEST_F(DictionaryEntriesTest, OverLongSidesAreRefusedWithAMessage) {
  Build({{"x", "x", ""}});
  std::string before = Files();
  // A side may have at most 254 characters: 255 are refused here, and 254 pass in the last line of
  // the test.
  EXPECT_EQ(Write(1, std::string(255, 'a'), "b"), kEntryRefused);
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(messages_, std::vector<int>{kMsgEntryTooLong});
  EXPECT_EQ(Write(1, "a", std::string(254, 'b')), kEntryWritten);
}

// The last record number two characters can hold is used; a piece that
// would need a record past it is refused before the part table grows.
TEST_F(DictionaryEntriesTest, PartTableStopsAtTheLastLinkableRecord) {
  Build({{"x", "x", ""}});
  // The file is rewritten as raw bytes below, so the table is closed first and opened again
  // afterwards.
  d4close(dict_.partTable);
  std::string bytes = ReadFileBytes(PartPath());
  // A dBASE header keeps its own length in bytes 8 and 9 and the record length in bytes 10 and 11,
  // low byte first.
  const std::size_t headerLength = static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9])
                                                                              << 8;
  const std::size_t recordLength =
      static_cast<unsigned char>(bytes[10]) | static_cast<unsigned char>(bytes[11]) << 8;
  const uint32_t count = kMaxPartRecord;
  std::string file = bytes.substr(0, headerLength + recordLength);  // header and record 1
  // Bytes 4 to 7 hold the record count, low byte first. It must agree with the number of records
  // appended below.
  for (int i = 0; i < 4; ++i) file[4 + i] = static_cast<char>(count >> (8 * i) & 0xFF);
  file.reserve(headerLength + recordLength * count + 1);
  // Records 2 to count - 1 are all blanks. The first byte of a dBASE record is its deletion flag,
  // and a blank there means not deleted.
  for (uint32_t n = 2; n < count; ++n) file.append(recordLength, ' ');
  // The leading blank is the deletion flag. The piece "(n)" with its length byte takes 4 bytes and
  // the filler takes the rest up to kPartTextLimit, so nothing more can be packed in.
  std::string last = " #(n)" + std::string(kPartTextLimit - 4, 'z');
  last.resize(recordLength, ' ');
  file += last;
  file += '\x1A';
  WriteFileBytes(PartPath(), file);
  dict_.partTable = d4open(&code_, PartPath());
  ASSERT_NE(dict_.partTable, nullptr) << code_.errorText;
  dict_.NoteFields();

  // This succeeds although the table is full, because "(n)" is already stored in the last record
  // and only needs a link.
  ASSERT_EQ(Write(1, "house (n)", "dum"), kEntryWritten);
  EXPECT_EQ(Raw(1, "RSTA"), "\xFE\xFE");
  EXPECT_EQ(Read(1).source, "house (n)");
  std::string before = Files();
  // "(v)" is not stored anywhere, the last record has no room, and a further record could not be
  // linked, so the write is refused.
  EXPECT_EQ(Write(1, "house (v)", "dum"), kEntryRefused);
  EXPECT_EQ(messages_, std::vector<int>{kMsgPartTableFull});
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(d4recCountDo2(dict_.partTable), kMaxPartRecord);
}

TEST_F(DictionaryEntriesTest, NarrowPartTextsTakeOnlyPiecesThatFitWhole) {
  Build({{"x", "x", ""}}, true, 2, 30);
  ASSERT_EQ(Write(1, "house (n)", "dum"), kEntryWritten);
  EXPECT_EQ(Read(1).source, "house (n)");
  std::string before = Files();
  // The bracket has 42 characters and the text field only 30, so no record could ever hold it. The
  // write is refused here and the piece is not cut short.
  EXPECT_EQ(Write(1, "house (" + std::string(40, 'n') + ")", "dum"), kEntryRefused);
  EXPECT_EQ(messages_, std::vector<int>{kMsgEntryTooLong});
  EXPECT_EQ(Files(), before);
}

// Whatever the link fields and part texts hold, reading gives the main part
// with at most a piece from inside the part text.
TEST_F(DictionaryEntriesTest, ReadingSurvivesAnyLinkAndPartBytes) {
  Build({{"house", "dum", ""}});
  ASSERT_EQ(Write(1, "house (n)", "dum (m)"), kEntryWritten);
  // The fixed seed repeats the same byte sequence on each run with the same C library, so a
  // failing round can be found again.
  std::srand(7);
  auto randomBytes = [](std::size_t n) {
    std::string bytes(n, ' ');
    for (char& c : bytes) c = static_cast<char>(std::rand() & 0xFF);
    return bytes;
  };
  for (int round = 0; round < 300; ++round) {
    d4goLow2(dict_.partTable, 1 + std::rand() % 3);
    f4assign(d4field(dict_.partTable, "PART"), randomBytes(230));
    d4flush(dict_.partTable);
    Go(1);
    f4assign(d4field(dict_.mainTable, "RSTA"), randomBytes(2));
    f4assign(d4field(dict_.mainTable, "POZA"), randomBytes(1));
    // Random links seldom hit one of the three records, so odd rounds link the target to record 3
    // and make the reader go through the random part text.
    f4assign(d4field(dict_.mainTable, "RSTC"), round % 2 ? EncodeBase222(3) : randomBytes(2));
    f4assign(d4field(dict_.mainTable, "POZC"), randomBytes(1));
    d4flush(dict_.mainTable);
    Texts t = Read(1);
    // The bound is 20 characters of main text, one joining blank and a piece of at most 229, the
    // field width of 230 less the length byte: 250 in all.
    EXPECT_LE(t.source.size(), 20u + 1 + 229) << round;
    EXPECT_LE(t.target.size(), 2 * (20u + 1 + 229)) << round;  // "ch" slots read back as two letters
  }
  EXPECT_EQ(code_.errorCode, 0);
}

// Every write whose lock another program holds changes nothing at all.
TEST_F(DictionaryEntriesTest, RefusedLocksLeaveBothTablesAsTheyWere) {
  Build({{"table", "stul", "n"}, {"table", "deska", "n"}});
  ASSERT_EQ(Write(1, "table (n)", "stul"), kEntryWritten);  // part table: header, blank, record 3
  struct Case {
    const char* what;
    bool partRecord;
    long record;
  };
  const Case cases[] = {{"main record", false, 1}, {"part record", true, 3}};
  for (const Case& c : cases) {
    ForeignLock lock(c.partRecord ? PartPath() : MainPath(), c.record);
    ASSERT_TRUE(lock.Held()) << c.what;
    std::string before = Files();
    int saved = code_.lockAttempts;
    // "(noun)" is a new piece that would be packed into part record 3, while its link goes into
    // main record 1. Either lock alone must therefore stop the write before the other table is
    // touched.
    EXPECT_EQ(Write(1, "table (noun)", "stul"), kEntryLocked) << c.what;
    // The number of lock attempts must be the same after a refused write as before it.
    EXPECT_EQ(code_.lockAttempts, saved);
    EXPECT_EQ(Files(), before) << c.what;
    EXPECT_EQ(Read(1).source, "table (n)") << c.what;
    if (c.partRecord) {
      Go(1);
      EXPECT_EQ(dict_.AppendEntry(1, "chair (seat)"), kEntryLocked);
      // The new entry's piece needs the locked part record, so no main record may be left behind
      // without its text.
      EXPECT_EQ(d4recCountDo2(dict_.mainTable), 2);
      EXPECT_EQ(Files(), before);
    }
  }
  {
    // Only the second record of the pair is locked. The swap must notice this before it changes
    // the first.
    ForeignLock lock(MainPath(), 2);
    ASSERT_TRUE(lock.Held());
    std::string before = Files();
    EXPECT_EQ(dict_.SwapEntries(1, 2), kEntryLocked);
    EXPECT_EQ(Files(), before);
  }
  EXPECT_EQ(dict_.SwapEntries(1, 2), 1);
  // A refused lock is told to the caller by the return code alone, with no message.
  EXPECT_TRUE(messages_.empty());

  // Another program reads both tables as sound dBASE files.
  d4flush(dict_.mainTable);
  std::string script =
      "import sys, dbfread\n"
      "for path in sys.argv[1:]:\n"
      "    rows = list(dbfread.DBF(path, encoding='cp1250', char_decode_errors='replace'))\n"
      "    assert rows, path\n";
  // The script stands in double quotes for the shell, so it may use only single quotes itself.
  // Listing the rows reads each table through, and an error or an empty table gives a nonzero exit
  // code. The check needs the dbfread module installed for this Python.
  std::string command = "/usr/bin/python3 -c \"" + script + "\" '" + MainPath() + "' '" + PartPath() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
