// Packed data files: what the writer makes reads back byte for byte, by
// position and by key, and broken files fail with status 0.
#include "2-foundation/packed_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "2-foundation/packed_writer.h"
#include "tests/support/temp_dir.h"

// The kind's name, found by argument lookup in its own (global) namespace.
[[maybe_unused]] static void PrintTo(PackedBlockKind kind, std::ostream* out) {
  *out << (kind == PackedBlockKind::Stored  ? "stored"
           : kind == PackedBlockKind::Fixed ? "fixed"
           : kind == PackedBlockKind::Plain ? "plain"
                                            : "dynamic");
}

namespace {

// Key of a line: its first four bytes after the '\n', big-endian, so lines
// sorted by bytes have ascending keys.
uint32_t LineKey(std::string_view fromLineStart) {
  uint32_t key = 0;
  // The loop starts at 1 to skip the '\n', and places past the end of the line count as 0.
  // "\nabcd" gives 0x61626364 and "\nab" gives 0x61620000. The cast to uint8_t keeps bytes above
  // 127 from being sign-extended over the bytes already shifted in.
  for (size_t i = 1; i <= 4; ++i)
    key = (key << 8) | (i < fromLineStart.size() ? static_cast<uint8_t>(fromLineStart[i]) : 0);
  return key;
}

struct Line {
  // Counted from the start of the whole text, so it can be compared with the positions the reader
  // returns.
  size_t offset;  // of its '\n'
  uint32_t key;
};

// Sorted lines "\n<word>*<n>" with distinct four-letter beginnings, some
// repetition for the matcher, and bytes above 127; exactly `bytes` long.
std::string LexiconText(size_t bytes, std::vector<Line>* lines = nullptr) {
  // The fixed seed makes repeated calls give the same text. The three nested loops run in
  // alphabetical order, so each word has its own letter triple and the keys rise strictly from
  // line to line. The tests that look up keys depend on that.
  std::mt19937 random(7);
  std::vector<std::string> words;
  for (int a = 0; a < 26; ++a)
    for (int b = 0; b < 26; ++b)
      for (int c = 0; c < 26; ++c) {
        // The fourth letter is a byte from 0xE1 to 0xE8, so each key ends in a byte above 127. A
        // key built or compared with signed chars would give another order.
        std::string word = {'\n', static_cast<char>('a' + a), static_cast<char>('a' + b),
                            static_cast<char>('a' + c), static_cast<char>(0xE1 + random() % 8)};
        // A run of 0 to 11 equal letters gives the matcher its repetition and makes line lengths
        // vary, so line starts fall at changing places within the units.
        word += std::string(random() % 12, static_cast<char>('a' + random() % 26));
        word += "*" + std::to_string(random() % 300);
        words.push_back(word);
      }
  std::string text;
  for (const std::string& word : words) {
    if (text.size() >= bytes) break;
    // This has to come before the append, while text.size() is still the offset of the new line's
    // '\n'.
    if (lines != nullptr) lines->push_back({text.size(), LineKey(word)});
    text += word;
  }
  // Usually cuts the last line short. Its entry in lines keeps the key of the whole word, even if
  // some of the key's bytes are cut off.
  text.resize(bytes);
  return text;
}

std::string RandomBytes(size_t bytes) {
  std::mt19937 random(11);
  std::string text(bytes, '\0');
  // Each byte is the low eight bits of one random number, which leaves the matcher little to find.
  for (char& c : text) c = static_cast<char>(random());
  return text;
}

// The writer takes its keys from the same LineKey the tests compare against, so both sides agree
// on what a line's key is.
PackedSubFile SubFile(std::string data, PackedBlockKind kind, int unitsPerBlock = 4) {
  PackedSubFile subFile;
  subFile.data = std::move(data);
  subFile.kind = kind;
  subFile.key = PackedLineKey(LineKey);
  subFile.unitsPerBlock = unitsPerBlock;
  return subFile;
}

// Reads whatever file is open at the moment, one unit at a time from position 0. The 5000 spare
// bytes give the last request, which still asks for a whole unit, room beyond the expected end.
std::string ReadAll(size_t expected) {
  std::string out(expected + 5000, '\0');
  uint16_t copied = 0;
  size_t done = 0;
  for (;;) {
    // A failed read ends the loop before copied is added, so a count left over from the previous
    // round is never used twice.
    if (ReadPackedData(static_cast<int32_t>(done), g_nUnitSize, out.data() + done, &copied) != 1) break;
    done += copied;
    // A short read means the end was reached. When the data ends exactly on a unit boundary, it
    // takes one more round, starting at the end, to stop the loop.
    if (copied < g_nUnitSize) break;
  }
  // Cutting to the bytes really read makes the caller's comparison check the length as well as the
  // content.
  out.resize(done);
  return out;
}

// The parameter is the block kind, so each test below runs once for each kind. Googletest builds a
// new fixture for each run, which gives every run a folder of its own.
class PackedRoundTrip : public ::testing::TestWithParam<PackedBlockKind> {
 protected:
  TempDir dir_;
};

TEST_P(PackedRoundTrip, ReadsBackAtRandomPositionsInSingleFilesAndContainers) {
  const std::string text = LexiconText(50000);
  const std::string binary = RandomBytes(9000);
  // The sub-files differ in content, length and units per block, and one is empty, so an offset
  // mixed up between neighbours shows as wrong bytes.
  const std::vector<PackedSubFile> subFiles = {SubFile(text, GetParam()), SubFile(binary, GetParam(), 3),
                                               SubFile("", GetParam()),
                                               SubFile(text.substr(0, 4096), GetParam())};
  const auto container = dir_ / "pair.dat";
  ASSERT_TRUE(WritePackedFile(container, EncodePackedContainer(subFiles)));
  const auto single = dir_ / "single.dat";
  ASSERT_TRUE(WritePackedFile(single, EncodePackedSubFile(subFiles[0], 0)));

  std::mt19937 random(3);
  for (int k = 0; k < 5; ++k) {
    // Rounds 0 to 3 open the container's sub-files. Round 4 opens the single file, which holds the
    // same data as sub-file 0, and must not index subFiles, which has only four entries.
    const bool isSingle = k == 4;
    const std::string& data = isSingle ? text : subFiles[static_cast<size_t>(k)].data;
    SCOPED_TRACE(k);
    ASSERT_EQ(isSingle ? OpenPackedFile(single.string())
                       : OpenPackedSubFile(container.string(), static_cast<int16_t>(k)),
              1);
    EXPECT_EQ(ReadAll(data.size()), data);
    // The empty sub-file skips the random reads, because random() % 0 is undefined. ReadAll has
    // already checked that it reads back as nothing.
    for (int i = 0; i < 60 && !data.empty(); ++i) {
      const size_t position = random() % data.size();
      // Lengths run from 1 to 7000, which fits the uint16_t parameter and is enough for a read to
      // span several units and cross from one block into the next.
      const size_t length = 1 + random() % 7000;
      std::string out(length, '\0');
      uint16_t copied = 0;
      ASSERT_EQ(
          ReadPackedData(static_cast<int32_t>(position), static_cast<uint16_t>(length), out.data(), &copied),
          1);
      // A read that runs past the end succeeds with the bytes that exist.
      out.resize(copied);
      // substr stops at the end of the data just as the read does. Position 8900 with length 500
      // in the 9000-byte data gives 100 bytes on both sides.
      EXPECT_EQ(out, data.substr(position, length)) << position << "+" << length;
    }
    EXPECT_EQ(ClosePackedFile(), 1);
  }
}

TEST_P(PackedRoundTrip, ALinkPlantedAtTheOldPartialNameIsNotWrittenThrough) {
  WriteFileBytes(dir_ / "victim", "precious");
  // Both links exist before anything is written. Opening "<target>.part" for writing through the
  // link would replace the bytes of victim, which are compared below.
  std::filesystem::create_symlink(dir_ / "victim", dir_ / "pair.dat.part");
  std::filesystem::create_symlink(dir_ / "victim", dir_ / "unpacked.part");
  const std::string text = LexiconText(5000);
  ASSERT_TRUE(WritePackedFile(dir_ / "pair.dat", EncodePackedSubFile(SubFile(text, GetParam()), 0)));
  ASSERT_EQ(UnpackPackedFile((dir_ / "pair.dat").string(), (dir_ / "unpacked").string()), 1);
  EXPECT_EQ(ReadFileBytes(dir_ / "victim"), "precious");
  EXPECT_EQ(ReadFileBytes(dir_ / "unpacked"), text);
}

TEST_P(PackedRoundTrip, ReadsTheUnitBeforeTheOneWhoseKeyReachesTheKey) {
  std::vector<Line> lines;
  const std::string text = LexiconText(60000, &lines);
  const auto path = dir_ / "lexicon.dat";
  ASSERT_TRUE(WritePackedFile(path, EncodePackedSubFile(SubFile(text, GetParam()), 0)));
  ASSERT_EQ(OpenPackedFile(path.string()), 1);

  std::vector<char> unit(g_nUnitSize);
  for (size_t i = 0; i < lines.size(); i += 7) {
    // -1 is not a multiple of the unit size, so a call that reports success without setting the
    // position fails the check below.
    int32_t position = -1;
    uint16_t decoded = 0;
    ASSERT_EQ(ReadPackedUnitByKey(lines[i].key, &position, unit.data(), &decoded), 1);
    ASSERT_EQ(position % g_nUnitSize, 0);
    // The last unit may be shorter than the others, so the expected length is capped by what is
    // left of the text.
    const size_t length = std::min<size_t>(g_nUnitSize, text.size() - static_cast<size_t>(position));
    EXPECT_EQ(decoded, length);
    EXPECT_EQ(std::string(unit.data(), length), text.substr(static_cast<size_t>(position), length));
    // The line is never before the unit; scanning on a few units finds it.
    EXPECT_LE(static_cast<size_t>(position), lines[i].offset);
    // For kinds with keys the line must begin in the returned unit or one of the next two. Stored
    // blocks have no keys to narrow the choice, so only the lower bound holds for them.
    if (GetParam() != PackedBlockKind::Stored) {
      EXPECT_LT(lines[i].offset, static_cast<size_t>(position) + 3 * g_nUnitSize);
    }
  }
}

// The unit a key leads to is found from the index alone, and only when
// every line before the unit's first line break keys below the key; a
// stored block has no keys to tell.
TEST_P(PackedRoundTrip, FindsTheUnitBelowAKeyFromTheIndex) {
  std::vector<Line> lines;
  const std::string text = LexiconText(60000, &lines);
  const auto path = dir_ / "lexicon.dat";
  ASSERT_TRUE(WritePackedFile(path, EncodePackedSubFile(SubFile(text, GetParam()), 0)));
  // The lookup must give the same answers with the cache on and off. The switch is set before the
  // file is opened.
  for (bool cached : {true, false}) {
    SetPackedCacheEnabled(cached);
    ASSERT_EQ(OpenPackedFile(path.string()), 1);
    std::vector<char> unit(g_nUnitSize);
    int found = 0;
    for (size_t i = 0; i < lines.size(); i += 5) {
      int32_t position = -1;
      // Finding nothing is an allowed answer here, but it must leave an error text behind. The
      // count after the loop makes sure that it isn't the usual answer.
      if (FindPackedUnitBelowKey(lines[i].key, &position) != 1) {
        EXPECT_FALSE(PackedReadError().empty());
        continue;
      }
      ++found;
      int32_t read = -1;
      // The unit found from the index must be the very one the decoding lookup returns for the
      // same key.
      ASSERT_EQ(ReadPackedUnitByKey(lines[i].key, &read, unit.data()), 1);
      EXPECT_EQ(position, read);
      const size_t firstBreak = text.find('\n', static_cast<size_t>(position));
      ASSERT_NE(firstBreak, std::string::npos);
      // The first line starting at or after the unit's beginning keys below the searched key, so a
      // forward scan from there cannot have passed the wanted line already.
      EXPECT_LT(LineKey(std::string_view(text).substr(firstBreak)), lines[i].key) << i;
      EXPECT_LT(firstBreak, lines[i].offset + 1) << i;
    }
    // Every fifth line is asked for, so a count above a tenth of all lines means that about half
    // of the lookups or more succeeded.
    if (GetParam() == PackedBlockKind::Stored)
      EXPECT_EQ(found, 0);
    else
      EXPECT_GT(found, static_cast<int>(lines.size() / 10));
    int32_t position = -1;
    // No key is below 0, so there is no unit to find. A null position must be refused even though
    // the key itself is a usual one.
    EXPECT_EQ(FindPackedUnitBelowKey(0, &position), 0);
    EXPECT_EQ(FindPackedUnitBelowKey(lines[5].key, nullptr), 0);
  }
  // The switch outlives this test, so it is set back for the tests that run after it.
  SetPackedCacheEnabled(true);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PackedRoundTrip,
                         ::testing::Values(PackedBlockKind::Stored, PackedBlockKind::Fixed,
                                           PackedBlockKind::Dynamic, PackedBlockKind::Plain),
                         [](const auto& info) {
                           // Googletest puts the returned text into the test's name, so each kind
                           // needs a different one made of letters, digits or underscores.
                           switch (info.param) {
                             case PackedBlockKind::Stored:
                               return std::string("Stored");
                             case PackedBlockKind::Fixed:
                               return std::string("Fixed");
                             case PackedBlockKind::Plain:
                               return std::string("Plain");
                             default:
                               return std::string("Dynamic");
                           }
                         });

TEST(PackedFile, OpensOnlySubFilesOfTheContainersTable) {
  TempDir dir;
  const auto path = dir / "three.dat";
  const std::vector<PackedSubFile> subFiles = {SubFile("one", PackedBlockKind::Dynamic),
                                               SubFile("two", PackedBlockKind::Fixed),
                                               SubFile(LexiconText(20000), PackedBlockKind::Dynamic, 2)};
  ASSERT_TRUE(WritePackedFile(path, EncodePackedContainer(subFiles)));
  // The table has entries 0 to 2, so 3 is the first number past it. The failed open must also
  // leave the block count at 0.
  EXPECT_EQ(OpenPackedSubFile(path.string(), 3), 0);
  EXPECT_EQ(g_nPackedBlocks, 0);
  EXPECT_EQ(OpenPackedSubFile(path.string(), -1), 0);
  ASSERT_EQ(OpenPackedSubFile(path.string(), 2), 1);
  EXPECT_EQ(g_nPackedBlocks, 5);  // 10 units, 2 per block
  // The total counts the unpacked bytes, not the size in the file.
  EXPECT_EQ(g_nPackedTotal, 20000);
  EXPECT_EQ(ReadAll(20000), subFiles[2].data);
  EXPECT_EQ(OpenPackedSubFile((dir / "missing.dat").string(), 0), 0);
}

TEST(PackedFile, ReadsRangesAcrossUnitsAndStoredBlocksByArithmetic) {
  TempDir dir;
  const std::string text = LexiconText(12000);
  for (PackedBlockKind kind : {PackedBlockKind::Stored, PackedBlockKind::Dynamic}) {
    const auto path = dir / "data.dat";
    // With 8 units per block the 12000 bytes, 6 units, fit in one block, so the reads below test
    // positions within a block.
    ASSERT_TRUE(WritePackedFile(path, EncodePackedSubFile(SubFile(text, kind, 8), 0)));
    ASSERT_EQ(OpenPackedFile(path.string()), 1);
    char buffer[200] = {};
    // A read of no bytes succeeds and needs no buffer.
    EXPECT_EQ(ReadPackedData(0, 0, nullptr), 1);
    ASSERT_EQ(ReadPackedData(2000, 100, buffer), 1);
    EXPECT_EQ(std::string(buffer, 100), text.substr(2000, 100));
    ASSERT_EQ(ReadPackedData(5000, 200, buffer), 1);
    EXPECT_EQ(std::string(buffer, 200), text.substr(5000, 200));
    uint16_t copied = 0;
    // Asks for 11950 to 12150 of 12000 bytes, so only the 50 that exist are copied.
    ASSERT_EQ(ReadPackedData(11950, 200, buffer, &copied), 1);
    EXPECT_EQ(copied, 50);
    // Past the last unit the directory has no block.
    EXPECT_EQ(ReadPackedData(6 * g_nUnitSize, 10, buffer), 0);
    EXPECT_EQ(ReadPackedData(-1, 10, buffer), 0);
  }
}

TEST(PackedFile, KeysBeyondTheBlocksKeysPickTheFirstOrTheSecondLastUnit) {
  TempDir dir;
  std::vector<Line> lines;
  const std::string text = LexiconText(10000, &lines);
  const auto path = dir / "one-block.dat";
  // 10000 bytes make 5 units, fewer than the 16 allowed per block, so there is just one block and
  // the choice depends on the unit keys alone.
  ASSERT_TRUE(WritePackedFile(path, EncodePackedSubFile(SubFile(text, PackedBlockKind::Dynamic, 16), 0)));
  ASSERT_EQ(OpenPackedFile(path.string()), 1);
  ASSERT_EQ(g_nPackedBlocks, 1);
  EXPECT_EQ(g_PackedBlocks[0].nKey, lines[0].key);
  std::vector<char> unit(g_nUnitSize);
  int32_t position = -1;
  // Every unit's key reaches 0 and there is no unit before the first, so the first is returned.
  ASSERT_EQ(ReadPackedUnitByKey(0, &position, unit.data()), 1);
  EXPECT_EQ(position, 0);
  // No unit's key reaches this value. The answer is the one before the last, number 3 of units 0
  // to 4.
  ASSERT_EQ(ReadPackedUnitByKey(0xFFFFFFFF, &position, unit.data()), 1);
  EXPECT_EQ(position, 3 * g_nUnitSize);  // 5 units
  EXPECT_EQ(std::string(unit.data(), g_nUnitSize), text.substr(3 * g_nUnitSize, g_nUnitSize));
}

TEST(PackedWriter, UnitKeysComeFromTheFirstLineThatBeginsInTheUnit) {
  TempDir dir;
  // Unit 1 holds no line start and keeps unit 0's key.
  std::string text = "\nabcd" + std::string(2 * g_nUnitSize, 'x') + "\nbcde" + std::string(3000, 'y');
  const auto path = dir / "keys.dat";
  // The text is two units plus 3010 bytes, which makes four units in two blocks. "\nbcde" begins
  // at byte 5 of unit 2, so that unit gives block 1 its key.
  ASSERT_TRUE(WritePackedFile(path, EncodePackedSubFile(SubFile(text, PackedBlockKind::Dynamic, 2), 0)));
  ASSERT_EQ(OpenPackedFile(path.string()), 1);
  ASSERT_EQ(g_nPackedBlocks, 2);
  EXPECT_EQ(g_PackedBlocks[0].nKey, LineKey("\nabcd"));
  EXPECT_EQ(g_PackedBlocks[1].nKey, LineKey("\nbcde"));
  std::vector<char> unit(g_nUnitSize);
  int32_t position = -1;
  ASSERT_EQ(ReadPackedUnitByKey(LineKey("\nabcd"), &position, unit.data()), 1);
  EXPECT_EQ(position, 0);
  ASSERT_EQ(ReadPackedUnitByKey(LineKey("\nbcde"), &position, unit.data()), 1);
  EXPECT_EQ(position, 0);  // block 0, the unit before its last
  // This key is above every key in the file, so the last block is used, and the unit before its
  // last is unit 2.
  ASSERT_EQ(ReadPackedUnitByKey(LineKey("\nbcdf"), &position, unit.data()), 1);
  EXPECT_EQ(position, 2 * g_nUnitSize);
}

// A plain block: the unit count, the index with each unit's own size and
// key, a stored block's header (BFINAL, BTYPE 0, LEN, NLEN), then the bytes
// as they are.
TEST(PackedWriter, PlainBlocksHoldTheUnitsStoredBehindTheirIndex) {
  std::vector<Line> lines;
  const std::string text = LexiconText(2 * g_nUnitSize + 100, &lines);
  const std::string bytes = EncodePackedSubFile(SubFile(text, PackedBlockKind::Plain, 2), 0);
  // Reads two bytes, low byte first. The casts to uint8_t keep a byte above 127 from turning
  // negative and spoiling the other half.
  const auto le16 = [&bytes](size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) |
                                 (static_cast<uint8_t>(bytes[at + 1]) << 8));
  };
  // Block 0: units 0 and 1; block 1: the last 100 bytes, final.
  EXPECT_EQ(le16(0), 2);
  // An index entry takes 6 bytes, two for the size and four for the key. The entries start at 2
  // and 8, the header byte is at 14, LEN at 15, NLEN at 17 and the data at 19.
  EXPECT_EQ(le16(2), g_nUnitSize);
  EXPECT_EQ(le16(8), g_nUnitSize);
  EXPECT_EQ(bytes[14], 0);
  EXPECT_EQ(le16(15), 2 * g_nUnitSize);
  // NLEN is the complement of LEN. The cast drops the upper bits that ~ sets in an int, so 100
  // becomes 0xFF9B.
  EXPECT_EQ(le16(17), static_cast<uint16_t>(~(2 * g_nUnitSize)));
  EXPECT_EQ(bytes.substr(19, 2 * g_nUnitSize), text.substr(0, 2 * g_nUnitSize));
  // The second block follows directly. With a single index entry its header byte is at 8, LEN at
  // 9, NLEN at 11 and the data at 13.
  const size_t second = 19 + 2 * g_nUnitSize;
  EXPECT_EQ(le16(second), 1);
  EXPECT_EQ(le16(second + 2), 100);
  EXPECT_EQ(bytes[second + 8], 1);
  EXPECT_EQ(le16(second + 9), 100);
  EXPECT_EQ(le16(second + 11), static_cast<uint16_t>(~100));
  EXPECT_EQ(bytes.substr(second + 13, 100), text.substr(2 * g_nUnitSize));
  // The same data encodes to the same bytes every time.
  EXPECT_EQ(EncodePackedSubFile(SubFile(text, PackedBlockKind::Plain, 2), 0), bytes);
}

TEST(PackedWriter, RaisesTheBlockSizeToStayWithin1024Blocks) {
  TempDir dir;
  const std::string data = RandomBytes(1100 * g_nUnitSize);
  const auto path = dir / "big.dat";
  // One unit per block would need 1100 blocks, while two per block need only 550.
  ASSERT_TRUE(WritePackedFile(path, EncodePackedSubFile(SubFile(data, PackedBlockKind::Fixed, 1), 0)));
  ASSERT_EQ(OpenPackedFile(path.string()), 1);
  EXPECT_LE(g_nPackedBlocks, kPackedMaxBlocks);
  std::string out(300, '\0');
  // Begins 100 bytes into unit 1099, the last one, so the directory must still be right at its far
  // end after the block size was raised.
  ASSERT_EQ(ReadPackedData(1099 * g_nUnitSize + 100, 300, out.data()), 1);
  EXPECT_EQ(out, data.substr(1099 * g_nUnitSize + 100, 300));
}

TEST(PackedFile, UnpacksAWholeFileAndLeavesNoTargetWhenBroken) {
  TempDir dir;
  const std::string text = LexiconText(30000);
  const auto path = dir / "whole.dat";
  std::string bytes = EncodePackedSubFile(SubFile(text, PackedBlockKind::Dynamic, 3), 0);
  ASSERT_TRUE(WritePackedFile(path, bytes));
  ASSERT_EQ(UnpackPackedFile(path.string(), (dir / "out.txt").string()), 1);
  EXPECT_EQ(ReadFileBytes(dir / "out.txt"), text);

  // Half the file is missing, so unpacking must fail, and neither the target nor a partial file
  // may remain.
  bytes.resize(bytes.size() / 2);
  WriteFileBytes(path, bytes);
  EXPECT_EQ(UnpackPackedFile(path.string(), (dir / "broken.txt").string()), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "broken.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir / "broken.txt.part"));
  EXPECT_EQ(FlushUnpackWindow(10), 0);
}

}  // namespace
