// Any bytes as a file to translate, from the file to a new file as the
// program does it: the charset found and converted, the text cut into
// sentences, the page scanned, the translation written. The first byte
// chooses a page or a text and the output mode. Whatever the input, the
// routine finishes the file; a page's translation opens no tag the page did
// not have; a text in the program's own code page comes back as it was
// when every sentence is given back unchanged.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "1-platform/ui/notifier.h"
#include "5-models/html/file_translation.h"
#include "5-models/html/unicode_text.h"
#include "tests/fuzz/fuzz_folder.h"

namespace {

// Gives pieces back unchanged, or (for some inputs) with brackets around
// them: a translation that adds markup characters of its own.
class Translator : public TextTranslator {
 public:
  bool IsDictionaryOpen() override { return true; }
  int Direction() override { return direction; }
  int LanguageIndex() override { return 0; }
  void TranslateString(std::string& text) override {
    if (marking) text = "<" + text + ">";
  }
  int direction = 0;
  bool marking = false;
};

class Silent : public Notifier {
 public:
  MessageResult ShowMessageBox(const MessageRequest&) override { return MessageResult::kOk; }
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 64 * 1024) return 0;
  static Silent silent;
  SetNotifier(&silent);
  static const std::string in = (FuzzFolder() / "in").string(), out = (FuzzFolder() / "out").string();
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::ofstream(in, std::ios::binary | std::ios::trunc) << bytes;
  const bool html = (data[0] & 1) != 0;
  const int mode = 1 + (data[0] >> 1) % 3;
  Translator translator;
  translator.direction = (data[0] >> 3) & 1;
  translator.marking = (data[0] & 0x10) != 0;
  const int done = html ? TranslateHtmlFile(in, out, mode, &translator, nullptr)
                        : TranslateTextFile(in, out, mode, &translator, nullptr);
  if (done != 1) std::abort();
  const std::string result = ReadAll(out);
  if (html) {
    // The declaration of the charset adds at most three tags.
    if (std::count(result.begin(), result.end(), '<') > std::count(bytes.begin(), bytes.end(), '<') + 3)
      std::abort();
  } else if (mode == 1 && !translator.marking && bytes.compare(0, 3, "\xEF\xBB\xBF") != 0 &&
             bytes.compare(0, 2, "\xFF\xFE") != 0 && bytes.compare(0, 2, "\xFE\xFF") != 0) {
    const bool utf8 =
        IsValidUtf8(bytes) && std::any_of(bytes.begin(), bytes.end(), [](char c) { return c & 0x80; });
    // Text in the code page comes back as it was, a NUL as a blank.
    std::string expected = bytes;
    std::replace(expected.begin(), expected.end(), '\0', ' ');
    if (!utf8 && result != expected) std::abort();
  }
  SetNotifier(nullptr);
  return 0;
}
