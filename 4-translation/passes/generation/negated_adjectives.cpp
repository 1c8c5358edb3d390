#include "4-translation/passes/generation/negated_adjectives.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// English words after "not" whose Czech keeps "ne" apart even where it
// reads as an adjective ("not all" -> "ne všechny", "not many" -> "ne
// mnoho").
constexpr std::array<std::string_view, 16> kKeptApart = {
    "all", "any", "each", "enough", "every", "few", "less", "many",
    "more", "most", "much", "only", "other", "same", "some", "such"};

bool IsKeptApart(const std::string& code) {
  for (std::string_view word : kKeptApart)
    if (code == word) return true;
  return false;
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

// Whether the Czech lexicon reads the word as an adjective (a tag "A...").
bool ReadsAsAdjective(const std::string& word) {
  const int16_t mode = GetLexiconMode();
  SelectLexicon(1);
  const bool adjective = AnyAnalysisLine(word, [](std::string_view line) {
    const size_t first = line.find('*');
    return first != std::string_view::npos && first + 1 < line.size() && line[first + 1] == 'A';
  });
  RestoreLexicon(mode);
  return adjective;
}

}  // namespace

int JoinNegationToAdjectives(CPhraseArray& phrases) {
  if (IsReverseDirection() || g_bSlovakTarget || !IsSourceLanguage("EN")) return 0;
  int changed = 0;
  for (int i = 0; i + 1 < phrases.GetSize(); ++i) {
    CPhrase& negation = phrases.GetAt(i);
    CPhrase& next = phrases.GetAt(i + 1);
    if (english::Word(negation) != "not" || negation.GetVariantCount() == 0 || next.GetVariantCount() == 0) continue;
    std::string ne = negation.items.GetAt(1).text;
    TrimLeft(ne);
    TrimRight(ne);
    if (ne != "ne" && ne != "Ne") continue;
    // A noun, a verb, an adverb or a preposition after "not" keeps the word
    // of its own ("not price" -> "ne cena", "not during" -> "ne během",
    // "not always" -> "ne vždy").
    const CTextItem adjective = next.items.GetAt(1);
    std::string word;
    if (adjective.classes.find_first_of("ACP") != std::string::npos || IsKeptApart(english::Word(next))) continue;
    if (!OneSmallWord(next, word) || word.compare(0, 2, "ne") == 0 || !ReadsAsAdjective(word)) continue;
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
