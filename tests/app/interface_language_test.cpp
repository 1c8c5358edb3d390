/*
 * Checks how the program settles on an interface language and how it reads its command line.
 * Letters, language numbers and locale names are first converted on their own; then LanguageChoice
 * sets up the competing sources and lets CQX_RootApp decide. ReadInterfaceLanguage picks the
 * number, and InitInstance then loads the matching string table or a substitute. The remaining
 * tests parse argument lists without an application object.
 */
#include "7-front/app/base/interface_language.h"

#include <gtest/gtest.h>

#include "tests/support/print_fields.h"

#include <filesystem>

#include "7-front/app/base/root_app.h"
#include "7-front/app/startup/command_line.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/string_table.h"
#include "tests/app/app_test_support.h"

namespace {

struct LetterCase {
  const char* text;
  int language;
};
TRN_PRINT_FIELDS(LetterCase, 2)

class LetterToLanguage : public testing::TestWithParam<LetterCase> {};

// A text must be exactly one known letter: an empty text, AA and a letter after a space give -1,
// so nothing is trimmed.
TEST_P(LetterToLanguage, UpperCasesBeforeComparing) {
  EXPECT_EQ(CQX_RootApp::LanguageFromLetter(GetParam().text), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(Letters, LetterToLanguage,
                         testing::Values(LetterCase{"a", 9}, LetterCase{"A", 9}, LetterCase{"c", 5},
                                         LetterCase{"G", 7}, LetterCase{"s", 27}, LetterCase{"X", -1},
                                         LetterCase{"", -1}, LetterCase{"AA", -1}, LetterCase{" A", -1}));

// The way back is lossy: 12 and 0 both become C, which reads as 5.
TEST(InterfaceLanguage, LetterOfALanguageOutsideTheTableIsCzech) {
  const std::pair<int, std::string> cases[] = {{5, "C"}, {9, "A"}, {7, "G"}, {27, "S"}, {12, "C"}, {0, "C"}};
  for (const auto& [language, letter] : cases) EXPECT_EQ(CQX_RootApp::GetLanguageLetter(language), letter);
}

// The part after the dot or the @ does not matter, and neither does case: SK_sk gives 27. Unknown
// names give 0, while fr gives 12 although no letter belongs to it.
TEST(InterfaceLanguage, LocaleNamesGiveTheirLanguage) {
  const std::pair<const char*, int> cases[] = {
      {"cs_CZ.UTF-8", 5}, {"en_GB.UTF-8", 9}, {"de_AT@euro", 7}, {"sk_SK", 27},  {"fr_FR.UTF-8", 12},
      {"ru", 25},         {"C", 0},           {"POSIX", 0},      {"C.UTF-8", 0}, {"", 0},
      {"xx_YY", 0},       {"SK_sk", 27}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageFromLocaleName(locale), language) << locale;
}

// Where the interface language comes from: the command line, then the
// shared settings file, then the program's own settings when there is no
// shared file, then the user's locale.
struct Choice {
  const char* name;
  int commandLine;     // 0: none given
  const char* shared;  // "Language of Menu" in ZYLSHARE.INI; null: no file
  const char* own;     // the same key in the program's own file; null: none
  const char* locale;  // LANG
  int language;        // the language decided
  // Can differ from the letter of the language: 12 loads C, and 0 loads A although
  // GetLanguageLetter(0) gives C.
  char table;          // the string table loaded
};
TRN_PRINT_FIELDS(Choice, 7)

class LanguageChoice : public testing::TestWithParam<Choice> {};

TEST_P(LanguageChoice, FollowsTheOrderOfTheSources) {
  const Choice& c = GetParam();
  IsolatedSettings settings;
  ScopedEnv lang("LANG", std::string(c.locale));
  // LC_ALL and LC_MESSAGES override LANG on POSIX systems, so a value from the tester's own
  // environment could hide the locale of the case.
  ScopedEnv all("LC_ALL", std::nullopt);
  ScopedEnv messages("LC_MESSAGES", std::nullopt);
  if (c.shared != nullptr) {
    const auto folder = settings.Dir().Path() / "system/Quenvar";
    std::filesystem::create_directories(folder);
    WriteFileBytes(folder / "ZYLSHARE.INI", std::string("[Language]\nLanguage of Menu=") + c.shared + "\n");
  }
  Profile().SetPath(settings.IniPath());
  if (c.own != nullptr) {
    std::filesystem::create_directories(settings.Dir().Path() / "config/Quenvar");
    WriteFileBytes(settings.IniPath(), std::string("[Language]\nLanguage of Menu=") + c.own + "\n");
  }

  CQX_RootApp app;
  if (c.commandLine != 0) app.SetInterfaceLanguage(c.commandLine);
  EXPECT_EQ(app.ReadInterfaceLanguage(), 1);
  EXPECT_EQ(app.GetInterfaceLanguage(), c.language);
  EXPECT_TRUE(app.InitInstance());
  EXPECT_EQ(app.LoadedTableLetter(), c.table);
}

// In SharedFileLowerCase, g gives 7 and beats both the own S and the Czech locale. In
// SharedLetterUnknownGivesLocale, X gives -1, so the file decides nothing and sk_SK gives 27.
INSTANTIATE_TEST_SUITE_P(
    Sources, LanguageChoice,
    testing::Values(Choice{"CommandLineWins", 9, "G", nullptr, "cs_CZ", 9, 'A'},
                    Choice{"SharedFileLowerCase", 0, "g", "S", "cs_CZ", 7, 'G'},
                    Choice{"SharedLetterUnknownGivesLocale", 0, "X", nullptr, "sk_SK.UTF-8", 27, 'S'},
                    Choice{"OwnFileWithoutSharedFile", 0, nullptr, "s", "de_DE", 27, 'S'},
                    Choice{"LocaleOutsideTableLoadsCzech", 0, nullptr, nullptr, "fr_FR.UTF-8", 12, 'C'},
                    Choice{"NoLanguageAtAllTakesEnglish", 0, nullptr, nullptr, "C", 0, 'A'}),
    [](const testing::TestParamInfo<Choice>& info) { return std::string(info.param.name); });

TEST(InterfaceLanguage, CommandLineOptionIsFoundByEitherLetter) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"-lA"}, "A"}, {{"-LG", "file.txt"}, "G"}, {{"file.txt", "-lx"}, "x"}, {{"-t", "-l"}, ""}};
  for (const auto& [args, letter] : cases) {
    CEditorCommandLineInfo info;
    info.Parse(args);
    std::string found;
    // A bare -l is found too, with an empty letter, so a missing option shows in the return value
    // 0 and not in the text.
    ASSERT_EQ(info.FindOption("lL", found, true), 1);
    EXPECT_EQ(found, letter);
    EXPECT_EQ(info.m_args.front().consumed, 1);
  }
  CEditorCommandLineInfo none;
  // After -- an argument is no longer taken as an option, and the l in the file name does not
  // count as one either.
  none.Parse({"/home/user/l.txt", "--", "-lA"});
  std::string found;
  EXPECT_EQ(none.FindOption("lL", found, false), 0);
  EXPECT_EQ(none.m_strFileName, "/home/user/l.txt");
}

TEST(CommandLine, SwitchesAndFileName) {
  CEditorCommandLineInfo info;
  // The first argument without a dash becomes the file name, and second.txt does not replace it.
  // Having a file name also makes the command kFileOpen; without one it is kFileNew.
  info.Parse({"-t", "-Embedding", "/tmp/a b.rtf", "second.txt"});
  EXPECT_EQ(info.m_bPlainText, 1);
  EXPECT_TRUE(info.m_bRunEmbedded);
  EXPECT_FALSE(info.m_bRunAutomated);
  EXPECT_EQ(info.m_strFileName, "/tmp/a b.rtf");
  EXPECT_EQ(info.m_nShellCommand, CEditorCommandLineInfo::ShellCommand::kFileOpen);

  CEditorCommandLineInfo plain;
  plain.Parse({"-T", "-automation"});
  EXPECT_EQ(plain.m_bPlainText, 0);  // only a lower-case t
  EXPECT_TRUE(plain.m_bRunAutomated);
  EXPECT_EQ(plain.m_nShellCommand, CEditorCommandLineInfo::ShellCommand::kFileNew);
}

TEST(CommandLine, PrintSwitches) {
  CEditorCommandLineInfo print;
  print.Parse({"-p", "letter.rtf", "other.txt"});
  EXPECT_EQ(print.m_nShellCommand, CEditorCommandLineInfo::ShellCommand::kFilePrint);
  EXPECT_EQ(print.m_strFileName, "letter.rtf");
  EXPECT_TRUE(print.m_strPrinterName.empty());

  CEditorCommandLineInfo printTo;
  // After -pt the plain arguments are taken by position: file, printer, driver, port. A fifth one
  // leaves these unchanged, and the file name does not turn the print command into kFileOpen.
  printTo.Parse({"-pt", "letter.rtf", "Office Laser", "driver", "port", "more"});
  EXPECT_EQ(printTo.m_nShellCommand, CEditorCommandLineInfo::ShellCommand::kFilePrintTo);
  EXPECT_EQ(printTo.m_strFileName, "letter.rtf");
  EXPECT_EQ(printTo.m_strPrinterName, "Office Laser");
  EXPECT_EQ(printTo.m_strDriverName, "driver");
  EXPECT_EQ(printTo.m_strPortName, "port");
}

}  // namespace
