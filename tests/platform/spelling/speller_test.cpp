/*
 * The main dictionary's file name picks the language and its code page; words go in and
 * suggestions come out as bytes of that code page. Apart from the test that writes its own pair,
 * no dictionary lies at the main path given, so the name alone has to be enough. Added words go to
 * the user list file and reach later instances, while ignored words and remembered replacements
 * stay with their instance, through Close and a new Open. Until Open succeeds, a check answers
 * false and a suggestion is empty.
 */
#include "3-services/spelling/speller.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "2-foundation/code_page.h"
#include "tests/support/case_name.h"
#include "tests/support/print_fields.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The literals here are UTF-8 and the speller takes single-byte text: "kočka" is six bytes before
// the conversion and five after it.
std::string Cp(const std::string& utf8, const char* codePage = "CP1250") { return Utf8ToCodePage(utf8, codePage); }

// The loop has no other end than the empty string, so GetSuggestion must answer "" for the first
// index past the list.
std::vector<std::string> AllSuggestions(Speller& speller, const std::string& word) {
  std::vector<std::string> list;
  for (int i = 0;; ++i) {
    std::string s = speller.GetSuggestion(word, i);
    if (s.empty()) break;
    list.push_back(s);
  }
  return list;
}

struct LanguageCase {
  const char* mainName;
  const char* codePage;
  const char* known;    // UTF-8
  const char* unknown;  // UTF-8, a misspelling of known
};
TRN_PRINT_FIELDS(LanguageCase, 4)

class SpellerLanguageTest : public testing::TestWithParam<LanguageCase> {};

// The known word is looked for among the suggestions as code page bytes, so a suggestion left in
// UTF-8 would not match it where the word has an accent or is Cyrillic.
TEST_P(SpellerLanguageTest, ChecksAndSuggestsInTheLanguagesCodePage) {
  const LanguageCase& c = GetParam();
  TempDir dir;
  Speller speller;
  ASSERT_TRUE(speller.Open((dir / c.mainName).string(), (dir / "user.USD").string()));
  EXPECT_STREQ(speller.CodePage(), c.codePage);
  const std::string known = Cp(c.known, c.codePage);
  const std::string unknown = Cp(c.unknown, c.codePage);
  EXPECT_TRUE(speller.IsWordCorrect(known));
  EXPECT_FALSE(speller.IsWordCorrect(unknown));
  const std::vector<std::string> suggestions = AllSuggestions(speller, unknown);
  EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), known), suggestions.end())
      << "no " << c.known << " among the suggestions for " << c.unknown;
}

INSTANTIATE_TEST_SUITE_P(Languages, SpellerLanguageTest,
                         testing::Values(LanguageCase{"CZEN.DIC", "CP1250", "kočka", "kočca"},
                                         LanguageCase{"SKCZ.DIC", "CP1250", "mačka", "mačca"},
                                         LanguageCase{"ENCZ.DIC", "CP1250", "house", "housse"},
                                         LanguageCase{"GRCZ.DIC", "CP1250", "Straße", "Strase"},
                                         LanguageCase{"RUCZ.DIC", "CP1251", "дом", "домм"},
                                         LanguageCase{"FRCZ.DIC", "CP1252", "été", "étée"},
                                         LanguageCase{"SPCZ.DIC", "CP1252", "niño", "niñoo"},
                                         LanguageCase{"ITCZ.DIC", "CP1252", "città", "cittàa"}),
    NamedBy([](const LanguageCase& c) { return std::string(c.mainName); }));

// A user list that does not exist yet is no failure, as the other tests show; a folder in its
// place is. After a failed Open the object can still be called and gives plain negative answers.
TEST(SpellerTest, OpeningFailsWithoutAKnownLanguageOrAUsableUserList) {
  TempDir dir;
  fs::create_directories(dir / "folder.USD");
  struct Case {
    std::string main, user;
  } cases[] = {
      {(dir / "XXCZ.DIC").string(), (dir / "u.USD").string()},   // no such language
      {"", (dir / "u.USD").string()},                            // no main dictionary
      {(dir / "CZEN.DIC").string(), ""},                         // no user dictionary
      {(dir / "CZEN.DIC").string(), (dir / "folder.USD").string()},  // user list unreadable
  };
  for (const Case& c : cases) {
    Speller speller;
    EXPECT_FALSE(speller.Open(c.main, c.user)) << c.main << " | " << c.user;
    EXPECT_FALSE(speller.IsOpen());
    EXPECT_FALSE(speller.IsWordCorrect("dům"));
    EXPECT_EQ(speller.GetSuggestion("dm", 0), "");
  }
}

// MYLIST names no language, so the .aff and .dic files with the same base name decide. The 2 that
// opens the .dic file is Hunspell's word count. "house" is refused because the pair serves alone,
// without another dictionary behind it.
TEST(SpellerTest, AHunspellPairBesideTheMainPathServesInstead) {
  TempDir dir;
  WriteFileBytes(dir / "MYLIST.aff", "SET UTF-8\n");
  WriteFileBytes(dir / "MYLIST.dic", "2\nzylorka\nquenvar\n");
  Speller speller;
  ASSERT_TRUE(speller.Open((dir / "MYLIST.DIC").string(), (dir / "MYLIST.USD").string()));
  EXPECT_TRUE(speller.IsWordCorrect("zylorka"));
  EXPECT_FALSE(speller.IsWordCorrect("house"));
}

TEST(SpellerTest, AddedWordsPersistInTheUserListAndCountCapitalised) {
  TempDir dir;
  const std::string main = (dir / "CZEN.DIC").string();
  // The settings folder does not exist yet, so saving the first added word has to create it.
  const std::string user = (dir / "settings" / "CZEN.USD").string();
  const std::string word = Cp("zylorský");
  {
    Speller speller;
    ASSERT_TRUE(speller.Open(main, user));
    EXPECT_FALSE(speller.IsWordCorrect(word));
    EXPECT_TRUE(speller.AddWord(word));
    EXPECT_TRUE(speller.AddWord(Cp("quenvarka")));
    EXPECT_TRUE(speller.AddWord(word));  // twice is listed once
    EXPECT_TRUE(speller.IsWordCorrect(word));
  }
  // The list holds one word a line in the order added, in the code page and not in UTF-8.
  EXPECT_EQ(ReadFileBytes(user), word + "\n" + Cp("quenvarka") + "\n");
  EXPECT_FALSE(fs::exists(user + ".tmp"));
  Speller next;
  ASSERT_TRUE(next.Open(main, user));
  struct {
    const char* utf8;
    bool correct;
  } cases[] = {{"zylorský", true}, {"Zylorský", true}, {"ZYLORSKÝ", true}, {"zyLorský", false}, {"zylorsky", false}};
  // A word listed in small letters also passes with a first capital or all in capitals. A capital
  // in the middle fails, and so does a letter without its accent.
  for (const auto& c : cases) EXPECT_EQ(next.IsWordCorrect(Cp(c.utf8)), c.correct) << c.utf8;
}

// A write that opened this name would follow the link and replace the contents of victim; the list
// itself must still be saved.
TEST(SpellerTest, ALinkPlantedAtTheOldTemporaryNameIsNotWrittenThrough) {
  TempDir dir;
  const std::string user = (dir / "CZEN.USD").string();
  WriteFileBytes(dir / "victim", "precious");
  fs::create_symlink(dir / "victim", user + ".tmp" + std::to_string(getpid()));
  Speller speller;
  ASSERT_TRUE(speller.Open((dir / "CZEN.DIC").string(), user));
  EXPECT_TRUE(speller.AddWord("slovoxyz"));
  EXPECT_EQ(ReadFileBytes(dir / "victim"), "precious");
  EXPECT_EQ(ReadFileBytes(user), "slovoxyz\n");
}

TEST(SpellerTest, AFailedWriteOfTheUserListIsReported) {
  TempDir dir;
  // The user list's folder is a file: nothing can be written there.
  WriteFileBytes(dir / "blocker", "x");
  // A path that runs through a plain file fails for any user, root included, which removing write
  // permission would not ensure. Open still succeeds, since the list is written only when a word
  // is added.
  const std::string user = (dir / "blocker" / "CZEN.USD").string();
  Speller speller;
  ASSERT_TRUE(speller.Open((dir / "CZEN.DIC").string(), user));
  EXPECT_FALSE(speller.AddWord("slovoxyz"));
  EXPECT_TRUE(speller.IsWordCorrect("slovoxyz"));  // still known for this check
  EXPECT_EQ(ReadFileBytes(dir / "blocker"), "x");
  EXPECT_FALSE(speller.AddWord("two\nwords"));
}

TEST(SpellerTest, IgnoredWordsAndChangeAllPairsLiveWithTheInstance) {
  TempDir dir;
  const std::string main = (dir / "ENCZ.DIC").string(), user = (dir / "ENCZ.USD").string();
  Speller speller;
  ASSERT_TRUE(speller.Open(main, user));
  EXPECT_FALSE(speller.IsWordCorrect("qwzx"));
  speller.IgnoreWord("qwzx");
  EXPECT_TRUE(speller.IsWordCorrect("qwzx"));
  // The empty string means that no replacement is remembered for the word.
  EXPECT_EQ(speller.GetReplacement("teh"), "");
  speller.RememberReplacement("teh", "the");
  EXPECT_EQ(speller.GetReplacement("teh"), "the");
  // Closing after a check keeps them; a new instance starts without.
  speller.Close();
  ASSERT_TRUE(speller.Open(main, user));
  EXPECT_TRUE(speller.IsWordCorrect("qwzx"));
  EXPECT_EQ(speller.GetReplacement("teh"), "the");
  Speller other;
  ASSERT_TRUE(other.Open(main, user));
  EXPECT_FALSE(other.IsWordCorrect("qwzx"));
  EXPECT_EQ(other.GetReplacement("teh"), "");
  EXPECT_FALSE(fs::exists(user));  // nothing was added
}

TEST(SpellerTest, CharacterClassesFollowTheLanguage) {
  TempDir dir;
  // Two languages are open at once, so the character classes must belong to the instance and not
  // to the process.
  Speller czech, russian;
  ASSERT_TRUE(czech.Open((dir / "CZEN.DIC").string(), (dir / "a.USD").string()));
  ASSERT_TRUE(russian.Open((dir / "RUCZ.DIC").string(), (dir / "b.USD").string()));
  struct Case {
    int code;  // a byte of the code page, possibly sign-extended
    bool czechWord, czechCapital, russianWord, russianCapital;
  } cases[] = {
      // Latin letters are no letters of the Cyrillic alphabet.
      {'a', true, false, false, false},
      {'Q', true, true, false, false},
      {'7', false, false, false, false},
      {'\'', false, false, false, false},
      {' ', false, false, false, false},
      {static_cast<signed char>(0xE8), true, false, true, false},  // č / и
      {static_cast<signed char>(0xC8), true, true, true, true},    // Č / И
      {0xC8, true, true, true, true},
      {0x1234, false, false, false, false},
  };
  for (const Case& c : cases) {
    // The byte 0xC8 can arrive as 200 or, sign-extended, as -56, and both must give the same
    // answer. 0x1234 is neither form of a byte and belongs to no class.
    const int16_t ch = static_cast<int16_t>(c.code);
    EXPECT_EQ(czech.IsWordChar(ch), c.czechWord) << c.code;
    EXPECT_EQ(czech.IsCapital(ch), c.czechCapital) << c.code;
    EXPECT_EQ(russian.IsWordChar(ch), c.russianWord) << c.code;
    EXPECT_EQ(russian.IsCapital(ch), c.russianCapital) << c.code;
  }
}

TEST(SpellerTest, SuggestionsOfAWordAreComputedOnceAndIndexedFromZero) {
  TempDir dir;
  Speller speller;
  ASSERT_TRUE(speller.Open((dir / "ENCZ.DIC").string(), (dir / "ENCZ.USD").string()));
  const std::vector<std::string> first = AllSuggestions(speller, "recieve");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front(), "receive");
  EXPECT_EQ(AllSuggestions(speller, "recieve"), first);
  EXPECT_EQ(speller.GetSuggestion("recieve", -1), "");
  // The size is the first index past the end: a list of three has the indexes 0 to 2, and 3 gives
  // "".
  EXPECT_EQ(speller.GetSuggestion("recieve", static_cast<int>(first.size())), "");
  EXPECT_EQ(speller.GetSuggestion("", 0), "");
}

}  // namespace
