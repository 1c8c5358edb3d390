#pragma once

#include <string>
#include <string_view>

// Where the program keeps its settings and finds its data.

// The user's settings folder, $XDG_CONFIG_HOME/Quenvar/ (or
// ~/.config/Quenvar/), created when missing; ends in '/'. Empty when no
// home is known. There is one settings folder per user on this system, so
// the common flag selects the same folder.
std::string GetSettingsFolder(int common = 0);
// The same folder's name, without creating it.
std::string SettingsFolderName();
// The settings folder + "Zylan32.INI".
std::string GetUserSettingsPath(int common = 0);
// The settings folder + "ZYLDCTM.INI", the dictionary settings.
std::string GetDictSettingsPath(int common = 0);

// The program's data folder, ending in '/': $TRN_DATA_DIR when set, else
// share/zylan32 of the installation beside the program (../share/zylan32
// from the program's folder), else the build tree's share/zylan32.
std::string GetProgramDataFolder();

// An integer of the dictionary settings: from "ZYLDCTM1.INI" in the data
// folder when that file exists, else from the user's "ZYLDCTM.INI". Reading
// them makes no settings folder (nor does FindLanguageData).
int GetDictIniInt(std::string_view section, std::string_view key, int defaultValue);

// Finds the data file of the language of a pair name (its name is string
// resource 2101 + the language index). Looks, in this order, in the folders
// of key "PATH" of section "DIRECTORIES" of the user's dictionary settings,
// then of "ZYLDCTM1.INI" in the data folder, then of the environment
// variable named by string 109 (folders separated by ';' or ','), then in
// the data folder. Only absolute folders count, never the current one; file
// names match without regard to case. 1 and the path when found; 0 with
// the last candidate otherwise.
int FindLanguageData(std::string_view pairName, std::string& path);
// The same for the target language given ("CZ" or "SK") rather than the
// settings' one.
int FindLanguageDataFor(std::string_view pairName, std::string_view target, std::string& path);
