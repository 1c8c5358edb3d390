// Keyed correction stores read from text files: where a key matches, the
// value cut, the A<B>C forms, the word-by-word fallback and the file names.
#include "4-translation/engine/corrections/correct.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>

#include "4-translation/engine/corrections/correction_lookups.h"
#include "2-foundation/string_table.h"
#include "tests/support/printable.h"
#include "tests/support/temp_dir.h"

namespace {

class CorrectTest : public testing::Test {
 protected:
  CorrectTest() {
    context.programFolder = dir.Path();
    Strings().Set(kGeneralCorrectionNameId, "CORR.");
    Strings().Set(kLanguageCodeBaseId + 1, "ENGLISH");
    Strings().Set(kLanguageCodeBaseId + 2, "G");
  }
  // A general table loaded from the given text.
  void LoadGeneral(CCorrect& table, const std::string& text) {
    WriteFileBytes(dir / "CORR.A", text);
    table.SetContext(&context);
    ASSERT_EQ(table.Load(1, nullptr, nullptr, nullptr, CCorrect::kTableThenText, 1), 1);
  }
  TempDir dir;
  CorrectionContext context;
};

struct MatchCase {
  std::string file;
  std::string key;
  int found;
  std::string value;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
  *os << "key \"" << Printable(c.key) << "\" in \"" << Printable(c.file) << '"';
}

class CorrectMatchTest : public CorrectTest, public testing::WithParamInterface<MatchCase> {};

TEST_P(CorrectMatchTest, FindsKeysOnlyAtTheStartOfALine) {
  const MatchCase& c = GetParam();
  CCorrect table;
  LoadGeneral(table, c.file);
  std::string text;
  EXPECT_EQ(table.LookupText(c.key, text, 2), c.found);
  EXPECT_EQ(text, c.found ? c.value : kNoText);
}

INSTANTIATE_TEST_SUITE_P(Lines, CorrectMatchTest,
                         testing::Values(MatchCase{"ab  \\\\ x\n", "a", 0, ""},        // longer key
                                         MatchCase{"zz \\\\ a \\\\ q\n", "a", 0, ""},  // inside a value
                                         MatchCase{"za \\\\ q\n", "a", 0, ""},         // end of a longer key
                                         MatchCase{"  a   \\\\  value\n", "a", 1, "value"},  // blanks around
                                         MatchCase{"a\\\\v\n", "a", 1, "v"},     // directly followed
                                         MatchCase{"ax  \\\\ v\n", "a", 0, ""},  // another letter first
                                         MatchCase{"x \\\\ 1\r\n  a \\\\ 2\r\na \\\\ 3\n", "a", 1,
                                                   "2"},                     // first line wins, CR ends
                                         MatchCase{"a \\ v\n", "a", 0, ""},  // one backslash
                                         MatchCase{std::string("a \\\\ v\0\nb \\\\ w\n", 15), "b", 0,
                                                   ""},                      // text ends at a zero byte
                                         MatchCase{"a \\\\", "a", 1, ""}));  // empty value at the end

TEST_F(CorrectTest, TextValueIsCutAt241Bytes) {
  CCorrect table;
  const std::string exact(241, 'e');
  const std::string longer(250, 'l');
  LoadGeneral(table, "x \\\\" + exact + "\ny \\\\" + longer + "\n");
  std::string text;
  ASSERT_EQ(table.LookupText("x", text, 2), 1);
  EXPECT_EQ(text, exact);
  ASSERT_EQ(table.LookupText("y", text, 2), 1);
  EXPECT_EQ(text, longer.substr(0, 241));
}

struct VariantCase {
  std::string value;
  int kind;
  int result;
  std::string chosen;
};

void PrintTo(const VariantCase& c, std::ostream* os) {
  *os << '"' << Printable(c.value) << "\" kind " << c.kind;
}

class CorrectVariantTest : public testing::TestWithParam<VariantCase> {};

TEST_P(CorrectVariantTest, PicksTheFormForThePosition) {
  const VariantCase& c = GetParam();
  std::string value = c.value;
  EXPECT_EQ(CCorrect::SelectVariant(value, c.kind), c.result);
  EXPECT_EQ(value, c.chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CorrectVariantTest,
    testing::Values(
        VariantCase{"first<inner>last", 0, 1, "first"}, VariantCase{"first<inner>last", 1, 1, "last"},
        VariantCase{"first<inner>last", 2, 1, "inner"}, VariantCase{"first<inner>last", 7, 1, "inner"},
        VariantCase{"<inner>last", 0, 0, "<inner>last"}, VariantCase{"a>b<c", 0, 0, "a>b<c"},
        VariantCase{"a>b<c", 1, 0, "a>b<c"}, VariantCase{"a>b<c", 2, 0, "a>b<c"},
        VariantCase{"x<y", 0, 1, "x"}, VariantCase{"x<y", 1, 1, "y"}, VariantCase{"x<y", 2, 1, "y"},
        VariantCase{"p>q", 0, 1, "p"}, VariantCase{"p>q", 2, 1, "p"}, VariantCase{"p>q", 1, 1, "q"},
        VariantCase{"  plain  ", 0, 1, "plain"}, VariantCase{"plain", 1, 1, "plain"},
        VariantCase{"   ", 1, 1, ""}, VariantCase{"a<>", 2, 0, "a<>"}));

TEST_F(CorrectTest, LookupCorrectFallsBackWordByWord) {
  CCorrect table;
  LoadGeneral(table, "red \\\\ rudy\n12 \\\\ twelve\n");
  std::string text;
  EXPECT_EQ(LookupCorrect("big red car", text, 0, table), 1);
  EXPECT_EQ(text, "big rudy car");
  EXPECT_EQ(LookupCorrect("big blue car", text, 0, table), 0);
  EXPECT_EQ(text, "big blue car");
  // A phrase starting with a digit is never split.
  EXPECT_EQ(LookupCorrect("12 red", text, 0, table), 0);
  EXPECT_EQ(text, kNoText);
  EXPECT_EQ(LookupCorrect("red", text, 0, table), 1);
  EXPECT_EQ(text, "rudy");
  // A store that is not loaded answers 0 with the "no text" mark.
  CCorrect empty;
  EXPECT_EQ(LookupCorrect("red", text, 0, empty), 0);
  EXPECT_EQ(text, kNoText);
}

TEST_F(CorrectTest, FileAndTableNamesPerStore) {
  CCorrect general(&context);
  CCorrectCZL phrases(&context);
  CCorrectCOR cor(&context);
  CCorrectNAMES names(&context);
  EXPECT_EQ(general.GetFullPath(1), dir.Path() / "CORR.A");
  EXPECT_EQ(general.GetFileName(9), "CORR.");
  EXPECT_EQ(general.GetTableName("CORR.A"), "A");
  EXPECT_EQ(general.GetTableName("CORR"), "");
  EXPECT_EQ(phrases.GetFileName(1), "CORRECT.CZL");
  EXPECT_EQ(phrases.GetTableName("CORRECT.CZL"), "CZL");
  EXPECT_EQ(phrases.GetTableName("CORRECT.SKL"), "SKL4");
  EXPECT_EQ(cor.GetFileName(1), "COR.EN");
  EXPECT_EQ(cor.GetFileName(2), "COR.G");
  EXPECT_EQ(cor.GetTableName("COR.EN"), "COR4EN");
  EXPECT_EQ(cor.GetTableName("COR.G"), "COR4");
  EXPECT_EQ(cor.GetTableName("CORX"), "CORX");
  EXPECT_EQ(names.GetFileName(1), "NAME.XXX");
  EXPECT_EQ(names.GetTableName("NAME.XXX"), "NAME");
}

// Where a key is found, as a scan of the whole text from its start finds it:
// the first place where the key begins a line's key.
bool ScanForKey(const std::string& text, const std::string& key, size_t& position) {
  for (size_t at = 0; at < text.size(); ++at) {
    if (text.compare(at, key.size(), key) != 0) continue;
    size_t j = at + key.size();
    if (j >= text.size() || (text[j] != ' ' && text[j] != '\\')) continue;
    while (j < text.size() && text[j] == ' ') ++j;
    if (j + 1 >= text.size() || text[j] != '\\' || text[j + 1] != '\\') continue;
    size_t lineStart = at;
    while (lineStart > 0 && text[lineStart - 1] == ' ') --lineStart;
    if (lineStart > 0 && text[lineStart - 1] != '\r' && text[lineStart - 1] != '\n') continue;
    position = j + 2;
    return true;
  }
  return false;
}

// Texts of short lines (blanks before and inside keys, keys sharing their
// first bytes and longer than eight bytes, CR LF and bare CR, a key twice,
// values holding the separator again) and keys cut from them: each is found
// where the scan finds it, or not at all.
TEST_F(CorrectTest, KeysAreFoundWhereAScanFromTheStartFindsThem) {
  std::mt19937 random(70);
  const std::string pieces[] = {"a", "ab", "abcdefgh", "abcdefghi", " ", "  ", "\\\\", "\\", "\n", "\r\n", "\r", "x"};
  for (int trial = 0; trial < 60; ++trial) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += pieces[random() % std::size(pieces)];
    CCorrect table;
    LoadGeneral(table, text);
    for (int k = 0; k < 60; ++k) {
      const size_t from = random() % text.size();
      const std::string key = text.substr(from, 1 + random() % 12);
      size_t expected = 0, position = 0;
      const bool found = ScanForKey(text, key, expected);
      ASSERT_EQ(table.FindInText(key, 0, position), found ? 1 : 0) << Printable(text) << " / " << Printable(key);
      EXPECT_EQ(position, found ? expected : 0) << Printable(text) << " / " << Printable(key);
    }
  }
}

TEST_F(CorrectTest, TextRouteLoadsOnceAndUnloads) {
  CCorrect table;
  LoadGeneral(table, "a \\\\ 1\n");
  EXPECT_EQ(table.GetSource(), CCorrect::kTextSource);
  WriteFileBytes(dir / "CORR.A", "a \\\\ 2\n");
  EXPECT_EQ(table.Load(1, nullptr, nullptr, nullptr, CCorrect::kTableThenText, 1),
            1);  // already loaded: not read again
  std::string text;
  table.LookupText("a", text, 0);
  EXPECT_EQ(text, "1");
  table.Unload();
  EXPECT_EQ(table.IsLoaded(), 0);
  EXPECT_EQ(table.GetSource(), CCorrect::kNoSource);
  EXPECT_EQ(table.LookupText("a", text, 0), 0);
  CCorrect missing(&context);
  EXPECT_EQ(missing.Load(2, nullptr, nullptr, nullptr, CCorrect::kTableThenText, 1), 0);
}

}  // namespace
