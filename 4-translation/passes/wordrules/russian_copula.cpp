#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "2-foundation/letters.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Code page 1251.
constexpr std::string_view kEto = "\xFD\xF2\xEE";  // "это"
constexpr std::string_view kNe = "\xED\xE5";       // "не"
constexpr std::string_view kNet = "\xED\xE5\xF2";  // "нет"
// What ends a clause: punctuation, the dashes included.
constexpr std::string_view kCopulaClauseEnds = ",.;:!?()\"-\x96\x97";

std::string LowerRussian(std::string word) {
  for (char& c : word) c = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(c), 1));
  return word;
}

bool EndsCopulaClause(const CPhrase& phrase) {
  const std::string& code = phrase.codes[0];
  return code.empty() || (code.size() == 1 && kCopulaClauseEnds.find(code[0]) != std::string_view::npos);
}

// A verb reading the word's translation bears out: many nouns ("файл",
// "окно") also read as verb forms. An untranslated word has the reading
// alone.
bool IsVerb(const CPhrase& phrase) {
  if (phrase.features.HasBits(feature::kVerb) == 0) return false;
  return phrase.untranslated != 0 || phrase.GetVariantCount() == 0 ||
         phrase.ReadVariant(0).classes.find('C') != std::string::npos;
}

bool HasVerb(const CPhraseArray& phrases, int first, int last) {
  for (int k = first; k <= last; ++k)
    if (IsVerb(phrases.GetAt(k))) return true;
  return false;
}

// The phrase says `text` and nothing later changes it.
void Settle(CPhrase& phrase, std::string_view text) { phrase.SettleOn(text, 21000, " "); }

bool HasClass(const CPhrase& phrase, char wordClass) {
  return phrase.GetVariantCount() > 0 && phrase.ReadVariant(0).classes.find(wordClass) != std::string::npos;
}

// A finite verb: an infinitive ("Пакеты необходимо удалить") leaves the
// copula out as much as a clause with no verb.
bool HasFiniteVerb(const CPhraseArray& phrases, int first, int last) {
  for (int k = first; k <= last; ++k)
    if (IsVerb(phrases.GetAt(k)) && !IsRussianInfinitive(phrases.GetAt(k).codes[0])) return true;
  return false;
}

std::string WithoutYo(std::string word) {
  std::replace(word.begin(), word.end(), '\xB8', '\xE5');
  return word;
}

bool IsConsonant(char c) {
  return c != 0 && std::string_view("\xE0\xE5\xB8\xE8\xEE\xF3\xFB\xFD\xFE\xFF\xFC\xFA\xE9").find(c) ==
                       std::string_view::npos;
}

// The Czech of an adjective in the nominative of `agreement`: a passive
// participle ("smazaný") in its short form ("smazán", "smazána"), as Czech
// says it after "je"; any other adjective in its long form ("prázdná").
std::string CzechPredicate(const std::string& czech, uint32_t agreement, bool participle) {
  if (czech.empty() || czech.find(' ') != std::string::npos || czech.back() != '\xFD') return czech;  // "ý"
  const std::string stem = czech.substr(0, czech.size() - 1);
  const size_t index = (agreement & feature::kPlural) != 0     ? 3
                       : (agreement & feature::kNeuter) != 0   ? 2
                       : (agreement & feature::kFeminine) != 0 ? 1
                                                               : 0;
  // "-aný", "-ený", "-ěný", "-tý": the passive participles.
  const bool shortens = participle && stem.size() > 3 &&
                        ((stem.back() == 'n' && std::string_view("ae\xEC").find(stem[stem.size() - 2]) !=
                                                    std::string_view::npos) ||
                         stem.back() == 't');
  static constexpr const char* kShort[] = {"", "a", "o", "y"};
  static constexpr const char* kLong[] = {"\xFD", "\xE1", "\xE9", "\xE9"};  // "ý", "á", "é", "é"
  if (!shortens) return stem + kLong[index];
  // "-aný" lengthens its vowel: "smazaný", "smazán".
  if (stem.ends_with("an")) return stem.substr(0, stem.size() - 2) + "\xE1n" + kShort[index];
  return stem + kShort[index];
}

}  // namespace

uint32_t RussianShortFormAgreement(const std::string& form, const std::string& lemma) {
  const std::string word = WithoutYo(LowerRussian(form));
  const std::string base = WithoutYo(LowerRussian(lemma));
  if (base.size() < 5) return 0;
  const std::string_view ending = std::string_view(base).substr(base.size() - 2);
  if (ending != "\xFB\xE9" && ending != "\xE8\xE9" && ending != "\xEE\xE9") return 0;  // "-ый", "-ий", "-ой"
  std::string stem = base.substr(0, base.size() - 2);
  // "-ский" adjectives have no short forms: "автоматически" is the adverb.
  if (stem.ends_with("\xF1\xEA") || stem.ends_with("\xF6\xEA")) return 0;
  // A participle's "-нн-" is one "н" in the short form: "удалённый", "удалён".
  if (stem.ends_with("\xED\xED")) stem.pop_back();
  if (word == stem) return feature::kSingular | feature::kMasculineAnimate;
  // The masculine with a vowel between its last two consonants: "полный",
  // "полон"; "должный", "должен".
  if (word.size() == stem.size() + 1 && IsConsonant(stem.back()) && IsConsonant(stem[stem.size() - 2]) &&
      word.starts_with(stem.substr(0, stem.size() - 1)) && word.back() == stem.back() &&
      (word[word.size() - 2] == '\xE5' || word[word.size() - 2] == '\xEE'))
    return feature::kSingular | feature::kMasculineAnimate;
  if (word.size() != stem.size() + 1 || !word.starts_with(stem)) return 0;
  switch (word.back()) {
    case '\xE0':  // "а"
    case '\xFF':  // "я"
      return feature::kSingular | feature::kFeminine;
    case '\xEE':  // "о"
    case '\xE5':  // "е"
      return feature::kSingular | feature::kNeuter;
    case '\xFB':  // "ы"
    case '\xE8':  // "и"
      return feature::kPlural;
    default:
      return 0;
  }
}

// A short adjective or participle ("пуст", "удалён") is a predicate: Czech
// says "je prázdný", "je smazán", with "je" (or "jsou", "není") where
// Russian has no verb, and the participle's short form after any verb
// ("не был перемещён": "nebyl přesunut").
void ApplyRussianShortForms(CPhraseArray& phrases, int first, int last) {
  bool copulaDue = !HasFiniteVerb(phrases, first, last) && LowerRussian(phrases.GetAt(first).codes[0]) != kEto;
  for (int k = first; k <= last; ++k) {
    CPhrase& phrase = phrases.GetAt(k);
    if (phrase.fixed != 0 || !HasClass(phrase, 'B')) continue;
    const uint32_t agreement = RussianShortFormAgreement(phrase.codes[0], phrase.headword);
    if (agreement == 0) continue;
    // A neuter form before an adjective is the adverb that grades it:
    // "потенциально опасный".
    if ((agreement & feature::kNeuter) != 0 && k < last &&
        (HasClass(phrases.GetAt(k + 1), 'B') || HasClass(phrases.GetAt(k + 1), 'P')))
      continue;
    const std::string lemma = WithoutYo(LowerRussian(phrase.headword));
    const bool participle = lemma.ends_with("\xED\xED\xFB\xE9") || lemma.ends_with("\xF2\xFB\xE9");
    const std::string czech = CzechPredicate(phrase.ReadVariant(0).text, agreement, participle);
    // The copula goes before the adverbs that lead the predicate
    // ("успешно прервана": "je úspěšně přerušena"), and takes "не".
    int at = k;
    while (at > first && phrases.GetAt(at - 1).fixed == 0 && HasClass(phrases.GetAt(at - 1), 'P')) --at;
    const bool negated = at > first && phrases.GetAt(at - 1).fixed == 0 &&
                         LowerRussian(phrases.GetAt(at - 1).codes[0]) == kNe;
    const int lead = negated ? at - 1 : at;
    // A clause of the predicate alone ("Готово.") needs no copula.
    if (copulaDue && (lead > first || k < last)) {
      const bool plural = (agreement & feature::kPlural) != 0;
      const std::string copula = negated ? (plural ? "nejsou" : "nen\xED") : (plural ? "jsou" : "je");
      if (negated) {
        Settle(phrases.GetAt(lead), copula);
      } else if (lead < k) {
        Settle(phrases.GetAt(lead), copula + " " + phrases.GetAt(lead).ReadVariant(0).text);
      }
      Settle(phrase, lead == k ? copula + " " + czech : czech);
      copulaDue = false;
      continue;
    }
    Settle(phrase, czech);
  }
}

// Russian leaves the present of "быть" out where Czech needs it: "это" opening
// a clause with no verb is "to je" ("Это файл": "To je soubor"; with "не"
// after it, "to není"), and "нет" before a word is "není" ("Нет файла").
// The clause is judged at its last word, when all its words are looked up.
void ApplyRussianCopula(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  if (IsReverseDirection() || !IsSourceLanguage("RU") || EndsCopulaClause(phrases.GetAt(i))) return;
  const bool lastOfClause = i + 1 >= phrases.GetSize() || EndsCopulaClause(phrases.GetAt(i + 1));
  CPhrase& phrase = phrases.GetAt(i);
  if (!lastOfClause && phrase.fixed == 0 && LowerRussian(phrase.codes[0]) == kNet) {
    Settle(phrase, "nen\xED");  // "není"
    return;
  }
  if (!lastOfClause) return;
  int first = i;
  while (first > 0 && !EndsCopulaClause(phrases.GetAt(first - 1))) --first;
  ApplyRussianShortForms(phrases, first, i);
  CPhrase& eto = phrases.GetAt(first);
  if (first == i || eto.fixed != 0 || LowerRussian(eto.codes[0]) != kEto || HasVerb(phrases, first + 1, i)) return;
  CPhrase& next = phrases.GetAt(first + 1);
  if (LowerRussian(next.codes[0]) == kNe) {
    if (next.fixed != 0 || first + 1 == i) return;
    Settle(eto, "to");
    Settle(next, "nen\xED");
    return;
  }
  Settle(eto, "to je");
}
