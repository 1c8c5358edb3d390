#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "2-foundation/morphology.h"
#include "4-translation/passes/german/german_zu_infinitives.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

constexpr uint32_t kParticiple = 0x10400010;

// The verb whose past participle the lexicon reads the word as ("geladen":
// "laden"), or empty.
std::string ParticipleVerb(const std::string& word) {
  std::string verb;
  AnyAnalysisLine(word, [&](std::string_view line) {
    const size_t tag = line.find("*Dp*");
    if (tag == std::string_view::npos) return false;
    std::string_view lemma = line.substr(tag + 4);
    lemma = lemma.substr(0, lemma.find_first_of("*,"));
    if (lemma.empty()) return false;
    verb = lemma;
    return true;
  });
  return verb;
}

bool IsKnownWord(const std::string& word) {
  return AnyAnalysisLine(word, [](std::string_view) { return true; });
}

void AddCode(CPhrase& phrase, const std::string& code) {
  for (int k = 1; k < CPhrase::kCodeCount; ++k) {
    if (phrase.codes[k] == code) return;
    if (phrase.codes[k].empty()) {
      phrase.codes[k] = code;
      return;
    }
  }
}

}  // namespace

std::string GermanParticipleInfinitive(const std::string& word) {
  const std::string lower = word_rules::Lowered(word);
  if (IsKnownWord(lower)) return ParticipleVerb(lower);
  for (std::string_view particle : GermanSeparableParticles()) {
    if (lower.size() <= particle.size() + 4 || lower.compare(0, particle.size(), particle) != 0 ||
        lower.compare(particle.size(), 2, "ge") != 0) {
      continue;
    }
    const std::string verb = ParticipleVerb(lower.substr(particle.size()));
    if (verb.empty()) continue;
    const std::string infinitive = std::string(particle) + verb;
    if (IsKnownWord(infinitive)) return infinitive;
  }
  return {};
}

// "ausgeschaltet", "heruntergeladen": the lexicon reads the first as its own
// headword (an adverb) and knows the second's verb only as the noun
// "Herunterladen". A form that is the participle of a verb the lexicon knows
// is read as that participle, and an unknown one takes the verb's senses, so
// the perfect and the passive see it.
void ApplyGermanParticiple(WordRuleState& state) {
  CPhrase& phrase = state.phrases.GetAt(state.i);
  if (state.services == nullptr || IsReverseDirection() || phrase.piece == 0 ||
      phrase.features.HasBits(feature::kVerb) != 0 || phrase.codes[0].size() < 5) {
    return;
  }
  // An adjective sense of the form itself ("bekannt" "známý") stays.
  if (phrase.GetVariantCount() > 0 && phrase.items.GetAt(1).classes.find('B') != std::string::npos &&
      CompareHeadwords(phrase.headword, phrase.codes[0]) == 0) {
    return;
  }
  const std::string infinitive = GermanParticipleInfinitive(phrase.codes[0]);
  if (infinitive.empty()) return;
  AddCode(phrase, infinitive);
  phrase.features.Add(kParticiple);
  if (phrase.untranslated != 0 || CompareHeadwords(phrase.headword, phrase.codes[0]) != 0)
    UseLemmaVerbSenses(state.services, phrase);
}
