/*
 * Reads a language pair written as text, such as "en-cz", and can turn a pair round so that Czech
 * or Slovak becomes the target. Both halves pass through ReadCode, which accepts small letters and
 * other spellings, so a pair that parses holds only codes from kCodes.
 */
#include "tools/pair_code.h"

#include <cstring>
#include <utility>

const char kPairCodeHelp[] =
    "A language pair is written SOURCE-TARGET, e.g. EN-CZ, from the codes EN English, GR (or DE) German,\n"
    "RU Russian, FR French, SP (or ES) Spanish, IT Italian, CZ (or CS) Czech, SK Slovak.\n";

namespace {

const char* const kCodes[] = {"EN", "GR", "RU", "FR", "SP", "IT", "CZ", "SK"};
const char* const kAliases[][2] = {{"DE", "GR"}, {"ES", "SP"}, {"CS", "CZ"}};

bool ReadCode(std::string code, std::string& out) {
  for (char& c : code) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  for (const auto& alias : kAliases) {
    if (code == alias[0]) code = alias[1];
  }
  for (const char* known : kCodes) {
    if (code == known) {
      out = code;
      return true;
    }
  }
  return false;
}

}  // namespace

bool ParsePairCode(const std::string& text, PairCode& pair) {
  if (text.size() != 5 || text[2] != '-') return false;
  // The halves are compared after the aliases are resolved, so "DE-GR" is refused.
  return ReadCode(text.substr(0, 2), pair.source) && ReadCode(text.substr(3, 2), pair.target) &&
         pair.source != pair.target;
}

void TurnToForeignPair(PairCode& pair, int& direction) {
  const auto czechOrSlovak = [](const std::string& code) { return code == "CZ" || code == "SK"; };
  // CZ-EN with direction 0 becomes EN-CZ with direction 1, while CZ-SK stays as it is.
  if (czechOrSlovak(pair.source) && !czechOrSlovak(pair.target)) {
    std::swap(pair.source, pair.target);
    direction ^= 1;
  }
}
