/*
 * Feeds text through iconv by way of a fixed buffer, and tells a charset's code unit width from
 * its name.
 */
#include "2-foundation/iconv_run.h"

#include <cerrno>
#include <string>

int IconvAppend(iconv_t cd, std::string_view& in, std::string& out) {
  char* inPtr = const_cast<char*>(in.data());
  size_t inLeft = in.size();
  char buffer[8192];
  int stop = 0;
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    // Bytes converted before an error count too, so they are appended before rc is tested.
    out.append(buffer, sizeof buffer - outLeft);
    // E2BIG means a full buffer; the next round resumes at the advanced inPtr.
    if (rc != static_cast<size_t>(-1) || errno == E2BIG) continue;
    stop = errno;
    break;
  }
  in.remove_prefix(in.size() - inLeft);
  return stop;
}

size_t CharsetUnitBytes(std::string_view charset) {
  std::string name;
  // "utf-16le" becomes "UTF16LE" and so matches a prefix below.
  for (const char c : charset)
    if (c != '-' && c != '_') name += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  if (name.starts_with("UTF16") || name.starts_with("UCS2") || name == "UNICODE" ||
      name.starts_with("UNICODELITTLE") || name.starts_with("UNICODEBIG"))
    return 2;
  if (name.starts_with("UTF32") || name.starts_with("UCS4")) return 4;
  return 1;
}
