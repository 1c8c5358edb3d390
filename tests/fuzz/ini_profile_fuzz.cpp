// Any bytes as a settings file: reads never fail, and a written value
// always reads back, whatever the file held before. The file lives in
// memory (tests/fuzz/fuzz_folder.h): the writes wait for no disk.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "2-foundation/ini_profile.h"
#include "tests/fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path path = FuzzFolder() / "settings.ini";
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  IniProfile profile(path);
  // Names taken from the input itself, so that they sometimes match.
  const std::string section = bytes.substr(0, std::min<size_t>(size, 6));
  const std::string key = size > 6 ? bytes.substr(6, 4) : "k";
  profile.GetProfileString(section, key, "d");
  profile.GetProfileInt(section, key, 3);
  profile.GetProfileInt("S", "k", 3);
  if (profile.WriteProfileString(section, key, "value") && profile.GetProfileString(section, key) != "value")
    std::abort();
  if (!profile.WriteProfileString("Fuzz", "Key", "x")) std::abort();
  if (IniProfile(path).GetProfileString("fuzz", "key") != "x") std::abort();
  std::filesystem::remove(path);
  return 0;
}
