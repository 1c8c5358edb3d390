// Any bytes as a settings file behind one to three UTF-8 byte-order marks
// (the first byte of the input says how many): a written setting reads
// back, from the same profile and from a new one, and the file keeps its
// mark.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "2-foundation/ini_profile.h"
#include "tests/fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static const std::filesystem::path path = FuzzFolder() / "marked.ini";
  std::string file;
  for (int i = 0; i <= data[0] % 3; ++i) file += "\xEF\xBB\xBF";
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  file += rest;
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << file;
  }
  IniProfile profile(path);
  // A section named by the input's first line, as long as it makes one.
  std::string section = rest.substr(0, std::min<size_t>(rest.find_first_of("\r\n]"), 8));
  if (section.find('\0') != std::string::npos || section.find_first_not_of(" \t") == std::string::npos)
    section = "S";
  if (profile.WriteProfileString(section, "Key", "value") && profile.GetProfileString(section, "Key") != "value")
    std::abort();
  if (!profile.WriteProfileString("Fuzz", "Key", "x")) std::abort();
  if (profile.GetProfileString("fuzz", "key") != "x") std::abort();
  if (IniProfile(path).GetProfileString("fuzz", "key") != "x") std::abort();
  std::ifstream in(path, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (written.compare(0, 3, "\xEF\xBB\xBF") != 0) std::abort();
  std::filesystem::remove(path);
  return 0;
}
