// Morphology set-up and word analysis over any bytes taken as a container:
// a broken file must fail or analyse, never crash or read out of bounds.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/morphology.h"

namespace {

const std::string& ScratchPath() {
  static const std::string path = [] {
    char pattern[] = "/tmp/trn-morph-fuzz-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd >= 0) close(fd);
    std::atexit([] { std::remove(ScratchPath().c_str()); });
    return std::string(pattern);
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the pair, the direction and source-only loading.
  static const char* const kPairs[] = {"EN", "GR", "RU", "XX"};
  const uint8_t choice = data[0];
  FILE* file = std::fopen(ScratchPath().c_str(), "wb");
  if (file == nullptr) return 0;
  std::fwrite(data + 1, 1, size - 1, file);
  std::fclose(file);

  if (InitMorphology(kPairs[choice & 3], ScratchPath(), (choice >> 2) & 1)) {
    SetReverseDirection((choice >> 3) & 1);
    static const char* const kWords[] = {"a",
                                         "hrady",
                                         "\x9E"
                                         "eny",
                                         "houses",
                                         "went",
                                         "zzzzzzzz",
                                         ""};
    char out[1024];
    for (int16_t mode : {1, 2}) {
      SelectLexicon(mode);
      for (const char* word : kWords) AnalyzeWord(word, out, sizeof out);
      GetStemLength("walking");
    }
    SetReverseDirection(0);
  }
  FreeMorphology();
  return 0;
}
