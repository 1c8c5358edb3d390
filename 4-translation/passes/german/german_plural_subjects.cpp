#include "4-translation/passes/german/german_plural_subjects.h"

#include <string>

#include "2-foundation/feature_set.h"
#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/german/german_passes.h"
#include "4-translation/passes/german/german_phrase_codes.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

constexpr uint32_t kThirdPluralBits = 0x20000 | feature::kPlural;
// The negation "kein" gave a verb that had no forms yet: the verb bit and
// the mark alone.
constexpr uint32_t kPluralSubjectNegation = 0x100;

// Determiners that open a plural noun phrase, sorted for the list search;
// "die" before a plural noun is its article.
const char* const kPluralOpeners[] = {"alle",  "beide",   "die",   "diese", "einige", "ihre",  "keine", "manche",
                                      "mehrere", "meine", "seine", "solche", "unsere", "viele", "welche", nullptr};

bool BeginsWithCapital(const CPhrase& phrase) {
  const std::string& code = phrase.codes[0];
  return !code.empty() && IsUpperLetter(static_cast<unsigned char>(code[0]), 0);
}

bool ReadsAsPluralNoun(const CPhrase& phrase) {
  const CFeatureSet& forms = phrase.features;
  for (int n = 0; n < forms.GetCount(); ++n)
    if ((forms.GetAt(n) & (german::kNounBit | feature::kPlural)) == (german::kNounBit | feature::kPlural)) return true;
  return false;
}

// The finite reading of the third person plural; 0 when the form has none.
uint32_t ThirdPluralReading(const CFeatureSet& forms) {
  for (int n = 0; n < forms.GetCount(); ++n) {
    const uint32_t value = forms.GetAt(n);
    if ((value & german::kVerbBit) != 0 && (value & feature::kFinite) != 0 && (value & kThirdPluralBits) == kThirdPluralBits)
      return value & (feature::kPersonMask | feature::kNumberMask | feature::kVerbFormMask | german::kVerbBit);
  }
  return 0;
}

// The verb after the noun phrase that opens the clause at `start`: the
// determiner, adjectives in small letters, a plural noun; -1 when the clause
// opens otherwise.
int VerbAfterPluralSubject(CPhraseArray& phrases, int start) {
  int k = start;
  if (k >= phrases.GetSize() || IsInSortedList(german::LowerCode(phrases.GetAt(k)), kPluralOpeners) == 0) return -1;
  ++k;
  while (k < phrases.GetSize() && !BeginsWithCapital(phrases.GetAt(k)) &&
         phrases.GetAt(k).features.HasBits(feature::kAdjective) != 0)
    ++k;
  if (k >= phrases.GetSize() || !BeginsWithCapital(phrases.GetAt(k)) || !ReadsAsPluralNoun(phrases.GetAt(k))) return -1;
  return k + 1 < phrases.GetSize() ? k + 1 : -1;
}

}  // namespace

void GivePluralSubjectsTheirVerb(CPhraseArray& phrases) {
  for (int start = 0; start < phrases.GetSize(); ++start) {
    if (start > 0 && !german::IsClauseMark(phrases.GetAt(start - 1).codes[0])) continue;
    const int v = VerbAfterPluralSubject(phrases, start);
    if (v < 0) continue;
    CPhrase& verb = phrases.GetAt(v);
    // A verb another rule gave its form, or made silent, keeps it; the
    // negation alone ("Keine Pakete benötigen ...") stays with the form.
    const bool negated = verb.targetFeatures.GetCount() == 1 &&
                         verb.targetFeatures.GetAt(0) == (german::kVerbBit | kPluralSubjectNegation);
    if (verb.extra != 0 || verb.fixed != 0 || (verb.targetFeatures.GetCount() != 0 && !negated) ||
        BeginsWithCapital(verb) || IsInSortedList(german::LowerCode(verb), kGermanWerdenForms) != 0)
      continue;
    const uint32_t reading = ThirdPluralReading(verb.features);
    if (reading == 0) continue;
    verb.targetFeatures.RemoveAll();
    verb.targetFeatures.Add(reading | (negated ? kPluralSubjectNegation : 0));
  }
}
