/*
 * Helpers that set a phrase's own text, edit the engine's target sentence only where it holds the
 * given index, and read dictionary entries into a caller's struct.
 */
#include "4-translation/passes/rules/rule_helpers.h"

#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/phrase/engine_access.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/synthesis/target_functions.h"
#include "4-translation/phrase/synthesis/target_sentence.h"

void SetUnitText(CPhrase& phrase, std::string_view text) {
  phrase.codes[0] = std::string(text);
  phrase.items.AddOrUpdate(text, 20000, 0, " ", " ");
}

namespace {

// The index is tested against the target sentence's size, not the array's, as the two are separate
// structures.
bool HasTargetPhrase(CPhraseArray& phrases, int i) {
  CTrnEngine* engine = phrases.owner;
  return engine != nullptr && i >= 0 && i < EngineTargetSentence(engine).GetSize();
}

}  // namespace

void WriteTargetVariant0(CPhraseArray& phrases, int i, std::string_view text, int score, int record,
                         std::string_view marks, std::string_view classes) {
  if (!HasTargetPhrase(phrases, i)) return;
  // The check above bounds i by the target sentence alone, so the caller must pass an i that the
  // phrase array holds too.
  const CPhrase& phrase = phrases.GetAt(i);
  ReplaceTargetVariant(phrases.owner, 0, i, phrase.codes[0], text, score, record, marks, classes,
                       TargetAttributesOf(phrase, 0, phrase.GetVariantCount()));
}

void DeleteTargetPhraseIfAny(CPhraseArray& phrases, int i) {
  if (HasTargetPhrase(phrases, i)) DeleteTargetPhrase(phrases.owner, i);
}

bool ReadEntry(WordServices* services, int record, const std::string& word, s_EntryLookup& entry) {
  // Records 0 and -1 stop here, while -154 passes; on this return the caller's entry keeps its old
  // contents.
  if (services == nullptr || !IsReadableRecord(record)) return false;
  // Clears what an earlier read left; the word must be set after this, or the reset would wipe it.
  entry = s_EntryLookup{};
  entry.source = word;
  return services->ReadTranslationEntry(record, entry) != 0;
}
