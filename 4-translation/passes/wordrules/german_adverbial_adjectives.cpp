#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "4-translation/passes/driver/sentence_state.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/passes/wordrules/german_adjective_sense.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// The verbs after which an adjective is the predicate, not a manner
// ("ist gültig", "wird leer", "bleibt gleich").
const char* const kGermanCopulaForms[] = {
    "bin",   "bist",   "bleibe",  "bleiben",  "bleibt",  "blieb",    "blieben", "ist",  "sein",
    "seid",  "sind",   "war",     "waren",    "werde",   "werden",   "werdet",  "wird", "wirst",
    "wurde", "wurden", "w\xE4re", "w\xE4ren", "scheint", "scheinen", nullptr};

bool IsGermanCopulaForm(const std::string& word) {
  for (int n = 0; kGermanCopulaForms[n] != nullptr; ++n)
    if (word == kGermanCopulaForms[n]) return true;
  return false;
}

}  // namespace

// The Czech adverb of manner of an adjective in its dictionary form (code
// page 1250): "správný" -> "správně", "automatický" -> "automaticky",
// "krátký" -> "krátce", "dobrý" -> "dobře", "rychlý" -> "rychle",
// "standardní" -> "standardně"; empty where the rule gives none.
std::string CzechAdverbOfAdjective(const std::string& adjective) {
  if (adjective.size() < 4 || adjective.find(' ') != std::string::npos) return {};
  // The adverbs in "-o" that Czech uses instead of the rule's ("přímě").
  if (adjective == "p\xF8\xEDm\xFD") return "p\xF8\xEDmo";
  if (adjective == "dlouh\xFD") return "dlouho";
  const unsigned char last = static_cast<unsigned char>(adjective.back());
  std::string stem = adjective.substr(0, adjective.size() - 1);
  if (last == 0xED) {  // "-ní" only: the other soft adjectives make none by rule
    if (!stem.ends_with('n')) return {};
    return stem + "\xEC";
  }
  if (last != 0xFD) return {};
  if (stem.ends_with("ck") || stem.ends_with("sk") || stem.ends_with("\xE8k")) return stem + "y";
  if (stem.ends_with("ch"))
    return stem.substr(0, stem.size() - 2) +
           "\x9A"
           "e";
  switch (stem.back()) {
    case 'k':
      return stem.substr(0, stem.size() - 1) + "ce";
    case 'h':
      return stem.substr(0, stem.size() - 1) + "ze";
    case 'r':
      return stem.substr(0, stem.size() - 1) +
             "\xF8"
             "e";
    case 'l':
    case 's':
    case 'z':
      return stem + "e";
    case 'n':
    case 't':
    case 'd':
    case 'v':
    case 'p':
    case 'b':
    case 'm':
    case 'f':
      return stem + "\xEC";
    default:
      return {};
  }
}

// "korrekt definiert", "wird automatisch gelöscht", "nicht richtig
// gelesen": an uninflected adjective right before a verb form says how
// it is done, and Czech says that with the adverb ("správně definovaný",
// "automaticky se vymaže"). Before a form of "sein" or "werden" it is the
// predicate and stays. "neu" before a verb is "znovu" ("neu starten").
void ApplyGermanAdverbialAdjective(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  if (state.services == nullptr || IsReverseDirection() || i + 1 >= phrases.GetSize()) return;
  CPhrase& phrase = phrases.GetAt(i);
  if (phrase.GetVariantCount() == 0 || phrase.fixed != 0 || phrase.features.HasBits(feature::kAdjective) == 0)
    return;
  const CPhrase& next = phrases.GetAt(i + 1);
  if (next.features.HasBits(feature::kVerb) == 0 || next.IsPunctuation() != 0 ||
      word_rules::BeginsUpper(next.codes[0], 0))
    return;
  if (word_rules::BeginsUpper(phrase.codes[0], 0) && i > 0 && phrases.GetAt(i - 1).IsPunctuation() == 0)
    return;
  const std::string word = word_rules::Lowered(phrase.codes[0]);
  if (IsGermanCopulaForm(word_rules::Lowered(next.codes[0]))) return;
  std::string adverb;
  if (word == "neu") {
    adverb = "znovu";
  } else {
    if (!word_rules::GermanHasAdjectiveSense(state.services, word)) return;
    // The first adjective sense of the form, as the look-up ordered them.
    for (int n = 0; n < phrase.GetVariantCount() && adverb.empty(); ++n) {
      const CTextItem* item = phrase.VariantAt(n);
      if (item != nullptr && item->classes.find('B') != std::string::npos)
        adverb = CzechAdverbOfAdjective(item->text);
    }
  }
  if (adverb.empty()) return;
  phrase.SettleOn(adverb, 21000, "P");
  phrase.features.RemoveAll();
  phrase.features.Add(feature::kAdverb);
  phrase.targetFeatures.RemoveAll();
}
