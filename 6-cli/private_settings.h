#pragma once

#include <filesystem>

// The engine reads its options from the user's settings and writes them
// back as it works and when it goes. A command that runs the engine keeps
// the user's settings file in memory while the object lives: read once,
// every write kept in memory, nothing written to disk. So choosing a pair
// there never changes what the user chose in the program, no settings
// folder is made for the user, and a run that is killed leaves nothing
// behind. The dictionary settings are only read (2-foundation/settings_paths.h).
class PrivateSettings {
 public:
  PrivateSettings();
  ~PrivateSettings();
  PrivateSettings(const PrivateSettings&) = delete;
  PrivateSettings& operator=(const PrivateSettings&) = delete;

 private:
  std::filesystem::path before_;
};
