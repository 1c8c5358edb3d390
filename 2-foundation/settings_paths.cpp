#include "2-foundation/settings_paths.h"

#include <cstdlib>
#include <vector>

#include "2-foundation/ini_profile.h"
#include "2-foundation/letters.h"
#include "2-foundation/pair_target.h"
#include "2-foundation/path_helpers.h"
#include "2-foundation/string_table.h"

#ifndef TRN_BUILD_DATA_DIR
#define TRN_BUILD_DATA_DIR ""
#endif

namespace {

const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0' ? value : nullptr;
}

}  // namespace

std::string SettingsFolderName() {
  std::string folder;
  if (const char* config = NonEmptyEnv("XDG_CONFIG_HOME")) {
    folder = config;
  } else if (const char* home = NonEmptyEnv("HOME")) {
    folder = home;
    AddBackslash(folder);
    folder += ".config";
  } else {
    return std::string();
  }
  AddBackslash(folder);
  folder += "Quenvar";
  AddBackslash(folder);
  return folder;
}

std::string GetSettingsFolder(int /*common*/) {
  std::string folder = SettingsFolderName();
  if (folder.empty()) return folder;
  CreateFolderPath(folder);
  return IsDirectory(folder) ? folder : std::string();
}

namespace {

constexpr char kDictSettingsFile[] = "ZYLDCTM.INI";

// The file of that name in the folder; none without a folder.
std::string FileIn(const std::string& folder, const char* name) {
  return folder.empty() ? std::string() : folder + name;
}

}  // namespace

std::string GetUserSettingsPath(int common) { return FileIn(GetSettingsFolder(common), "Zylan32.INI"); }

std::string GetDictSettingsPath(int common) { return FileIn(GetSettingsFolder(common), kDictSettingsFile); }

namespace {

// share/zylan32 of the installation beside the program, when it is there.
std::string DataFolderBesideProgram() {
  std::string program, folder;
  GetProgramPath(program);
  GetFileFolder(program, folder);
  if (!folder.empty()) folder += "../share/zylan32";
  return IsDirectory(folder) ? folder : std::string();
}

}  // namespace

std::string GetProgramDataFolder() {
  std::string folder;
  if (const char* data = NonEmptyEnv("TRN_DATA_DIR")) {
    folder = data;
  } else {
    // Asked for at every file the engine opens: once found, the folder is
    // not looked at again; a missing one is looked for at every call.
    static const std::string found = DataFolderBesideProgram();
    folder = found.empty() ? DataFolderBesideProgram() : found;
    if (folder.empty()) folder = TRN_BUILD_DATA_DIR;
  }
  AddBackslash(folder);
  return folder;
}

namespace {

// The user's dictionary settings, for reading: naming it makes no folder.
std::string UserDictSettingsName() { return FileIn(SettingsFolderName(), kDictSettingsFile); }

// The program's own dictionary settings file, when it has one.
std::string ProgramDictSettings() {
  const std::string folder = GetProgramDataFolder();
  return folder.empty() ? std::string() : FindFileNoCase(folder, "ZYLDCTM1.INI");
}

// Splits a folder list at ';' and ','.
void AddFolders(std::string_view list, std::vector<std::string>& folders) {
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find_first_of(";,", start);
    if (end == std::string_view::npos) end = list.size();
    folders.emplace_back(list.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

int GetDictIniInt(std::string_view section, std::string_view key, int defaultValue) {
  std::string path = ProgramDictSettings();
  if (path.empty()) path = UserDictSettingsName();
  if (path.empty()) return defaultValue;
  return IniProfile(path).GetProfileInt(section, key, defaultValue);
}

int FindLanguageData(std::string_view pairName, std::string& path) {
  return FindLanguageDataFor(pairName, TargetLanguageCode(), path);
}

int FindLanguageDataFor(std::string_view pairName, std::string_view target, std::string& path) {
  path.clear();
  const std::string name = DataFileForTarget(LoadResourceString(2101 + GetLanguageIndex(pairName)), target);
  if (name.empty()) return 0;

  std::vector<std::string> folders;
  const std::string userSettings = UserDictSettingsName();
  if (!userSettings.empty())
    AddFolders(IniProfile(userSettings).GetProfileString("DIRECTORIES", "PATH"), folders);
  const std::string programSettings = ProgramDictSettings();
  if (!programSettings.empty())
    AddFolders(IniProfile(programSettings).GetProfileString("DIRECTORIES", "PATH"), folders);
  const std::string variable = LoadResourceString(109);
  if (!variable.empty())
    if (const char* list = NonEmptyEnv(variable.c_str())) AddFolders(list, folders);

  for (std::string folder : folders) {
    // As written, then without leading spaces.
    for (int pass = 0; pass < 2; ++pass) {
      if (pass == 1) {
        const size_t first = folder.find_first_not_of(' ');
        if (first == 0 || first == std::string::npos) break;
        folder.erase(0, first);
      }
      // A relative folder would depend on where the program was started.
      if (folder.empty() || folder[0] != '/') continue;
      AddBackslash(folder);
      const std::string found = FindFileNoCase(folder, name);
      if (!found.empty()) {
        path = found;
        return 1;
      }
    }
  }
  const std::string dataFolder = GetProgramDataFolder();
  const std::string found = FindFileNoCase(dataFolder, name);
  path = found.empty() ? dataFolder + name : found;
  return found.empty() ? 0 : 1;
}
