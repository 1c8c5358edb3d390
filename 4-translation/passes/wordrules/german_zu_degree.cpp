#include <string>

#include "2-foundation/string_helpers.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Quantities that "zu" grades wherever they stand ("zu viele Fehler").
const char* const kZuGradedQuantities[] = {"viel", "viele", "vielen", "wenig", "wenige", "wenigen", nullptr};

// The chosen sense of the phrase is an adjective or an adverb.
bool IsGradableSense(const CPhrase& phrase) {
  const CTextItem* first = phrase.VariantAt(0);
  return first != nullptr && !first->classes.empty() &&
         (first->classes[0] == 'B' || first->classes[0] == 'P');
}

}  // namespace

// "zu lang", "zu viele": "zu" before an adjective or adverb that no noun
// follows, or before a quantity, is the degree "too", Czech "příliš"; the
// preposition would say "k dlouhý". An adjective with its noun after it
// ("zu langen Optionen") leaves "zu" a preposition.
void ApplyGermanZuDegree(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  if (IsReverseDirection() || i < 1) return;
  CPhrase& zu = phrases.GetAt(i - 1);
  const CPhrase& word = phrases.GetAt(i);
  if (word_rules::Lowered(zu.codes[0]) != "zu" || zu.fixed != 0 || !word_rules::BeginsLower(word.codes[0], 0))
    return;
  const std::string lowered = word_rules::Lowered(word.codes[0]);
  if (FindInList(lowered, kZuGradedQuantities) < 0) {
    if (!IsGradableSense(word)) return;
    const bool nounFollows =
        i + 1 < phrases.GetSize() && word_rules::BeginsUpper(phrases.GetAt(i + 1).codes[0], 0);
    if (nounFollows) return;
  }
  zu.SettleOn("p\xF8\xEDli\x9A", 21000, "P");
}
