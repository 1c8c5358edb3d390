#include "6-cli/starter/russian_forms.h"

#include <algorithm>
#include <array>
#include <initializer_list>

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

// The forms of a regular declension: each ending (UTF-8) after `stem`.
std::vector<std::string> WithEndings(const std::string& stem, std::initializer_list<const char*> endings) {
  std::vector<std::string> forms;
  for (const char* ending : endings) forms.push_back(stem + Cp1251(ending));
  return forms;
}

// After a velar or a hushing consonant Russian writes "и" for "ы".
bool TakesI(const std::string& stem) {
  return !stem.empty() && Cp1251("гкхжшчщ").find(stem.back()) != std::string::npos;
}

// The forms of an adjective, also of a noun declined as one ("переменная",
// "данные"), by the ending of its lemma; a participle in "-нный" also has
// its short forms ("исправлен", "исправлены").
std::vector<std::string> RegularAdjectiveForms(const std::string& lemma) {
  const std::string stem = lemma.substr(0, lemma.size() - 2);
  const std::string end = lemma.substr(lemma.size() - 2);
  std::vector<std::string> forms;
  if (end == Cp1251("ий") && !TakesI(stem)) {
    forms = WithEndings(stem, {"яя", "ее", "ие", "его", "ему", "им", "ем", "ей", "юю", "их", "ими"});
  } else if (TakesI(stem)) {
    forms = WithEndings(stem, {"ая", "ое", "ие", "ого", "ому", "им", "ом", "ой", "ую", "их", "ими"});
  } else {
    forms = WithEndings(stem, {"ая", "ое", "ые", "ого", "ому", "ым", "ом", "ой", "ую", "ых", "ыми"});
  }
  if (stem.ends_with(Cp1251("нн"))) {
    const std::vector<std::string> shortForms =
        WithEndings(stem.substr(0, stem.size() - 1), {"", "а", "о", "ы"});
    forms.insert(forms.end(), shortForms.begin(), shortForms.end());
  }
  return forms;
}

// The forms of a noun by the ending of its lemma, the genitive plural
// without an ending ("ошибок") left out: it would need the inserted vowel.
// A noun in "-ь" gets the forms of both genders.
std::vector<std::string> RegularNounForms(const std::string& lemma) {
  const auto ends = [&lemma](const char* ending) { return lemma.ends_with(Cp1251(ending)); };
  const auto stem = [&lemma](size_t letters) { return lemma.substr(0, lemma.size() - letters); };
  if (ends("ая") || ends("ое") || ends("ый") || ends("ой")) return RegularAdjectiveForms(lemma);
  if (ends("ые")) return WithEndings(stem(2), {"ых", "ым", "ыми"});
  if (ends("ий") || ends("ие") || ends("ия"))
    return WithEndings(stem(1), {"я", "ю", "ем", "и", "й", "ев", "ей", "ям", "ями", "ях"});
  if (ends("й")) return WithEndings(stem(1), {"я", "ю", "ем", "е", "и", "ев", "ям", "ями", "ях"});
  if (ends("ь")) return WithEndings(stem(1), {"я", "ю", "ем", "е", "и", "ей", "ям", "ями", "ях", "ью"});
  if (ends("а"))
    return WithEndings(stem(1), {TakesI(stem(1)) ? "и" : "ы", "е", "у", "ой", "ам", "ами", "ах"});
  if (ends("я")) return WithEndings(stem(1), {"и", "е", "ю", "ей", "ям", "ями", "ях"});
  if (ends("о")) return WithEndings(stem(1), {"а", "у", "ом", "е", "ам", "ами", "ах"});
  if (ends("е")) return WithEndings(stem(1), {"я", "ю", "ем", "ям", "ями", "ях"});
  if (Cp1251("аеёиоуыэюяъ").find(lemma.back()) != std::string::npos) return {};
  if (lemma.back() == Cp1251("ц")[0])
    return WithEndings(lemma, {"а", "у", "ем", "ом", "е", "ы", "ев", "ам", "ами", "ах"});
  if (TakesI(lemma) && Cp1251("гкх").find(lemma.back()) == std::string::npos)
    return WithEndings(lemma, {"а", "у", "ем", "ом", "е", "и", "ей", "ам", "ами", "ах"});
  return WithEndings(lemma, {"а", "у", "ом", "е", TakesI(lemma) ? "и" : "ы", "ов", "ам", "ами", "ах"});
}

}  // namespace

std::set<std::string> RussianRegularForms(const std::string& lemma, char wordClass) {
  // Three letters at least: shorter words are the irregular ones.
  if (lemma.size() < 3) return {};
  std::vector<std::string> forms;
  if (wordClass == 'A') forms = RegularNounForms(lemma);
  if (wordClass == 'B' && EndsWithAny(lemma, AdjectiveEndings())) forms = RegularAdjectiveForms(lemma);
  std::set<std::string> unique(forms.begin(), forms.end());
  // The genitive plural of "-ий" is the lemma itself.
  unique.erase(lemma);
  return unique;
}

char RussianWordClass(std::string_view lemma, std::string_view classes, bool declinedAsNoun) {
  const bool infinitive = EndsWithAny(lemma, InfinitiveEndings());
  const bool adjective = EndsWithAny(lemma, AdjectiveEndings());
  if (classes.find('C') != std::string_view::npos && infinitive) return 'C';
  if (classes.find('B') != std::string_view::npos && adjective) return 'B';
  // "-чь" and "-ть" end nouns too (ночь, сеть, память): the abstract nouns
  // in "-ость" always, others where a source declines the word as one.
  const bool nounEnding =
      !infinitive || lemma.ends_with(Cp1251("чь")) || lemma.ends_with(Cp1251("ость")) || declinedAsNoun;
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
