// trntool morph: analyses words with a packed morphology container and
// prints the lexicon lines that produce them, as the passes see them.
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/code_page.h"
#include "foundation/morphology.h"
#include "tools/command_registry.h"

namespace {

int RunMorph(const std::vector<std::string>& args) {
  bool reverse = false;
  bool headed = false;
  std::string pair = "EN";
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--reverse") {
      reverse = true;
    } else if (args[i] == "--headed") {
      headed = true;
    } else if (args[i] == "--pair" && i + 1 < args.size()) {
      pair = args[++i];
    } else {
      rest.push_back(args[i]);
    }
  }
  if (rest.size() < 2) {
    std::fprintf(stderr, "usage: trntool morph [--reverse] [--headed] [--pair CODE] FILE WORD...\n");
    return 2;
  }
  if (!InitMorphology(pair, rest[0], 0)) {
    std::fprintf(stderr, "trntool morph: cannot set up the morphology of '%s' from '%s'\n", pair.c_str(),
                 rest[0].c_str());
    return 1;
  }
  SetReverseDirection(reverse ? 1 : 0);
  // The language translated from: a Russian source is in code page 1251.
  SelectLexicon(2);
  const char* codePage = GetLexiconMode() == 2 && g_nLangKind == 3 ? "CP1251" : "CP1250";
  std::vector<char> out(1024);
  for (size_t i = 1; i < rest.size(); ++i) {
    // With --headed each word's analyses follow a line "= WORD", so that a
    // script can tell the words apart.
    if (headed) std::printf("= %s\n", rest[i].c_str());
    AnalyzeWord(Utf8ToCodePage(rest[i], codePage), out.data(), static_cast<int>(out.size()));
    std::fputs(CodePageToUtf8(out.data(), codePage).c_str(), stdout);
  }
  FreeMorphology();
  return 0;
}

}  // namespace

TRN_COMMAND(morph, "morph", "[--reverse] [--headed] [--pair CODE] FILE WORD...  (the analyses of each word)", RunMorph);
