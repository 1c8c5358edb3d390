#include "6-cli/starter/russian_participles.h"

#include <string_view>

#include "6-cli/starter/russian_forms.h"
#include "6-cli/starter/russian_verbal_nouns.h"

namespace {

// Stems of at least two letters before the ending.
constexpr size_t kRussianParticiplesShortestStem = 4;  // bytes: two Cyrillic letters

// The infinitives of a passive "-енный" participle's stem: the consonant
// before the ending may have changed ("установл-" of "установить",
// "запрещ-" of "запретить", "освобожд-" of "освободить").
std::vector<std::string> VerbsOfEnStem(const std::string& stem) {
  std::vector<std::string> verbs;
  for (std::string_view labial : {"б", "п", "в", "м", "ф"})
    if (stem.ends_with(std::string(labial) + "л")) verbs.push_back(WithoutEnding(stem, "л") + "ить");
  const struct {
    std::string_view changed;
    std::vector<std::string_view> original;
  } kChanges[] = {
      {"жд", {"д"}}, {"щ", {"т", "ст"}}, {"ж", {"д", "з"}}, {"ч", {"т"}}, {"ш", {"с"}},
  };
  for (const auto& change : kChanges) {
    if (!stem.ends_with(change.changed)) continue;
    for (std::string_view original : change.original)
      verbs.push_back(WithoutEnding(stem, change.changed) + std::string(original) + "ить");
    break;
  }
  verbs.push_back(stem + "ить");
  verbs.push_back(stem + "еть");
  // Verbs in "-ти": "найденный" of "найти" (the "-йти" verbs keep their
  // present stem "найд-"), "введенный" of "ввести", "принесенный" of
  // "принести", "приобретенный" of "приобрести".
  if (stem.ends_with("йд")) {
    verbs.push_back(WithoutEnding(stem, "д") + "ти");
  } else if (stem.ends_with("с")) {
    verbs.push_back(stem + "ти");
  } else if ((stem.ends_with("д") && !stem.ends_with("жд")) || stem.ends_with("т")) {
    verbs.push_back(WithoutEnding(stem, stem.ends_with("д") ? "д" : "т") + "сти");
  }
  return verbs;
}

}  // namespace

RussianParticipleVerbs RussianVerbsOfParticiple(const std::string& participle) {
  const struct {
    std::string_view ending;
    ParticipleVoice voice;
    std::vector<std::string_view> verbs;  // endings of the infinitive; none: the "-енный" stem rules
  } kEndings[] = {
      {"ованный", ParticipleVoice::kPassive, {"овать"}},
      {"анный", ParticipleVoice::kPassive, {"ать"}},
      {"янный", ParticipleVoice::kPassive, {"ять"}},
      {"енный", ParticipleVoice::kPassive, {}},
      {"ённый", ParticipleVoice::kPassive, {}},
      {"уемый", ParticipleVoice::kPassive, {"овать"}},
      {"аемый", ParticipleVoice::kPassive, {"ать"}},
      {"яемый", ParticipleVoice::kPassive, {"ять"}},
      {"имый", ParticipleVoice::kPassive, {"ить"}},
      {"утый", ParticipleVoice::kPassive, {"уть"}},
      {"ытый", ParticipleVoice::kPassive, {"ыть"}},
      {"итый", ParticipleVoice::kPassive, {"ить"}},
      {"ующий", ParticipleVoice::kActive, {"овать"}},
      {"ающий", ParticipleVoice::kActive, {"ать"}},
      {"яющий", ParticipleVoice::kActive, {"ять"}},
      {"еющий", ParticipleVoice::kActive, {"еть"}},
      {"ящий", ParticipleVoice::kActive, {"ить", "еть"}},
      {"ащий", ParticipleVoice::kActive, {"ить", "ать"}},
  };
  RussianParticipleVerbs found;
  for (const auto& ending : kEndings) {
    if (!participle.ends_with(ending.ending) || participle.size() < ending.ending.size() + kRussianParticiplesShortestStem) continue;
    const std::string stem = WithoutEnding(participle, ending.ending);
    found.voice = ending.voice;
    if (ending.verbs.empty()) {
      found.verbs = VerbsOfEnStem(stem);
    } else {
      for (std::string_view verb : ending.verbs) found.verbs.push_back(stem + std::string(verb));
    }
    break;
  }
  return found;
}

std::vector<std::string> CzechParticiples(const std::string& infinitive, ParticipleVoice voice) {
  std::vector<std::string> participles;
  if (infinitive.find(' ') != std::string::npos) return participles;
  if (voice == ParticipleVoice::kPassive) {
    // The passive participle is the verbal noun without its "-í", the long
    // "á" shortened: "smazání" "smazaný", "odstranění" "odstraněný".
    for (std::string noun : CzechVerbalNouns(infinitive)) {
      noun = WithoutEnding(noun, "í");
      if (noun.ends_with("án")) noun = WithoutEnding(noun, "án") + "an";
      participles.push_back(noun + "ý");
    }
    return participles;
  }
  // The active one is the 3rd person plural's stem with "-cí":
  // "ukazovat" "ukazující", "dělat" "dělající", "mluvit" "mluvící"; the
  // verbs in "-ít" have "mající" or "pijící", as the word list decides.
  if (infinitive.ends_with("ít") && infinitive.size() > 3) {
    const std::string stem = WithoutEnding(infinitive, "ít");
    return {stem + "ající", stem + "ijící"};
  }
  if (infinitive.ends_with("ýt") && infinitive.size() > 3) return {WithoutEnding(infinitive, "ýt") + "yjící"};
  const std::pair<std::string_view, std::string_view> kEndings[] = {
      {"ovat", "ující"}, {"at", "ající"}, {"át", "ající"}, {"out", "oucí"}, {"it", "ící"}, {"ět", "ící"}, {"et", "ící"},
  };
  for (const auto& [ending, active] : kEndings)
    if (infinitive.ends_with(ending) && infinitive.size() > ending.size()) {
      participles.push_back(WithoutEnding(infinitive, ending) + std::string(active));
      break;
    }
  return participles;
}
