/*
 * Guesses related Russian and Czech words by cutting one ending and putting others in its place.
 * The results are spellings only: nothing here looks them up in a word list, so a list may mix
 * real words with impossible ones. Text is UTF-8 and lengths count bytes. An empty result means
 * that no pattern fits or the word is too short for the pattern to be tried.
 */
#include "6-cli/starter/russian_derivations.h"

#include <string_view>

#include "6-cli/starter/russian_forms.h"

namespace {

// Bytes: Cyrillic letters take two.
constexpr size_t kShortestVerb = 10;
constexpr size_t kShortestDerivingStem = 6;
constexpr size_t kShortestPositive = 12;
constexpr size_t kShortestCzechStem = 4;

// The stems of an imperfective in "-ять"/"-ать" made from a perfective in
// "-ить": the last consonant may change ("исправить": "исправлять",
// "подтвердить": "подтверждать", "запретить": "запрещать").
std::vector<std::string> MutatedStems(const std::string& stem) {
  std::vector<std::string> stems;
  for (std::string_view labial : {"б", "п", "в", "м", "ф"})
    if (stem.ends_with(labial)) stems.push_back(stem + "л");
  const struct {
    std::string_view original;
    std::vector<std::string_view> changed;
  } kChanges[] = {
      {"ст", {"щ"}}, {"д", {"жд", "ж"}}, {"т", {"щ", "ч"}}, {"з", {"ж"}}, {"с", {"ш"}},
  };
  // "ст" has to stand before "т", because the first match ends the search: "ст" becomes "щ" as a
  // whole and never reaches the "т" row.
  for (const auto& change : kChanges) {
    if (!stem.ends_with(change.original)) continue;
    for (std::string_view changed : change.changed) stems.push_back(WithoutEnding(stem, change.original) + std::string(changed));
    break;
  }
  // The unchanged stem comes last, after the mutated ones: "запрет" gives "запрещ", "запреч",
  // "запрет".
  stems.push_back(stem);
  return stems;
}

// "-ать" follows these, "-ять" any other consonant.
bool EndsWithHushing(const std::string& stem) {
  // "жд" is listed for the stems MutatedStems makes from "д", so that "подтвержд" takes "-ать".
  for (std::string_view letter : {"ж", "ш", "щ", "ч", "жд"})
    if (stem.ends_with(letter)) return true;
  return false;
}

// The last "о" of a stem as "а": "установл-", "устанавл-".
std::string WithLastOAsA(const std::string& stem) {
  const size_t at = stem.rfind("о");
  if (at == std::string::npos) return {};
  std::string out = stem;
  out.replace(at, std::string_view("о").size(), "а");
  return out;
}

// The first ending that fits decides, so "-рвать", "-рать" and "-дать" must be tested before the
// general "-ать", which would otherwise take their verbs. A verb with none of the endings adds
// nothing.
void AddImperfectives(const std::string& verb, std::vector<std::string>& out) {
  if (verb.ends_with("ить")) {
    for (const std::string& stem : MutatedStems(WithoutEnding(verb, "ить"))) {
      out.push_back(stem + (EndsWithHushing(stem) ? "ать" : "ять"));
      const std::string widened = WithLastOAsA(stem);
      if (!widened.empty()) out.push_back(widened + "ивать");
    }
  } else if (verb.ends_with("ыть")) {
    out.push_back(WithoutEnding(verb, "ыть") + "ывать");  // "открыть": "открывать"
  } else if (verb.ends_with("нуть")) {
    out.push_back(WithoutEnding(verb, "нуть") + "ать");  // "возникнуть": "возникать"
  } else if (verb.ends_with("рвать")) {
    out.push_back(WithoutEnding(verb, "вать") + "ывать");  // "прервать": "прерывать"
  } else if (verb.ends_with("рать")) {
    out.push_back(WithoutEnding(verb, "рать") + "ирать");  // "выбрать": "выбирать"
  } else if (verb.ends_with("дать")) {
    out.push_back(WithoutEnding(verb, "ать") + "авать");  // "передать": "передавать"
  } else if (verb.ends_with("ать") || verb.ends_with("ять")) {
    const std::string stem = WithoutEnding(verb, "ать");
    out.push_back(stem + "ывать");  // "показать": "показывать"
    out.push_back(stem + "ивать");  // "скачать": "скачивать"
    out.push_back(stem + "имать");  // "нажать": "нажимать", "снять": "снимать"
  } else if (verb.ends_with("ести")) {
    out.push_back(WithoutEnding(verb, "ести") + "одить");  // "ввести": "вводить"
    out.push_back(WithoutEnding(verb, "ести") + "осить");  // "принести": "приносить"
  }
}

}  // namespace

std::vector<std::string> RussianImperfectivesOf(const std::string& verb) {
  // The patterns look at the end of the plain verb, so "ся" is cut first and put back on every
  // candidate: "подключиться" is handled as "подключить" and gives "подключаться", beside the
  // non-word "падключиваться". The length limit too applies without "ся".
  const bool reflexive = verb.ends_with("ся");
  const std::string plain = reflexive ? WithoutEnding(verb, "ся") : verb;
  std::vector<std::string> out;
  if (plain.size() < kShortestVerb) return out;
  AddImperfectives(plain, out);
  if (reflexive)
    for (std::string& partner : out) partner += "ся";
  return out;
}

std::vector<std::string> RussianNounsOfAdjective(const std::string& adjective) {
  std::vector<std::string> nouns;
  for (std::string_view ending : {"овый", "евый", "овой", "евой"}) {
    if (!adjective.ends_with(ending)) continue;
    const std::string stem = WithoutEnding(adjective, ending);
    // A fitting ending with too short a stem ends the search; the later patterns are not tried.
    if (stem.size() < kShortestDerivingStem) return nouns;
    return {stem, stem + "ь", stem + "а"};  // "файл", "сеть", "таблица"
  }
  // "-ьский" of a noun in a soft sign: "пользовательский" of "пользователь".
  if (adjective.ends_with("ьский")) {
    const std::string stem = WithoutEnding(adjective, "ьский");
    if (stem.size() < kShortestDerivingStem) return nouns;
    return {stem + "ь"};
  }
  // Adjectives in "-нный" give no nouns, though they end in "-ный" too.
  if (!adjective.ends_with("ный") || adjective.ends_with("нный")) return nouns;
  const std::string stem = WithoutEnding(adjective, "ный");
  if (stem.size() < kShortestDerivingStem) return nouns;
  return {stem, stem + "а", stem + "ь", stem + "о"};  // "индекс", "команда"
}

std::string CzechAdjectiveOfNoun(const std::string& noun) {
  if (noun.empty() || noun.find(' ') != std::string::npos) return {};
  std::string stem = noun;
  // At most one final vowel is cut, and the length is tested afterwards: "tabulka" gives
  // "tabulkový", while "data" leaves "dat", three bytes, and gives nothing.
  for (std::string_view vowel : {"a", "e", "o", "ě", "í", "y", "i", "u"}) {
    if (!stem.ends_with(vowel)) continue;
    stem = WithoutEnding(stem, vowel);
    break;
  }
  if (stem.size() < kShortestCzechStem) return {};
  return stem + "ový";
}

std::string CzechSkyAdjectiveOfNoun(const std::string& noun) {
  if (noun.empty() || noun.find(' ') != std::string::npos) return {};
  // Unlike CzechAdjectiveOfNoun, this cuts nothing: a noun ending in a vowel is refused, and
  // "uživatel" gives "uživatelský".
  for (std::string_view vowel : {"a", "e", "o", "ě", "í", "y", "i", "u", "á", "é", "ý"})
    if (noun.ends_with(vowel)) return {};
  if (noun.size() < kShortestCzechStem) return {};
  return noun + "ský";
}

std::string RussianUnnegated(const std::string& word) {
  constexpr std::string_view kNe = "не";
  // At least six letters must remain after "не", which keeps out words that merely begin so:
  // "недоступный" gives "доступный", "неделя" gives nothing.
  if (!word.starts_with(kNe) || word.size() < kNe.size() + kShortestPositive) return {};
  return word.substr(kNe.size());
}
