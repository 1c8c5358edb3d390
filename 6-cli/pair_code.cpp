/*
 * Reads a language pair from text and finds its name and dictionary file in the string table.
 * ParsePairCode brings both codes to the program's own capital spelling, which TurnToForeignPair
 * and FindPairName rely on, since they compare codes exactly.
 */
#include "6-cli/pair_code.h"

#include <cstring>
#include <utility>

#include "2-foundation/pair_target.h"
#include "2-foundation/string_table.h"

const char kPairCodeHelp[] =
    "A language pair is written SOURCE-TARGET, e.g. EN-CZ, from the codes EN English, GR (or DE) German,\n"
    "RU Russian, FR French, SP (or ES) Spanish, IT Italian, CZ (or CS) Czech, SK Slovak.\n";

namespace {

constexpr int kStrPairNames = 2000;  // "English EN" ...
constexpr int kStrPairFiles = 2101;  // "ENCZ.DBF" ...
constexpr int kPairCount = 15;

const char* const kCodes[] = {"EN", "GR", "RU", "FR", "SP", "IT", "CZ", "SK"};
const char* const kAliases[][2] = {{"DE", "GR"}, {"ES", "SP"}, {"CS", "CZ"}};

bool ReadCode(std::string code, std::string& out) {
  // Capitals come first because the aliases are matched in capitals: "de" becomes "DE", then "GR".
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
  // Equality is tested after the aliases, so "DE-GR" is refused. A failed call may already have
  // changed `pair`: "EN-XX" sets the source.
  return ReadCode(text.substr(0, 2), pair.source) && ReadCode(text.substr(3, 2), pair.target) &&
         pair.source != pair.target;
}

void TurnToForeignPair(PairCode& pair, int& direction) {
  const auto czechOrSlovak = [](const std::string& code) { return code == "CZ" || code == "SK"; };
  // A pair between Czech and Slovak has no foreign side and stays as it is.
  if (czechOrSlovak(pair.source) && !czechOrSlovak(pair.target)) {
    std::swap(pair.source, pair.target);
    direction ^= 1;
  }
}

std::string FindPairName(const PairCode& pair, std::string& file) {
  for (int i = 0; i < kPairCount; ++i) {
    std::string name;
    // Name and file share one index: 2003 belongs with 2104.
    if (!Strings().Lookup(kStrPairNames + i, name) || !Strings().Lookup(kStrPairFiles + i, file)) continue;
    file = DataFileForTarget(file, pair.target);
    if (name.size() < 3 || name.compare(name.size() - 2, 2, pair.source) != 0) continue;
    if (file.size() >= 4 && file.compare(0, 2, pair.source) == 0 && file.compare(2, 2, pair.target) == 0)
      return name;
  }
  file.clear();
  return {};
}
