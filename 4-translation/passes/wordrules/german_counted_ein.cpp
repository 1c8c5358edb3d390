#include <string>

#include "2-foundation/string_helpers.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Words that count what follows: after them "ein" is the number one.
const char* const kCountingAdverbs[] = {"genau",
                                        "h\xF6"
                                        "chstens",
                                        "mindestens",
                                        "nur",
                                        "wenigstens",
                                        "zumindest",
                                        "zumindestens",
                                        nullptr};
const char* const kEinForms[] = {"ein", "eine", "einem", "einen", "einer", "eines", nullptr};

}  // namespace

// "mindestens eine Datei", "nur einen Namen": the article after a word that
// counts is the number "jeden", which Czech says; elsewhere it stays silent.
void ApplyGermanCountedEin(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  if (IsReverseDirection() || i < 1) return;
  CPhrase& article = phrases.GetAt(i);
  if (article.fixed != 0 || FindInList(word_rules::Lowered(article.codes[0]), kEinForms) < 0) return;
  if (FindInList(word_rules::Lowered(phrases.GetAt(i - 1).codes[0]), kCountingAdverbs) < 0) return;
  // Only before its noun, or one adjective and its noun ("mindestens eine
  // ungültige Signatur"); "nur eines" alone is left to the pronoun.
  auto isNoun = [&phrases](int k) {
    return k < phrases.GetSize() && word_rules::BeginsUpper(phrases.GetAt(k).codes[0], 0);
  };
  if (!isNoun(i + 1) && !(i + 1 < phrases.GetSize() &&
                          word_rules::BeginsLower(phrases.GetAt(i + 1).codes[0], 0) && isNoun(i + 2))) {
    return;
  }
  // A variant of its own, so that it agrees with its noun like an adjective.
  article.AddVariant("jeden", 21000, 0, " ", "B");
  article.MakeVariantFirst(article.items.GetSize() - 1);
}
