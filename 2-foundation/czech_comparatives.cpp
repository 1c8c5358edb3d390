/*
 * Builds the possible comparatives of an adjective from its last letter, with a table for words
 * the endings cannot give. The table is searched first and a hit ends the work with one form;
 * otherwise the last letter is cut off and endings are put on the stem. Letters are single code
 * page 1250 bytes, so sizes and offsets count letters.
 */
#include "2-foundation/czech_comparatives.h"

#include <string_view>
#include <utility>

namespace {

// Comparatives whose stem changes or that come from another word
// (velký: větší, dobrý: lepší, krátký: kratší).
constexpr std::pair<std::string_view, std::string_view> kIrregularCzechComparatives[] = {
    {"bl\xEDzk\xFD", "bli\x9E\x9A\xED"},
    {"dlouh\xFD", "del\x9A\xED"},
    {"dobr\xFD", "lep\x9A\xED"},
    {"drah\xFD", "dra\x9E\x9A\xED"},
    {"hezk\xFD", "hez\xE8\xED"},
    {"hladk\xFD", "hlad\x9A\xED"},
    {"hlubok\xFD", "hlub\x9A\xED"},
    {"kr\xE1tk\xFD", "krat\x9A\xED"},
    {"k\xF8\x65hk\xFD", "k\xF8\x65h\xE8\xED"},
    {"lehk\xFD", "leh\xE8\xED"},
    {"mal\xFD", "men\x9A\xED"},
    {"m\xECkk\xFD", "m\xECk\xE8\xED"},
    {"m\xEClk\xFD", "m\xECl\xE8\xED"},
    {"n\xEDzk\xFD", "ni\x9E\x9A\xED"},
    {"sladk\xFD", "slad\x9A\xED"},
    {"snadn\xFD", "snaz\x9A\xED"},
    {"tenk\xFD", "ten\xE8\xED"},
    {"tich\xFD", "ti\x9A\x9A\xED"},
    {"tvrd\xFD", "tvrd\x9A\xED"},
    {"t\xEC\x9Ek\xFD", "t\xEC\x9E\x9A\xED"},
    {"velk\xFD", "v\xECt\x9A\xED"},
    {"vysok\xFD", "vy\x9A\x9A\xED"},
    {"zl\xFD", "hor\x9A\xED"},
    {"\x9Airok\xFD", "\x9Air\x9A\xED"},
    {"\x9Apatn\xFD", "hor\x9A\xED"},
    {"\xFAzk\xFD", "u\x9E\x9A\xED"},
};

}  // namespace

std::vector<std::string> ComparativeCandidates(const std::string& adjective) {
  for (const auto& [base, comparative] : kIrregularCzechComparatives)
    if (adjective == base) return {std::string(comparative)};
  constexpr char kYAcuteLetter = '\xFD';
  constexpr char kIAcuteLetter = '\xED';
  constexpr char kECaronLetter = '\xEC';
  constexpr char kSCaronLetter = '\x9A';
  // Stops a word that would leave a stem under two letters, and keeps size() - 1 from wrapping on
  // an empty string.
  if (adjective.size() < 3) return {};
  const std::string stem = adjective.substr(0, adjective.size() - 1);
  // A soft adjective grades with -ější/-ejší only (moderní, modernější); a
  // comparative in -í is no base of another.
  if (adjective.back() == kIAcuteLetter) {
    // The last three letters give a comparative away: modernější ends in j, š, í and yields
    // nothing, while moderní goes on to the two forms below.
    if (adjective.size() >= 4 &&
        adjective.compare(adjective.size() - 3, 3, std::string("j") + kSCaronLetter + kIAcuteLetter) == 0)
      return {};
    return {stem + kECaronLetter + "j" + kSCaronLetter + kIAcuteLetter,
            stem + "ej" + kSCaronLetter + kIAcuteLetter};
  }
  if (adjective.back() != kYAcuteLetter) return {};
  // mladý leaves the stem mlad and gives mladější, mladejší and mladší, in this order.
  return {stem + kECaronLetter + "j" + kSCaronLetter + kIAcuteLetter,
          stem + "ej" + kSCaronLetter + kIAcuteLetter, stem + kSCaronLetter + kIAcuteLetter};
}
