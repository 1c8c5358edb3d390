#include <algorithm>
#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/wordrules/russian_letters.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Code page 1251.
constexpr std::string_view kNa = "\xED\xE0";   // "на"
constexpr std::string_view kZa = "\xE7\xE0";   // "за"
constexpr std::string_view kV = "\xE2";        // "в"
constexpr std::string_view kVo = "\xE2\xEE";   // "во"

std::string LowerRussianWord(std::string word) {
  for (char& c : word) c = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(c), 1));
  std::replace(word.begin(), word.end(), '\xB8', '\xE5');  // "ё" as "е"
  return word;
}

// The numerals whose nominative serves as the accusative; their other cases
// ("двух", "трёх", "пяти") differ.
bool IsCountingNumeral(const std::string& word) {
  static constexpr std::string_view kNumerals[] = {
      "\xE4\xE2\xE0",             "\xE4\xE2\xE5",         "\xF2\xF0\xE8",     "\xF7\xE5\xF2\xFB\xF0\xE5",
      "\xEF\xFF\xF2\xFC",         "\xF8\xE5\xF1\xF2\xFC", "\xF1\xE5\xEC\xFC", "\xE2\xEE\xF1\xE5\xEC\xFC",
      "\xE4\xE5\xE2\xFF\xF2\xFC", "\xE4\xE5\xF1\xFF\xF2\xFC", "\xEE\xE1\xE0",  "\xEE\xE1\xE5",
      "\xF1\xF2\xEE",             "\xED\xE5\xF1\xEA\xEE\xEB\xFC\xEA\xEE"};
  return std::find(std::begin(kNumerals), std::end(kNumerals), word) != std::end(kNumerals);
}

bool IsTwoToFourNumeral(const std::string& word) {
  static constexpr std::string_view kTwoToFourWords[] = {"\xE4\xE2\xE0", "\xE4\xE2\xE5", "\xF2\xF0\xE8",
                                                         "\xF7\xE5\xF2\xFB\xF0\xE5", "\xEE\xE1\xE0", "\xEE\xE1\xE5"};
  return std::find(std::begin(kTwoToFourWords), std::end(kTwoToFourWords), word) != std::end(kTwoToFourWords);
}

// Nouns of time: "в" with their accusative says when ("в понедельник": "v
// pondělí", "в этот момент"), not where to.
bool IsTimeNoun(const std::string& lemma) {
  static constexpr std::string_view kTimeNouns[] = {
      "\xEF\xEE\xED\xE5\xE4\xE5\xEB\xFC\xED\xE8\xEA",  // понедельник
      "\xE2\xF2\xEE\xF0\xED\xE8\xEA",                      // вторник
      "\xF1\xF0\xE5\xE4\xE0",                                // среда
      "\xF7\xE5\xF2\xE2\xE5\xF0\xE3",                      // четверг
      "\xEF\xFF\xF2\xED\xE8\xF6\xE0",                      // пятница
      "\xF1\xF3\xE1\xE1\xEE\xF2\xE0",                      // суббота
      "\xE2\xEE\xF1\xEA\xF0\xE5\xF1\xE5\xED\xFC\xE5",  // воскресенье
      "\xF7\xE0\xF1",                                          // час
      "\xEC\xE8\xED\xF3\xF2\xE0",                           // минута
      "\xF1\xE5\xEA\xF3\xED\xE4\xE0",                      // секунда
      "\xEC\xEE\xEC\xE5\xED\xF2",                           // момент
      "\xE4\xE5\xED\xFC",                                     // день
      "\xED\xEE\xF7\xFC",                                     // ночь
      "\xE3\xEE\xE4",                                          // год
      "\xF0\xE0\xE7",                                          // раз
  };
  return std::find(std::begin(kTimeNouns), std::end(kTimeNouns), LowerRussianWord(lemma)) != std::end(kTimeNouns);
}

}  // namespace

bool IsRussianAccusativeAfterPreposition(const std::string& form, const std::string& lemma) {
  const std::string word = LowerRussianWord(form);
  const std::string base = LowerRussianWord(lemma);
  if (word.size() < 2 || base.size() < 2) return false;
  const char last = base.back();
  // A masculine in a consonant, "-й", or a feminine in "-ь" as it stands:
  // no preposition takes the nominative, and their prepositional case ends
  // otherwise ("в файле", "в сети").
  if (word == base) return IsRussianConsonant(last) || last == '\xE9' || last == '\xFC';
  if (!word.starts_with(base.substr(0, base.size() - 1))) return false;
  const std::string_view ending = std::string_view(word).substr(base.size() - 1);
  // "-у", "-ю" of a noun in "-а", "-я" ("на неделю", "в папку").
  if ((last == '\xE0' || last == '\xFF') && (ending == "\xF3" || ending == "\xFE")) return true;
  // The plural's nominative, which serves as its accusative: "-ы", "-и" of
  // a masculine in a consonant ("на файлы").
  if (IsRussianConsonant(last) && word.size() == base.size() + 1 &&
      (word.back() == '\xFB' || word.back() == '\xE8'))
    return true;
  return false;
}

// "на", "за" and "в" govern the accusative or another case, and the Czech
// preposition differs with it: "на два часа" is "na dvě hodiny", not the
// locative of "na dvou hodinách"; "в папку" (into) is "do složky". The
// word right after the preposition says which case it is.
void ApplyRussianPrepositionCase(WordRuleState& state) {
  if (IsReverseDirection() || !IsSourceLanguage("RU") || state.i < 1) return;
  CPhrase& next = state.phrases.GetAt(state.i);
  CPhrase& preposition = state.phrases.GetAt(state.i - 1);
  if (preposition.fixed != 0 || preposition.GetVariantCount() < 2 || next.codes[0].empty()) return;
  const std::string word = LowerRussianWord(preposition.codes[0]);
  const bool into = word == kV || word == kVo;
  if (word != kNa && word != kZa && !into) return;
  const bool numeral = IsCountingNumeral(LowerRussianWord(next.codes[0]));
  bool accusative = numeral;
  if (!numeral && next.GetVariantCount() > 0 && next.ReadVariant(0).classes.find('A') != std::string::npos)
    accusative = IsRussianAccusativeAfterPreposition(next.codes[0], next.headword);
  // "в два раза", "в три часа", "в понедельник": times and measures, not
  // a direction.
  if (!accusative || (into && (numeral || IsTimeNoun(next.headword)))) return;
  // The Czech sense governing the accusative ("na", "za"), or for "в" the
  // one of a direction ("do").
  const auto fits = [into](const PhraseVariant& sense) {
    if (into) return sense.text.starts_with("do") && (sense.text.size() == 2 || sense.text[2] == ' ');
    return sense.marks.find('4') != std::string::npos;
  };
  // It scores above the others, so that no later choice of senses undoes it.
  int best = 0;
  for (int k = 0; k < preposition.GetVariantCount(); ++k) best = std::max(best, preposition.items.GetAt(k + 1).score);
  for (int k = 0; k < preposition.GetVariantCount(); ++k) {
    if (!fits(preposition.ReadVariant(k))) continue;
    preposition.items.GetAt(k + 1).score = best + 1;
    preposition.MakeVariantFirst(k + 1);
    break;
  }
  // "два", "три", "четыре" stay in the accusative the preposition gives,
  // and so does their noun ("na dvě hodiny"), where Czech would otherwise
  // count in the genitive as after "пять".
  if (numeral && next.GetVariantCount() > 0 && IsTwoToFourNumeral(LowerRussianWord(next.codes[0]))) {
    CTextItem& counted = next.items.GetAt(1);
    if (counted.classes.find('N') != std::string::npos && counted.classes.find('4') == std::string::npos)
      counted.classes += '4';
  }
}
