#include "tools/private_settings.h"

#include <cstdlib>
#include <system_error>

#include "foundation/ini_profile.h"
#include "foundation/settings_paths.h"

namespace fs = std::filesystem;

PrivateSettings::PrivateSettings(LeftoverRemover& remover) : before_(Profile().Path()) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr) configBefore_ = config;
  hadConfig_ = config != nullptr;
  const std::string userFolder = SettingsFolderName();

  folder_ = remover.MakeFolder((fs::temp_directory_path() / "trntool-XXXXXXXXXX").string());
  if (folder_.empty()) return;
  const fs::path folder = folder_ / "Quenvar";
  std::error_code error;
  fs::create_directory(folder, error);
  for (const char* file : {"Zylan32.INI", "ZYLDCTM.INI"}) {
    const fs::path user = fs::path(userFolder) / file;
    if (!userFolder.empty() && fs::is_regular_file(user, error)) fs::copy_file(user, folder / file, error);
  }
  setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
  Profile().SetPath(folder / "Zylan32.INI");
  // The copy goes when the command ends: no need to wait for the disk.
  Profile().SetSyncWrites(false);
  ready_ = fs::is_directory(folder, error);
}

PrivateSettings::~PrivateSettings() {
  Profile().SetSyncWrites(true);
  Profile().SetPath(before_);
  if (hadConfig_) {
    setenv("XDG_CONFIG_HOME", configBefore_.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
  RemoveFolder();
}

void PrivateSettings::RemoveFolder() {
  std::error_code error;
  if (!folder_.empty()) fs::remove_all(folder_, error);
  folder_.clear();
}
