#include "tools/private_settings.h"

#include "foundation/ini_profile.h"
#include "foundation/settings_paths.h"

PrivateSettings::PrivateSettings() : before_(Profile().Path()) {
  // Named without making the folder: a user without one keeps having none.
  const std::string folder = SettingsFolderName();
  Profile().SetPathInMemory(folder.empty() ? std::filesystem::path() : std::filesystem::path(folder) / "Zylan32.INI");
}

PrivateSettings::~PrivateSettings() { Profile().SetPath(before_); }
