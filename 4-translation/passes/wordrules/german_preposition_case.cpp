#include <string>

#include "2-foundation/string_helpers.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// The prepositions that take the dative of place and the accusative of
// direction; the contracted forms with "das" are accusative by themselves.
const char* const kTwoWayPrepositions[] = {"an", "auf", "hinter", "in", "neben", "unter", "zwischen", nullptr};
const char* const kAccusativeContractions[] = {"ans", "aufs", "ins", nullptr};

// Determiners whose form after a preposition can only be the accusative:
// "die" and "das" (the dative says "der", "dem"), "einen", "eine" ...
const char* const kAccusativeDeterminers[] = {
    "alle",  "das",   "dein",  "deine",  "deinen", "die",    "diese", "diesen", "dieses", "ein",
    "eine",  "einen", "ihre",  "ihren",  "jede",   "jedes",  "keine", "keinen", "meine",  "meinen",
    "seine", "seinen", "unsere", "unseren", "welche", nullptr};

// "den" and the determiners in -en are the dative plural too ("in den
// Dateien"); before a noun in -n they are left to the dative.
bool DativePluralSpelling(const std::string& determiner) { return determiner.ends_with("en"); }

bool AccusativeFollows(CPhraseArray& phrases, int i) {
  if (i + 1 >= phrases.GetSize()) return false;
  const std::string determiner = word_rules::Lowered(phrases.GetAt(i + 1).codes[0]);
  if (determiner == "den" || DativePluralSpelling(determiner)) {
    if (determiner != "den" && FindInList(determiner, kAccusativeDeterminers) < 0) return false;
    if (i + 2 >= phrases.GetSize()) return false;
    const std::string& noun = phrases.GetAt(i + 2).codes[0];
    return !noun.empty() && noun.back() != 'n';
  }
  return FindInList(determiner, kAccusativeDeterminers) >= 0;
}

}  // namespace

// "in die Datei", "auf die Schaltfläche": a preposition of place whose noun
// stands in the accusative says where to, Czech "do" + genitive, "na" +
// accusative ("do souboru", "na tlačítko"); with the dative it says where,
// which its first sense gives already ("v souboru", "na tlačítku"). Its
// sense for the accusative is the first that governs neither the locative
// nor the instrumental.
void ApplyGermanPrepositionCase(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  if (IsReverseDirection()) return;
  CPhrase& preposition = phrases.GetAt(i);
  if (preposition.GetVariantCount() < 2) return;
  const std::string word = word_rules::Lowered(preposition.codes[0]);
  if (FindInList(word, kAccusativeContractions) < 0 &&
      (FindInList(word, kTwoWayPrepositions) < 0 || !AccusativeFollows(phrases, i))) {
    return;
  }
  const CTextItem* first = preposition.VariantAt(0);
  if (first == nullptr || first->classes.find_first_of("67") == std::string::npos) return;
  for (int n = 1; n < preposition.GetVariantCount(); ++n) {
    const CTextItem* variant = preposition.VariantAt(n);
    if (variant->classes.find_first_of("24") != std::string::npos && variant->classes.find_first_of("67") == std::string::npos) {
      preposition.MakeVariantFirst(n + 1);
      // The generation weighs the senses again: the sense of place goes.
      preposition.DeleteItems(2, -1);
      return;
    }
  }
}
