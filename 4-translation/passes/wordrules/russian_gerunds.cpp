#include <algorithm>
#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/wordrules/czech_verbal_noun.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

std::string LowerGerundForm(std::string word) {
  for (char& c : word) c = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(c), 1));
  std::replace(word.begin(), word.end(), '\xB8', '\xE5');  // "ё" as "е"
  return word;
}

}  // namespace

RussianGerund RussianGerundOf(const std::string& form) {
  const std::string word = LowerGerundForm(form);
  if (word.size() < 4) return RussianGerund::kNone;
  // "-в", "-вши", "-вшись" after a vowel: the perfective's, done before the
  // main verb ("открыв", "сохранив", "вернувшись").
  std::string_view stem(word);
  if (stem.ends_with("\xE2\xF8\xE8\xF1\xFC")) {
    stem.remove_suffix(5);
  } else if (stem.ends_with("\xE2\xF8\xE8")) {
    stem.remove_suffix(3);
  } else if (stem.ends_with("\xE2")) {
    stem.remove_suffix(1);
  } else {
    stem = {};
  }
  constexpr std::string_view kVowels = "\xE0\xE5\xE8\xEE\xF3\xFB\xFD\xFE\xFF";
  if (stem.size() >= 2 && kVowels.find(stem.back()) != std::string_view::npos) return RussianGerund::kBefore;
  // "-я", "-ясь" and "-а", "-ась" after "ж", "ш", "ч", "щ": the
  // imperfective's, at the same time ("используя", "держа", "учитывая").
  // The past's "-лась" and the reflexive "-ся" are other forms.
  std::string_view bare(word);
  if (bare.ends_with("\xF1\xFC")) {
    if (bare.ends_with("\xEB\xE0\xF1\xFC")) return RussianGerund::kNone;
    bare.remove_suffix(2);
  } else if (bare.ends_with("\xF1\xFF")) {
    return RussianGerund::kNone;
  }
  if (bare.size() < 3) return RussianGerund::kNone;
  if (bare.back() == '\xFF') return RussianGerund::kWhile;
  if (bare.back() == '\xE0' && std::string_view("\xE6\xF8\xF7\xF9").find(bare[bare.size() - 2]) != std::string_view::npos)
    return RussianGerund::kWhile;
  return RussianGerund::kNone;
}

// Czech writes the transgressive only in old or bookish prose; a program's
// message says "při" (at the same time) or "po" (after) and the verb's noun,
// its object in the genitive: "используя память" is "při používání
// paměti", "открыв файл" "po otevření souboru".
void ApplyRussianGerund(WordRuleState& state) {
  if (IsReverseDirection() || !IsSourceLanguage("RU")) return;
  CPhrase& gerund = state.phrases.GetAt(state.i);
  if (gerund.fixed != 0 || gerund.GetVariantCount() == 0 || !IsRussianInfinitive(gerund.headword)) return;
  const PhraseVariant sense = gerund.ReadVariant(0);
  if (sense.classes.find('C') == std::string::npos) return;
  const RussianGerund kind = RussianGerundOf(gerund.codes[0]);
  if (kind == RussianGerund::kNone) return;
  // The noun is made of the verb of a sense of several words, the others
  // kept ("znovu načíst": "znovu načtení").
  CzechVerbSense split = SplitCzechVerbSense(sense.text);
  if (split.verb.empty())
    split = CzechVerbSense{{}, sense.text.substr(0, sense.text.find_first_of(" (")), {}};
  const std::string noun = split.With(CzechVerbalNoun(split.verb));
  if (noun.empty()) return;
  gerund.targetFeatures.RemoveAll();
  gerund.SettleOn((kind == RussianGerund::kWhile ? "p\xF8i " : "po ") + noun, sense.score + 1, "A");
}
