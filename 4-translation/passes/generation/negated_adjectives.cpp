#include "4-translation/passes/generation/negated_adjectives.h"

#include <array>
#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/generation/czech_word_readings.h"
#include "4-translation/passes/wordrules/russian_letters.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// English words after "not" whose Czech keeps "ne" apart even where it
// reads as an adjective ("not all" -> "ne všechny", "not many" -> "ne
// mnoho").
constexpr std::array<std::string_view, 16> kKeptApart = {
    "all", "any", "each", "enough", "every", "few", "less", "many",
    "more", "most", "much", "only", "other", "same", "some", "such"};

// The same for Russian "не" (code page 1251): the determiners and
// quantifiers ("не все", "не каждый", "не только").
constexpr std::string_view kRussianKeptApart[] = {
    "\xE2\xF1\xE5",              // все
    "\xE2\xF1\xB8",              // всё
    "\xE2\xE5\xF1\xFC",          // весь
    "\xE2\xF1\xFF",              // вся
    "\xE2\xF1\xE5\xF5",          // всех
    "\xEA\xE0\xE6\xE4\xFB\xE9",  // каждый
    "\xEA\xE0\xE6\xE4\xE0\xFF",  // каждая
    "\xEA\xE0\xE6\xE4\xEE\xE5",  // каждое
    "\xEB\xFE\xE1\xEE\xE9",      // любой
    "\xF2\xE0\xEA\xEE\xE9",      // такой
    "\xF2\xE0\xEA\xE0\xFF",      // такая
    "\xF2\xE0\xEA\xEE\xE5",      // такое
    "\xF2\xE0\xEA\xE8\xE5",      // такие
    "\xF2\xEE\xEB\xFC\xEA\xEE",  // только
    "\xEC\xED\xEE\xE3\xEE",      // много
    "\xEC\xE0\xEB\xEE",          // мало
    "\xEE\xE4\xE8\xED",          // один
    "\xEE\xE4\xED\xE0",          // одна
    "\xEE\xE4\xED\xEE",          // одно
    "\xEE\xE4\xED\xE8",          // одни
    "\xF1\xE0\xEC\xFB\xE9",      // самый
    "\xF1\xE0\xEC\xE0\xFF",      // самая
    "\xF1\xE0\xEC\xEE\xE5",      // самое
    "\xF1\xE0\xEC\xFB\xE5",      // самые
    "\xF2\xEE\xF2",              // тот
    "\xF2\xE0",                  // та
    "\xF2\xEE",                  // то
    "\xF2\xE5",                  // те
    "\xFD\xF2\xEE\xF2",          // этот
    "\xFD\xF2\xE0",              // эта
    "\xFD\xF2\xEE",              // это
    "\xFD\xF2\xE8",              // эти
};

bool IsKeptApart(const std::string& code) {
  for (std::string_view word : kKeptApart)
    if (code == word) return true;
  return false;
}

bool IsRussianKeptApart(const CPhrase& phrase) {
  const std::string word = LoweredRussian(phrase.codes[0]);
  for (std::string_view kept : kRussianKeptApart)
    if (word == kept) return true;
  return false;
}

// "not", or the Russian "не", before the word that may take the negation.
bool IsNegationBeforeAdjective(const CPhrase& phrase, bool russian) {
  if (!russian) return english::Word(phrase) == "not";
  return phrase.codes[0].size() == 2 && LoweredRussian(phrase.codes[0]) == "\xED\xE5";
}

// The phrase's chosen text when it is one word of small letters.
bool OneSmallWord(const CPhrase& phrase, std::string& word) {
  if (phrase.GetVariantCount() == 0) return false;
  word = phrase.items.GetAt(1).text;
  TrimLeft(word);
  TrimRight(word);
  if (word.size() < 2 || word.find(' ') != std::string::npos) return false;
  for (char ch : word) {
    if (!IsLowerLetter(static_cast<unsigned char>(ch), 0)) return false;
  }
  return true;
}

}  // namespace

int JoinNegationToAdjectives(CPhraseArray& phrases) {
  // Russian leaves "не" apart before an adjective or a participle as English
  // does "not" ("не найденные файлы": "nenalezené soubory").
  const bool russian = IsSourceLanguage("RU");
  if (IsReverseDirection() || g_bSlovakTarget || !(IsSourceLanguage("EN") || russian)) return 0;
  int changed = 0;
  for (int i = 0; i + 1 < phrases.GetSize(); ++i) {
    CPhrase& negation = phrases.GetAt(i);
    CPhrase& next = phrases.GetAt(i + 1);
    if (!IsNegationBeforeAdjective(negation, russian) || negation.GetVariantCount() == 0 ||
        next.GetVariantCount() == 0)
      continue;
    std::string ne = negation.items.GetAt(1).text;
    TrimLeft(ne);
    TrimRight(ne);
    if (ne != "ne" && ne != "Ne") continue;
    // A noun, a verb, an adverb or a preposition after "not" keeps the word
    // of its own ("not price" -> "ne cena", "not during" -> "ne během",
    // "not always" -> "ne vždy").
    const CTextItem adjective = next.items.GetAt(1);
    std::string word;
    if (adjective.classes.find_first_of("ACP") != std::string::npos ||
        (russian ? IsRussianKeptApart(next) : IsKeptApart(english::Word(next))))
      continue;
    if (!OneSmallWord(next, word) || word.compare(0, 2, "ne") == 0 || !ReadsAsCzechAdjective(word)) continue;
    next.SetItem(1, ne + word, adjective.score, adjective.record, adjective.sourceText, adjective.classes);
    // The other senses carry the negation too: "not" now says nothing, so a
    // later choice among them must not lose it.
    for (int item = 2; item < next.GetItemCount(); ++item) {
      const CTextItem other = next.items.GetAt(item);
      std::string text = other.text;
      TrimLeft(text);
      TrimRight(text);
      if (text.empty()) continue;
      next.SetItem(item, "ne" + text, other.score, other.record, other.sourceText, other.classes);
    }
    // The blank goes first and "ne" stays behind it, so that a later choice
    // of another word after it gets its "ne" back.
    const CTextItem old = negation.items.GetAt(1);
    negation.AddVariant("", old.score, old.record, old.sourceText, old.classes);
    for (int item = 2; item < negation.GetItemCount(); ++item) {
      std::string text = negation.items.GetAt(item).text;
      TrimLeft(text);
      if (text.empty()) {
        negation.MakeVariantFirst(item);
        break;
      }
    }
    changed = 1;
  }
  return changed;
}
