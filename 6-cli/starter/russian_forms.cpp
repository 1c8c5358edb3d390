#include "6-cli/starter/russian_forms.h"

#include <algorithm>
#include <array>

#include "2-foundation/code_page.h"
#include "6-cli/starter/russian_analyser.h"

namespace {

std::string Cp1251(std::string_view utf8) { return Utf8ToCodePage(utf8, "CP1251"); }

bool EndsWithAny(std::string_view word, const std::vector<std::string>& endings) {
  for (const std::string& ending : endings)
    if (word.size() > ending.size() && word.ends_with(ending)) return true;
  return false;
}

const std::vector<std::string>& InfinitiveEndings() {
  static const std::vector<std::string> endings = {Cp1251("ть"), Cp1251("ти"), Cp1251("чь"), Cp1251("ться"),
                                                   Cp1251("тись"), Cp1251("чься")};
  return endings;
}

const std::vector<std::string>& AdjectiveEndings() {
  static const std::vector<std::string> endings = {Cp1251("ый"), Cp1251("ий"), Cp1251("ой")};
  return endings;
}

// Past forms: "-л", "-ла", "-ло", "-ли", with or without the reflexive ending.
const std::vector<std::string>& PastEndings() {
  static const std::vector<std::string> endings = {
      Cp1251("л"),    Cp1251("ла"),   Cp1251("ло"),   Cp1251("ли"),
      Cp1251("лся"), Cp1251("лась"), Cp1251("лось"), Cp1251("лись")};
  return endings;
}

// The past forms of a "-нуть" verb whose past drops the suffix after a
// consonant ("возникнуть": "возник", "возникла"), for a verb whose other
// forms hold no past: the spelling dictionary lists the past only of the
// verbs that keep it ("толкнуть": "толкнул").
std::vector<std::string> PastWithoutNu(const std::string& lemma, const std::set<std::string>& otherForms) {
  static const std::string kNu = Cp1251("нуть");
  static const std::string kVowelsAndSigns = Cp1251("аеёиоуыэюяйьъ");
  if (!lemma.ends_with(kNu) || lemma.size() < kNu.size() + 2) return {};
  const std::string stem = WithoutEnding(lemma, kNu);
  if (kVowelsAndSigns.find(stem.back()) != std::string::npos) return {};
  for (const std::string& form : otherForms)
    if (EndsWithAny(form, PastEndings())) return {};
  return {stem, stem + Cp1251("ла"), stem + Cp1251("ло"), stem + Cp1251("ли")};
}

// Verbs whose present stem is not the infinitive's, by the infinitive's
// end ("выбрать": "выбер-"), in every prefixed verb built on them. The
// spelling dictionary lists no present of them, so neither "выберет" nor
// the imperative "выберите" would be found.
struct PresentStem {
  const char* infinitiveEnd;  // UTF-8
  const char* stemEnd;
};
constexpr PresentStem kPresentStems[] = {
    {"брать", "бер"}, {"звать", "зов"}, {"казать", "каж"}, {"взять", "возьм"}, {"прийти", "прид"}, {"йти", "йд"},
    {"принять", "прим"}, {"понять", "пойм"}, {"снять", "сним"}, {"поднять", "подним"},
    {"занять", "займ"}, {"отнять", "отним"}};

// Stems whose infinitive end other verbs share: only after these prefixes.
// "жать" is "жм-" ("нажать": "нажмите"), unlike "лежать", "держать",
// "уезжать"; "ждать" is "жд-" ("подождать"), unlike "убеждать".
struct PrefixedStem {
  const char* infinitiveEnd;
  const char* stemEnd;
  std::array<const char*, 11> prefixes;
};
constexpr PrefixedStem kPrefixedStems[] = {
    {"жать", "жм", {"на", "с", "вы", "по", "от", "при", "за", "у", "под", "раз", "об"}},
    {"ждать", "жд", {"", "подо", "до", "про", "по", "", "", "", "", "", ""}}};

std::string PresentStemOf(const std::string& lemma) {
  for (const PresentStem& entry : kPresentStems) {
    const std::string end = Cp1251(entry.infinitiveEnd);
    if (lemma.ends_with(end)) return WithoutEnding(lemma, end) + Cp1251(entry.stemEnd);
  }
  for (const PrefixedStem& entry : kPrefixedStems) {
    const std::string end = Cp1251(entry.infinitiveEnd);
    if (!lemma.ends_with(end)) continue;
    const std::string prefix = WithoutEnding(lemma, end);
    for (const char* allowed : entry.prefixes)
      if (prefix == Cp1251(allowed)) return prefix + Cp1251(entry.stemEnd);
  }
  return {};
}

// The present (or perfective future) and the imperative of such a verb:
// "выберу", "выберешь", "выберет", "выберем", "выберете", "выберут",
// "выбери", "выберите"; the stressed "ё" beside "е", as texts write both.
std::vector<std::string> PresentFromOwnStem(const std::string& lemma) {
  const std::string stem = PresentStemOf(lemma);
  if (stem.empty()) return {};
  std::vector<std::string> forms;
  for (const char* ending : {"у", "ут", "и", "ите", "ешь", "ет", "ем", "ете", "ёшь", "ёт", "ём", "ёте"})
    forms.push_back(stem + Cp1251(ending));
  return forms;
}

}  // namespace

char RussianWordClass(std::string_view lemma, std::string_view classes) {
  const bool infinitive = EndsWithAny(lemma, InfinitiveEndings());
  const bool adjective = EndsWithAny(lemma, AdjectiveEndings());
  if (classes.find('C') != std::string_view::npos && infinitive) return 'C';
  if (classes.find('B') != std::string_view::npos && adjective) return 'B';
  // "-чь" ends nouns too (ночь, дочь).
  const bool nounEnding = !infinitive || lemma.ends_with(Cp1251("чь"));
  if (classes.find('A') != std::string_view::npos && nounEnding) return 'A';
  if (classes.find('P') != std::string_view::npos && !infinitive && !adjective) return 'P';
  if (classes.empty()) return infinitive ? 'C' : adjective ? 'B' : 'A';
  return 0;
}

RussianForms RussianLemmaForms(const std::string& lemma, char wordClass, const std::set<std::string>& otherForms) {
  static constexpr std::array<std::pair<char, const char*>, 4> kBaseTags = {
      {{'A', "S"}, {'B', "A"}, {'C', "0"}, {'P', "Y"}}};
  RussianForms forms;
  for (const auto& [cls, tag] : kBaseTags)
    if (cls == wordClass) forms.emplace_back(lemma, tag);
  if (forms.empty() || wordClass == 'P') return forms;
  std::set<std::string> listed = otherForms;
  if (wordClass == 'C') {
    const std::vector<std::string> present = PresentFromOwnStem(lemma);
    listed.insert(present.begin(), present.end());
  }
  std::set<std::string> all = listed;
  const std::vector<std::string> pastWithoutNu =
      wordClass == 'C' ? PastWithoutNu(lemma, otherForms) : std::vector<std::string>();
  all.insert(pastWithoutNu.begin(), pastWithoutNu.end());
  // A verb's reflexive forms ("открылось", "поддерживается") are read as
  // the verb's own; Czech adds "se" where it needs it.
  if (wordClass == 'C' && RussianReflexive(lemma) != lemma) {
    all.insert(RussianReflexive(lemma));
    for (const std::string& form : listed) all.insert(RussianReflexive(form));
  }
  for (const std::string& form : all) {
    if (form == lemma) continue;
    const bool past = EndsWithAny(form, PastEndings()) ||
                      std::find(pastWithoutNu.begin(), pastWithoutNu.end(), form) != pastWithoutNu.end();
    const char* tag = wordClass == 'A' ? "Sn" : wordClass == 'B' ? "Aa" : past ? "D" : "Sv";
    forms.emplace_back(form, tag);
  }
  return forms;
}

std::string WithoutEnding(const std::string& word, std::string_view ending) {
  return word.substr(0, word.size() - ending.size());
}
