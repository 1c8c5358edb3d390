#include "6-cli/starter/romance_prefixed_verbs.h"

#include <string_view>
#include <vector>

namespace {

struct VerbPrefix {
  std::string_view prefix;
  bool undoes;  // else it repeats
};

// The prefixes of each language, the longer first; a base must still be
// an infinitive of the language.
std::vector<VerbPrefix> PrefixesOf(RomanceLanguage language) {
  switch (language) {
    case RomanceLanguage::kSpanish:
      return {{"des", true}, {"re", false}};
    case RomanceLanguage::kFrench:
      return {{"dés", true}, {"dé", true}, {"ré", false}, {"re", false}};
    case RomanceLanguage::kItalian:
      return {{"dis", true}, {"ri", false}, {"re", false}};
  }
  return {};
}

// The Czech prefixes of attaching and closing, whose place the undoing one
// takes ("připojit": "odpojit", "zablokovat": "odblokovat"); others carry
// a sense of their own that the undoing prefix does not turn round
// ("povolit" is no "odvolit").
constexpr std::string_view kCzechPrefixes[] = {"při", "za", "na"};
constexpr size_t kShortestUndoneCzechStem = 4;

std::string CzechUndoingVerb(const std::string& czech, const CzechWordCheck& knows) {
  std::vector<std::string> stems = {czech};
  for (std::string_view prefix : kCzechPrefixes)
    if (czech.starts_with(prefix) && czech.size() >= prefix.size() + kShortestUndoneCzechStem)
      stems.push_back(czech.substr(prefix.size()));
  for (const std::string& stem : stems) {
    std::vector<std::string> tries = {"od" + stem};
    if (stem.ends_with("ovat")) tries.push_back("de" + stem);
    tries.push_back("roz" + stem);
    for (const std::string& candidate : tries)
      if (candidate != czech && knows(candidate, 'C')) return candidate;
  }
  return {};
}

}  // namespace

std::string CzechOfPrefixedRomanceVerb(RomanceLanguage language, const std::string& verb,
                                       const std::map<std::string, std::string>& verbSenses,
                                       const CzechWordCheck& knows) {
  for (const VerbPrefix& prefix : PrefixesOf(language)) {
    if (!verb.starts_with(prefix.prefix)) continue;
    const auto base = verbSenses.find(verb.substr(prefix.prefix.size()));
    if (base == verbSenses.end() || base->second.empty()) continue;
    const std::string& czech = base->second;
    if (!prefix.undoes) return "znovu " + czech;
    // Only a verb of one word changes its prefix.
    if (czech.find(' ') != std::string::npos) continue;
    const std::string undoing = CzechUndoingVerb(czech, knows);
    if (!undoing.empty()) return undoing;
  }
  return {};
}
