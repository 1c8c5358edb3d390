#include "foundation/code_page.h"

#include <iconv.h>

#include <cerrno>

namespace {

// Bytes to step over at a UTF-8 character that cannot be converted: its
// lead byte and the continuation bytes (10xxxxxx) after it, at most three.
std::size_t Utf8SkipLength(const char* text, std::size_t left) {
  std::size_t n = 1;
  while (n < left && n < 4 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
  return n;
}

std::string Convert(std::string_view in, const char* from, const char* to, bool inIsUtf8) {
  std::string out;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    // No converter: keep ASCII, mark the rest.
    out.reserve(in.size());
    for (unsigned char c : in) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
  }
  out.resize(in.size() * 4 + 16);
  char* inPtr = const_cast<char*>(in.data());
  std::size_t inLeft = in.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  while (inLeft > 0) {
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) {
      const std::size_t used = out.size() - outLeft;
      out.resize(out.size() * 2);
      outPtr = out.data() + used;
      outLeft = out.size() - used;
      continue;
    }
    // EILSEQ or a sequence cut short at the end: one '?' for it.
    std::size_t skip = inIsUtf8 ? Utf8SkipLength(inPtr, inLeft) : 1;
    if (errno == EINVAL) skip = inLeft;
    inPtr += skip;
    inLeft -= skip;
    if (outLeft == 0) {
      const std::size_t used = out.size();
      out.resize(out.size() * 2);
      outPtr = out.data() + used;
      outLeft = out.size() - used;
    }
    *outPtr++ = '?';
    --outLeft;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  out.resize(out.size() - outLeft);
  iconv_close(cd);
  return out;
}

}  // namespace

std::string Utf8ToCodePage(std::string_view utf8, const char* codePage) {
  return Convert(utf8, "UTF-8", codePage, true);
}

std::string CodePageToUtf8(std::string_view text, const char* codePage) {
  return Convert(text, codePage, "UTF-8", false);
}
