#include "2-foundation/czech_comparatives.h"

std::vector<std::string> ComparativeCandidates(const std::string& adjective) {
  constexpr char kYAcuteLetter = '\xFD';
  constexpr char kIAcuteLetter = '\xED';
  constexpr char kECaronLetter = '\xEC';
  constexpr char kSCaronLetter = '\x9A';
  if (adjective.size() < 3 || adjective.back() != kYAcuteLetter) return {};
  const std::string stem = adjective.substr(0, adjective.size() - 1);
  return {stem + kECaronLetter + "j" + kSCaronLetter + kIAcuteLetter,
          stem + "ej" + kSCaronLetter + kIAcuteLetter, stem + kSCaronLetter + kIAcuteLetter};
}
