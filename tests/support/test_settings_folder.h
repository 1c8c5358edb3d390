#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "2-foundation/ini_profile.h"

// Settings of a test's own while it lives: the settings file `folder`/
// Zylan32.INI and the user's settings folder under `folder`/config
// (XDG_CONFIG_HOME); the earlier ones again when it goes.
class TestSettingsFolder {
 public:
  explicit TestSettingsFolder(const std::filesystem::path& folder) {
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) oldConfig_ = old;
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    Profile().SetPath(folder / "Zylan32.INI");
  }
  ~TestSettingsFolder() {
    Profile().SetPath({});
    if (oldConfig_) {
      setenv("XDG_CONFIG_HOME", oldConfig_->c_str(), 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
  }
  TestSettingsFolder(const TestSettingsFolder&) = delete;
  TestSettingsFolder& operator=(const TestSettingsFolder&) = delete;

 private:
  std::optional<std::string> oldConfig_;
};
