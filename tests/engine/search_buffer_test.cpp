// The scan of text data files with case folding, word boundaries, entries
// and record markers, and the cache of whole files keyed by their path.
#include "4-translation/engine/search_buffer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "2-foundation/letters.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class ScanTextBufferTest : public testing::Test {
 protected:
  // Folded searches depend on the case tables, so they are set up before each test. SearchFileTest
  // inherits this and needs it too.
  void SetUp() override {
    SelectCaseAlphabet(0);
    BuildLowerCaseTable(0);
  }
  // Offset of the hit, or -1.
  static long Scan(const std::string& data, const std::string& key, int flags, long* entry = nullptr) {
    const char* entryStart = nullptr;
    const long length = static_cast<long>(data.size());
    // The scan covers the whole text, from 0 to its length. Both results point into data, which is
    // why they are turned into offsets here, while data is still alive.
    const char* hit = ScanTextBuffer(&entryStart, data.data(), length, 0, length, key, flags);
    if (entry != nullptr) *entry = entryStart != nullptr ? entryStart - data.data() : -1;
    return hit != nullptr ? hit - data.data() : -1;
  }
};

TEST_F(ScanTextBufferTest, WordBoundariesFlagsAndFolding) {
  struct Case {
    const char* name;
    std::string data;
    std::string key;
    int flags;
    long hit;
  };
  // With flags 0 a key counts only at a word start. The byte before it must be a boundary, and the
  // first byte of the range has none before it, so "ab cd" gives no hit while ",ab" is found
  // because its own first byte is a boundary. This is why most data here opens with a blank. In
  // the last case the four bytes after \x03 are a record number and are skipped, although they
  // look like the key.
  const Case cases[] = {
      {"first byte of the range is tested itself", "ab cd", "ab", 0, -1},
      {"first byte that is a boundary", ",ab", ",ab", 0, 0},
      {"after a blank", " ab", "ab", 0, 1},
      {"after an entry byte",
       "\x01"
       "ab",
       "ab", 0, 1},
      {"inside a word: not in a folded search", "xab", "ab", 0, -1},
      {"inside a word: found in an exact search", "xab", "ab", kSearchExact, 1},
      {"exact search does not fold", " AB", "ab", kSearchExact, -1},
      {"folded search folds the data", " AB", "ab", 0, 1},
      {"a later hit after a rejected one", "xab ab", "ab", 0, 4},
      {"whole word skips a longer word", " abc ab,", "ab", kSearchWholeWord, 5},
      {"whole word at the end of the range", " abc ab", "ab", kSearchWholeWord, 5},
      {"whole word not found inside a word", " abc", "ab", kSearchWholeWord, -1},
      {"tolerant blank takes a full stop", " ab.", "ab ", kSearchTolerantBlank, 1},
      {"without the bit a full stop is no blank", " ab.", "ab ", 0, -1},
      {"a key longer than the data left", " a", "ab", 0, -1},
      {"a hit right after a partial match", " ax ab", "ab", 0, 4},
      {"a one-letter key on the last byte", " a", "a", 0, 1},
      {"marker number bytes are never a hit",
       " \x03"
       "aaaa x",
       "a", 0, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Scan(c.data, c.key, c.flags), c.hit) << c.name;
  }
}

TEST_F(ScanTextBufferTest, EntryStartFollowsEntriesAndMarkers) {
  // Neither an offset nor the -1 that Scan stores when no entry was found, so a value left unset
  // would show.
  long entry = -2;
  // The second byte 1 stands at 6 and "ab" at 11. The entry reported is the nearest one before the
  // hit, not the first in the data.
  EXPECT_EQ(Scan("\x01"
                 "first\x01"
                 "two ab",
                 "ab", 0, &entry),
            11);
  EXPECT_EQ(entry, 6);
  // The length is given because the record number contains zero bytes, which would otherwise end
  // the string. The marker at 3 opens a new entry, so the start moves from 0 to 3. Its four number
  // bytes and a blank put the hit at 9.
  const std::string marked = std::string(
      "\x01"
      "xx\x03\x07\x00\x00\x00 ab",
      11);
  EXPECT_EQ(Scan(marked, "ab", 0, &entry), 9);
  EXPECT_EQ(entry, 3);
}

TEST_F(ScanTextBufferTest, BadRangesFindNothing) {
  const char* entry = nullptr;
  const char data[] = " ab";
  EXPECT_EQ(ScanTextBuffer(&entry, data, 3, 0, 0, "ab", 0), nullptr);
  EXPECT_EQ(ScanTextBuffer(&entry, data, 3, 2, 3, "ab", 0), nullptr);
  EXPECT_EQ(ScanTextBuffer(&entry, data, 0, 0, 1, "ab", 0), nullptr);
  EXPECT_EQ(ScanTextBuffer(&entry, data, 3, -1, 2, "ab", 0), nullptr);
  EXPECT_EQ(ScanTextBuffer(&entry, data, 3, 0, 3, "", 0), nullptr);
  // Checked once for all five calls: a refused range or an empty key leaves no entry start behind.
  EXPECT_EQ(entry, nullptr);
}

class SearchFileTest : public ScanTextBufferTest {
 protected:
  // Creates missing parent folders, so a name such as a/EN.GRM works, and returns the full path,
  // which is what the cache tells files apart by.
  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path path = dir_ / name;
    fs::create_directories(path.parent_path());
    WriteFileBytes(path, bytes);
    return path.string();
  }
  // Leaves out the hit offset and the file size for tests that need only the text and the
  // position. The position is both input and output, so a second call goes on where the first one
  // stopped.
  int Search(CSearchBuffer* buffer, const std::string& path, const std::string& key, long& position,
             std::string& text, long limit = 1'000'000) {
    long hit = 0;
    long size = 0;
    return CSearchBuffer::SearchFile(buffer, path, key, text, position, hit, size, limit, 0);
  }
  TempDir dir_{"trn-search"};
};

TEST_F(SearchFileTest, ReturnsTheEntryAndContinuesAfterIt) {
  const std::string grammar =
      "\x01"
      "house [haus]\x01"
      "car [ka:]\x01"
      "big car [big]\x01";
  const std::string path = Write("EN.GRM", grammar);
  // The same steps run without a cache and with one, and must give the same answers. Deleting the
  // null pointer at the end of the first round does nothing.
  for (CSearchBuffer* buffer : {static_cast<CSearchBuffer*>(nullptr), new CSearchBuffer}) {
    long position = 0;
    long hit = 0;
    long size = 0;
    std::string text;
    ASSERT_EQ(CSearchBuffer::SearchFile(buffer, path, "car", text, position, hit, size, 1'000'000, 0), 1);
    EXPECT_EQ(text,
              "\x01"
              "car [ka:]");
    // Counted from the start of the returned entry, not of the file: byte 1 is at 0 and "car" at
    // 1. In the second entry "big " comes in between, which makes it 5.
    EXPECT_EQ(hit, 1);
    EXPECT_EQ(size, static_cast<long>(grammar.size()));
    EXPECT_EQ(position, 23);  // the next entry's byte 1
    ASSERT_EQ(CSearchBuffer::SearchFile(buffer, path, "car", text, position, hit, size, 1'000'000, 0), 1);
    EXPECT_EQ(text,
              "\x01"
              "big car [big]");
    EXPECT_EQ(hit, 5);
    // A search that finds nothing more moves the position to the end of the file.
    EXPECT_EQ(CSearchBuffer::SearchFile(buffer, path, "car", text, position, hit, size, 1'000'000, 0), 0);
    EXPECT_EQ(position, static_cast<long>(grammar.size()));
    delete buffer;
  }
}

TEST_F(SearchFileTest, RecordMarkersAreShownWithTheirNumbers) {
  // The number is stored low byte first: 0x2A is 42, plus 1 times 256 gives 298. The returned text
  // shows it as decimal digits closed by \x04.
  const std::string grammar = std::string("\x01\x03\x2A\x01\x00\x00 word\x01", 12);
  const std::string path = Write("EN.TCX", grammar);
  long position = 0;
  std::string text;
  ASSERT_EQ(Search(nullptr, path, "word", position, text), 1);
  // The entry starts at the marker.
  EXPECT_EQ(text,
            "\x03"
            "298\x04 word");
}

TEST_F(SearchFileTest, PositionsAtAndPastTheEnd) {
  const std::string path = Write("EN.GRM", " ab cd");
  CSearchBuffer buffer;
  long position = 7;
  std::string text;
  EXPECT_EQ(Search(&buffer, path, "ab", position, text), kSearchOutsideFile);
  EXPECT_EQ(position, 7);
  // The file has six bytes, so 6 is exactly its end. That is still a plain miss, but it moves the
  // position to 7, and the next call answers that the position is outside. A caller that repeats
  // the search therefore comes to a stop.
  position = 6;
  EXPECT_EQ(Search(&buffer, path, "ab", position, text), kSearchNotFound);
  EXPECT_EQ(position, 7);
  EXPECT_EQ(Search(&buffer, path, "ab", position, text), kSearchOutsideFile);
  position = -1;
  EXPECT_EQ(Search(&buffer, path, "ab", position, text), kSearchOutsideFile);
  position = 0;
  EXPECT_EQ(Search(&buffer, (dir_ / "NONE.GRM").string(), "ab", position, text), kSearchCannotOpen);
  EXPECT_EQ(buffer.LastSlot(), 0);  // the missing file took no slot
}

TEST_F(SearchFileTest, FourFilesAreCachedByFullPath) {
  CSearchBuffer buffer;
  std::string text;
  // Two files of one name in different folders are two files.
  const std::string first = Write("a/EN.GRM", " alpha");
  const std::string second = Write("b/EN.GRM", " beta");
  long position = 0;
  EXPECT_EQ(Search(&buffer, first, "alpha", position, text), 1);
  position = 0;
  EXPECT_EQ(Search(&buffer, second, "beta", position, text), 1);
  position = 0;
  // If the cache compared only file names, the text of a/EN.GRM would be searched here and alpha
  // found.
  EXPECT_EQ(Search(&buffer, second, "alpha", position, text), 0);
  EXPECT_EQ(buffer.LastSlot(), 1);
  // Two slots are taken already, so c and d fill the other two and e has to reuse one. The last
  // slot stays 3 and still holds the d file.
  for (const char* name : {"c/X.GRM", "d/X.GRM", "e/X.GRM"}) {
    position = 0;
    EXPECT_EQ(Search(&buffer, Write(name, " gamma"), "gamma", position, text), 1);
  }
  EXPECT_EQ(buffer.LastSlot(), 3);
  for (int slot = 0; slot < 4; ++slot) EXPECT_GT(buffer.SlotSize(slot), 0);
  EXPECT_EQ(buffer.SlotFile(3), (dir_ / "d/X.GRM").string());

  // A changed file is read again.
  WriteFileBytes(first, " omega and more");
  position = 0;
  EXPECT_EQ(Search(&buffer, first, "omega", position, text), 1);

  buffer.FreeAll();
  EXPECT_EQ(buffer.SlotSize(0), 0);
  position = 0;
  // Searching after FreeAll simply reads the file again. The last slot is still 3 afterwards, so
  // freeing the contents does not start the slot count over.
  EXPECT_EQ(Search(&buffer, second, "beta", position, text), 1);
  EXPECT_EQ(buffer.LastSlot(), 3);
}

TEST_F(SearchFileTest, LargeFilesAreReadInWindowsFromDisk) {
  std::string big(kSearchCacheLimit, 'x');
  // Four bytes replace four, so the size stays exactly at the cache limit, which is already too
  // large to be cached. The key lies just behind the first window.
  big.replace(kSearchWindow + 10, 4, " key");
  const std::string path = Write("BIG.TCX", big);
  CSearchBuffer buffer;
  long position = 0;
  std::string text;
  // A result of 0 here means only that this window holds no hit. The position stops at the
  // window's end, not the file's, and the next call searches from there.
  EXPECT_EQ(Search(&buffer, path, "key", position, text, 1'000'000'000), 0);
  EXPECT_EQ(position, kSearchWindow);
  EXPECT_EQ(buffer.SlotSize(0), 0);
  EXPECT_EQ(Search(&buffer, path, "key", position, text, 1'000'000'000), 1);
  EXPECT_EQ(buffer.SlotSize(0), 0);
  // The caller's limit narrows the window.
  position = 0;
  EXPECT_EQ(Search(&buffer, path, "key", position, text, 100), 0);
  EXPECT_EQ(position, 100);
}

}  // namespace

namespace {

// A folder on another file system than the temporary folder, removed with
// its files.
class OtherFileSystemDir {
 public:
  OtherFileSystemDir() {
    // mkdtemp writes the final name into this array, so it cannot be a pointer to a literal. If
    // the folder cannot be made, path_ stays empty and the test is skipped.
    char name[] = "/dev/shm/trn-shared-XXXXXX";
    if (mkdtemp(name) != nullptr) path_ = name;
  }
  ~OtherFileSystemDir() {
    std::error_code error;
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

TEST_F(SearchFileTest, SharedFilesAreCopiedToTheFolderAndRefreshed) {
  OtherFileSystemDir remote;
  struct stat there {};
  struct stat here {};
  // The test needs two different devices. If both folders have the same st_dev, it could not tell
  // a shared file from a local one.
  if (remote.Path().empty() || stat(remote.Path().c_str(), &there) != 0 ||
      stat(dir_.Path().c_str(), &here) != 0 || there.st_dev == here.st_dev) {
    GTEST_SKIP() << "no second file system to share from";
  }
  const std::string source = (remote.Path() / "EN.GRM").string();
  WriteFileBytes(source, " alpha");
  fs::create_directories(dir_ / "local");
  CSearchBuffer buffer;
  buffer.SetFolder((dir_ / "local").string());
  buffer.SetSharedFiles(1);
  long position = 0;
  std::string text;
  ASSERT_EQ(Search(&buffer, source, "alpha", position, text), 1);
  // The slot names the local copy, not the source. After the source changes, the same copy must
  // hold the new bytes.
  const std::string copy = buffer.SlotFile(0);
  EXPECT_EQ(fs::path(copy).parent_path(), dir_ / "local");
  EXPECT_EQ(ReadFileBytes(copy), " alpha");

  WriteFileBytes(source, " omega, longer");
  position = 0;
  EXPECT_EQ(Search(&buffer, source, "omega", position, text), 1);
  EXPECT_EQ(ReadFileBytes(copy), " omega, longer");

  // Without the flag the file is read where it lies.
  CSearchBuffer direct;
  position = 0;
  EXPECT_EQ(Search(&direct, source, "omega", position, text), 1);
  EXPECT_EQ(direct.SlotFile(0), source);
}

}  // namespace
