// Any bytes as pasted HTML: the conversion ends, and its RTF is 7-bit text
// that closes its group.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "5-models/html/html_to_rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;  // the passes are linear; long inputs only slow the search
  const std::string html(reinterpret_cast<const char*>(data), size);
  const std::string rtf = ConvertHtmlToRtf(html);
  if (rtf.size() < 4 || rtf.compare(rtf.size() - 4, 4, " } \n") != 0) std::abort();
  if (rtf.compare(0, 6, "{\\rtf1") != 0) std::abort();
  for (unsigned char c : rtf)
    if (c >= 0x80) std::abort();
  // The units of a clipboard text, taken from the same bytes.
  std::u16string units;
  for (size_t i = 0; i + 1 < size; i += 2) units.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  units.push_back(0);
  ConvertUnicodeToRtfText(reinterpret_cast<const uint16_t*>(units.data()), static_cast<int>(units.size()));
  return 0;
}
