#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "4-translation/passes/driver/sentence_state.h"
#include "4-translation/passes/generation/czech_passive_forms.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/passes/wordrules/czech_verbal_noun.h"
#include "4-translation/passes/wordrules/german_adjective_sense.h"
#include "4-translation/passes/wordrules/german_noun_ahead.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// A participle with an adjective's ending before its noun
// ("die geänderte Datei", "der heruntergeladenen Pakete"): the verb, or
// empty where the form is none.
std::string AttributiveParticipleVerb(WordServices* services, const std::string& lower) {
  for (std::string_view ending : {"en", "em", "er", "es", "e"}) {
    if (lower.size() < ending.size() + 5 || !lower.ends_with(ending)) continue;
    const std::string participle = lower.substr(0, lower.size() - ending.size());
    if (!participle.ends_with('t') && !participle.ends_with("en")) continue;
    if (word_rules::GermanHasAdjectiveSense(services, participle)) return {};
    std::string verb = GermanParticipleInfinitive(participle);
    if (!verb.empty()) return verb;
  }
  return {};
}

bool StartsSentenceOrClause(CPhraseArray& phrases, int i) {
  return i == 0 || phrases.GetAt(i - 1).IsPunctuation() != 0;
}

// The Czech long passive participle ("stažený") of the German verb's first
// Czech verb sense; empty where Czech makes none by rule.
std::string GermanVerbPassiveAdjective(WordServices* services, const std::string& verb) {
  s_EntryLookup entry;
  services->LookupFirstEntry(verb, entry);
  for (int n = 0; n < g_nVariantLimit && CompareHeadwords(entry.source, verb) == 0; ++n) {
    if (entry.clen.find('C') != std::string::npos) {
      // The verb of a sense of several words; the words before it stay
      // ("znovu načíst": "znovu načtený"), an object after it has no place
      // before the noun.
      CzechVerbSense sense = SplitCzechVerbSense(entry.target);
      if (sense.verb.empty()) sense = CzechVerbSense{{}, entry.target.substr(0, entry.target.find(' ')), {}};
      std::string stem = ShortPassiveFromInfinitive(sense.verb);
      if (stem.empty()) return stem;
      // The long form shortens "-án": "zadán" -> "zadaný".
      if (stem.ends_with("\xE1n")) stem.replace(stem.size() - 2, 1, "a");
      return sense.after.empty() ? sense.With(stem + "\xFD") : stem + "\xFD";
    }
    services->LookupNextEntry(entry);
  }
  return {};
}

// The Czech passive adjective the participle at i says before its noun;
// empty where it is none.
std::string GermanAttributiveParticipleAdjective(WordServices* services, CPhraseArray& phrases, int i) {
  const CPhrase& phrase = phrases.GetAt(i);
  if (services == nullptr || phrase.piece == 0 || phrase.codes[0].size() < 6) return {};
  if (word_rules::BeginsUpper(phrase.codes[0], 0) && !StartsSentenceOrClause(phrases, i)) return {};
  if (!word_rules::GermanNounFollows(phrases, i)) return {};
  const std::string verb = AttributiveParticipleVerb(services, word_rules::Lowered(phrase.codes[0]));
  if (verb.empty()) return {};
  return GermanVerbPassiveAdjective(services, verb);
}

}  // namespace

bool IsGermanAttributiveParticiple(WordServices* services, CPhraseArray& phrases, int i) {
  return !GermanAttributiveParticipleAdjective(services, phrases, i).empty();
}

// "Die geänderte Datei", "der heruntergeladenen Datei": a participle used as
// an adjective says the Czech passive adjective of its verb ("změněný
// soubor", "staženého souboru"), declined with its noun. An adjective sense
// of the form's own ("bekannte": "známý") stays.
void ApplyGermanParticipleAdjective(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  CPhrase& phrase = phrases.GetAt(i);
  if (IsReverseDirection()) return;
  std::string adjective = GermanAttributiveParticipleAdjective(state.services, phrases, i);
  if (adjective.empty()) return;
  // "nicht unterstützte Optionen": Czech writes the negation into the
  // adjective ("nepodporované volby").
  if (i > 0 && word_rules::Lowered(phrases.GetAt(i - 1).codes[0]) == "nicht") {
    CPhrase& nicht = phrases.GetAt(i - 1);
    adjective.insert(0, "ne");
    nicht.SettleOn(" ", 21000, " ");
  }
  phrase.SettleOn(adjective, 21000, "B");
  phrase.fixed = 0;  // declined with its noun
  phrase.untranslated = 0;
  phrase.features.RemoveAll();
  phrase.features.Add(feature::kAdjective);
  phrase.targetFeatures.RemoveAll();
}
