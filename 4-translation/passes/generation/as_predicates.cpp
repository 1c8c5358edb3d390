#include "4-translation/passes/generation/as_predicates.h"

#include <string>
#include <string_view>

#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/generation/czech_word_readings.h"
#include "4-translation/passes/generation/nominative_agreement.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// The agreement a Czech short passive participle shows by its ending
// ("označen", "označena", "označeno", "označeni", "označeny"); the plural
// English verb reads "-a" as the neuter plural. No ending for a text that
// is no short participle.
NominativeAgreement AgreementOfShortParticiple(const std::string& text, bool pluralVerb) {
  if (text.size() < 4 || text.find(' ') != std::string::npos) return {};
  const char last = text.back();
  if (last == 'n' || last == 't') return pluralVerb ? NominativeAgreement{} : NominativeAgreement{'-', false};
  const char before = text[text.size() - 2];
  if (before != 'n' && before != 't') return {};
  switch (last) {
    case 'a':
      return {'a', pluralVerb};
    case 'o':
      return pluralVerb ? NominativeAgreement{} : NominativeAgreement{'o', false};
    case 'i':
      return {'i', true};
    case 'y':
      return {'y', true};
    default:
      return {};
  }
}

bool IsPluralEnglishBe(const std::string& word) {
  return word == "are" || word == "were" || word == "are not" || word == "were not";
}

bool IsSingularEnglishBe(const std::string& word) {
  return word == "is" || word == "was" || word == "is not" || word == "was not" || word == "be" ||
         word == "been";
}

// "considered as" takes "za" and the accusative in a step of its own.
bool TakesZaInstead(const std::string& participle) {
  return participle == "considered" || participle == "regarded" || participle == "deemed";
}

}  // namespace

int AgreeAsPredicatesWithParticiples(CPhraseArray& phrases) {
  if (IsReverseDirection() || g_bSlovakTarget || !IsSourceLanguage("EN")) return 0;
  int changed = 0;
  for (int i = 2; i + 1 < phrases.GetSize(); ++i) {
    if (english::Word(phrases.GetAt(i)) != "as") continue;
    const std::string participle = english::Word(phrases.GetAt(i - 1));
    if (!english::IsPastParticipleShape(participle) || TakesZaInstead(participle)) continue;
    const std::string be = english::Word(phrases.GetAt(i - 2));
    const bool pluralVerb = IsPluralEnglishBe(be);
    if (!pluralVerb && !IsSingularEnglishBe(be)) continue;
    const NominativeAgreement agreement =
        AgreementOfShortParticiple(ChosenPhraseText(phrases.GetAt(i - 1)), pluralVerb);
    if (agreement.ending == 0) continue;
    CPhrase& predicate = phrases.GetAt(i + 1);
    const std::string adjective = ChosenPhraseText(predicate);
    if (adjective.empty() || adjective.find(' ') != std::string::npos || !ReadsAsCzechAdjective(adjective))
      continue;
    // An adjective before a noun belongs to it ("as a bootable disk").
    if (i + 2 < phrases.GetSize() && ChosenIsNoun(phrases.GetAt(i + 2))) continue;
    if (WriteAgreeingLongForm(predicate, adjective, agreement)) changed = 1;
  }
  return changed;
}
