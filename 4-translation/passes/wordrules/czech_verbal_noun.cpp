#include "4-translation/passes/wordrules/czech_verbal_noun.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "2-foundation/morphology.h"

std::string CzechVerbalNoun(std::string_view infinitive) {
  auto known = [](const std::string& noun) {
    const int16_t before = GetLexiconMode();
    if (before != 1) RestoreLexicon(1);
    char buffer[1024];
    buffer[0] = '\0';
    const int lines = AnalyzeWord(noun, buffer, sizeof buffer);
    if (before != 1) RestoreLexicon(before);
    std::string_view result(buffer);
    for (int n = 0; n < lines && !result.empty(); ++n) {
      const std::string_view line = result.substr(0, result.find('\n'));
      result.remove_prefix(std::min(line.size() + 1, result.size()));
      // "entry*tag*bases": a neuter noun ("S1sn") whose base is the word.
      const size_t last = line.rfind('*');
      if (last == std::string_view::npos || last == 0) continue;
      const size_t previous = line.rfind('*', last - 1);
      if (previous == std::string_view::npos) continue;
      const std::string_view tag = line.substr(previous + 1, last - previous - 1);
      if (tag.empty() || tag.front() != 'S' || tag.back() != 'n') continue;
      if (("," + std::string(line.substr(last + 1)) + ",").find("," + noun + ",") != std::string::npos) return true;
    }
    return false;
  };
  const std::string verb(infinitive);
  std::vector<std::string> tries;
  auto stem = [&](size_t cut) { return verb.substr(0, verb.size() - cut); };
  if (verb.ends_with("ovat")) {
    tries.push_back(stem(4) + "ov\xE1n\xED");
  } else if (verb.ends_with("nout")) {
    tries.push_back(stem(4) + "nut\xED");
  } else if (verb.ends_with("at") || verb.ends_with("\xE1t")) {
    tries.push_back(stem(2) + "\xE1n\xED");
    tries.push_back(stem(2) + "an\xED");
  } else if (verb.ends_with("\xEDt") || verb.ends_with("\xFDt")) {
    // najít: najití, použít: použití, skrýt: skrytí; otevřít: otevření.
    tries.push_back(stem(2) + (verb.ends_with("\xFDt") ? "yt\xED" : "it\xED"));
    tries.push_back(stem(2) + "en\xED");
  } else if (verb.ends_with("it") || verb.ends_with("et") || verb.ends_with("\xECt")) {
    const std::string base = stem(2);
    tries.push_back(base + (verb.ends_with("\xECt") ? "\xECn\xED" : "en\xED"));
    tries.push_back(base + "\xECn\xED");
    // The stem's last consonant softens: vrátit: vrácení, spustit: spuštění.
    static const std::pair<std::string_view, std::string_view> kSoftened[] = {
        {"st", "\x9At\xEC"}, {"t", "c"}, {"d", "z"}, {"s", "\x9A"}, {"z", "\x9E"}};
    for (const auto& [hard, soft] : kSoftened) {
      if (!base.ends_with(hard)) continue;
      tries.push_back(base.substr(0, base.size() - hard.size()) + std::string(soft) + "en\xED");
      break;
    }
  }
  for (const std::string& noun : tries)
    if (known(noun)) return noun;
  return {};
}

