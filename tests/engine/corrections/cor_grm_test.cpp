// Correction lists: the line parse, loading, sorting, look-ups with class
// filters, the ending-replacement lists and saving.
#include "4-translation/engine/corrections/cor_grm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "1-platform/files/data_file_record.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/printable.h"
#include "tests/support/temp_dir.h"

namespace {

// One input line and the three fields expected from it. Fields that the line does not reach are
// expected empty, not missing.
struct SplitCase {
  std::string line;
  std::string key;
  std::string text;
  std::string classText;
};

// GoogleTest finds this overload through the parameter's namespace and uses it to show a failing
// case. Without it the struct would be dumped as raw bytes.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << '"' << Printable(c.line) << '"'; }

class CorGrmSplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(CorGrmSplitTest, SplitsIntoTrimmedFields) {
  const SplitCase& c = GetParam();
  const CorGrmLine fields = SplitCorGrmLine(c.line);
  EXPECT_EQ(fields.key, c.key);
  EXPECT_EQ(fields.text, c.text);
  EXPECT_EQ(fields.classText, c.classText);
}

// The separator is two backslashes, written as four in a C++ literal. Only the first two
// separators split: a\\b\\c\\d gives a, b and then c\\d, so whatever follows the second one stays
// whole in the class text. Blanks are trimmed around each field but kept inside, as in "lonely
// key".
INSTANTIATE_TEST_SUITE_P(Lines, CorGrmSplitTest,
                         testing::Values(SplitCase{CP1250("kočka \\\\ cat"), CP1250("kočka"), "cat", ""},
                                         SplitCase{"a\\\\b\\\\c\\\\d", "a", "b", "c\\\\d"},
                                         SplitCase{"lonely key", "lonely key", "", ""},
                                         SplitCase{"  key  \\\\  text  \\\\  AC  ", "key", "text", "AC"},
                                         SplitCase{"", "", "", ""}, SplitCase{" \\\\ x", "", "x", ""},
                                         // A single backslash is no separator; tabs are not trimmed.
                                         SplitCase{"a\\b \\\\\tc", "a\\b", "\tc", ""}));

class CorGrmTest : public testing::Test {
 protected:
  // Returns the full path, so a test can write a file and load it in one expression.
  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    const auto path = dir / name;
    WriteFileBytes(path, bytes);
    return path;
  }
  // GoogleTest builds a new fixture for each test, so tests can reuse short names such as "l" and
  // "x.en" without meeting each other's files.
  TempDir dir;
};

// A line holding a control character is no text: the list is left empty
// and not loaded, and the message names the file and the line. Tabs pass.
TEST_F(CorGrmTest, ALineWithAControlCharacterIsSaidByNumber) {
  using namespace std::string_literals;
  // The s suffix keeps the zero byte inside the first string; a plain literal would end there. The
  // second string is written in two pieces because the hex escape would otherwise take the
  // following b as one more digit.
  for (const std::string& bad : {"b\0ee \\\\ b"s, "bee \\\\ \x01" "b"s, "b\x7f"s}) {
    SCOPED_TRACE(Printable(bad));
    TempDir own;
    const auto path = own.Path() / "x.en";
    // The bad line stands between two good ones. A count of 0 below therefore shows that the apple
    // line, already read by then, is given up too, and the number in the message must be 2.
    WriteFileBytes(path, "apple \\\\ a\tb\n" + bad + "\ncow \\\\ c\n");
    CCorGrm list;
    EXPECT_EQ(list.LoadNow(path, 1), 0);
    EXPECT_FALSE(list.IsLoaded());
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_NE(DamagedDataFiles().find(path.string() + " is damaged: line 2 cannot be read"), std::string::npos)
        << DamagedDataFiles();
  }
  // A tab is also below 0x20, so it needs its own exception from the control character rule.
  CCorGrm tabbed;
  EXPECT_EQ(tabbed.LoadNow(Write("t.en", "apple \\\\ a\tb\n"), 1), 1);
}

TEST_F(CorGrmTest, LoadsSortsAndFindsWithCrLfLines) {
  CCorGrm list;
  // The file is out of order on purpose. Records are counted from 1, so after sorting "apple" has
  // to be record 1 although it is the second line.
  EXPECT_EQ(list.LoadNow(Write("x.en", "zebra \\\\ z\r\napple \\\\ a\r\nmango \\\\ m\r\n"), 1), 1);
  ASSERT_TRUE(list.IsLoaded());
  ASSERT_EQ(list.GetCount(), 3u);
  EXPECT_STREQ(list.RecordAt(1)->key, "apple");
  EXPECT_EQ(list.RecordAt(1)->flags, 1);
  std::string text;
  EXPECT_EQ(list.LookupText("mango", "", text), kCorGrmFound);
  EXPECT_EQ(text, "m");  // no '\r' left over from the line end
  EXPECT_EQ(list.LookupText("kiwi", "", text), kCorGrmNotFound);
  // The text still held "m" from the look-up before, so this shows that a miss empties it.
  EXPECT_EQ(text, "");
}

TEST_F(CorGrmTest, CutsLongFieldsAndRemembersIt) {
  CCorGrm list;
  // Both lengths lie above what a record keeps: the key is cut from 60 to 49 characters and the
  // class text from 40 to 29.
  const std::string longKey(60, 'k');
  const std::string longClass(40, 'C');
  list.LoadNow(Write("x.en", longKey + " \\\\ t \\\\ " + longClass + "\n"), 1);
  ASSERT_EQ(list.GetCount(), 1u);
  EXPECT_EQ(std::string(list.RecordAt(1)->key), longKey.substr(0, 49));
  EXPECT_EQ(std::string(list.RecordAt(1)->classText), longClass.substr(0, 29));
  EXPECT_TRUE(list.WasCut());
  // Saving would write the cut entries back over the full ones.
  EXPECT_EQ(list.SaveList(false), CorGrmSaveResult::kRefused);
  // The refusal must come before anything is written, so the full 60-character key is still in the
  // file.
  EXPECT_EQ(ReadFileBytes(dir / "x.en"), longKey + " \\\\ t \\\\ " + longClass + "\n");
}

TEST_F(CorGrmTest, MarkerFileStaysUnsortedOnlyWhenItReallyIsSorted) {
  CCorGrm sorted;
  sorted.LoadNow(Write("a.en", "! \\\\ !\nbee \\\\ b\ncow \\\\ c\n"), 1);
  ASSERT_EQ(sorted.GetCount(), 3u);
  EXPECT_STREQ(sorted.RecordAt(1)->key, "!");  // the marker record stays in the list

  // A marker does not make a list sorted: one out of order is sorted anyway.
  CCorGrm unsorted;
  // Here "cow" stands before "bee" behind the marker. If the marker were believed, a search
  // relying on order could miss one of them, so both are looked up.
  unsorted.LoadNow(Write("b.en", "! \\\\ !\ncow \\\\ c\nbee \\\\ b\n"), 1);
  std::string text;
  EXPECT_EQ(unsorted.LookupText("bee", "", text), kCorGrmFound);
  EXPECT_EQ(unsorted.LookupText("cow", "", text), kCorGrmFound);
}

TEST_F(CorGrmTest, MissingFileLeavesListEmptyAndNotLoaded) {
  CCorGrm list;
  // A failed load returns 0, and look-ups then answer "not loaded" rather than "not found", so a
  // caller can tell a missing list from a missing word. The same object can be loaded again
  // afterwards.
  EXPECT_EQ(list.LoadNow(dir / "absent.en", 1), 0);
  EXPECT_FALSE(list.IsLoaded());
  std::string text;
  EXPECT_EQ(list.LookupText("a", "", text), kCorGrmNotLoaded);
  // A loaded but empty list answers 0.
  EXPECT_EQ(list.LoadNow(Write("empty.en", ""), 1), 1);
  EXPECT_EQ(list.LookupText("a", "", text), kCorGrmNotFound);
}

struct FilterCase {
  std::string classText;
  std::string filter;
  bool accepted;
};

void PrintTo(const FilterCase& c, std::ostream* os) {
  *os << "classes \"" << Printable(c.classText) << "\" filter \"" << Printable(c.filter) << '"';
}

class CorGrmFilterTest : public testing::TestWithParam<FilterCase> {};

TEST_P(CorGrmFilterTest, ClassFilterDecides) {
  const FilterCase& c = GetParam();
  TempDir dir;
  // The file holds this one entry, so the status depends on the filter alone and no later entry
  // can step in.
  WriteFileBytes(dir / "l", "word \\\\ value \\\\ " + c.classText + "\n");
  CCorGrm list;
  list.LoadNow(dir / "l", 1);
  std::string text;
  EXPECT_EQ(list.LookupText("word", c.filter, text), c.accepted ? kCorGrmFound : kCorGrmNotFound);
  EXPECT_EQ(text, "value");  // a rejected entry still leaves its text
}

// In these cases each letter of the filter has to stand among the entry's classes: AC passes A but
// fails AB, because B is missing. An entry without classes passes even ABC. An empty filter is not
// a free pass: it takes B but turns X away.
INSTANTIATE_TEST_SUITE_P(Filters, CorGrmFilterTest,
                         testing::Values(FilterCase{"C", "A", false}, FilterCase{"AC", "A", true},
                                         FilterCase{"AC", "AB", false}, FilterCase{"X", "", false},
                                         FilterCase{"", "ABC", true}, FilterCase{"B", "", true},
                                         FilterCase{"B", "C", false}, FilterCase{"C", "C", true}));

TEST_F(CorGrmTest, WalkTakesFirstEntryOfTheKeyThatPassesInFileOrder) {
  CCorGrm list;
  // Sorting moves "ant" to the front but must keep the three "dog" entries in file order. With
  // filter A the walk rejects "first" (class C) and stops at "second"; "third" has no classes and
  // would pass too, so it must not be reached.
  list.LoadNow(Write("l", "dog \\\\ first \\\\ C\nant \\\\ x\ndog \\\\ second \\\\ A\ndog \\\\ third\n"), 1);
  std::string text;
  EXPECT_EQ(list.LookupText("dog", "A", text), kCorGrmFound);
  EXPECT_EQ(text, "second");
  EXPECT_EQ(list.LookupText("dog", "", text), kCorGrmFound);
  EXPECT_EQ(text, "first");
  // Filled beforehand to show that a look-up in the list clears the sound.
  std::string sound = "stale";
  EXPECT_EQ(list.Lookup("dog", "", text, sound), kCorGrmFound);
  EXPECT_EQ(sound, "");
}

// The search finds the first record of a key wherever it stands: at either
// end, among runs of one key, beside keys it begins or that begin it, with
// bytes above 0x7F, and a key longer than a record holds by its stored part.
TEST_F(CorGrmTest, FindsEveryKeyOfASortedListAndNothingElse) {
  // Stored as 49 characters. Searching with all 60 has to cut the key the same way and hit, while
  // 48 characters match no stored key and miss.
  const std::string longKey(60, 'q');
  std::string file;
  // "ab" appears with 2, 4 and 8, and the search must land on 2, the first in the file. The letter
  // a after the byte E8 is written as \x61 because a plain a would be read as part of the hex
  // escape.
  for (const char* line : {"b \\\\ 1", "ab \\\\ 2", "abc \\\\ 3", "ab \\\\ 4", "\xE8\x61j \\\\ 5", "a \\\\ 6",
                           "zz \\\\ 7", "ab \\\\ 8", "m \\\\ 9"})
    file.append(line).append("\n");
  file += longKey + " \\\\ 10\n";
  CCorGrm list;
  ASSERT_EQ(list.LoadNow(Write("s.en", file), 1), 1);
  // The misses probe each kind of gap: "" and "0" fall before the first key, "aa" between two
  // keys, "abcd" extends a key, "z" only begins one, and "\xFF" lies past the end.
  const struct {
    std::string key;
    short status;
    std::string text;
  } cases[] = {{"a", kCorGrmFound, "6"},         {"ab", kCorGrmFound, "2"},
               {"abc", kCorGrmFound, "3"},       {"b", kCorGrmFound, "1"},
               {"m", kCorGrmFound, "9"},         {"zz", kCorGrmFound, "7"},
               {"\xE8\x61j", kCorGrmFound, "5"}, {longKey, kCorGrmFound, "10"},
               {"", kCorGrmNotFound, ""},        {"0", kCorGrmNotFound, ""},
               {"aa", kCorGrmNotFound, ""},      {"abcd", kCorGrmNotFound, ""},
               {"z", kCorGrmNotFound, ""},       {"zzz", kCorGrmNotFound, ""},
               {"\xFF", kCorGrmNotFound, ""},    {longKey.substr(0, 48), kCorGrmNotFound, ""}};
  for (const auto& c : cases) {
    std::string text;
    EXPECT_EQ(list.LookupText(c.key, "", text), c.status) << Printable(c.key);
    EXPECT_EQ(text, c.text) << Printable(c.key);
  }
}

// An ending list out of order (an older or edited file) is still sorted by
// its reversed keys as it loads, and then found by them.
TEST_F(CorGrmTest, EndingListOutOfOrderIsSortedAsItLoads) {
  CCorGrmPJS list;
  // The keys turn into "ba", "az" and "bb", so the order expected below is az, ba, bb. The look-up
  // takes the key already reversed: "ba" finds the line written as "ab".
  ASSERT_EQ(list.LoadNow(Write("u.pjs", "ab \\\\ 1\nza \\\\ 2\nbb \\\\ 3\n"), 1), 1);
  ASSERT_EQ(list.GetCount(), 3u);
  EXPECT_STREQ(list.RecordAt(1)->key, "az");
  EXPECT_STREQ(list.RecordAt(2)->key, "ba");
  EXPECT_STREQ(list.RecordAt(3)->key, "bb");
  std::string key, text;
  EXPECT_EQ(list.LookupKeyText("ba", key, text), kCorGrmFound);
  EXPECT_EQ(text, "1");
}

TEST_F(CorGrmTest, LookupAllCollectsPairsWithBothTexts) {
  CCorGrm list;
  // The second "ab" line lacks a class text and the third lacks a text, so both are left out and
  // the two vectors stay matched by position. The "b" line must not be picked up.
  list.LoadNow(
      Write("f", "ab \\\\ one \\\\ x\nab \\\\ two\nab \\\\ \\\\ y\nab \\\\ three \\\\ z\nb \\\\ q \\\\ r\n"),
      1);
  std::vector<std::string> texts, classes;
  EXPECT_EQ(list.LookupAll("ab", texts, classes), kCorGrmFound);
  EXPECT_EQ(texts, (std::vector<std::string>{"one", "three"}));
  EXPECT_EQ(classes, (std::vector<std::string>{"x", "z"}));
  // Emptied by hand, so the check after the miss shows only that nothing was added.
  texts.clear();
  classes.clear();
  EXPECT_EQ(list.LookupAll("zz", texts, classes), kCorGrmNotFound);
  EXPECT_TRUE(texts.empty());
}

TEST_F(CorGrmTest, EndingReplacementListStoresReversedAndSkipsEmptyKeys) {
  CCorGrmPJS list;
  // Key and text are both reversed, byte by byte in CP1250, where an accented letter is one byte.
  // The second line has an empty key; were it kept, the count would be 2 and the shortest key
  // length 0.
  EXPECT_EQ(list.LoadNow(Write("c.pjs", CP1250("ní \\\\ ný\n \\\\ x\n")), 1), 1);
  ASSERT_EQ(list.GetCount(), 1u);
  EXPECT_STREQ(list.RecordAt(1)->key, CP1250("ín"));
  EXPECT_STREQ(list.RecordAt(1)->text, CP1250("ýn"));
  EXPECT_EQ(list.GetMinKeyLength(), 2);
  EXPECT_EQ(list.GetMaxKeyLength(), 2);
  std::string key, text;
  EXPECT_EQ(list.LookupKeyText(CP1250("ín"), key, text), kCorGrmFound);
  EXPECT_EQ(text, CP1250("ýn"));
  // Part of a stored key is not enough; the whole key has to match.
  EXPECT_EQ(list.LookupKeyText("n", key, text), kCorGrmNotFound);
}

TEST_F(CorGrmTest, SaveLoadSaveIsByteIdentical) {
  const auto path = Write("corr.en", "zeta \\\\ z\r\n\r\nalpha \\\\ a \\\\ AC \\\\ x\n! \\\\ user\nbeta\n");
  CCorGrm list;
  list.LoadNow(path, 1);
  ASSERT_EQ(list.SaveList(false), CorGrmSaveResult::kSaved);
  const std::string first = ReadFileBytes(path);
  EXPECT_EQ(first, "! \\\\ !\n \\\\ \n! \\\\ user\nalpha \\\\ a \\\\ AC \\\\ x\nbeta \\\\ \nzeta \\\\ z\n");
  // Loading the marker and saving again must not add a second marker, nor move the user's own "!"
  // entry.
  for (int cycle = 0; cycle < 2; ++cycle) {
    CCorGrm again;
    again.LoadNow(path, 1);
    ASSERT_EQ(again.SaveList(false), CorGrmSaveResult::kSaved);
    EXPECT_EQ(ReadFileBytes(path), first);
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "corr.en.tmp"));
}

// A list the data build recorded, saved back by the user, is read again as
// sound; the record's other lines stay as they were.
TEST_F(CorGrmTest, ARecordedListSavedBackIsTakenAsSoundNextTime) {
  const std::string original = "b \\\\ 2\na \\\\ 1\n";
  const auto path = Write("CORRM.EN", original);
  const std::string other = DataRecordLine("OTHER.DAT", "other bytes");
  Write(kDataRecordFile, "# the data build's\n" + DataRecordLine("CORRM.EN", original) + "\n" + other + "\n");
  CCorGrm list;
  ASSERT_EQ(list.LoadNow(path, 1), 1);
  ASSERT_EQ(list.SaveList(false), CorGrmSaveResult::kSaved);
  const std::string saved = ReadFileBytes(path);
  // The bytes have to differ, or the check below would pass even if the save had left the old
  // record line in place.
  EXPECT_NE(saved, original);
  std::string why;
  EXPECT_TRUE(CheckDataFile(path.string(), &why)) << why;
  CCorGrm again;
  EXPECT_EQ(again.LoadNow(path, 1), 1);
  EXPECT_EQ(ReadFileBytes(dir / kDataRecordFile),
            "# the data build's\n" + DataRecordLine("CORRM.EN", saved) + "\n" + other + "\n");
}

TEST_F(CorGrmTest, SaveLeavesFileAloneWhenNothingOrNotAllowed) {
  const std::string original = "b \\\\ 2\na \\\\ 1\n";
  const auto path = Write("l", original);
  // This list has never been loaded, so there is nothing to write. The later cases use the same
  // object with two entries in it.
  CCorGrm list;
  // Empty list.
  EXPECT_EQ(list.SaveList(false), CorGrmSaveResult::kNothingToSave);
  list.LoadNow(path, 1);
  // Read-only mode.
  EXPECT_EQ(list.SaveList(true), CorGrmSaveResult::kRefused);
  EXPECT_EQ(ReadFileBytes(path), original);
  // The file is gone: nothing is created.
  std::filesystem::remove(path);
  // The list still holds its entries here; the absent file alone decides the answer.
  EXPECT_EQ(list.SaveList(false), CorGrmSaveResult::kNothingToSave);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(CorGrmTest, FailedSaveKeepsTheOldFile) {
  const std::string original = "a \\\\ 1\n";
  const auto path = Write("l", original);
  CCorGrm list;
  list.LoadNow(path, 1);
  // A list its owner made read-only is not replaced.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  EXPECT_EQ(list.SaveList(false), CorGrmSaveResult::kWriteFailed);
  EXPECT_EQ(ReadFileBytes(path), original);
}

TEST_F(CorGrmTest, ALinkPlantedAtTheOldTemporaryNameIsNotWrittenThrough) {
  const auto path = Write("l", "b \\\\ 2\na \\\\ 1\n");
  const auto victim = Write("victim", "precious");
  // Opening "l.tmp" for writing would follow the link and overwrite the other file. The save has
  // to succeed all the same and leave that file's bytes unchanged.
  std::filesystem::create_symlink(victim, dir / "l.tmp");
  CCorGrm list;
  list.LoadNow(path, 1);
  EXPECT_EQ(list.SaveList(false), CorGrmSaveResult::kSaved);
  EXPECT_EQ(ReadFileBytes(victim), "precious");
  EXPECT_EQ(ReadFileBytes(path), "! \\\\ !\na \\\\ 1\nb \\\\ 2\n");
}

}  // namespace

namespace {

// Create answers null instead of a list when the first argument is 100 rather than 136, or when a
// code is passed as the third.
TEST(CorGrmFactoryTest, MakesListsOfTheEngineShapeOnly) {
  EXPECT_EQ(CCorGrm::Create(100, 1, nullptr), nullptr);
  const std::uint32_t code = 7;
  EXPECT_EQ(CCorGrmF::Create(136, 1, &code), nullptr);
  auto list = CCorGrmPJS::Create(136, 1, nullptr);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetCount(), 0u);
  // Records count from 1, so in an empty list even the first index is out of range and gives null.
  EXPECT_EQ(list->RecordAt(1), nullptr);
  std::string key, text;
  EXPECT_EQ(list->LookupKeyText("x", key, text), kCorGrmNotLoaded);
}

}  // namespace
