#include "6-cli/starter/russian_cognates.h"

#include "6-cli/starter/czech_loan_words.h"

#include <array>
#include <cstdint>
#include <set>
#include <utility>

namespace {

bool IsRussianSmall(const std::u32string& word) {
  for (const char32_t c : word)
    if (!((c >= U'а' && c <= U'я') || c == U'ё')) return false;
  return !word.empty();
}

// The Czech letters of a Russian letter in a loan word.
const char* Latin(char32_t c) {
  static constexpr std::array<const char*, 32> kLetters = {
      "a", "b", "v", "g", "d", "e", "ž", "z", "i", "j", "k", "l", "m", "n", "o", "p",
      "r", "s", "t", "u", "f", "ch", "c", "č", "š", "šč", "", "y", "", "e", "ju", "ja"};
  if (c == U'ё') return "e";
  return kLetters[c - U'а'];
}

struct RussianCognatesEnding {
  const char32_t* russian;
  std::vector<const char*> czech;
};

// Per class, the longer ending first: the first that fits decides.
const std::vector<RussianCognatesEnding>& Endings(char wordClass) {
  static const std::vector<RussianCognatesEnding> nouns = {
      {U"ция", {"ce"}},   {U"сия", {"ze", "se"}}, {U"зия", {"ze"}}, {U"ия", {"ie"}}, {U"изм", {"ismus"}},
      {U"ат", {"át", "at"}}, {U"ль", {"l", "le"}},  {U"", {""}},
  };
  static const std::vector<RussianCognatesEnding> adjectives = {
      {U"ицированный", {"ikovaný"}}, {U"изированный", {"izovaný"}}, {U"ированный", {"ovaný"}},
      {U"ованный", {"ovaný"}},       {U"альный", {"ální"}},         {U"ивный", {"ivní"}},
      {U"ический", {"ický"}},        {U"ский", {"ský"}},            {U"ный", {"ní", "ný"}},
  };
  static const std::vector<RussianCognatesEnding> verbs = {
      {U"ицировать", {"ikovat"}},
      {U"изировать", {"izovat"}},
      {U"ировать", {"ovat"}},
      {U"овать", {"ovat"}},
  };
  static const std::vector<RussianCognatesEnding> none;
  return wordClass == 'A' ? nouns : wordClass == 'B' ? adjectives : wordClass == 'C' ? verbs : none;
}

// The spellings of a stem: "г" as "g" or "h", "кс" as "ks" or "x", a double
// consonant kept or single.
std::vector<std::string> Spellings(const std::u32string& stem) {
  std::vector<std::string> out = {""};
  for (size_t i = 0; i < stem.size(); ++i) {
    std::vector<std::string> choices = {Latin(stem[i])};
    if (stem[i] == U'г') choices.push_back("h");
    if (stem[i] == U'к' && i + 1 < stem.size() && stem[i + 1] == U'с') {
      std::vector<std::string> next;
      for (const std::string& head : out)
        for (const std::string& choice : {std::string("ks"), std::string("x")}) next.push_back(head + choice);
      out = std::move(next);
      ++i;
      continue;
    }
    const bool doubled = i > 0 && stem[i] == stem[i - 1] && stem[i] != U'а' && stem[i] != U'о' && stem[i] != U'е' &&
                         stem[i] != U'и' && stem[i] != U'у';
    if (doubled) choices.push_back("");
    std::vector<std::string> next;
    for (const std::string& head : out)
      for (const std::string& choice : choices) next.push_back(head + choice);
    out = std::move(next);
    if (out.size() > 16) out.resize(16);
  }
  return out;
}

// The Russian adverb of an adjective: "-ический" "-ически", "-ский" "-ски",
// else "-ый" or "-ий" "-о". A participle's "-о" form ("названо") is its
// short neuter form, no adverb.
std::u32string RussianAdverb(const std::u32string& adjective) {
  if (adjective.ends_with(U"нный")) return {};
  if (adjective.ends_with(U"ский") || adjective.ends_with(U"ческий")) return adjective.substr(0, adjective.size() - 1);
  if (adjective.ends_with(U"ый") || adjective.ends_with(U"ий")) return adjective.substr(0, adjective.size() - 2) + U"о";
  return {};
}

// Too short a word is as often a native word that happens to spell a Czech
// one ("час", "лук") as a loan.
constexpr size_t kRussianCognatesShortestStem = 3;
constexpr size_t kRussianCognatesShortestPlainWord = 6;

// A word spelt as a loan noun's nominative: a hard consonant last, or "-а"
// after anything but the "-л" of a past form. The spelling dictionary's
// list holds many inflected forms ("вашего", "унесла", "версты") too.
bool EndsAsNominative(const std::u32string& word) {
  static constexpr std::u32string_view kVowelsAndSigns = U"аеёиоуыэюяйьъ";
  const char32_t last = word.back();
  if (last == U'а') return word.size() > 1 && word[word.size() - 2] != U'л';
  return kVowelsAndSigns.find(last) == std::u32string_view::npos;
}

char ClassOfEnding(const std::u32string& word) {
  if (word.ends_with(U"ть")) return 'C';
  if (word.ends_with(U"ый") || word.ends_with(U"ий") || word.ends_with(U"ой")) return 'B';
  return 'A';
}

// Letters both languages spell alike for the comparison of stocks: no
// length marks or háčeks, "y" as "i", "g" as "h", no "j" (the Russian
// "я", "ю", "е" after a vowel), a doubled letter once.
std::string FoldedForStock(const std::u32string& latin) {
  static const std::u32string kFrom = U"áéěíóúůýčďňřšťžyg";
  static const std::string kTo = "aeeiouuicdnrstzih";
  std::string out;
  for (const char32_t c : latin) {
    char folded = 0;
    if (const size_t at = kFrom.find(c); at != std::u32string::npos) {
      folded = kTo[at];
    } else if (c >= U'a' && c <= U'z') {
      folded = static_cast<char>(c);
    } else {
      return {};  // another letter or a space: no one word to compare
    }
    if (folded == 'j' || (!out.empty() && out.back() == folded)) continue;
    out.push_back(folded);
  }
  return out;
}

constexpr size_t kShortestStock = 4;

}  // namespace

// The Russian word's stem in folded Czech letters: the word without its
// last vowels and signs ("функция" "funkc"); empty for no Russian word.
std::string FoldedRussianStem(const std::string& russian) {
  std::u32string word = LettersOfUtf8(russian);
  if (!IsRussianSmall(word)) return {};
  static constexpr std::u32string_view kEndings = U"аеёиоуыэюяйь";
  while (!word.empty() && kEndings.find(word.back()) != std::u32string_view::npos) word.pop_back();
  std::string latin;
  for (const char32_t c : word) latin += Latin(c);
  return FoldedForStock(LettersOfUtf8(latin));
}

bool IsSameStock(const std::string& russian, const std::string& czech) {
  const std::string stem = FoldedRussianStem(russian);
  return stem.size() >= kShortestStock && FoldedForStock(LettersOfUtf8(czech)).starts_with(stem);
}

size_t SharedStockLetters(const std::string& russian, const std::string& czech) {
  const std::string stem = FoldedRussianStem(russian);
  const std::string folded = FoldedForStock(LettersOfUtf8(czech));
  size_t n = 0;
  while (n < stem.size() && n < folded.size() && stem[n] == folded[n]) ++n;
  return n;
}

std::vector<std::string> RussianCognateCandidates(const std::string& lemma, char wordClass) {
  const std::u32string word = LettersOfUtf8(lemma);
  std::vector<std::string> candidates;
  if (!IsRussianSmall(word)) return candidates;
  for (const RussianCognatesEnding& ending : Endings(wordClass)) {
    const std::u32string russian = ending.russian;
    if (!word.ends_with(russian)) continue;
    const std::u32string stem = word.substr(0, word.size() - russian.size());
    if (stem.size() < (russian.empty() ? kRussianCognatesShortestPlainWord : kRussianCognatesShortestStem)) break;
    if (russian.empty() && !EndsAsNominative(word)) break;
    for (const std::string& spelt : Spellings(stem))
      for (const char* czech : ending.czech) candidates.push_back(spelt + czech);
    break;
  }
  return candidates;
}

std::vector<RussianCognate> RussianCognates(const std::vector<std::string>& lemmas,
                                            const std::function<bool(const std::string&, char)>& czechKnows) {
  std::vector<RussianCognate> found;
  std::set<std::string> seen;
  for (const std::string& lemma : lemmas) {
    const std::u32string word = LettersOfUtf8(lemma);
    if (!IsRussianSmall(word) || !seen.insert(lemma).second) continue;
    const char wordClass = ClassOfEnding(word);
    for (const std::string& czech : RussianCognateCandidates(lemma, wordClass)) {
      if (!czechKnows(czech, wordClass)) continue;
      found.push_back({lemma, czech, wordClass});
      const std::string adverb = wordClass == 'B' ? CzechAdverbOf(czech) : std::string();
      const std::u32string russianAdverb = RussianAdverb(word);
      if (!adverb.empty() && !russianAdverb.empty() && czechKnows(adverb, 'P'))
        found.push_back({Utf8OfLetters(russianAdverb), adverb, 'P'});
      break;
    }
  }
  return found;
}
