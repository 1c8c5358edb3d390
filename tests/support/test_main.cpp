// Shared main of every test program: each run gets its own settings home and
// data folder so no test ever reads or writes the user's files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  TempDir home("trn-home");
  std::filesystem::create_directories(home.Path() / "config");
  std::filesystem::create_directories(home.Path() / "data");
  setenv("XDG_CONFIG_HOME", (home.Path() / "config").c_str(), 1);
  setenv("HOME", home.Path().c_str(), 1);
  // Caches and user data under the run's own home too.
  unsetenv("XDG_CACHE_HOME");
  unsetenv("XDG_DATA_HOME");
  setenv("TRN_DATA_DIR", (home.Path() / "data").c_str(), 1);
  unsetenv("TRNLOCK");
  unsetenv("TRNLAN");
  return RUN_ALL_TESTS();
}
