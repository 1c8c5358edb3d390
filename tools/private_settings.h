#pragma once

#include <filesystem>
#include <string>

#include "tools/leftover_remover.h"

// The engine reads its options from the user's settings and writes them
// back when it goes; it also looks for the dictionary settings there. A
// command that runs the engine runs it on private copies in a temporary
// settings folder, so choosing a pair there never changes what the user
// chose in the program, and no settings folder is made for the user. The
// folder goes when the object goes, or with the remover when the run is
// killed.
class PrivateSettings {
 public:
  explicit PrivateSettings(LeftoverRemover& remover);
  ~PrivateSettings();
  PrivateSettings(const PrivateSettings&) = delete;
  PrivateSettings& operator=(const PrivateSettings&) = delete;

  bool Ready() const { return ready_; }
  // Removes the folder now, for a run that ends without unwinding.
  void RemoveFolder();

 private:
  std::filesystem::path before_;
  std::filesystem::path folder_;
  std::string configBefore_;
  bool hadConfig_ = false;
  bool ready_ = false;
};
