// Any bytes as an OEM text file, read as a document reads it and written
// back: every byte gives one byte in the Windows code page of the pane (a
// character the other side lacks becomes '?'), in each of the three pairs
// of code pages, and what is written back reads back as the same text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/fuzz/fuzz_folder.h"
#include "5-models/converters/track_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = (FuzzFolder() / "oem.txt").string();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (const char* codePage : {"CP1250", "CP1251", "CP1252"}) {
    const std::string ansi = COEMFile::OemToAnsi(bytes, codePage);
    if (ansi.size() != bytes.size()) std::abort();
    const std::string oem = COEMFile::AnsiToOem(ansi, codePage);
    if (oem.size() != ansi.size()) std::abort();
    // Through a file, as a document opens and saves it.
    COEMFile file(nullptr, codePage);
    FileError error;
    if (!file.WriteAll(path, ansi, error)) std::abort();
    std::string read;
    if (!file.ReadAll(path, read, error)) std::abort();
    if (read != COEMFile::OemToAnsi(oem, codePage)) std::abort();
  }
  return 0;
}
