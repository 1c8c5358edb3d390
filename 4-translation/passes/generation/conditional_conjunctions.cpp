/*
 * Joins the conditional auxiliary to the conjunction before it, first within one phrase's text and
 * then across phrases, when the conjunction ends one and the auxiliary opens the next that has
 * words. Both ways cut the auxiliary off with the same helper and append the ending it returns.
 * The target language flag selects the conjunctions and whether a person ending exists. Only the
 * text of a phrase's item 1 changes.
 */
#include "4-translation/passes/generation/conditional_conjunctions.h"

#include <array>
#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

constexpr std::array<std::string_view, 2> kCzechConjunctions = {"aby", "kdyby"};
constexpr std::array<std::string_view, 2> kSlovakConjunctions = {"aby", "keby"};
constexpr std::array<std::string_view, 5> kCzechConditional = {"by", "bych", "bys", "bychom", "byste"};

template <size_t N>
bool InList(const std::array<std::string_view, N>& list, std::string_view word) {
  for (std::string_view listed : list)
    if (word == listed) return true;
  return false;
}

std::string LowerConditionalWord(std::string word) {
  MakeLowerCase(word);
  return word;
}

bool IsConjunction(const std::string& word) {
  const std::string lower = LowerConditionalWord(word);
  return g_bSlovakTarget ? InList(kSlovakConjunctions, lower) : InList(kCzechConjunctions, lower);
}

std::string ConjunctionPhraseText(const CPhrase& phrase) {
  // Item 1 is read only when there is a variant; the empty result makes the caller pass over the
  // phrase.
  if (phrase.GetVariantCount() == 0) return {};
  std::string text = phrase.items.GetAt(1).text;
  TrimLeft(text);
  TrimRight(text);
  return text;
}

void SetConjunctionPhraseText(CPhrase& phrase, const std::string& text) {
  const CTextItem old = phrase.items.GetAt(1);
  // A phrase left without words keeps a blank, as a moved clitic's does.
  phrase.SetItem(1, text.empty() ? std::string(" ") : text, old.score, old.record, old.sourceText,
                 old.classes);
}

// The words of `text` from `at` on: "by" or the Czech person form is taken
// off them and the conjunction's ending returned in `ending`. False when
// they open with no conditional.
bool TakeConditional(std::string& text, std::string& ending) {
  const size_t end = text.find(' ');
  const std::string first = LowerConditionalWord(text.substr(0, end));
  // A refusal comes before either argument is touched, so the caller's strings stay as they were.
  if (g_bSlovakTarget ? first != "by" : !InList(kCzechConditional, first)) return false;
  // What follows "by" is the person: "bychom" leaves "chom", plain "by" leaves nothing.
  ending = g_bSlovakTarget ? std::string() : first.substr(2);
  text = end == std::string::npos ? std::string() : text.substr(end + 1);
  TrimLeft(text);
  return true;
}

// The conjunction as the last word of `text` (or a word inside it followed
// by the conditional): joins them in place.
bool JoinInside(std::string& text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    // A conjunction in last place has no word behind it here; the caller looks for its auxiliary
    // in a later phrase.
    if (end == std::string::npos) return false;
    if (IsConjunction(text.substr(start, end - start))) {
      std::string rest = text.substr(end + 1);
      TrimLeft(rest);
      std::string ending;
      if (TakeConditional(rest, ending)) {
        // For "aby bychom mohli" the conjunction ends at 3, the ending is "chom" and the rest
        // "mohli", which gives "abychom mohli".
        text = text.substr(0, end) + ending + (rest.empty() ? std::string() : " " + rest);
        return true;
      }
    }
    start = end + 1;
  }
  return false;
}

std::string LastWordOf(const std::string& text) {
  const size_t blank = text.rfind(' ');
  return blank == std::string::npos ? text : text.substr(blank + 1);
}

}  // namespace

int JoinConditionalToConjunctions(CPhraseArray& phrases) {
  if (IsReverseDirection()) return 0;
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    std::string text = ConjunctionPhraseText(phrase);
    if (text.empty()) continue;
    if (JoinInside(text)) {
      SetConjunctionPhraseText(phrase, text);
      changed = 1;
    }
    // Tests the text as already joined: after "abychom" the last word is no longer a listed
    // conjunction, so no second ending is added.
    if (!IsConjunction(LastWordOf(text))) continue;
    // Phrases without words don't separate the pair and are stepped over.
    int next = i + 1;
    while (next < phrases.GetSize() && ConjunctionPhraseText(phrases.GetAt(next)).empty()) ++next;
    if (next >= phrases.GetSize()) continue;
    std::string after = ConjunctionPhraseText(phrases.GetAt(next));
    std::string ending;
    if (!TakeConditional(after, ending)) continue;
    SetConjunctionPhraseText(phrase, text + ending);
    SetConjunctionPhraseText(phrases.GetAt(next), after);
    changed = 1;
  }
  return changed;
}
