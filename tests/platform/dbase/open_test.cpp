// Opening damaged tables: every broken header is an error, never a crash.
#include <gtest/gtest.h>

#include <functional>

#include "1-platform/dbase/dbase.h"
#include "tests/platform/dbase/table_builder.h"
#include "tests/support/temp_dir.h"

namespace {

// Stores the low byte first, the byte order of the header's numbers, whatever the machine's own
// order is.
void Put16(std::string* b, size_t at, unsigned v) {
  (*b)[at] = char(v & 0xFF);
  (*b)[at + 1] = char(v >> 8);
}

void Put32(std::string* b, size_t at, unsigned v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}

// Fields A C(4) and B N(3), two records: header 97 bytes, records 8 bytes.
TEST(OpenTable, DamagedHeadersAreRefusedWithAClearError) {
  TempDir dir;
  MakeTable(dir / "good.dbf", {{"A", 'C', 4, 0}, {"B", 'N', 3, 0}}, {{"ab", "  1"}, {"cd", "  2"}});
  const std::string good = ReadFileBytes(dir / "good.dbf");
  // The header is a 32-byte prefix, two 32-byte descriptors at 32 and 64 and a terminator at 96.
  // Each record takes 1 + 4 + 3 = 8 bytes, and a single end byte closes the file.
  ASSERT_EQ(good.size(), 97u + 16u + 1u);
  struct Case {
    const char* what;
    std::function<void(std::string*)> damage;
    int error;  // 0: opens
    // Part of the expected error text. An empty string is found in every text, so for the cases
    // that open only the error code decides.
    const char* says;
  };
  // Offsets used here are the record count at 4, header length at 8 and record length at 10;
  // within a descriptor the type is at 11 and the width at 16. A count of 3 needs 97 + 24 = 121
  // bytes of a 115-byte file. The huge count times 8 would wrap in 32 bits to a small number and
  // seem to fit, so the size check needs wider arithmetic.
  const Case cases[] = {
      {"unchanged", [](std::string*) {}, 0, ""},
      {"FoxPro version byte", [](std::string* b) { (*b)[0] = 0x30; }, 0, ""},
      {"no end byte, trailing bytes",
       [](std::string* b) {
         b->back() = 'x';
         *b += "zz";
       },
       0, ""},
      {"empty file", [](std::string* b) { b->clear(); }, e4data, "shorter"},
      {"cut in the prefix", [](std::string* b) { b->resize(20); }, e4data, "shorter"},
      {"cut in the fields", [](std::string* b) { b->resize(50); }, e4data, "header length"},
      {"cut in the records", [](std::string* b) { b->resize(100); }, e4data, "past the end"},
      {"unknown version", [](std::string* b) { (*b)[0] = 0x02; }, e4data, "version"},
      {"memo version", [](std::string* b) { (*b)[0] = char(0x83); }, e4fieldType, "memo"},
      {"memo field", [](std::string* b) { (*b)[32 + 11] = 'M'; }, e4fieldType, "memo"},
      {"binary field", [](std::string* b) { (*b)[64 + 11] = 'I'; }, e4fieldType, "unsupported"},
      {"header length too small", [](std::string* b) { Put16(b, 8, 40); }, e4data, "header length"},
      {"header length past the file", [](std::string* b) { Put16(b, 8, 0xFFFF); }, e4data, "header length"},
      {"count past the end", [](std::string* b) { Put32(b, 4, 3); }, e4data, "past the end"},
      {"huge count", [](std::string* b) { Put32(b, 4, 0xFFFFFFFFu); }, e4data, "past the end"},
      {"record length off", [](std::string* b) { Put16(b, 10, 7); }, e4data, "record length"},
      {"record length zero", [](std::string* b) { Put16(b, 10, 0); }, e4data, "record length"},
      {"field width zero", [](std::string* b) { (*b)[32 + 16] = 0; }, e4data, "width"},
      {"field without a name", [](std::string* b) { (*b)[32] = 0; }, e4data, "no name"},
      {"no terminator", [](std::string* b) { (*b)[96] = 'x'; }, e4data, "no terminator"},
      {"descriptor over the header end",
       [](std::string* b) {
         (*b)[96] = 'x';
         // Without its terminator the field list seems to go on at 96, but a header of 100 bytes
         // leaves only 4 there for a 32-byte descriptor.
         Put16(b, 8, 100);
         // With two records the data would end at 100 + 16 = 116, past the 115-byte file, and that
         // error could hide the one wanted here. A count of zero rules it out.
         Put32(b, 4, 0);
       },
       e4data, "past the header"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good;
    c.damage(&bytes);
    WriteFileBytes(dir / "t.dbf", bytes);
    for (int readOnly : {1, 0}) {
      // A new CODE4 for each mode keeps an error of the read-only open from blocking the writable
      // one, and both are destroyed before the file's bytes are compared.
      CODE4 code;
      code.readOnly = readOnly;
      DATA4* data = d4open(&code, (dir / "t.dbf").string());
      EXPECT_EQ(code.errorCode, c.error) << code.errorText;
      EXPECT_NE(code.errorText.find(c.says), std::string::npos) << code.errorText;
      // A refused open returns null and leaves nothing registered in the list of open tables.
      if (c.error != 0) {
        EXPECT_EQ(data, nullptr);
        EXPECT_TRUE(code.open.empty());
      } else {
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(d4recCountDo2(data), 2);
        // No tag is selected, so the bottom is the last physical record. Reading "cd" there shows
        // that trailing bytes were not taken for a record.
        EXPECT_EQ(d4bottom(data), 0);
        EXPECT_EQ(Trimmed(data, "A"), "cd");
      }
    }
    EXPECT_EQ(ReadFileBytes(dir / "t.dbf"), bytes);  // opening never writes
  }
}

TEST(OpenTable, ForeignFieldTypesReadAsText) {
  TempDir dir;
  MakeTable(dir / "good.dbf", {{"D", 'C', 8, 0}, {"L", 'C', 1, 0}}, {{"20240131", "T"}});
  std::string bytes = ReadFileBytes(dir / "good.dbf");
  // The types are patched in the finished file, at byte 11 of each descriptor; widths and data
  // stay as they were built.
  bytes[32 + 11] = 'D';
  bytes[64 + 11] = 'L';
  WriteFileBytes(dir / "good.dbf", bytes);
  CODE4 code;
  DATA4* data = d4open(&code, (dir / "good.dbf").string());
  ASSERT_NE(data, nullptr) << code.errorText;
  ASSERT_EQ(d4top(data), 0);
  EXPECT_EQ(f4type(d4fieldJ(data, 1)), 'D');
  // The date comes back as its eight stored characters, with no conversion.
  EXPECT_EQ(f4str(d4fieldJ(data, 1)), "20240131");
  EXPECT_EQ(f4str(d4fieldJ(data, 2)), "T");
}

}  // namespace
