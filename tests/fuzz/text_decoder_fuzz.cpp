// Any bytes as trntool's standard input in each charset it reads, cut into
// pieces at places the input chooses: the result is well-formed UTF-8, a
// unit that fits no character costs that unit alone, and the line the
// input ends with comes out whole however the pieces fell.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "6-cli/text_encoding.h"
#include "tests/fuzz/utf16_text.h"

namespace {

bool WellFormedUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                  : lead >= 0xF0 && lead <= 0xF4   ? 4
                                                                   : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

void DecodeAndCheck(const TextEncoding& encoding, std::string_view bytes, unsigned cut, bool endsInStep = true) {
  TextDecoder decoder(encoding, "CP1250");
  std::string utf8;
  // Pieces of 1 to 16 bytes, as a pipe may hand them over.
  const size_t step = (cut & 15) + 1;
  for (size_t at = 0; at < bytes.size(); at += step) decoder.Decode(bytes.substr(at, step), utf8);
  decoder.Finish(utf8);
  if (!WellFormedUtf8(utf8)) std::abort();
  if (endsInStep && (utf8.size() < 3 || utf8.compare(utf8.size() - 3, 3, "\nZZ") != 0)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 20000) return 0;
  const unsigned cut = data[0];
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string units = bytes.substr(0, bytes.size() & ~size_t{1});
  DecodeAndCheck({"UTF-16LE", true}, "\xFF\xFE" + units + Utf16("\nZZ", false), cut);
  DecodeAndCheck({"UTF-16BE", true}, "\xFE\xFF" + units + Utf16("\nZZ", true), cut);
  DecodeAndCheck({"UTF-8", false}, bytes + "\nZZ", cut);
  DecodeAndCheck({"ISO-8859-2", false}, bytes + "\nZZ", cut);
  // What the text itself says it is.
  const std::string text = bytes + "\nZZ";
  // A UTF-16 mark the bytes start with makes the 8-bit ending two bytes of
  // one unit: only the UTF-8 is checked then.
  const TextEncoding found = DetectEncoding(text, "CP1250");
  DecodeAndCheck(found, text, cut, found.name.rfind("UTF-16", 0) != 0);
  return 0;
}
