// Loads arbitrary bytes as a record-array file into each kind of array.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "2-foundation/dyn_prom.h"

// Puts the input in a fresh temporary file that four arrays with different record layouts load in
// turn. The descriptor is closed before the first load, and once the file exists each way out
// unlinks it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  char path[] = "/tmp/dyn-prom-fuzz-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return 0;
  if (size > 0 && write(fd, data, size) != static_cast<ssize_t>(size)) {
    close(fd);
    unlink(path);
    return 0;
  }
  close(fd);
  const uint32_t code = 0x31323334;
  auto plain = oDynProm::Create(6, 2, &code);
  plain->LoadFromFile(path);
  auto numbered = oDynPromCode::Create(8, 1, nullptr);
  numbered->LoadFromFile(path);
  // The record size follows the platform's pointer: 12 bytes where a pointer takes 8.
  auto nested = oDynPromThis::Create(sizeof(void*) + 4, 1);
  if (nested->LoadFromFile(path)) nested->ReleaseAll();
  auto numberedNested = oDynPromCodeThis::Create(4 + sizeof(void*), 1);
  if (numberedNested->LoadFromFile(path)) numberedNested->ReleaseAll();
  unlink(path);
  return 0;
}
