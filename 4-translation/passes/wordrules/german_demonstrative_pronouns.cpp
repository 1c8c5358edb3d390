#include <string>

#include "2-foundation/feature_set.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// The neuter article and the demonstratives that stand for a whole
// statement when no noun follows them.
const char* const kStandAloneDemonstratives[] = {"das", "dies", "diese", "dieses", nullptr};

// Whether every reading of the phrase is an adverb ("nicht", "jetzt").
bool ReadsOnlyAsAdverb(const CPhrase& phrase) {
  const CFeatureSet& readings = phrase.features;
  if (readings.GetCount() == 0) return false;
  for (int n = 0; n < readings.GetCount(); ++n)
    if ((readings.GetAt(n) & (feature::kAdverb | feature::kAdjective | feature::kNoun)) != feature::kAdverb)
      return false;
  return true;
}

// Whether a finite verb with no adjective or noun reading of its spelling
// follows ("das ist", not "das neue").
bool ReadsOnlyAsVerb(const CPhrase& phrase) {
  const CFeatureSet& readings = phrase.features;
  if (readings.HasBits(feature::kVerb) == 0) return false;
  for (int n = 0; n < readings.GetCount(); ++n)
    if ((readings.GetAt(n) & (feature::kAdjective | feature::kNoun)) != 0) return false;
  return true;
}

bool IsClosingPunctuation(const std::string& code) {
  return code.size() == 1 && std::string(".,;:!?)").find(code[0]) != std::string::npos;
}

}  // namespace

// "Das ist gut", "Öffnen Sie das.", "Dies kann ...": the article or a
// demonstrative with no noun after it, only a verb, an adverb or the
// clause's end, is the pronoun "to". After a comma "das" opens a relative
// clause, which its own rule says.
void ApplyGermanDemonstrativePronoun(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  if (IsReverseDirection()) return;
  CPhrase& word = phrases.GetAt(i);
  if (word.fixed != 0 || FindInList(word_rules::Lowered(word.codes[0]), kStandAloneDemonstratives) < 0)
    return;
  if (i > 0 && phrases.GetAt(i - 1).codes[0] == ",") return;
  // "dies" is never an article.
  bool alone = i + 1 >= phrases.GetSize() || word_rules::Lowered(word.codes[0]) == "dies";
  if (!alone) {
    const CPhrase& next = phrases.GetAt(i + 1);
    const std::string& code = next.codes[0];
    // A participle before its noun reads as a past verb too ("das
    // importierte Objekt"): a capitalised word after it is the noun.
    const bool nounAfter =
        i + 2 < phrases.GetSize() && word_rules::BeginsUpper(phrases.GetAt(i + 2).codes[0], 0);
    alone = IsClosingPunctuation(code) || (word_rules::BeginsLower(code, 0) && !nounAfter &&
                                           (ReadsOnlyAsVerb(next) || ReadsOnlyAsAdverb(next)));
  }
  if (!alone) return;
  // No pronoun class: as an object it would give the verb before it its person.
  word.SettleOn("to", 21000, " ");
  word.untranslated = 0;
}
