#include "6-cli/starter/russian_verbal_nouns.h"

#include <string_view>
#include <utility>

#include "6-cli/starter/russian_forms.h"

std::vector<std::string> RussianVerbsOfNoun(const std::string& noun) {
  // Stems of at least two letters before the ending.
  constexpr size_t kShortest = 4;  // bytes: two Cyrillic letters
  const struct {
    std::string_view noun;
    std::vector<std::string_view> verbs;
  } kEndings[] = {
      {"ование", {"овать"}},
      {"ание", {"ать"}},
      {"яние", {"ять"}},
      {"ение", {"ить", "еть"}},
  };
  std::vector<std::string> verbs;
  for (const auto& ending : kEndings) {
    if (!noun.ends_with(ending.noun) || noun.size() < ending.noun.size() + kShortest) continue;
    for (std::string_view verb : ending.verbs) verbs.push_back(WithoutEnding(noun, ending.noun) + std::string(verb));
    break;
  }
  return verbs;
}

std::vector<std::string> CzechVerbalNouns(const std::string& infinitive) {
  std::vector<std::string> nouns;
  if (infinitive.find(' ') != std::string::npos) return nouns;
  if (infinitive.ends_with("ovat")) return {WithoutEnding(infinitive, "ovat") + "ování"};
  if (infinitive.ends_with("at")) return {WithoutEnding(infinitive, "at") + "ání"};
  if (infinitive.ends_with("át")) return {WithoutEnding(infinitive, "át") + "ání"};
  if (infinitive.ends_with("out")) return {WithoutEnding(infinitive, "out") + "utí"};
  std::string stem;
  if (infinitive.ends_with("it")) {
    stem = WithoutEnding(infinitive, "it");
  } else if (infinitive.ends_with("ět") || infinitive.ends_with("et")) {
    stem = WithoutEnding(infinitive, infinitive.ends_with("ět") ? "ět" : "et");
  } else {
    return nouns;
  }
  if (stem.empty()) return nouns;
  // The consonant before the ending softens: "odstranit" "odstranění",
  // "platit" "placení", "vodit" "vození", "prosit" "prošení"; after "s" and
  // "z" the pair softens whole: "zjistit" "zjištění", "jezdit" "ježdění".
  // Each replaces the consonant(s); the longer ending first.
  const std::pair<std::string_view, std::vector<std::string_view>> kSoftened[] = {
      {"st", {"štění"}},       {"zd", {"ždění"}},
      {"t", {"cení", "tění"}}, {"d", {"zení", "dění"}}, {"s", {"šení"}}, {"z", {"žení"}},
      {"n", {"nění"}},         {"b", {"bění"}},         {"p", {"pění"}}, {"v", {"vění"}},
      {"m", {"mění"}},
  };
  for (const auto& [consonant, endings] : kSoftened) {
    if (!stem.ends_with(consonant)) continue;
    for (std::string_view ending : endings) nouns.push_back(WithoutEnding(stem, consonant) + std::string(ending));
    return nouns;
  }
  nouns.push_back(stem + "ení");
  return nouns;
}
