// Broken packed files: every defect gives status 0, never a crash or bytes
// that are not in the file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "2-foundation/packed_file.h"
#include "2-foundation/packed_writer.h"
#include "tests/support/temp_dir.h"

namespace {

void PutLe16(std::string& out, uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8));
}

void PutLe32(std::string& out, uint32_t value) {
  PutLe16(out, value & 0xFFFF);
  PutLe16(out, value >> 16);
}

// One unit in fixed codes, written symbol by symbol.
class FixedUnit {
 public:
  FixedUnit& Literal(char c, int times = 1) {
    for (int i = 0; i < times; ++i) Code(0x30 + static_cast<uint8_t>(c), 8);
    return *this;
  }
  // Length 3 or 258, distance 1 or 5.
  FixedUnit& Match(int length, int distance, int times = 1) {
    for (int i = 0; i < times; ++i) {
      Code(length == 3 ? 1 : 0xC5, length == 3 ? 7 : 8);  // symbol 257 or 285
      if (distance == 1) {
        Code(0, 5);  // distance code 0
      } else {
        Code(4, 5);  // distance code 4 (5 or 6) and its extra bit
        Bits(0, 1);
      }
    }
    return *this;
  }
  FixedUnit& End() {
    Code(0, 7);
    return *this;
  }
  std::string Bytes() const {
    std::string out = bytes_;
    if (used_ > 0) out.push_back(static_cast<char>(accumulator_));
    return out;
  }

 private:
  void Code(uint32_t code, int length) {
    for (int b = length - 1; b >= 0; --b) Bits((code >> b) & 1, 1);
  }
  void Bits(uint32_t value, int count) {
    for (int b = 0; b < count; ++b) {
      accumulator_ |= ((value >> b) & 1) << used_;
      if (++used_ == 8) {
        bytes_.push_back(static_cast<char>(accumulator_));
        accumulator_ = 0;
        used_ = 0;
      }
    }
  }
  std::string bytes_;
  uint32_t accumulator_ = 0;
  int used_ = 0;
};

// The trailer of a single file of one block at offset 0: the directory
// record (unit count, offset, key), the block count and the unused total.
void PutOneBlockDirectory(std::string& out, uint32_t units) {
  PutLe16(out, units);
  PutLe32(out, 0);
  PutLe32(out, 0);
  PutLe16(out, 1);
  PutLe32(out, 0);
}

// A single file of one fixed-code block made of the given units.
std::string FixedBlockFile(const std::vector<std::string>& units, int directoryUnits = -1) {
  std::string out;
  PutLe16(out, static_cast<uint32_t>(units.size()));
  for (const std::string& unit : units) {
    PutLe16(out, static_cast<uint32_t>(unit.size()));
    PutLe32(out, 0);
  }
  out.push_back(3);  // BFINAL 1, BTYPE 1
  for (const std::string& unit : units) out += unit;
  PutOneBlockDirectory(out, static_cast<uint32_t>(directoryUnits < 0 ? units.size() : directoryUnits));
  return out;
}

// A single file of one stored block.
std::string StoredBlockFile(const std::string& data, int directoryUnits, bool goodComplement = true) {
  std::string out;
  PutLe16(out, 0xFFFF);
  out.push_back(1);
  PutLe16(out, static_cast<uint32_t>(data.size()));
  PutLe16(out, static_cast<uint32_t>(~data.size() & 0xFFFF) ^ (goodComplement ? 0 : 1));
  out += data;
  PutOneBlockDirectory(out, static_cast<uint32_t>(directoryUnits));
  return out;
}

// A single file of one stored block behind a unit index: the units' sizes
// as the index claims them, the header with LEN (the data's size unless
// given) and its check, then `data` as it is.
std::string PlainBlockFile(const std::vector<uint16_t>& sizes, const std::string& data, int directoryUnits,
                           int length = -1, uint16_t lengthCheckFlip = 0xFFFF) {
  std::string out;
  PutLe16(out, static_cast<uint32_t>(sizes.size()));
  for (uint16_t size : sizes) {
    PutLe16(out, size);
    PutLe32(out, 0);
  }
  const auto len = static_cast<uint16_t>(length < 0 ? data.size() : static_cast<size_t>(length));
  out.push_back(1);  // BFINAL, BTYPE 0
  PutLe16(out, len);
  PutLe16(out, static_cast<uint16_t>(len ^ lengthCheckFlip));
  out += data;
  PutOneBlockDirectory(out, static_cast<uint32_t>(directoryUnits));
  return out;
}

std::string FullUnitOfA() {
  // 1 + 7 x 258 + 80 x 3 + 1 = 2,048 bytes
  return FixedUnit().Literal('a').Match(258, 1, 7).Match(3, 1, 80).Literal('a').Bytes();
}

struct BrokenCase {
  const char* name;
  std::string file;
  int expected;  // status of reading 2,100 bytes at 0
};

TEST(PackedFileBroken, DecodingFaultsFailWithStatusZero) {
  const std::vector<BrokenCase> cases = {
      {"well-formed", FixedBlockFile({FullUnitOfA(), FixedUnit().Literal('b').End().Bytes()}), 1},
      {"distance before the unit", FixedBlockFile({FixedUnit().Literal('a').Match(3, 5).End().Bytes()}), 0},
      {"match past 2048",
       FixedBlockFile(
           {FixedUnit().Literal('a').Match(258, 1, 8).Bytes(), FixedUnit().Literal('b').End().Bytes()}),
       0},
      {"inner unit short",
       FixedBlockFile({FixedUnit().Literal('a').End().Bytes(), FixedUnit().Literal('b').End().Bytes()}), 0},
      {"last unit without end code", FixedBlockFile({FixedUnit().Literal('a', 3).Bytes()}), 0},
      {"unit count unlike directory", FixedBlockFile({FullUnitOfA(), FixedUnit().End().Bytes()}, 3), 0},
      {"stored complement wrong", StoredBlockFile(std::string(3000, 's'), 2, false), 0},
      {"stored length unlike directory", StoredBlockFile(std::string(5000, 's'), 2), 0},
      {"stored well-formed", StoredBlockFile(std::string(5000, 's'), 3), 1},
      {"plain well-formed", PlainBlockFile({2048, 100}, std::string(2148, 'p'), 2), 1},
      {"plain inner unit short", PlainBlockFile({1000, 100}, std::string(1100, 'p'), 2), 0},
      {"plain unit over 2048", PlainBlockFile({2049}, std::string(2049, 'p'), 1), 0},
      {"plain empty last unit", PlainBlockFile({2048, 0}, std::string(2048, 'p'), 2), 0},
      {"plain length unlike its units", PlainBlockFile({2048, 100}, std::string(2148, 'p'), 2, 2100), 0},
      {"plain length check broken", PlainBlockFile({2048, 100}, std::string(2148, 'p'), 2, -1, 0xFFFE), 0},
      {"plain units cut short", PlainBlockFile({2048, 100}, std::string(2100, 'p'), 2, 2148), 0},
      {"plain count unlike directory", PlainBlockFile({2048, 100}, std::string(2148, 'p'), 3), 0},
      {"plain without units", PlainBlockFile({}, std::string(100, 'p'), 1), 0},
  };
  TempDir dir;
  const auto path = dir / "case.dat";
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(path, c.file);
    ASSERT_EQ(OpenPackedFile(path.string()), 1);
    std::string out(2100, '\0');
    uint16_t copied = 0;
    EXPECT_EQ(ReadPackedData(0, 2100, out.data(), &copied), c.expected);
    if (c.expected == 1) {
      EXPECT_GT(copied, 2048);
    }
  }
  // The well-formed unit reads back as written.
  WriteFileBytes(path, cases[0].file);
  ASSERT_EQ(OpenPackedFile(path.string()), 1);
  std::string out(2100, '\0');
  uint16_t copied = 0;
  ASSERT_EQ(ReadPackedData(0, 2100, out.data(), &copied), 1);
  EXPECT_EQ(out.substr(0, copied), std::string(2048, 'a') + "b");
}

TEST(PackedFileBroken, AUnitBeyondTheAddressablePositionsFails) {
  // 33 directory blocks claim 32,767 units each, more than a position can
  // address; the last record points at a real one-unit block behind them.
  // Each record has a place of its own: blocks never share bytes.
  constexpr int kPadding = 40;
  std::string file = std::string(kPadding, '\0') + FixedBlockFile({FixedUnit().Literal('z').End().Bytes()});
  file.resize(file.size() - 16);  // drop the directory, count and total
  for (int b = 0; b < 33; ++b) {
    PutLe16(file, 32767);
    PutLe32(file, static_cast<uint32_t>(b));
    PutLe32(file, 0);
  }
  PutLe16(file, 1);
  PutLe32(file, kPadding);
  PutLe32(file, 100);
  PutLe16(file, 34);
  PutLe32(file, 0);
  TempDir dir;
  WriteFileBytes(dir / "far.dat", file);
  ASSERT_EQ(OpenPackedFile((dir / "far.dat").string()), 1);
  char unit[g_nUnitSize];
  int32_t position = -1;
  EXPECT_EQ(ReadPackedUnitByKey(200, &position, unit), 0);
  EXPECT_EQ(FindPackedUnitBelowKey(200, &position), 0);
  EXPECT_EQ(position, -1);
}

TEST(PackedFileBroken, DirectoryFaultsLeaveNoSubFileOpen) {
  PackedSubFile subFile;
  subFile.data = std::string(10000, 'q');
  subFile.unitsPerBlock = 2;
  const std::string good = EncodePackedSubFile(subFile, 0);
  const size_t countAt = good.size() - 6;
  const size_t directoryAt = countAt - 3 * 10;
  auto patched = [&](size_t at, std::string bytes) {
    std::string file = good;
    file.replace(at, bytes.size(), bytes);
    return file;
  };
  auto le16 = [](uint32_t v) {
    std::string s;
    PutLe16(s, v);
    return s;
  };
  auto le32 = [](uint32_t v) {
    std::string s;
    PutLe32(s, v);
    return s;
  };
  const size_t block1At = directoryAt + 10;
  const struct {
    const char* name;
    std::string file;
    const char* check;  // what the error names
  } cases[] = {
      {"more than 1024 blocks", patched(countAt, le16(1025)), "block count 1025 is outside 0 to 1,024"},
      {"negative block count", patched(countAt, le16(0xFFFF)), "block count -1 is outside"},
      {"count larger than the file", patched(countAt, le16(1000)), "directory lies outside the file"},
      {"block offset past the directory", patched(directoryAt + 2, le32(static_cast<uint32_t>(good.size()))),
       "block 0 starts outside the sub-file"},
      {"negative block offset", patched(directoryAt + 2, le32(0x80000000)), "block 0 starts outside"},
      {"negative unit count", patched(directoryAt, le16(0x8000)), "block 0 has a negative unit count"},
      {"two records of one block", patched(block1At + 2, le32(0)),
       "block 1 does not start after the block before it"},
      {"blocks out of order", patched(block1At + 2, le32(static_cast<uint32_t>(directoryAt - 2))),
       "block 2 does not start after the block before it"},
      {"file of one byte", "x", "trailer lies outside the file"},
      {"empty file", "", "trailer lies outside the file"},
  };
  TempDir dir;
  const auto path = dir / "dir.dat";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(path, c.file);
    EXPECT_EQ(OpenPackedFile(path.string()), 0);
    EXPECT_NE(PackedReadError().find(c.check), std::string::npos) << PackedReadError();
    EXPECT_EQ(g_nPackedBlocks, 0);
    char buffer[16];
    int32_t position;
    EXPECT_EQ(ReadPackedData(0, 16, buffer), 0);
    EXPECT_EQ(ReadPackedUnitByKey(0, &position, buffer), 0);
  }
}

// A directory whose 1,024 records all name one block would have the reader
// decode that block 1,024 times over; it is refused when opened.
TEST(PackedFileBroken, ADirectoryNamingOneBlockOverAndOverIsRefusedAtOnce) {
  PackedSubFile subFile;
  subFile.data = std::string(2 * g_nUnitSize, 'r');
  subFile.unitsPerBlock = 2;
  std::string file = EncodePackedSubFile(subFile, 0);
  file.resize(file.size() - 16);  // one directory record, the count and the total
  for (int b = 0; b < kPackedMaxBlocks; ++b) {
    PutLe16(file, 2);
    PutLe32(file, 0);
    PutLe32(file, 0);
  }
  PutLe16(file, kPackedMaxBlocks);
  PutLe32(file, 0);
  TempDir dir;
  WriteFileBytes(dir / "same.dat", file);
  EXPECT_EQ(OpenPackedFile((dir / "same.dat").string()), 0);
  EXPECT_NE(PackedReadError().find("block 1 does not start after the block before it"), std::string::npos)
      << PackedReadError();
}

// Blocks in order whose data overlap: a block's units may not run into the
// next block.
TEST(PackedFileBroken, ABlockRunningIntoTheNextFailsToRead) {
  PackedSubFile subFile;
  subFile.data = std::string(10000, 'q');
  subFile.unitsPerBlock = 2;
  std::string file = EncodePackedSubFile(subFile, 0);
  const size_t block1At = file.size() - 6 - 3 * 10 + 10;
  // Block 1 starts one byte before block 0's last unit ends.
  const uint32_t block1 = static_cast<uint8_t>(file[block1At + 2]) | static_cast<uint8_t>(file[block1At + 3]) << 8;
  std::string offset;
  PutLe32(offset, block1 - 1);
  file.replace(block1At + 2, 4, offset);
  TempDir dir;
  WriteFileBytes(dir / "overlap.dat", file);
  ASSERT_EQ(OpenPackedFile((dir / "overlap.dat").string()), 1);
  char buffer[64];
  EXPECT_EQ(ReadPackedData(0, sizeof buffer, buffer), 0);
  EXPECT_NE(PackedReadError().find("block 0: the block's units run into the next block"), std::string::npos)
      << PackedReadError();
}

TEST(PackedFileBroken, TruncatedAndDamagedContainersStayInsideFileAndBuffers) {
  std::vector<PackedSubFile> subFiles(4);
  subFiles[0].data = std::string(3000, 'a') + "tail";
  subFiles[1].data = "short";
  subFiles[1].kind = PackedBlockKind::Stored;
  subFiles[2].data = std::string(5000, 'c');
  subFiles[2].kind = PackedBlockKind::Fixed;
  subFiles[3].data = std::string(2100, 'd');
  subFiles[3].kind = PackedBlockKind::Plain;
  const std::string good = EncodePackedContainer(subFiles);
  TempDir dir;
  const auto path = dir / "cut.dat";

  // The format has no checksum: a cut file or a damaged table may pass off
  // other blocks of the file as a sub-file's data. What must hold is that
  // the reader stays inside the file and its buffers, writes no byte past
  // what it reports, and answers only 0 or 1.
  auto check = [&](const std::string& file) {
    WriteFileBytes(path, file);
    for (int16_t k = 0; k < 4; ++k) {
      const int16_t opened = OpenPackedSubFile(path.string(), k);
      ASSERT_TRUE(opened == 0 || opened == 1);
      if (opened == 0) continue;
      int64_t covered = 0;
      for (int b = 0; b < g_nPackedBlocks; ++b)
        covered += int64_t{g_PackedBlocks[static_cast<size_t>(b)].nUnits} * g_nUnitSize;
      std::vector<char> out(6000, '#');
      uint16_t copied = 0;
      const int16_t read = ReadPackedData(0, 6000, out.data(), &copied);
      ASSERT_TRUE(read == 0 || read == 1);
      EXPECT_LE(copied, 6000);
      if (read == 1) {
        EXPECT_EQ(std::count(out.begin() + copied, out.end(), '#'), 6000 - copied);
      }
      std::vector<char> unit(g_nUnitSize);
      int32_t position = -1;
      if (ReadPackedUnitByKey(0x61616161, &position, unit.data()) == 1) {
        EXPECT_GE(position, 0);
        EXPECT_LT(position, covered);
      }
      // Found from the index alone, the unit must still lie in the data.
      int32_t below = -1;
      if (FindPackedUnitBelowKey(0x61616161, &below) == 1) {
        EXPECT_GE(below, 0);
        EXPECT_LT(below, covered);
      } else {
        EXPECT_EQ(below, -1);
      }
    }
    UnpackPackedFile(path.string(), (dir / "unpacked").string());
  };
  for (size_t length = 0; length < good.size(); ++length) {
    SCOPED_TRACE(length);
    check(good.substr(0, length));
  }
  // The directories, counts and the sub-file table: the last 4 x 16 + 18 bytes.
  for (size_t at = good.size() - 82; at < good.size(); ++at) {
    SCOPED_TRACE(at);
    for (uint8_t flip : {0x01, 0x5A, 0x80}) {
      std::string file = good;
      file[at] = static_cast<char>(file[at] ^ flip);
      check(file);
    }
  }
}

// The decoded units are kept with the open container: a unit that fails to
// decode is not kept, as good or as broken, so the same read fails again
// and reads the unit anew once the file holds it whole.
TEST(PackedFileBroken, AUnitThatFailsToDecodeIsNotKept) {
  // The same compressed size, so the good unit can be put in place.
  const std::string broken = FixedUnit().Literal('b', 2).Match(3, 5).End().Bytes();
  const std::string good = FixedUnit().Literal('b', 4).End().Bytes();
  ASSERT_EQ(broken.size(), good.size());
  TempDir dir;
  const auto path = dir / "kept.dat";
  WriteFileBytes(path, FixedBlockFile({FullUnitOfA(), broken}));
  // A file written just now is read anew at every open; this one is kept.
  std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
  ASSERT_TRUE(PackedCacheEnabled());
  ASSERT_EQ(OpenPackedFile(path.string()), 1);

  std::string out(4, '#');
  uint16_t copied = 0;
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    EXPECT_EQ(ReadPackedData(g_nUnitSize, 4, out.data(), &copied), 0);
    EXPECT_NE(PackedReadError().find("unit 1"), std::string::npos) << PackedReadError();
  }
  std::string first(g_nUnitSize, '#');
  ASSERT_EQ(ReadPackedData(0, g_nUnitSize, first.data(), &copied), 1);
  EXPECT_EQ(first, std::string(g_nUnitSize, 'a'));

  // Mended in place, with no new open: the kept file is read again.
  WriteFileBytes(path, FixedBlockFile({FullUnitOfA(), good}));
  ASSERT_EQ(ReadPackedData(g_nUnitSize, 4, out.data(), &copied), 1);
  EXPECT_EQ(out.substr(0, copied), "bbbb");
  ClosePackedFile();
}

}  // namespace
