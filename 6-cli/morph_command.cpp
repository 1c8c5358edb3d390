// trntool morph: analyses words with a packed morphology container and
// prints the lexicon lines that produce them, as the passes see them.
#include <cstdio>
#include <string>
#include <vector>

#include "2-foundation/code_page.h"
#include "2-foundation/morphology.h"
#include "6-cli/command_registry.h"

namespace {

const char* kMorphUsage =
    "[--reverse] [--headed] [--pair SOURCE-TARGET] FILE WORD...  (the analyses of each word; the pair\n"
    "      defaults to EN-CZ; --headed names each word before its analyses)";

int RunMorph(const std::vector<std::string>& args) {
  bool reverse = false;
  bool headed = false;
  std::string pairText = "EN-CZ";
  PairCode pair{"EN", "CZ"};
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--reverse") {
      reverse = true;
    } else if (args[i] == "--headed") {
      headed = true;
    } else if (args[i] == "--pair") {
      if (i + 1 >= args.size() || !ParsePairCode(args[i + 1], pair)) {
        std::fprintf(stderr,
                     "trntool morph: %s is no language pair of the form SOURCE-TARGET, such as EN-CZ\n",
                     i + 1 < args.size() ? ("'" + args[i + 1] + "'").c_str() : "--pair without a code");
        return 2;
      }
      pairText = args[++i];
    } else {
      rest.push_back(args[i]);
    }
  }
  if (rest.size() < 2) {
    std::fprintf(stderr, "usage: trntool morph %s\n", kMorphUsage);
    return 2;
  }
  // The morphology is the foreign language's: the pair's source, or its
  // target when the pair is written from Czech or Slovak.
  const bool fromCzech = pair.source == "CZ" || pair.source == "SK";
  const std::string language = fromCzech ? pair.target : pair.source;
  if (fromCzech) reverse = !reverse;
  if (language == "CZ" || language == "SK") {
    std::fprintf(stderr, "trntool morph: the pair %s has no foreign language\n", pairText.c_str());
    return 2;
  }
  if (!InitMorphology(language, rest[0], 0)) {
    std::fprintf(stderr, "trntool morph: cannot set up the morphology of %s from '%s'\n", pairText.c_str(),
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

TRN_COMMAND(morph, "morph", kMorphUsage, RunMorph);
