#pragma once

#include <string>
#include <vector>

// The system keyboard layout chosen for each translation language, kept in
// the program's settings file, and how the layout dialog names layouts.

// One language's choice: the language index (its name is string 2000 +
// index) and the language identifier of its layout, -1 for none.
struct s_key {
  int language = 0;
  int keyboard = -1;
};
using CKeyboards = std::vector<s_key>;

// The settings section of the list.
inline constexpr int kStrKeyboardSection = 57;
inline constexpr int kStrLanguageNames = 2000;
inline constexpr int kStrLayoutNames = 7000;

// The 107 language identifiers the layout names are given for: position k
// is named by string 7000 + k.
const std::vector<int>& LayoutLanguageIds();
// Position of the identifier in that table, -1 when it has none.
int LayoutNamePosition(int languageId);
// The layout's name: string 7000 + position, or the identifier in lower-case
// hexadecimal when the table has none (or the string table lacks it).
std::string LayoutName(int languageId);

// Reads the list from the settings file: language 0, then the languages of
// strings 2002-2014 by their index; a language without a value has -1.
CKeyboards LoadKeyboardSettings(const std::string& settingsPath);
// Writes every entry under its language's name; false when the file could
// not be written.
bool SaveKeyboardSettings(const std::string& settingsPath, const CKeyboards& list);
// The layout for a keyboard language index as the emulation takes it:
// entries are numbered 0 for language 0 and n for language n + 1; -1 when
// the list has none.
int KeyboardForLanguage(const CKeyboards& list, int languageIndex);

// The layout dialog's description: string 3002, the language's name with
// its first letter lower-cased, string 3003 and the layout's name.
std::string LayoutDescription(const std::string& languageName, const std::string& layoutName);
