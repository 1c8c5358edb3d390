// Reads arbitrary bytes as RTF; whatever it gives, writing it and reading
// that again must give the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "5-models/rtf/rtf_reader.h"
#include "5-models/rtf/rtf_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RtfDocument doc;
  if (!ReadRtf(std::string_view(reinterpret_cast<const char*>(data), size), doc)) return 0;
  RtfDocument again;
  if (!ReadRtf(WriteRtf(doc), again) || again.text != doc.text) std::abort();
  return 0;
}
