/*
 * A correction list is parsed into two lists of word pairs, replacements and first-letter
 * exceptions, and formatted back to the same bytes. TAutoCorrect is opened for a side and a
 * language name and takes its list and switches from the settings folder, or from the program data
 * folder while the user has none there. ReplaceWord first mends a second capital, then looks the
 * word up and gives the answer in the typed case. The fixture's tests share the process-wide
 * string table, profile and folders, so its set-up and tear-down must cover whatever they touch.
 */
#include "5-models/proofing/auto_correct.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "2-foundation/code_page.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/print_fields.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string Cp(const std::string& utf8) { return Utf8ToCodePage(utf8, "CP1250"); }

// Both expected lists are in file order. A word without a replacement is kept with an empty one,
// and an exception carries "1" in its place.
struct ParseCase {
  const char* name;
  const char* bytes;
  WordPairList replacements;
  WordPairList exceptions;
};
TRN_PRINT_FIELDS(ParseCase, 4)

class CorrectionListParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(CorrectionListParseTest, ReadsTheSectionsAndPairs) {
  // The lists start with an old pair, so the comparison also shows that parsing empties them first
  // and does not append.
  WordPairList replacements{{"old", "x"}}, exceptions{{"old", "1"}};
  ParseCorrectionList(GetParam().bytes, replacements, exceptions);
  EXPECT_EQ(replacements, GetParam().replacements);
  EXPECT_EQ(exceptions, GetParam().exceptions);
}

// Lines before any header count as replacements, which is why many cases have none. Blanks around
// a word or a replacement are dropped, and a line is skipped only when both halves are empty.
INSTANTIATE_TEST_SUITE_P(
    Lines, CorrectionListParseTest,
    testing::Values(ParseCase{"OnePairEach",
                              "[ReplaceWith]\r\nteh=the\r\n\r\n[FirstLetterExceptions]\r\netc.=1\r\n",
                              {{"teh", "the"}},
                              {{"etc.", "1"}}},
                    ParseCase{"BlanksAroundBothSides", "  adn  =  and  \n", {{"adn", "and"}}, {}},
                    ParseCase{"NoEqualsSign", "lonely\n", {{"lonely", ""}}, {}},
                    ParseCase{"NothingAfterEquals", "word=\n", {{"word", ""}}, {}},
                    ParseCase{"OnlyTheFirstEqualsSplits", "a=b=c\n", {{"a", "b=c"}}, {}},
                    ParseCase{"BothHalvesEmptyIsSkipped", "=\n   \n \r\n", {}, {}},
                    ParseCase{"HeadersInAnyCase",
                              "[firstletterexceptions]\nmr.=1\n[REPLACEWITH]\nx=y\n",
                              {{"x", "y"}},
                              {{"mr.", "1"}}},
                    ParseCase{"UnknownHeaderIsAWord", "[Other]\n", {{"[Other]", ""}}, {}},
                    ParseCase{"LastLineWithoutBreak", "a=b", {{"a", "b"}}, {}},
                    ParseCase{"EightBitBytesKept",
                              CP1250("šťastny=šťastný\n"),
                              {{CP1250("šťastny"), CP1250("šťastný")}},
                              {}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

// The blank line before the second header is written only when there are replacements: the second
// text has it, the first and third do not. Order and line ends must survive as well, since the
// bytes are compared.
TEST(CorrectionListFileTest, RoundTripsByteForByte) {
  TempDir dir;
  const std::string files[] = {
      "[ReplaceWith]\r\n[FirstLetterExceptions]\r\n",  // two empty lists: the headers only
      "[ReplaceWith]\r\nteh=the\r\n" + Cp("protoze=protože") + "\r\n\r\n[FirstLetterExceptions]\r\n" +
          Cp("např.=1") + "\r\ntj.=1\r\n",
      "[ReplaceWith]\r\n[FirstLetterExceptions]\r\natd.=1\r\n",
  };
  for (const std::string& bytes : files) {
    const fs::path in = dir / "in.ACR", out = dir / "out.ACR";
    WriteFileBytes(in, bytes);
    WordPairList replacements, exceptions;
    ASSERT_TRUE(ReadCorrectionList(in, replacements, exceptions));
    ASSERT_TRUE(WriteCorrectionList(out, replacements, exceptions));
    EXPECT_EQ(ReadFileBytes(out), bytes);
  }
  EXPECT_EQ(FormatCorrectionList({}, {}), files[0]);
}

TEST(CorrectionListFileTest, MissingFilesAndRefusedWrites) {
  TempDir dir;
  WordPairList replacements{{"a", "b"}}, exceptions{{"c", "1"}};
  // A failed read also empties the lists passed in, so the caller is not left with entries of an
  // earlier list.
  EXPECT_FALSE(ReadCorrectionList(dir / "none.ACR", replacements, exceptions));
  EXPECT_TRUE(replacements.empty());
  EXPECT_TRUE(exceptions.empty());
  // The folder is a file: nothing can be written, and the file stays.
  WriteFileBytes(dir / "blocker", "keep");
  EXPECT_FALSE(WriteCorrectionList(dir / "blocker" / "x.ACR", {{"a", "b"}}, {}));
  EXPECT_EQ(ReadFileBytes(dir / "blocker"), "keep");
  // A word that would break the file's lines is refused, the old file kept.
  WriteFileBytes(dir / "list.ACR", "[ReplaceWith]\r\n[FirstLetterExceptions]\r\n");
  EXPECT_FALSE(WriteCorrectionList(dir / "list.ACR", {{"a\nb", "c"}}, {}));
  // Written out, this pair would be the line "a=b=c", which reads back as the word "a" with the
  // replacement "b=c".
  EXPECT_FALSE(WriteCorrectionList(dir / "list.ACR", {{"a=b", "c"}}, {}));
  EXPECT_EQ(ReadFileBytes(dir / "list.ACR"), "[ReplaceWith]\r\n[FirstLetterExceptions]\r\n");
}

TEST(CorrectionListFileTest, ALinkPlantedAtTheOldTemporaryNameIsNotWrittenThrough) {
  TempDir dir;
  WriteFileBytes(dir / "victim", "precious");
  // The link bears the list's name with .tmp and the process number. A write through it would land
  // in victim and leave the list itself unwritten.
  fs::create_symlink(dir / "victim", dir / ("list.ACR.tmp" + std::to_string(getpid())));
  ASSERT_TRUE(WriteCorrectionList(dir / "list.ACR", {{"teh", "the"}}, {}));
  EXPECT_EQ(ReadFileBytes(dir / "victim"), "precious");
  EXPECT_EQ(ReadFileBytes(dir / "list.ACR"), "[ReplaceWith]\r\nteh=the\r\n\r\n[FirstLetterExceptions]\r\n");
}

// Sets up two languages, the global switch turned on and an English user list. The string table,
// the profile and both folders outlive a test, so what one leaves behind would change the next.
class AutoCorrectTest : public testing::Test {
 protected:
  void SetUp() override {
    Strings().Clear();
    // A language name at 2000 + n belongs to the file name at 2101 + n: "English EN" at 2002 leads
    // to 2103, ENCZ.DBF, whose base name gives ENCZ.ACR and ENCZ.INI.
    Strings().Set(2000, "Czech CZ");
    Strings().Set(2002, "English EN");
    Strings().Set(2101, "CZEN.DBF");
    Strings().Set(2103, "ENCZ.DBF");
    // The path is set before the write, so that GlobalCorrect lands in this INI file.
    Profile().SetPath(fs::path(GetSettingsFolder()) / "Zylan32.INI");
    Profile().WriteProfileInt("Tools", "GlobalCorrect", 1);
    WriteFileBytes(fs::path(GetSettingsFolder()) / "ENCZ.ACR",
                   "[ReplaceWith]\r\nteh=the\r\nim=I'm\r\ni=I\r\n\r\n[FirstLetterExceptions]\r\ne.g.=1\r\nMr=1\r\n");
  }
  void TearDown() override {
    // These names include files that only some tests create, such as ENCZ.INI from SaveSwitches;
    // removing a file that is not there is no error.
    for (const char* name : {"Zylan32.INI", "ENCZ.ACR", "ENCZ.INI", "CZEN.ACR", "CZEN.INI"})
      fs::remove(fs::path(GetSettingsFolder()) / name);
    for (const char* name : {"ENCZ.ACR", "ENCZ.INI"}) fs::remove(fs::path(GetProgramDataFolder()) / name);
    Profile().SetPath({});
    Strings().Clear();
  }
};

TEST_F(AutoCorrectTest, ReplaceWordAnswersFromTheListInTheTypedCase) {
  TAutoCorrect correct;
  correct.Open(0, "English EN");
  ASSERT_TRUE(correct.IsOpen());
  // The folder and the name are joined without a slash, so GetSettingsFolder must end with one.
  EXPECT_EQ(correct.ListPath(), GetSettingsFolder() + "ENCZ.ACR");
  struct {
    const char* typed;
    const char* result;
  } cases[] = {{"teh", "the"}, {"Teh", "The"}, {"TEH", "THE"}, {"tEh", "tEh"}, {"im", "I'm"},
               {"IM", "I'M"},  {"i", "I"},     {"the", "the"}, {"", ""}};
  // The typed case is carried over: a first capital gives "The" and all capitals give "THE" or
  // "I'M". "tEh" fits neither pattern and comes back as typed, though "teh" is listed.
  for (const auto& c : cases) EXPECT_EQ(correct.ReplaceWord(c.typed), c.result) << c.typed;
}

// Two capitals typed before small letters: the second goes small, when the
// switch is on, and the list then sees the mended word.
TEST_F(AutoCorrectTest, TwoInitialCapitalsLoseTheSecond) {
  TAutoCorrect correct;
  correct.Open(0, "English EN");
  struct {
    const char* typed;
    const char* on;
  } cases[] = {{"THe", "The"},           {"INitial", "Initial"}, {"CApitals", "Capitals"}, {"TEh", "The"},
               {"CD", "CD"},             {"ABC", "ABC"},         {"ABc1", "ABc1"},         {"tHe", "tHe"},
               {"T-shirt", "T-shirt"},   {"The", "The"},         {"IT", "IT"}};
  // The mending needs two capitals and then nothing but small letters. "CD" and "IT" have nothing
  // after them, and "ABc1" ends in a digit, so they stay. "TEh" first becomes "Teh", which the
  // list then turns into "The".
  for (const auto& c : cases) EXPECT_EQ(correct.ReplaceWord(c.typed), c.on) << c.typed;
  // The four switches are, in order, the mending of two capitals, capitalizeSentence,
  // correctCapsLock and replaceText. Saving them takes effect on the open object at once.
  ASSERT_TRUE(correct.SaveSwitches({false, true, true, true}));
  EXPECT_EQ(correct.ReplaceWord("THe"), "THe");
  EXPECT_EQ(correct.ReplaceWord("Teh"), "The");
  // With the list off the capitals are still mended.
  ASSERT_TRUE(correct.SaveSwitches({true, true, true, false}));
  EXPECT_EQ(correct.ReplaceWord("THe"), "The");
  EXPECT_EQ(correct.ReplaceWord("teh"), "teh");
}

TEST_F(AutoCorrectTest, WithoutAnOpenListTheWordComesBackUnchanged) {
  TAutoCorrect never;
  EXPECT_EQ(never.ReplaceWord("teh"), "teh");
  EXPECT_EQ(never.IsCapitalizeSentenceOn(), 0);
  EXPECT_EQ(never.IsFirstLetterException("e.g."), 0);
  // A language whose file name has no extension opens nothing.
  Strings().Set(2104, "NODOT");
  Strings().Set(2003, "German GR");
  TAutoCorrect german;
  german.Open(0, "German GR");
  EXPECT_FALSE(german.IsOpen());
  EXPECT_EQ(german.ListPath(), "");
  EXPECT_EQ(german.ReplaceWord("teh"), "teh");
}

TEST_F(AutoCorrectTest, FirstLetterExceptionsIgnoreCaseAndTheFinalDot) {
  TAutoCorrect correct;
  correct.Open(0, "English EN");
  struct {
    const char* word;
    int exception;
  } cases[] = {{"e.g.", 1}, {"e.g", 1}, {"E.G.", 1}, {"Mr", 1}, {"mr.", 1}, {"Mrs.", 0}, {"", 0}, {".", 0}};
  // The final dot is ignored on both sides: "e.g" finds the listed "e.g.", and "mr." finds the
  // listed "Mr". A lone dot leaves an empty word, which must match nothing.
  for (const auto& c : cases) EXPECT_EQ(correct.IsFirstLetterException(c.word), c.exception) << c.word;
}

TEST_F(AutoCorrectTest, TheGlobalSwitchGatesTheQuestionsAndKeepsTheUsersSwitches) {
  TAutoCorrect correct;
  correct.Open(0, "English EN");
  ASSERT_TRUE(correct.SaveSwitches({true, true, false, true}));
  // The saved options are kept here, to be compared once the global switch has turned everything
  // off.
  const std::string options = ReadFileBytes(correct.OptionsPath());
  EXPECT_EQ(correct.IsCapitalizeSentenceOn(), 1);
  EXPECT_EQ(correct.ApplyGlobalCorrect(), 0);

  Profile().WriteProfileInt("Tools", "GlobalCorrect", 0);
  // The answer 1 says that the global switch is off and the corrections were turned off with it.
  // This happens in memory only, so the options file keeps the user's choice.
  EXPECT_EQ(correct.ApplyGlobalCorrect(), 1);
  EXPECT_EQ(correct.IsCapitalizeSentenceOn(), 0);
  EXPECT_EQ(correct.ReplaceWord("teh"), "teh");
  EXPECT_EQ(ReadFileBytes(correct.OptionsPath()), options);  // nothing overwritten

  Profile().WriteProfileInt("Tools", "GlobalCorrect", 1);
  // Turning the global switch on again does not bring the user's switches back by itself in this
  // sequence; Open reads them anew from the options file, with correctCapsLock still off as saved.
  correct.Open(0, "English EN");
  const AutoCorrectSwitches switches = correct.LoadSwitches();
  EXPECT_TRUE(switches.capitalizeSentence);
  EXPECT_FALSE(switches.correctCapsLock);
  EXPECT_EQ(correct.ReplaceWord("teh"), "the");

  ASSERT_TRUE(correct.SaveSwitches({true, false, true, false}));
  EXPECT_EQ(correct.IsCapitalizeSentenceOn(), 0);
  EXPECT_EQ(correct.ReplaceWord("teh"), "teh");
}

TEST_F(AutoCorrectTest, ShippedListsServeUntilTheUserSavesHisOwn) {
  // SetUp wrote a user list, which would hide the shipped one.
  fs::remove(fs::path(GetSettingsFolder()) / "ENCZ.ACR");
  WriteFileBytes(fs::path(GetProgramDataFolder()) / "ENCZ.ACR", "[ReplaceWith]\r\nadn=and\r\n\r\n[FirstLetterExceptions]\r\n");
  WriteFileBytes(fs::path(GetProgramDataFolder()) / "ENCZ.INI", "[AutoCorrect]\r\nReplaceText=0\r\n");
  TAutoCorrect correct;
  correct.Open(0, "English EN");
  EXPECT_FALSE(correct.LoadSwitches().replaceText);
  EXPECT_EQ(correct.ReplaceWord("adn"), "adn");
  ASSERT_TRUE(correct.SaveSwitches({true, true, true, true}));
  // Only the switches have been saved so far, so the pair still comes from the shipped list:
  // switches and lists fall back separately.
  EXPECT_EQ(correct.ReplaceWord("adn"), "and");

  WordPairList replacements, exceptions;
  ASSERT_TRUE(correct.LoadLists(replacements, exceptions));
  replacements[0] = {"adn", "AND"};  // the dialog's Replace of a selected entry
  ASSERT_TRUE(correct.SaveLists(replacements, exceptions));
  // Saving creates the user's own file with both lists, while the shipped file, checked next,
  // stays as it was.
  EXPECT_EQ(ReadFileBytes(correct.ListPath()), "[ReplaceWith]\r\nadn=AND\r\n\r\n[FirstLetterExceptions]\r\n");
  EXPECT_EQ(ReadFileBytes(fs::path(GetProgramDataFolder()) / "ENCZ.ACR"),
            "[ReplaceWith]\r\nadn=and\r\n\r\n[FirstLetterExceptions]\r\n");
  // The saved list is in use without a new Open. The typed word is all small letters, so the
  // replacement keeps its own capitals.
  EXPECT_EQ(correct.ReplaceWord("adn"), "AND");
}

TEST_F(AutoCorrectTest, TheTargetListIsTheCzechOneWithCzechCase) {
  WriteFileBytes(fs::path(GetSettingsFolder()) / "CZEN.ACR",
                 Cp("[ReplaceWith]\r\nprotoze=protože\r\n\r\n[FirstLetterExceptions]\r\nnapř.=1\r\n"));
  TAutoCorrect correct;
  // The first argument picks the side: with 0 "English EN" opens ENCZ.ACR, and with 1 the same
  // name opens the Czech list.
  correct.Open(1, "English EN");
  EXPECT_EQ(correct.ListPath(), GetSettingsFolder() + "CZEN.ACR");
  EXPECT_EQ(correct.ReplaceWord("Protoze"), Cp("Protože"));
  // Ř and ř are different bytes above 127 in CP1250, so a comparison that folded only A to Z would
  // miss the listed "např.".
  EXPECT_EQ(correct.IsFirstLetterException(Cp("NAPŘ.")), 1);
}

TEST(ShippedCorrectionListTest, TheStarterListsLoad) {
  for (const char* name : {"CZEN.ACR", "ENCZ.ACR"}) {
    const fs::path path = fs::path(TRN_SOURCE_DIR) / "data" / "autocorrect" / name;
    const std::string utf8 = ReadFileBytes(path);
    ASSERT_FALSE(utf8.empty()) << path;
    WordPairList replacements, exceptions;
    // The shipped sources are UTF-8, while the parser takes code page bytes, so the text is
    // converted first.
    ParseCorrectionList(Utf8ToCodePage(utf8, "CP1250"), replacements, exceptions);
    EXPECT_GE(replacements.size(), 10u) << name;
    EXPECT_GE(exceptions.size(), 10u) << name;
    for (const s_WordPair& pair : replacements) EXPECT_FALSE(pair.replacement.empty()) << pair.word;
    for (const s_WordPair& pair : exceptions) EXPECT_EQ(pair.replacement, "1") << pair.word;
    // The sources must already have the exact layout FormatCorrectionList writes, with its line
    // ends and its blank line before the second header; a stray blank or a bare line feed added by
    // an editor fails here.
    EXPECT_EQ(Utf8ToCodePage(utf8, "CP1250"), FormatCorrectionList(replacements, exceptions)) << name;
  }
}

}  // namespace
