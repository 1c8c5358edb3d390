#include <string>

#include "2-foundation/feature_set.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

constexpr uint32_t kFiniteVerb = feature::kFinite | feature::kVerb;
constexpr uint32_t kPerson1 = feature::kCase1;
constexpr uint32_t kPerson2 = feature::kCase1 << 1;
constexpr uint32_t kPerson3 = feature::kCase1 << 2;

// A subject pronoun and the person and number bits of the verb forms that
// agree with it; "sie" takes the third singular and the plural.
struct SubjectPronoun {
  const char* word;
  uint32_t agreement[2];
};
const SubjectPronoun kSubjectPronouns[] = {
    {"ich", {kPerson1 | feature::kSingular, 0}},
    {"du", {kPerson2 | feature::kSingular, 0}},
    {"er", {kPerson3 | feature::kSingular, 0}},
    {"es", {kPerson3 | feature::kSingular, 0}},
    {"sie", {kPerson3 | feature::kSingular, kPerson3 | feature::kPlural}},
    {"wir", {kPerson1 | feature::kPlural, 0}},
    {"ihr", {kPerson2 | feature::kPlural, 0}},
};

const SubjectPronoun* FindSubjectPronoun(const std::string& word) {
  for (const SubjectPronoun& pronoun : kSubjectPronouns)
    if (word == pronoun.word) return &pronoun;
  return nullptr;
}

bool AgreesWith(const CFeatureSet& forms, const SubjectPronoun& pronoun) {
  constexpr uint32_t kMask = kFiniteVerb | feature::kPersonMask | feature::kNumberMask;
  for (int n = 0; n < forms.GetCount(); ++n) {
    const uint32_t value = forms.GetAt(n) & kMask;
    for (uint32_t agreement : pronoun.agreement)
      if (agreement != 0 && value == (kFiniteVerb | agreement)) return true;
  }
  return false;
}

}  // namespace

// "Ich weiß", "er weiß": the dictionary's headword "weiß" is the adjective,
// but a finite form agreeing with the pronoun in front of it is the verb.
// Only a pronoun that opens its clause counts, so an object pronoun
// ("macht es leer") is no subject.
void ApplyGermanVerbAfterPronoun(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  if (state.services == nullptr || IsReverseDirection() || i == 0) return;
  CPhrase& phrase = phrases.GetAt(i);
  // A capitalised word inside the sentence is a noun ("die Weiß").
  if (phrase.GetVariantCount() == 0 || (i > 1 && word_rules::BeginsUpper(phrase.codes[0], 0))) return;
  const CPhrase& before = phrases.GetAt(i - 1);
  const SubjectPronoun* pronoun = FindSubjectPronoun(word_rules::Lowered(before.codes[0]));
  if (pronoun == nullptr || !AgreesWith(phrase.features, *pronoun)) return;
  if (i >= 2) {
    const CPhrase& opener = phrases.GetAt(i - 2);
    if (opener.IsPunctuation() == 0 && opener.features.HasBits(feature::kConjunction) == 0) return;
  }
  UseGermanVerbSenses(state.services, phrase);
}
