#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/wordrules/czech_verbal_noun.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Words that stand before a neuter singular noun: the articles and their
// joins with a preposition, the neuter determiners.
const char* const kNeuterNounDeterminers[] = {
    "zum",    "beim",  "vom",     "im",      "am",      "ins",     "das",    "des",    "dem",
    "ein",    "eines", "einem",   "dieses",  "diesem",  "kein",    "keines", "keinem", "jedes",
    "jedem",  "sein",  "seines",  "seinem",  "ihr",     "ihres",   "ihrem",  "mein",   "meines",
    "meinem", "unser", "unseres", "unserem", "welches", "welchem", nullptr};

// An article, a neuter determiner or a bare preposition ("ohne Anmelden")
// before the word.
bool NominalisedInfinitiveOpener(const CPhrase& before) {
  if (before.IsPunctuation() != 0) return false;
  if (FindInList(word_rules::Lowered(before.codes[0]), kNeuterNounDeterminers) >= 0) return true;
  if (before.features.HasBits(feature::kNoun) != 0) return false;
  if (before.features.HasBits(feature::kPreposition) != 0) return true;
  // A preposition the lexicon gives no features: its sense names the case
  // it governs ("ohne": "bez (2.p.)").
  const CTextItem* sense = before.VariantAt(0);
  return sense != nullptr && sense->classes.size() == 1 && sense->classes[0] >= '1' &&
         sense->classes[0] <= '7';
}

constexpr uint32_t kGermanInfinitiveVerb = feature::kVerb | feature::kInfinitive;

// The capitalised word is an infinitive.
bool IsCapitalisedInfinitive(const CPhrase& phrase) {
  const std::string& word = phrase.codes[0];
  return word.size() >= 5 && word_rules::BeginsUpper(word, 0) &&
         !word_rules::BeginsUpper(word.substr(1), 0) && word.ends_with('n') &&
         phrase.features.HasBits(kGermanInfinitiveVerb) != 0;
}

// Keeps the noun readings only.
void KeepGermanNounReadings(CPhrase& phrase) {
  CFeatureSet nouns;
  for (int n = 0; n < phrase.features.GetCount(); ++n)
    if ((phrase.features.GetAt(n) & feature::kNoun) != 0) nouns.Add(phrase.features.GetAt(n));
  phrase.features = nouns;
}

// "Senden von Daten wird nicht unterstützt", "Verarbeiten der Befehlszeile
// schlug fehl": a capitalised infinitive opening its clause, with a finite
// verb of its own later in the clause, is that verb's subject. A pronoun
// right after it makes it a command or a question ("Lesen Sie", "Sollen
// wir"); the auxiliaries themselves stay verbs.
bool NominalisedInfinitiveOpensItsClause(CPhraseArray& phrases, int i) {
  static const char* const kGermanClauseFiniteVerbs[] = {
      "darf",     "hat",        "hatte",  "ist",    "kann", "konnte", "muss",  "mu\xDF", "musste",
      "mu\xDFte", "scheiterte", "schlug", "sollte", "war",  "wird",   "wurde", nullptr};
  static const char* const kGermanNonNounInfinitives[] = {"d\xFCrfen", "haben", "k\xF6nnen", "m\xF6gen",
                                                          "m\xFCssen", "sein",  "sollen",    "werden",
                                                          "wollen",    nullptr};
  if (i > 0 && phrases.GetAt(i - 1).IsPunctuation() == 0) return false;
  const std::string own = word_rules::Lowered(phrases.GetAt(i).codes[0]);
  if (FindInList(own, kGermanNonNounInfinitives) >= 0) return false;
  for (int k = i + 1; k < phrases.GetSize(); ++k) {
    const CPhrase& word = phrases.GetAt(k);
    if (word.IsPunctuation() != 0) return false;
    const std::string code = word_rules::Lowered(word.codes[0]);
    if (k == i + 1 && word.features.HasBits(feature::kPronoun) != 0) return false;
    if (FindInList(code, kGermanClauseFiniteVerbs) >= 0) return word_rules::BeginsLower(word.codes[0], 0);
  }
  return false;
}

}  // namespace

// "zum Festlegen", "beim Erstellen", "das Herunterfahren des Systems": a
// capitalised infinitive after an article, a neuter determiner or a
// preposition is a noun, said by the Czech verbal noun of its first verb
// sense ("k určení", "při vytvoření", "vypnutí systému"), declined as a
// noun. A verb with no regular Czech verbal noun keeps its senses.
void ApplyGermanNominalisedInfinitive(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  if (state.services == nullptr || IsReverseDirection()) return;
  CPhrase& phrase = phrases.GetAt(i);
  if (phrase.piece == 0 || phrase.fixed != 0 || !IsCapitalisedInfinitive(phrase)) return;
  if (!NominalisedInfinitiveOpensItsClause(phrases, i)) {
    if (i < 1) return;
    // Over one adjective between ("zum erneuten Laden").
    int opener = i - 1;
    const CPhrase& before = phrases.GetAt(opener);
    if (opener > 0 && word_rules::BeginsLower(before.codes[0], 0) &&
        before.features.HasBits(feature::kAdjective) != 0 &&
        FindInList(word_rules::Lowered(before.codes[0]), kNeuterNounDeterminers) < 0)
      --opener;
    if (!NominalisedInfinitiveOpener(phrases.GetAt(opener))) return;
  }
  // "Sie" right after the word makes it the polite command.
  if (i + 1 < phrases.GetSize() && phrases.GetAt(i + 1).codes[0] == "Sie") return;
  // The lexicon's own noun ("das Löschen": "vymazání") keeps its senses
  // and no longer reads as the verb.
  const CTextItem* first = phrase.VariantAt(0);
  if (first == nullptr) return;
  if (first->classes.find('A') != std::string::npos) {
    KeepGermanNounReadings(phrase);
    return;
  }
  for (int n = 0; n < phrase.GetVariantCount(); ++n) {
    const CTextItem* variant = phrase.VariantAt(n);
    if (variant->classes.find('C') == std::string::npos) continue;
    const CzechVerbSense sense = SplitCzechVerbSense(variant->text);
    if (sense.verb.empty()) return;
    const std::string noun = sense.With(CzechVerbalNoun(sense.verb));
    if (noun.empty()) return;
    phrase.SettleOn(noun, 21000, "A");
    // No verb sense is left for the verb rules of the clause to pick.
    phrase.DeleteItems(2, -1);
    phrase.fixed = 0;  // declined by its preposition
    phrase.untranslated = 0;
    phrase.features.RemoveAll();
    phrase.features.Add(feature::kNoun | feature::kSingular | feature::kNeuter);
    phrase.targetFeatures.RemoveAll();
    return;
  }
}
