#include "4-translation/passes/generation/clause_copula_order.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Words that open a clause whose subject may stand before its copula
// (code page 1250): "kde", conjunctions, and the forms of "který" that are
// not its subject's; octal where a letter follows.
constexpr std::array<std::string_view, 16> kClauseOpeners = {
    "kde",   "kdy",     "kdy\x9E",   "pokud",  "jestli\236e", "zda",       "zdali",      "proto\236e",
    "dokud", "jakmile", "kter\xE9m", "kterou", "kter\375ch",  "kter\xFDm", "kter\xE9ho", "kter\xFDmi"};

bool IsClauseOpener(std::string_view word) {
  for (std::string_view opener : kClauseOpeners)
    if (word == opener) return true;
  return false;
}

// The finite forms of "být", plain and negated (code page 1250).
bool IsCopulaForm(std::string_view word) {
  static constexpr std::array<std::string_view, 9> kForms = {"je",   "jsou", "byl",  "byla", "bylo",
                                                             "byli", "byly", "bude", "budou"};
  if (word == "nen\xED") return true;
  if (word.size() > 3 && word.starts_with("ne")) word.remove_prefix(2);
  for (std::string_view form : kForms)
    if (word == form) return true;
  return false;
}

std::string WordOf(const std::string& text, int n) {
  std::string word;
  GetNthWord(text, n, word);
  MakeLowerCase(word);
  return word;
}

const std::string& TargetText(const CPhrase& phrase) { return phrase.items.GetAt(1).text; }

// A phrase of the subject: a noun's or adjective's words, no verb, no
// punctuation, or no words at all (an article); 2 when it is a noun.
int SubjectPart(const CPhrase& phrase) {
  const std::string& text = TargetText(phrase);
  if (text.empty()) return 1;
  if (text.find_first_of(",;:()\"?!.") != std::string::npos) return 0;
  if (IsCopulaForm(WordOf(text, 1))) return 0;
  const CTextItem* chosen = phrase.VariantAt(0);
  if (chosen == nullptr || chosen->classes.find('C') != std::string::npos) return 0;
  if (!chosen->classes.empty() && chosen->classes[0] == 'A') return 2;
  return chosen->classes.empty() || chosen->classes[0] == 'B' ? 1 : 0;
}

// The modals whose "be" stays the infinitive "být" ("will" makes "bude").
const char* const kModalsOfBe[] = {"can", "cannot", "could", "may", "might", "must", "should", nullptr};
const char* const kBeOfModal[] = {"be", nullptr};
const char* const kNotOfModal[] = {"not", nullptr};

// A one-word adverb chosen for the phrase ("také", "pak", "snadno").
bool IsLoneAdverb(const CPhrase& phrase) {
  const CTextItem* chosen = phrase.VariantAt(0);
  return chosen != nullptr && chosen->classes.find('P') != std::string::npos &&
         CountWords(TargetText(phrase)) == 1;
}

// "can also be used": English puts the adverb before "be", Czech after
// "být" ("může být také použit"); "být" changes places with the adverb.
int PlaceBeBeforeAdverbsAfterModals(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i + 2 < phrases.GetSize(); ++i) {
    CPhrase& modal = phrases.GetAt(i);
    CPhrase& adverb = phrases.GetAt(i + 1);
    CPhrase& be = phrases.GetAt(i + 2);
    if (modal.GetVariantCount() == 0 || adverb.GetVariantCount() == 0 || be.GetVariantCount() == 0) continue;
    // The source words are compared in place: this runs on every phrase.
    if (!modal.IsCodeInList(kModalsOfBe, 0, 0) || !be.IsCodeInList(kBeOfModal, 0, 0) ||
        adverb.IsCodeInList(kNotOfModal, 0, 0) || !IsLoneAdverb(adverb))
      continue;
    const CTextItem byt = be.items.GetAt(1);
    if (WordOf(byt.text, 1) != "b\xFDt") continue;
    std::string rest = byt.text.substr(std::min(byt.text.size(), byt.text.find(' ')));
    TrimLeft(rest);
    const CTextItem word = adverb.items.GetAt(1);
    const std::string moved = english::TrimBoth(word.text);
    adverb.SetItem(1, byt.text.substr(0, byt.text.find(' ')), word.score, word.record, word.sourceText,
                   word.classes);
    be.SetItem(1, rest.empty() ? moved : moved + " " + rest, byt.score, byt.record, byt.sourceText,
               byt.classes);
    changed = 1;
    i += 2;
  }
  return changed;
}

}  // namespace

int PlaceClauseCopulas(CPhraseArray& phrases) {
  if (IsReverseDirection() || g_bSlovakTarget || !IsSourceLanguage("EN")) return 0;
  constexpr int kMaxSubjectPhrases = 4;
  int changed = PlaceBeBeforeAdverbsAfterModals(phrases);
  for (int i = 0; i + 2 < phrases.GetSize(); ++i) {
    if (phrases.GetAt(i).GetVariantCount() == 0) continue;
    const std::string& opening = TargetText(phrases.GetAt(i));
    const int words = CountWords(opening);
    if (words == 0 || !IsClauseOpener(WordOf(opening, words))) continue;
    int k = i + 1;
    int last = 0;  // the last subject phrase's kind
    while (k < phrases.GetSize() && k <= i + kMaxSubjectPhrases && phrases.GetAt(k).GetVariantCount() > 0) {
      const int part = SubjectPart(phrases.GetAt(k));
      if (part == 0) break;
      last = part;
      ++k;
    }
    if (last != 2 || k >= phrases.GetSize() || phrases.GetAt(k).GetVariantCount() == 0) continue;
    CPhrase& verb = phrases.GetAt(k);
    const CTextItem item = verb.items.GetAt(1);
    if (!IsCopulaForm(WordOf(item.text, 1)) || verb.VariantAt(0) == nullptr ||
        verb.VariantAt(0)->classes.find_first_of("AB") == 0)
      continue;
    // A copula alone in its phrase leaves it empty.
    const size_t space = item.text.find(' ');
    std::string copula = item.text.substr(0, space);
    std::string rest = space == std::string::npos ? std::string() : item.text.substr(space + 1);
    TrimLeft(rest);
    CPhrase& opener = phrases.GetAt(i);
    const CTextItem head = opener.items.GetAt(1);
    opener.SetItem(1, head.text + " " + copula, head.score, head.record, head.sourceText, head.classes);
    verb.SetItem(1, rest, item.score, item.record, item.sourceText, item.classes);
    changed = 1;
    i = k;
  }
  return changed;
}
