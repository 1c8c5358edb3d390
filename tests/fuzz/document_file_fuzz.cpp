// Any bytes as a file to open: the type detection (with a converter that
// takes every compound file, so that its directory is searched) and the
// plain-text decoding never fail, and UTF-8 text writes back byte for byte.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "5-models/converters/plain_text.h"
#include "5-models/converters/track_file.h"
#include "5-models/doctypes/doc_types.h"

namespace {

class AnyCompoundFile : public TextConverter {
 public:
  bool IsFormatCorrect(const std::string&) override { return true; }
  bool ForeignToRtf(const std::string&, std::string&) override { return false; }
  bool RtfToForeign(const std::string&, const std::string&) override { return false; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool installed = [] {
    InstallConverter(kWordConverter, std::make_shared<AnyCompoundFile>());
    return true;
  }();
  (void)installed;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  char path[] = "/tmp/document-file-fuzz-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return 0;
  if (write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    close(fd);
    unlink(path);
    return 0;
  }
  close(fd);
  const int type = DetectDocType(path);
  unlink(path);
  if (type < 0 || type >= kDocTypeCount) std::abort();

  std::u16string text;
  PlainTextForm form;
  const bool decoded = DecodePlainText(bytes, "CP1250", text, form);
  if (decoded != (bytes.find('\0') == std::string::npos)) std::abort();
  if (decoded && form.encoding != PlainTextForm::kCodePage && bytes.find('\r') == std::string::npos) {
    if (EncodePlainText(text, "CP1250", form) != bytes) std::abort();
  }
  return 0;
}
