/*
 * Settles the interface language and loads its string table. ReadInterfaceLanguage stores the
 * language number that table loading and the help file name then use. InitInstance does not decide
 * the language itself, so ReadInterfaceLanguage or SetInterfaceLanguage has to come first for the
 * user's choice to count.
 */
#include "7-front/app/base/root_app.h"

#include <cstdio>

#include "7-front/app/base/interface_language.h"
#include "7-front/app/base/shared_settings.h"
#include "2-foundation/code_page.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/path_helpers.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"

namespace {

std::string ToUtf8(std::string_view text) { return CodePageToUtf8(text, "CP1250"); }

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

int CQX_RootApp::LanguageFromLetter(std::string_view text) {
  std::string upper;
  for (char c : text) upper += AsciiUpper(c);
  for (const InterfaceLanguage& entry : kInterfaceLanguages)
    if (upper == entry.letter) return entry.language;
  return -1;
}

const char* CQX_RootApp::GetLanguageLetter(int language) {
  for (const InterfaceLanguage& entry : kInterfaceLanguages)
    if (entry.language == language) return entry.letter;
  return "C";
}

bool CQX_RootApp::InitInstance() { return LoadInterfaceLibrary(); }

int CQX_RootApp::ReadInterfaceLanguage() {
  // 0 stands for undecided, so a language set beforehand is kept.
  if (m_nInterfaceLanguage != 0) return 1;
  int language = LanguageFromLetter(GetSharedProfileString("Language", "Language of Menu"));
  // A setting of "a" or "A" gives 9 and the locale is not asked; an empty or unknown text gives -1
  // and the locale decides. That may answer 0, which leaves the language undecided.
  if (language == -1 || language > 65000) language = LanguageFromLocaleName(UserMessageLocale());
  m_nInterfaceLanguage = language;
  return 1;
}

char CQX_RootApp::LoadedTableLetter() const {
  return m_languageLibraries.empty() ? '\0' : m_languageLibraries.front().letter;
}

std::string CQX_RootApp::GetHelpFilePath() const {
  return std::string("Zylan32") + GetLanguageLetter(m_nInterfaceLanguage) + ".CHM";
}

std::string CQX_RootApp::GetSharedProfileString(std::string_view section, std::string_view key,
                                                std::string_view defaultValue) const {
  std::string shared;
  const IniProfile* profile = &Profile();
  // Declared outside the branch because profile may point to it until the value is read. Once a
  // shared file is found, the program's own file is not consulted, even for a key the shared one
  // lacks.
  IniProfile sharedProfile;
  if (GetSharedSettingsPath(shared)) {
    sharedProfile.SetPath(shared);
    profile = &sharedProfile;
  }
  return Utf8ToCodePage(profile->GetProfileString(ToUtf8(section), ToUtf8(key), ToUtf8(defaultValue)), "CP1250");
}

bool CQX_RootApp::LoadInterfaceLibrary() {
  LanguageLibrary library;
  library.language = m_nInterfaceLanguage;
  if (library.language == 0) {
    library.language = kLanguageEnglish;
    library.flags |= 1;
  }
  const std::string dataFolder = GetProgramDataFolder();
  // A language outside the table, such as French (12), already gets "C" here; the file check below
  // covers a listed language whose table file is missing.
  char letter = GetLanguageLetter(library.language)[0];
  // A language without a table of its own gets the Czech one.
  if (!FileExists(dataFolder + "strings/" + letter + ".txt")) letter = 'C';
  std::string error;
  if (!LoadStringTable(dataFolder, letter, &error)) {
    // The program goes on with what could be read (nothing, without a
    // table at all); the reason goes to standard error.
    std::fprintf(stderr, "zylan32: user-interface strings: %s\n", error.c_str());
  }
  // The Czech file may be missing too, so the file is checked again; without it the letter stays
  // '\0', which LoadedTableLetter then reports.
  if (FileExists(dataFolder + "strings/" + letter + ".txt")) library.letter = letter;
  m_languageLibraries.push_back(library);
  return true;
}
