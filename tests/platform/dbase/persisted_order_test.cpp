// Tag orders kept in a side file beside the index: taken on the next open
// when the table is unchanged, and sorted anew (never trusted) when the file
// is broken or stale, when another process changed the table, or when the
// file cannot be written. A file of the first version is checked whole and
// written again in the second, whose writer checked it; an order that does
// not hold up after all never leads a read outside the table nor a write
// astray.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "1-platform/dbase/dbase.h"
#include "1-platform/dbase/table.h"
#include "tests/platform/dbase/table_builder.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

template <typename Fn>
bool InAnotherProcess(Fn fn) {
  const pid_t child = fork();
  if (child == 0) _exit(fn() ? 0 : 1);
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Makes the file look written an hour ago: orders are persisted only for a
// table that has settled.
void Age(const fs::path& path) {
  struct timespec times[2];
  clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= 3600;
  times[1] = times[0];
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// The side file's layout, as its tests change it.
constexpr size_t kVersionAt = 14, kCountAt = 20, kFixedBytes = 80, kSectionBytes = 48;
constexpr size_t kSectionPlaceAt = 24, kSectionChecksumAt = 40;

template <typename T>
T TakeAt(const std::string& bytes, size_t at) {
  T value;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}
template <typename T>
void PutAt(std::string& bytes, size_t at, T value) {
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

// The side file with its checksums made to agree with what it now holds,
// as only someone forging it would.
std::string WithChecksums(std::string bytes) {
  const uint32_t count = TakeAt<uint32_t>(bytes, kCountAt);
  const size_t head = kFixedBytes + size_t(count) * kSectionBytes;
  for (uint32_t i = 0; i < count; ++i) {
    const size_t at = kFixedBytes + size_t(i) * kSectionBytes;
    const auto offset = TakeAt<uint64_t>(bytes, at + kSectionPlaceAt);
    const auto length = TakeAt<uint64_t>(bytes, at + kSectionPlaceAt + 8);
    PutAt(bytes, at + kSectionChecksumAt, OrderFileChecksum(bytes.data() + offset, size_t(length)));
  }
  PutAt(bytes, head, OrderFileChecksum(bytes.data(), head));
  return bytes;
}

// Entries of the first section (stride bytes each), counted from its start.
void SwapEntries(std::string& bytes, size_t stride, size_t a, size_t b) {
  const auto offset = size_t(TakeAt<uint64_t>(bytes, kFixedBytes + kSectionPlaceAt));
  std::swap_ranges(bytes.begin() + long(offset + a * stride), bytes.begin() + long(offset + (a + 1) * stride),
                   bytes.begin() + long(offset + b * stride));
}

int g_writes = 0;
bool RefusingWriter(const std::string&, const std::string&) {
  ++g_writes;
  return false;
}

// A table of words in a scrambled order with two tags, one over each field.
class PersistedOrder : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    d4mapRecords(GetParam());
    d4ordersBesideIndexes(true);  // the side file where the test looks
    Rows rows;
    for (int i = 0; i < 400; ++i) {
      const int n = (i * 157) % 400;  // 157 is prime to 400: every number once
      rows.push_back({"word" + std::to_string(n), std::to_string(399 - n)});
    }
    MakeTable(table_, {{"SLOVO", 'C', 14, 0}, {"CISLO", 'C', 5, 0}}, rows);
    MakeIndex(index_, {{"SLOVO", "SLOVO"}, {"CISLO", "CISLO"}});
    Age(table_);
  }
  void TearDown() override {
    d4mapRecords(true);
    d4ordersBesideIndexes(false);
    d4orderFileWriter(nullptr);
    d4persistOrders(true);
  }

  // The field's values read in the tag's order, from a fresh open.
  std::vector<std::string> ReadInOrder(const char* tagName, const char* field) {
    CODE4 code;
    code.readOnly = 1;
    DATA4* data = d4open(&code, table_.string());
    EXPECT_NE(data, nullptr) << code.errorText;
    if (data == nullptr) return {};
    EXPECT_NE(i4open(data, index_.string()), nullptr) << code.errorText;
    std::vector<std::string> values = Walk(data, tagName, field);
    EXPECT_EQ(d4close(data), 0);
    return values;
  }
  static std::vector<std::string> Walk(DATA4* data, const char* tagName, const char* field) {
    TAG4* tag = d4tagNext(data, nullptr);
    while (tag != nullptr && std::string(t4alias(tag)) != tagName) tag = d4tagNext(data, tag);
    EXPECT_NE(tag, nullptr) << tagName;
    d4tagSelect(data, tag);
    std::vector<std::string> values;
    for (int rc = d4top(data); rc == 0; rc = d4skip(data, 1)) values.push_back(Trimmed(data, field));
    return values;
  }
  // What every walk must give: the values of the field, sorted.
  static std::vector<std::string> Sorted(std::vector<std::string> values) {
    std::sort(values.begin(), values.end());
    return values;
  }
  std::vector<std::string> AllWords() const {
    std::vector<std::string> words;
    for (int n = 0; n < 400; ++n) words.push_back("word" + std::to_string(n));
    return words;
  }

  TempDir dir_;
  fs::path table_ = dir_ / "words.dbf";
  fs::path index_ = dir_ / "words.cdx";
  fs::path side_ = dir_ / "words.cdx.ord";
};

TEST_P(PersistedOrder, IsWrittenOnceAndTakenOnTheNextOpens) {
  const std::vector<std::string> expected = Sorted(AllWords());
  const long before = d4ordersSorted();
  EXPECT_EQ(ReadInOrder("SLOVO", "SLOVO"), expected);
  EXPECT_EQ(d4ordersSorted(), before + 1);
  ASSERT_TRUE(fs::exists(side_));
  for (int i = 0; i < 2; ++i) EXPECT_EQ(ReadInOrder("SLOVO", "SLOVO"), expected);
  EXPECT_EQ(d4ordersSorted(), before + 1);

  // The other tag joins the file; the first one's order is kept in it.
  std::vector<std::string> numbers;
  for (int n = 0; n < 400; ++n) numbers.push_back(std::to_string(n));
  EXPECT_EQ(ReadInOrder("CISLO", "CISLO"), Sorted(numbers));
  EXPECT_EQ(ReadInOrder("SLOVO", "SLOVO"), expected);
  EXPECT_EQ(ReadInOrder("CISLO", "CISLO"), Sorted(numbers));
  EXPECT_EQ(d4ordersSorted(), before + 2);
}

struct Damage {
  const char* name;
  std::function<void(std::string&)> apply;
};

TEST_P(PersistedOrder, ABrokenSideFileIsSortedAnewAndReplaced) {
  const std::vector<std::string> expected = Sorted(AllWords());
  const Damage damages[] = {
      {"empty", [](std::string& bytes) { bytes.clear(); }},
      {"cut in the head", [](std::string& bytes) { bytes.resize(40); }},
      {"cut in the entries", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
      {"last byte cut", [](std::string& bytes) { bytes.pop_back(); }},
      {"head byte changed", [](std::string& bytes) { bytes[30] ^= 0x40; }},
      {"entry byte changed", [](std::string& bytes) { bytes[bytes.size() - 7] ^= 0x01; }},
      {"two entries swapped",
       [](std::string& bytes) {
         // The last two entries of the last section (18 bytes each).
         const size_t at = bytes.size() - 36;
         std::swap_ranges(bytes.begin() + long(at), bytes.begin() + long(at + 18), bytes.begin() + long(at + 18));
       }},
      {"longer", [](std::string& bytes) { bytes += std::string(4096, 'x'); }},
      {"another program's text", [](std::string& bytes) { bytes = "not an order\n"; }},
  };
  ASSERT_EQ(ReadInOrder("SLOVO", "SLOVO"), expected);
  const std::string good = ReadFileBytes(side_);
  ASSERT_FALSE(good.empty());
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    std::string bytes = good;
    damage.apply(bytes);
    WriteFileBytes(side_, bytes);
    const long before = d4ordersSorted();
    EXPECT_EQ(ReadInOrder("SLOVO", "SLOVO"), expected);
    EXPECT_EQ(d4ordersSorted(), before + 1);
    // Replaced by a good one: the next open sorts nothing.
    EXPECT_EQ(ReadInOrder("SLOVO", "SLOVO"), expected);
    EXPECT_EQ(d4ordersSorted(), before + 1);
  }
}

TEST_P(PersistedOrder, ATableChangedByAnotherProcessMakesItStale) {
  std::vector<std::string> words = AllWords();
  ASSERT_EQ(ReadInOrder("SLOVO", "SLOVO"), Sorted(words));
  ASSERT_TRUE(fs::exists(side_));
  // Same size, same count: only a key changes, and with it the table's time.
  ASSERT_TRUE(InAnotherProcess([this] {
    CODE4 writer;
    DATA4* table = d4open(&writer, table_.string());
    if (table == nullptr || d4goLow2(table, 1) != 0 || Trimmed(table, "SLOVO") != "word0") return false;
    if (f4assign(d4field(table, "SLOVO"), "aardvark") != 0) return false;
    return d4close(table) == 0;
  }));
  words[0] = "aardvark";
  const long before = d4ordersSorted();
  const std::vector<std::string> order = ReadInOrder("SLOVO", "SLOVO");
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.front(), "aardvark");
  EXPECT_EQ(order, Sorted(words));
  EXPECT_EQ(d4ordersSorted(), before + 1);
}

TEST_P(PersistedOrder, ARecentlyChangedTableGetsNoSideFile) {
  const std::vector<std::string> expected = Sorted(AllWords());
  struct timespec now[2] = {{0, UTIME_NOW}, {0, UTIME_NOW}};
  ASSERT_EQ(utimensat(AT_FDCWD, table_.c_str(), now, 0), 0);
  const long before = d4ordersSorted();
  EXPECT_EQ(ReadInOrder("SLOVO", "SLOVO"), expected);
  EXPECT_FALSE(fs::exists(side_));
  EXPECT_EQ(ReadInOrder("SLOVO", "SLOVO"), expected);
  EXPECT_EQ(d4ordersSorted(), before + 2);
}

TEST_P(PersistedOrder, ARefusedWriteOnlyMeansNoPersistence) {
  const std::vector<std::string> expected = Sorted(AllWords());
  d4orderFileWriter(RefusingWriter);
  g_writes = 0;
  const long before = d4ordersSorted();
  for (int i = 0; i < 2; ++i) EXPECT_EQ(ReadInOrder("SLOVO", "SLOVO"), expected);
  EXPECT_EQ(g_writes, 2);
  EXPECT_FALSE(fs::exists(side_));
  EXPECT_EQ(d4ordersSorted(), before + 2);
}

TEST_P(PersistedOrder, SwitchedOffNothingIsReadOrWritten) {
  const std::vector<std::string> expected = Sorted(AllWords());
  ASSERT_EQ(ReadInOrder("SLOVO", "SLOVO"), expected);
  ASSERT_TRUE(fs::exists(side_));
  fs::remove(side_);
  d4persistOrders(false);
  const long before = d4ordersSorted();
  EXPECT_EQ(ReadInOrder("SLOVO", "SLOVO"), expected);
  EXPECT_FALSE(fs::exists(side_));
  EXPECT_EQ(d4ordersSorted(), before + 1);
}

// By default the side file goes to the user's cache folder, never beside
// the index: a data folder may be an installed one nobody writes. Two
// indexes of one name in two folders get two files.
TEST_P(PersistedOrder, TheSideFileGoesToTheUsersCacheFolder) {
  d4ordersBesideIndexes(false);
  TempDir cache;
  const char* before = std::getenv("XDG_CACHE_HOME");
  const std::string saved = before != nullptr ? before : "";
  setenv("XDG_CACHE_HOME", cache.Path().c_str(), 1);
  const std::vector<std::string> expected = Sorted(AllWords());
  const long sorted = d4ordersSorted();
  EXPECT_EQ(ReadInOrder("SLOVO", "SLOVO"), expected);
  EXPECT_EQ(ReadInOrder("SLOVO", "SLOVO"), expected);
  EXPECT_EQ(d4ordersSorted(), sorted + 1);  // the second open took the cached order
  EXPECT_FALSE(fs::exists(side_));
  const fs::path folder = cache.Path() / "Quenvar" / "orders";
  auto files = [&folder] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
  };
  ASSERT_EQ(files().size(), 1u);
  EXPECT_EQ(files()[0].rfind("words.cdx-", 0), 0u) << files()[0];

  // The same names in another folder: a file of their own.
  TempDir other;
  fs::copy_file(table_, other.Path() / "words.dbf");
  fs::copy_file(index_, other.Path() / "words.cdx");
  table_ = other.Path() / "words.dbf";
  index_ = other.Path() / "words.cdx";
  Age(table_);
  EXPECT_EQ(ReadInOrder("SLOVO", "SLOVO"), expected);
  EXPECT_EQ(files().size(), 2u);
  EXPECT_FALSE(fs::exists(other.Path() / "words.cdx.ord"));
  if (before != nullptr)
    setenv("XDG_CACHE_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CACHE_HOME");
}

TEST_P(PersistedOrder, WritesAfterATakenOrderKeepItRight) {
  std::vector<std::string> words = AllWords();
  ASSERT_EQ(ReadInOrder("SLOVO", "SLOVO"), Sorted(words));
  const std::string persisted = ReadFileBytes(side_);
  CODE4 code;
  DATA4* data = d4open(&code, table_.string());
  ASSERT_NE(data, nullptr) << code.errorText;
  ASSERT_NE(i4open(data, index_.string()), nullptr) << code.errorText;
  const long before = d4ordersSorted();
  ASSERT_EQ(Walk(data, "SLOVO", "SLOVO"), Sorted(words));
  EXPECT_EQ(d4ordersSorted(), before);  // taken from the side file

  // A key changed in place, then one appended.
  ASSERT_EQ(d4seek(data, "word250"), 0);
  ASSERT_EQ(f4assign(d4field(data, "SLOVO"), "zebra"), 0);
  ASSERT_EQ(d4flush(data), 0) << code.errorText;
  ASSERT_EQ(d4appendStart(data), 0);
  ASSERT_EQ(d4blank(data), 0);
  ASSERT_EQ(f4assign(d4field(data, "SLOVO"), "abacus"), 0);
  ASSERT_EQ(d4append(data), 0) << code.errorText;
  std::replace(words.begin(), words.end(), std::string("word250"), std::string("zebra"));
  words.push_back("abacus");
  EXPECT_EQ(Walk(data, "SLOVO", "SLOVO"), Sorted(words));
  EXPECT_EQ(d4seek(data, "zebra"), 0);
  EXPECT_EQ(d4seek(data, "word250"), r4after);
  // The other tag, sorted after the writes, has them too.
  std::vector<std::string> numbers = Walk(data, "CISLO", "CISLO");
  EXPECT_EQ(numbers.size(), 401u);
  EXPECT_EQ(numbers, Sorted(numbers));
  ASSERT_EQ(d4close(data), 0);
  // Nothing written from a table this process changed.
  EXPECT_EQ(ReadFileBytes(side_), persisted);
  EXPECT_EQ(ReadInOrder("SLOVO", "SLOVO"), Sorted(words));
}

TEST_P(PersistedOrder, ATakenOrderOutlivesItsSideFileBeingReplaced) {
  const std::vector<std::string> expected = Sorted(AllWords());
  ASSERT_EQ(ReadInOrder("SLOVO", "SLOVO"), expected);
  CODE4 code;
  code.readOnly = 1;
  DATA4* data = d4open(&code, table_.string());
  ASSERT_NE(data, nullptr) << code.errorText;
  ASSERT_NE(i4open(data, index_.string()), nullptr) << code.errorText;
  const long before = d4ordersSorted();
  ASSERT_EQ(Walk(data, "SLOVO", "SLOVO"), expected);
  EXPECT_EQ(d4ordersSorted(), before);  // taken from the side file

  // Another writer replaces the side file whole (a new file renamed over
  // it), then it goes: the order in use is the one taken.
  const fs::path other = dir_ / "other.ord";
  WriteFileBytes(other, std::string(ReadFileBytes(side_).size(), 'x'));
  fs::rename(other, side_);
  EXPECT_EQ(Walk(data, "SLOVO", "SLOVO"), expected);
  fs::remove(side_);
  EXPECT_EQ(Walk(data, "SLOVO", "SLOVO"), expected);
  EXPECT_EQ(d4seek(data, "word123"), 0);
  EXPECT_EQ(d4seek(data, "word1230"), r4after);
  EXPECT_EQ(d4ordersSorted(), before);
  ASSERT_EQ(d4close(data), 0);
}

TEST_P(PersistedOrder, AFirstVersionFileIsCheckedWholeAndWrittenAgainChecked) {
  const std::vector<std::string> expected = Sorted(AllWords());
  ASSERT_EQ(ReadInOrder("SLOVO", "SLOVO"), expected);
  const std::string checked = ReadFileBytes(side_);
  ASSERT_EQ(checked.substr(0, 16), "TRN-DBF-ORDER 2\n");
  std::string first = checked;
  first[kVersionAt] = '1';
  struct Case {
    const char* name;
    bool swapped;  // two entries out of order, the checksums made to agree
    long sorts;    // how many orders the open sorts
  };
  for (const Case& c : {Case{"as written", false, 0}, Case{"two entries swapped", true, 1}}) {
    SCOPED_TRACE(c.name);
    std::string bytes = first;
    if (c.swapped) SwapEntries(bytes, 18, 10, 11);
    WriteFileBytes(side_, WithChecksums(bytes));
    const long before = d4ordersSorted();
    EXPECT_EQ(ReadInOrder("SLOVO", "SLOVO"), expected);
    EXPECT_EQ(d4ordersSorted(), before + c.sorts);
    EXPECT_EQ(ReadFileBytes(side_), checked);
  }
}

TEST_P(PersistedOrder, ACheckedFileWhoseSampledKeyDisagreesIsSortedAnew) {
  const std::vector<std::string> expected = Sorted(AllWords());
  ASSERT_EQ(ReadInOrder("SLOVO", "SLOVO"), expected);
  const std::string checked = ReadFileBytes(side_);
  // The first entry (always sampled) names the record of the second one,
  // whose key is another: the stamp and the checksums agree, the table not.
  std::string forged = checked;
  const size_t entries = size_t(TakeAt<uint64_t>(forged, kFixedBytes + kSectionPlaceAt));
  PutAt(forged, entries + 14, TakeAt<uint32_t>(forged, entries + 18 + 14));
  WriteFileBytes(side_, WithChecksums(forged));
  const long before = d4ordersSorted();
  EXPECT_EQ(ReadInOrder("SLOVO", "SLOVO"), expected);
  EXPECT_EQ(d4ordersSorted(), before + 1);
  EXPECT_EQ(ReadFileBytes(side_), checked);  // written again as it was
}

TEST_P(PersistedOrder, ACheckedFileThatDoesNotHoldUpNeverLeadsOutsideTheTable) {
  const std::vector<std::string> expected = Sorted(AllWords());
  ASSERT_EQ(ReadInOrder("SLOVO", "SLOVO"), expected);
  const std::string checked = ReadFileBytes(side_);
  // Entry 1 lies between the sampled ones: its record number is not looked at.
  std::string foreign = checked;
  PutAt(foreign, size_t(TakeAt<uint64_t>(foreign, kFixedBytes + kSectionPlaceAt)) + 18 + 14, uint32_t(9999));
  WriteFileBytes(side_, WithChecksums(foreign));
  {
    CODE4 code;
    code.readOnly = 1;
    DATA4* data = d4open(&code, table_.string());
    ASSERT_NE(data, nullptr) << code.errorText;
    ASSERT_NE(i4open(data, index_.string()), nullptr) << code.errorText;
    EXPECT_EQ(Walk(data, "SLOVO", "SLOVO").size(), 1u);
    EXPECT_LT(code.errorCode, 0);
    EXPECT_NE(code.errorText.find("names a record the table does not have"), std::string::npos) << code.errorText;
    d4close(data);
  }

  // Two entries swapped: the reads stay in the table; the first write checks
  // the order whole and sorts it anew.
  std::string swapped = checked;
  SwapEntries(swapped, 18, 10, 11);
  WriteFileBytes(side_, WithChecksums(swapped));
  CODE4 code;
  DATA4* data = d4open(&code, table_.string());
  ASSERT_NE(data, nullptr) << code.errorText;
  ASSERT_NE(i4open(data, index_.string()), nullptr) << code.errorText;
  const long before = d4ordersSorted();
  const std::vector<std::string> taken = Walk(data, "SLOVO", "SLOVO");
  EXPECT_EQ(d4ordersSorted(), before);
  EXPECT_NE(taken, expected);
  EXPECT_EQ(Sorted(taken), expected);
  ASSERT_EQ(d4seek(data, "word399"), 0);
  ASSERT_EQ(f4assign(d4field(data, "SLOVO"), "zebra"), 0);
  ASSERT_EQ(d4flush(data), 0) << code.errorText;
  std::vector<std::string> words = AllWords();
  std::replace(words.begin(), words.end(), std::string("word399"), std::string("zebra"));
  EXPECT_EQ(Walk(data, "SLOVO", "SLOVO"), Sorted(words));
  EXPECT_EQ(d4ordersSorted(), before + 1);
  ASSERT_EQ(d4close(data), 0);
}

// The side file's checksum sees a flipped bit anywhere (in the four lanes
// of whole blocks, in the words and in the bytes after them), two words
// exchanged, and a zero byte added.
TEST(OrderFileChecksum, SeesEveryFlippedBitExchangedWordsAndLength) {
  std::string bytes(101, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 37 + 11);
  const uint64_t good = OrderFileChecksum(bytes.data(), bytes.size());
  for (size_t at = 0; at < bytes.size(); ++at)
    for (int bit = 0; bit < 8; ++bit) {
      std::string changed = bytes;
      changed[at] = char(changed[at] ^ (1 << bit));
      ASSERT_NE(OrderFileChecksum(changed.data(), changed.size()), good) << "byte " << at << " bit " << bit;
    }
  for (size_t a = 0; a + 8 <= 96; a += 8)
    for (size_t b = a + 8; b + 8 <= 96; b += 8) {
      std::string swapped = bytes;
      std::swap_ranges(swapped.begin() + long(a), swapped.begin() + long(a + 8), swapped.begin() + long(b));
      EXPECT_NE(OrderFileChecksum(swapped.data(), swapped.size()), good) << "words at " << a << " and " << b;
    }
  std::string longer = bytes + '\0';
  EXPECT_NE(OrderFileChecksum(longer.data(), longer.size()), good);
  EXPECT_NE(OrderFileChecksum(bytes.data(), 0), OrderFileChecksum(longer.data(), 1));
}

INSTANTIATE_TEST_SUITE_P(MappedAndRead, PersistedOrder, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Mapped" : "Read");
                         });

}  // namespace
