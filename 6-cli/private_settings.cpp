#include "6-cli/private_settings.h"

#include "2-foundation/ini_profile.h"
#include "2-foundation/settings_paths.h"

PrivateSettings::PrivateSettings() : before_(Profile().Path()) {
  // Named without making the folder: a user without one keeps having none.
  const std::string folder = SettingsFolderName();
  Profile().SetPathInMemory(folder.empty() ? std::filesystem::path() : std::filesystem::path(folder) / "Zylan32.INI");
}

PrivateSettings::~PrivateSettings() { Profile().SetPath(before_); }
