// Fuzz target of the packed data file reader: the input is the whole file,
// read as a single file and as a container, by position, by key and whole.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "2-foundation/packed_file.h"

namespace {

// A private folder for the input and the unpacked output, removed at exit.
struct Scratch {
  Scratch() {
    char pattern[] = "/tmp/trn-packed-fuzz-XXXXXX";
    if (mkdtemp(pattern) != nullptr) folder = pattern;
    input = folder + "/input.dat";
    output = folder + "/output.dat";
  }
  ~Scratch() {
    std::remove(input.c_str());
    std::remove(output.c_str());
    ::rmdir(folder.c_str());
  }
  std::string folder = "/tmp";
  std::string input;
  std::string output;
};

void ReadOpenSubFile() {
  std::vector<uint8_t> buffer(3 * g_nUnitSize);
  uint16_t copied = 0;
  for (int32_t position : {0, 1, 2000, g_nUnitSize, 5000, 3 * g_nUnitSize - 1, 65536}) {
    ReadPackedData(position, static_cast<uint16_t>(buffer.size()), buffer.data(), &copied);
    ReadPackedData(position, 100, buffer.data());
  }
  int32_t position = 0;
  for (uint32_t key : {0u, 1u, 0x61616161u, 0x7FFFFFFFu, 0xFFFFFFFFu})
    ReadPackedUnitByKey(key, &position, buffer.data());
  ClosePackedFile();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Scratch scratch;
  const std::string& input = scratch.input;
  std::FILE* file = std::fopen(input.c_str(), "wb");
  if (file == nullptr) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  if (OpenPackedFile(input) == 1) ReadOpenSubFile();
  for (int16_t index = 0; index < 3; ++index)
    if (OpenPackedSubFile(input, index) == 1) ReadOpenSubFile();
  UnpackPackedFile(input, scratch.output);
  std::remove(scratch.output.c_str());
  // A new file for every input: the reader keeps the last one open.
  std::remove(input.c_str());
  return 0;
}
