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
constexpr std::string_view kClauseEnds = ",.;:!?()\"-\x96\x97";

std::string LowerRussian(std::string word) {
  for (char& c : word) c = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(c), 1));
  return word;
}

bool EndsClause(const CPhrase& phrase) {
  const std::string& code = phrase.codes[0];
  return code.empty() || (code.size() == 1 && kClauseEnds.find(code[0]) != std::string_view::npos);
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

}  // namespace

// Russian leaves the present of "быть" out where Czech needs it: "это" opening
// a clause with no verb is "to je" ("Это файл": "To je soubor"; with "не"
// after it, "to není"), and "нет" before a word is "není" ("Нет файла").
// The clause is judged at its last word, when all its words are looked up.
void ApplyRussianCopula(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  if (IsReverseDirection() || !IsSourceLanguage("RU") || EndsClause(phrases.GetAt(i))) return;
  const bool lastOfClause = i + 1 >= phrases.GetSize() || EndsClause(phrases.GetAt(i + 1));
  CPhrase& phrase = phrases.GetAt(i);
  if (!lastOfClause && phrase.fixed == 0 && LowerRussian(phrase.codes[0]) == kNet) {
    Settle(phrase, "nen\xED");  // "není"
    return;
  }
  if (!lastOfClause) return;
  int first = i;
  while (first > 0 && !EndsClause(phrases.GetAt(first - 1))) --first;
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
