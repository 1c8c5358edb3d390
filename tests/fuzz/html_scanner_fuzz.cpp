// Any bytes as an HTML page scanned block by block as the file translation
// does: the scan always moves on, stays inside the block and keeps its
// sentences within the limit.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "5-models/html/html_scanner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CHtmlScanner scanner;
  const size_t blockSize = size > 0 ? 1 + data[0] % 254 : 1;
  size_t pos = 0;
  int steps = 0;
  while (pos < size) {
    const size_t length = std::min(blockSize, size - pos);
    int p = 0;
    int stalls = 0;
    while (p < static_cast<int>(length)) {
      scanner.block = data + pos + p;
      scanner.blockLength = static_cast<int>(length) - p;
      scanner.textStart = scanner.textEnd = 0;
      ScanHtmlBlock(&scanner);
      if (scanner.textStart < 0 || scanner.textStart > scanner.blockLength) std::abort();
      if (scanner.textEnd < -1 || scanner.textEnd > scanner.blockLength) std::abort();
      if (scanner.text.size() > 20001 * 2 + 16) std::abort();
      if (scanner.state == 3) scanner.text.clear();
      // A stop on the block's first byte is followed by progress.
      stalls = scanner.textEnd == -1 ? stalls + 1 : 0;
      if (stalls > 2) std::abort();
      p += scanner.textEnd + 1;
      if (++steps > 10 * static_cast<int>(size) + 100) std::abort();
    }
    pos += length;
  }
  return 0;
}
