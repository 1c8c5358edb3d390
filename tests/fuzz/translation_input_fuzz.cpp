// Any bytes as the text of a file to translate, in each charset the reader
// converts (UTF-16 of either order with its mark, UTF-8, a named 8-bit
// charset): a unit that fits no character costs that unit, never the text
// after it, so a line the input ends with always comes out whole.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "5-models/html/translation_input.h"
#include "tests/fuzz/fuzz_folder.h"
#include "tests/fuzz/utf16_text.h"

namespace {

void ReadAndCheck(const std::string& file, const std::string& charset, bool html, bool endsInStep = true) {
  static const std::string path = (FuzzFolder() / "input.txt").string();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << file;
  }
  TranslationInput input;
  if (!input.Open(path, html, charset, "CP1250")) std::abort();
  std::string text;
  while (input.Next(text)) {
  }
  if (input.Error() != 0) std::abort();
  // The last line, "\nZZ" in every charset here, survives whatever came before.
  if (endsInStep && (text.size() < 3 || text.compare(text.size() - 3, 3, "\nZZ") != 0)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 40000) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // Whole units only: a byte left over would shift the ending line itself.
  const std::string units = bytes.substr(0, size & ~size_t{1});
  ReadAndCheck("\xFF\xFE" + units + Utf16("\nZZ", false), "", false);
  ReadAndCheck("\xFE\xFF" + units + Utf16("\nZZ", true), "", false);
  ReadAndCheck("\xFF\xFE" + units + Utf16("\nZZ", false), "UTF-16LE", false);
  ReadAndCheck(bytes + "\nZZ", "UTF-8", false);
  ReadAndCheck(bytes + "\nZZ", "ISO-8859-2", false);
  // A UTF-16 mark the bytes start with decides: the 8-bit ending is then
  // no whole line of it.
  const bool utf16Mark = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
  ReadAndCheck(bytes + "\nZZ", "", false, !utf16Mark);
  // A page may declare any charset, one with wider units too: read for
  // its safety only.
  ReadAndCheck(bytes + "\nZZ", "", true, false);
  return 0;
}
