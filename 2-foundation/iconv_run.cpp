#include "2-foundation/iconv_run.h"

#include <cerrno>

int IconvAppend(iconv_t cd, std::string_view& in, std::string& out) {
  char* inPtr = const_cast<char*>(in.data());
  size_t inLeft = in.size();
  char buffer[8192];
  int stop = 0;
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    out.append(buffer, sizeof buffer - outLeft);
    if (rc != static_cast<size_t>(-1) || errno == E2BIG) continue;
    stop = errno;
    break;
  }
  in.remove_prefix(in.size() - inLeft);
  return stop;
}
