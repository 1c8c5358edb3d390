// The record arrays' file form: round trips, old headers, broken files.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "2-foundation/dyn_prom.h"
#include "2-foundation/string_table.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/temp_dir.h"

namespace {

// Records the file errors shown, as the kind letter and the path.
struct RecordingSink {
  // Replaces four texts of the string table so that an error message becomes one letter, a space
  // and the path: 'o' for a file that does not open, 'r' for a failed read, 'w' for a failed
  // write, 'h' for an unknown header.
  RecordingSink() {
    Strings().Set(2025, "o %s");
    Strings().Set(2026, "r %s");
    Strings().Set(2027, "w %s");
    Strings().Set(2028, "h %s");
  }
  struct Error {
    std::string path;
    int second;
  };
  // Undoes the message form set in the constructor: "r /tmp/a" gives the path "/tmp/a" and 'r'. A
  // message shorter than two characters would make substr throw.
  std::vector<Error> Errors() const {
    std::vector<Error> errors;
    for (const auto& message : notifier.messages) errors.push_back({message.text.substr(2), message.text[0]});
    return errors;
  }
  RecordingNotifier notifier;
};

std::string Le16(uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8)}; }
std::string Le32(uint32_t v) {
  return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}
// Builds the 16-byte header: four magic bytes including the NUL, the tag, the record count, the
// stored size of one record and four zero bytes. What a kind of array adds, such as a running
// number, comes after it.
std::string Header(int16_t tag, uint32_t count, uint16_t dataSize) {
  return std::string("oDP\0", 4) + Le16(static_cast<uint16_t>(tag)) + Le32(count) + Le16(dataSize) + Le32(0);
}

// Reads the records as integers; indexes run from 1 to the count, inclusive.
std::vector<int> Ints(oDynProm& array) {
  std::vector<int> values;
  for (uint32_t i = 1; i <= array.GetCount(); ++i) values.push_back(array.GetInt(i));
  return values;
}

TEST(DynPromFile, CodedRecordsAreStoredWithoutTheirCode) {
  TempDir dir;
  const std::string path = (dir / "coded.odp").string();
  // Stored low byte first, this is 'A', 'B', 'C', 'D', the same four bytes that begin each record
  // below.
  const uint32_t code = 0x44434241;  // "ABCD"
  auto array = oDynProm::Create(8, 1, &code);
  unsigned char record[8] = {'A', 'B', 'C', 'D', 1, 2, 3, 4};
  array->Append(record);
  record[4] = 9;
  array->Append(record);
  ASSERT_EQ(array->SaveToFile(path, 3), 1);
  EXPECT_EQ(array->FormatTag(), 3);
  const std::string bytes = ReadFileBytes(path);
  // The data size is 8 - 4 = 4, since the code is left out; two records make 8 bytes after the
  // header.
  EXPECT_EQ(bytes, Header(3, 2, 4) + std::string("\x01\x02\x03\x04\x09\x02\x03\x04", 8));
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp~"));

  auto loaded = oDynProm::Create(8, 1, &code);
  ASSERT_EQ(loaded->LoadFromFile(path), 1);
  ASSERT_EQ(loaded->GetCount(), 2u);
  unsigned char back[8];
  loaded->GetRecord(back, 2);
  // Loading puts the code back in front of the four stored bytes.
  EXPECT_EQ(std::memcmp(back, "ABCD\x09\x02\x03\x04", 8), 0);
  EXPECT_EQ(loaded->FormatTag(), 3);
  EXPECT_EQ(loaded->IsModified(), 0);
  EXPECT_EQ(oDynProm::PeekFileVersion(path), 3);
}

// The larger of the two widths wins: a file of 6-byte records widens an array of 2, while a file
// of 2-byte records leaves an array of 5 as it is and the rest of each record is zero.
TEST(DynPromFile, DataSizeOfTheFileDecidesTheRecordWidth) {
  TempDir dir;
  WriteFileBytes(dir / "wide", Header(0, 1, 6) + "abcdef");
  auto narrow = oDynProm::Create(2, 1, nullptr);
  ASSERT_EQ(narrow->LoadFromFile((dir / "wide").string()), 1);
  EXPECT_EQ(narrow->RecordSize(), 6u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(narrow->GetRecordPtr(0, 1)), 6), "abcdef");

  WriteFileBytes(dir / "short", Header(0, 2, 2) + "abcd");
  auto wide = oDynProm::Create(5, 1, nullptr);
  ASSERT_EQ(wide->LoadFromFile((dir / "short").string()), 1);
  EXPECT_EQ(wide->RecordSize(), 5u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(wide->GetRecordPtr(0, 2)), 5), std::string("cd\0\0\0", 5));
}

TEST(DynPromFile, OldHeaderLoadsWithFormatTagZero) {
  TempDir dir;
  // The older header has a ten-byte magic, and its fields stand in another order of widths than in
  // Header(): the count 2 is followed by four zero bytes and then the record size 4. The running
  // number comes before the two records.
  const std::string old = std::string("oDynProm\n\0", 10) + Le16(0) + Le32(2) + Le32(0) + Le16(4) +
                          Le32(5) /* next number */ + Le32(11) + Le32(12);
  WriteFileBytes(dir / "old", old);
  auto array = oDynPromCode::Create(4, 1, nullptr);
  ASSERT_EQ(array->LoadFromFile((dir / "old").string()), 1);
  EXPECT_EQ(array->FormatTag(), 0);
  EXPECT_EQ(array->NextNumber(), 5u);
  EXPECT_EQ(Ints(*array), (std::vector<int>{11, 12}));

  RecordFile file;
  ASSERT_TRUE(file.Open((dir / "old").string(), RecordFile::Mode::Read));
  // Peeking puts the file position back, so a load can follow on the same open file.
  EXPECT_EQ(oDynProm::PeekVersion(file), 0);
  EXPECT_EQ(file.Tell(), 0);
  WriteFileBytes(dir / "text", "just some words\n");
  RecordFile text;
  ASSERT_TRUE(text.Open((dir / "text").string(), RecordFile::Mode::Read));
  text.Seek(5);
  // -1 means that no known header was found, while 0 is the answer for the old header.
  EXPECT_EQ(oDynProm::PeekVersion(text), -1);
  EXPECT_EQ(text.Tell(), 5);
  // A missing file gives 0 as well, so this result alone does not prove that an old file exists.
  EXPECT_EQ(oDynProm::PeekFileVersion((dir / "missing").string()), 0);
}

TEST(DynPromFile, BrokenFilesFailAndLeaveTheArrayAsItWas) {
  TempDir dir;
  struct Case {
    const char* name;
    std::string bytes;
    int kind;
  };
  // In the wrapping case 0x40000001 * 4 is 0x100000004, which in 32 bits becomes 4, just the
  // number of bytes that follow; a size check in 32 bits would accept it. A header cut short after
  // a good magic is a read error 'r', not an unknown header 'h'.
  const Case cases[] = {
      {"huge count", Header(1, 0xFFFFFFFFu, 4) + Le32(7), 'r'},
      {"count times size wraps", Header(1, 0x40000001u, 4) + Le32(7), 'r'},
      {"truncated records", Header(1, 3, 4) + Le32(7) + Le32(8), 'r'},
      {"truncated header", std::string("oDP\0\x01", 5), 'r'},
      {"zero data size", Header(1, 1000000, 0), 'r'},
      {"wrong magic", "oDQ\0" + std::string(12, '\0'), 'h'},
      {"empty", "", 'h'},
  };
  for (const auto& c : cases) {
    RecordingSink sink;
    WriteFileBytes(dir / "broken", c.bytes);
    auto array = oDynProm::Create(4, 1, nullptr);
    // Earlier contents, which a failed load must leave in place along with the record size.
    array->AppendInt(41);
    array->AppendInt(42);
    EXPECT_EQ(array->LoadFromFile((dir / "broken").string()), 0) << c.name;
    EXPECT_EQ(Ints(*array), (std::vector<int>{41, 42})) << c.name;
    EXPECT_EQ(array->RecordSize(), 4u) << c.name;
    ASSERT_EQ(sink.Errors().size(), 1u) << c.name;
    EXPECT_EQ(sink.Errors()[0].second, c.kind) << c.name;
  }
  RecordingSink sink;
  auto array = oDynPromCode::Create(4, 1, nullptr);
  array->SetNextNumber(6);
  EXPECT_EQ(array->LoadFromFile((dir / "none").string()), 0);
  EXPECT_EQ(sink.Errors().at(0).second, 'o');
  // The running number read from a header whose records are missing is not kept.
  WriteFileBytes(dir / "numbered", Header(1, 2, 4) + Le32(99) + Le32(1));
  // The header promises two records but only one follows the number 99, so the load fails after
  // that number has been read.
  EXPECT_EQ(array->LoadFromFile((dir / "numbered").string()), 0);
  EXPECT_EQ(array->NextNumber(), 6u);
}

// A nested-array record: pointer slot, then two user bytes.
oDynProm* NestedOf(oDynProm& array, uint32_t i, uint32_t offset) {
  // The offset is where the pointer slot starts in the record: 0 for plain nested arrays, 4 for
  // numbered ones, whose number comes first. The record keeps the ownership of what is returned.
  return oDynPromThis::GetNested(array.GetRecordPtr(array.CurrentLayer(), i), offset);
}

TEST(DynPromFile, NestedArraysRoundTripAndCopyDeeply) {
  TempDir dir;
  const uint32_t slot = sizeof(oDynProm*);
  auto array = oDynPromThis::Create(slot + 2, 1);
  // Record 1 gets the nested values {0}, record 2 gets {100, 101}.
  for (int r = 0; r < 2; ++r) {
    std::vector<unsigned char> record(slot + 2, 0);
    auto nested = oDynProm::Create(4, 1, nullptr);
    for (int v = 0; v <= r; ++v) nested->AppendInt(100 * r + v);
    // release() hands the nested array over to the record, which holds it as a bare pointer among
    // its bytes; ReleaseAll at the end of the test frees it.
    oDynPromThis::SetNested(record.data(), 0, nested.release());
    record[slot] = static_cast<unsigned char>('x' + r);
    array->Append(record.data());
  }
  std::unique_ptr<oDynProm> clone;
  ASSERT_EQ(array->Clone(clone), 1);
  // The clone owns its own nested arrays.
  EXPECT_NE(NestedOf(*clone, 1, 0), NestedOf(*array, 1, 0));
  EXPECT_EQ(Ints(*NestedOf(*clone, 2, 0)), (std::vector<int>{100, 101}));
  // Released before the original is saved: had the two shared nested arrays, the save below would
  // read freed memory.
  clone->ReleaseAll();

  const std::string path = (dir / "nested").string();
  ASSERT_EQ(array->SaveToFile(path, 2), 1);
  auto loaded = oDynPromThis::Create(slot + 2, 1);
  ASSERT_EQ(loaded->LoadFromFile(path), 1);
  ASSERT_EQ(loaded->GetCount(), 2u);
  EXPECT_EQ(Ints(*NestedOf(*loaded, 2, 0)), (std::vector<int>{100, 101}));
  EXPECT_EQ(loaded->GetRecordPtr(0, 2)[slot], 'y');

  // A record without its nested array cannot be saved; the old file stays.
  const std::string before = ReadFileBytes(path);
  // All bytes zero, so the pointer slot is null.
  std::vector<unsigned char> empty(slot + 2, 0);
  array->Append(empty.data());
  RecordingSink sink;
  EXPECT_EQ(array->SaveToFile(path, 2), 0);
  EXPECT_EQ(ReadFileBytes(path), before);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp~"));
  EXPECT_EQ(sink.Errors().at(0).second, 'w');

  array->ReleaseAll();
  loaded->ReleaseAll();
}

TEST(DynPromFile, NumberedNestedArraysRoundTrip) {
  TempDir dir;
  const uint32_t slot = sizeof(oDynProm*);
  // Four bytes for the number, the pointer slot, then one user byte.
  auto array = oDynPromCodeThis::Create(4 + slot + 1, 1);
  std::vector<unsigned char> record(4 + slot + 1, 0);
  auto nested = oDynProm::Create(4, 1, nullptr);
  nested->AppendInt(-5);
  oDynPromThis::SetNested(record.data(), 4, nested.release());
  record[4 + slot] = 'z';
  array->AddNumbered(record.data());
  const std::string path = (dir / "numbered").string();
  ASSERT_EQ(array->SaveToFile(path, -1), 1);

  auto loaded = oDynPromCodeThis::Create(4 + slot + 1, 1);
  ASSERT_EQ(loaded->LoadFromFile(path), 1);
  // The added record took number 1, and the file carries the next one, 2.
  EXPECT_EQ(loaded->NextNumber(), 2u);
  EXPECT_EQ(loaded->FindNumber(1), 1u);
  EXPECT_EQ(Ints(*NestedOf(*loaded, 1, 4)), (std::vector<int>{-5}));
  EXPECT_EQ(loaded->GetRecordPtr(0, 1)[4 + slot], 'z');
  // Loading again releases the nested arrays of the earlier contents.
  ASSERT_EQ(loaded->LoadFromFile(path), 1);
  array->ReleaseAll();
  loaded->ReleaseAll();
}

TEST(DynPromFile, StringAndNumberFields) {
  TempDir dir;
  const std::string path = (dir / "fields").string();
  {
    // The writer lives only in this block, so it is gone before the file is measured and opened
    // again.
    RecordFile file;
    ASSERT_TRUE(file.Open(path, RecordFile::Mode::Write));
    const std::string text("ab\0cd", 5);
    EXPECT_EQ(oDynProm::WriteString(file, &text), 1);
    EXPECT_EQ(oDynProm::WriteString(file, &text), 1);
    EXPECT_EQ(oDynProm::WriteString(file, nullptr), 1);
    EXPECT_EQ(oDynProm::WriteNumberAndWord(file, {-3, -2}), 1);
  }
  // Each string is a two-byte length and its bytes, a null one just the length 0; the number and
  // word take 4 + 2.
  EXPECT_EQ(ReadFileBytes(path).size(), 2 + 5 + 2 + 5 + 2 + 6u);
  RecordFile file;
  ASSERT_TRUE(file.Open(path, RecordFile::Mode::Read));
  std::string text = "old";
  EXPECT_EQ(oDynProm::ReadString(file, text, 0), 1);
  EXPECT_EQ(text, std::string("ab\0cd", 5));
  // With 1 as the last argument the text ends at its first NUL, yet all five bytes are consumed,
  // as the next read finds the empty string.
  EXPECT_EQ(oDynProm::ReadString(file, text, 1), 1);
  EXPECT_EQ(text, "ab");
  // An empty string also returns 0 and clears the old text, so 0 here does not mean a failed read;
  // the fields after it can still be read.
  EXPECT_EQ(oDynProm::ReadString(file, text, 0), 0);
  EXPECT_EQ(text, "");
  oDynProm::NumberAndWord pair;
  EXPECT_EQ(oDynProm::ReadNumberAndWord(file, pair), 1);
  EXPECT_EQ(pair.number, -3);
  EXPECT_EQ(pair.word, -2);
  RecordingSink sink;
  // The file is at its end, so this 0 is a real failure and comes with an error message.
  EXPECT_EQ(oDynProm::ReadNumberAndWord(file, pair), 0);
  EXPECT_EQ(sink.Errors().at(0).second, 'r');
}

}  // namespace
