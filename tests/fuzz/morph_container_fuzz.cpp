// Morphology set-up and word analysis over any bytes taken as a container:
// a broken file must fail or analyse, never crash or read out of bounds.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "2-foundation/morphology.h"

namespace {

// A private folder for the input, removed when the program ends; the input
// itself goes after each run, so every run reads a new file.
struct Scratch {
  Scratch() {
    char pattern[] = "/tmp/trn-morph-fuzz-XXXXXX";
    if (mkdtemp(pattern) != nullptr) folder = pattern;
    path = folder + "/morph.dat";
  }
  ~Scratch() {
    std::remove(path.c_str());
    ::rmdir(folder.c_str());
  }
  std::string folder = "/tmp";
  std::string path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the pair, the direction and source-only loading.
  static const char* const kPairs[] = {"EN", "GR", "RU", "XX"};
  const uint8_t choice = data[0];
  static const Scratch scratch;
  FILE* file = std::fopen(scratch.path.c_str(), "wb");
  if (file == nullptr) return 0;
  std::fwrite(data + 1, 1, size - 1, file);
  std::fclose(file);

  if (InitMorphology(kPairs[choice & 3], scratch.path, (choice >> 2) & 1)) {
    SetReverseDirection((choice >> 3) & 1);
    static const char* const kWords[] = {"a",
                                         "hrady",
                                         "\236eny",  // "ženy" (an octal escape stops after three digits)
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
  std::remove(scratch.path.c_str());
  return 0;
}
