#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

// A folder of the fuzz target's own for the files each input is written to,
// in memory where the system has a memory file system: writing a file and
// waiting for the disk for every input would make a target test a few
// dozen inputs a second instead of thousands. It goes when the process ends
// normally.
inline const std::filesystem::path& FuzzFolder() {
  struct Folder {
    std::filesystem::path path;
    Folder() {
      std::error_code error;
      const std::filesystem::path memory = "/dev/shm";
      const std::filesystem::path base =
          std::filesystem::is_directory(memory, error) && access(memory.c_str(), W_OK) == 0
              ? memory
              : std::filesystem::temp_directory_path();
      path = base / ("trn-fuzz-" + std::to_string(getpid()));
      std::filesystem::create_directories(path, error);
    }
    ~Folder() {
      std::error_code error;
      std::filesystem::remove_all(path, error);
    }
  };
  static const Folder folder;
  return folder.path;
}
