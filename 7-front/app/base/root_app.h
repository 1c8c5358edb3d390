#pragma once

#include <string>
#include <string_view>
#include <vector>

// The application base: decides the user-interface language, loads that
// language's string table (every text of the program comes from it by
// number), reads the settings file shared by the maker's programs and
// names the help file. One object per process, user-interface thread only.
class CQX_RootApp {
 public:
  CQX_RootApp() = default;
  virtual ~CQX_RootApp() = default;
  CQX_RootApp(const CQX_RootApp&) = delete;
  CQX_RootApp& operator=(const CQX_RootApp&) = delete;

  // Loads the interface string table; false when nothing could be loaded.
  virtual bool InitInstance();
  virtual int ExitInstance() { return 0; }

  // Decides the language unless it is decided already: the shared settings
  // file's "Language of Menu", else the user's locale. Answers 1.
  virtual int ReadInterfaceLanguage();
  virtual int GetInterfaceLanguage() const { return m_nInterfaceLanguage; }
  // Sets the language before start-up decides it (the command line's).
  void SetInterfaceLanguage(int language) { m_nInterfaceLanguage = language; }

  // The letter of the string table actually loaded ('\0' before loading or
  // when none could be).
  char LoadedTableLetter() const;

  // The language whose letter equals the text upper-cased (ASCII letters
  // only), or -1.
  static int LanguageFromLetter(std::string_view text);
  // The letter of a language; "C" when it is not in the table.
  static const char* GetLanguageLetter(int language);

  // "Zylan32" + the interface language's letter + ".CHM".
  std::string GetHelpFilePath() const;

  // A value of the shared settings file when it exists, else of the
  // program's own settings file. Section, key and value in code page 1250.
  std::string GetSharedProfileString(std::string_view section, std::string_view key,
                                     std::string_view defaultValue = {}) const;

 protected:
  struct LanguageLibrary {
    int language = 0;
    char letter = '\0';  // '\0': no table could be loaded
    int flags = 0;       // bit 0: no language was decided and English was taken
  };

  int m_nInterfaceLanguage = 0;
  std::vector<LanguageLibrary> m_languageLibraries;

 private:
  bool LoadInterfaceLibrary();
};
