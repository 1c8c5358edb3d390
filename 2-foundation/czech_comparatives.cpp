#include "2-foundation/czech_comparatives.h"

std::vector<std::string> ComparativeCandidates(const std::string& adjective) {
  constexpr char kYAcuteLetter = '\xFD';
  constexpr char kIAcuteLetter = '\xED';
  constexpr char kECaronLetter = '\xEC';
  constexpr char kSCaronLetter = '\x9A';
  if (adjective.size() < 3) return {};
  const std::string stem = adjective.substr(0, adjective.size() - 1);
  // A soft adjective grades with -ější/-ejší only (moderní, modernější); a
  // comparative in -í is no base of another.
  if (adjective.back() == kIAcuteLetter) {
    if (adjective.size() >= 4 &&
        adjective.compare(adjective.size() - 3, 3, std::string("j") + kSCaronLetter + kIAcuteLetter) == 0)
      return {};
    return {stem + kECaronLetter + "j" + kSCaronLetter + kIAcuteLetter,
            stem + "ej" + kSCaronLetter + kIAcuteLetter};
  }
  if (adjective.back() != kYAcuteLetter) return {};
  return {stem + kECaronLetter + "j" + kSCaronLetter + kIAcuteLetter,
          stem + "ej" + kSCaronLetter + kIAcuteLetter, stem + kSCaronLetter + kIAcuteLetter};
}
