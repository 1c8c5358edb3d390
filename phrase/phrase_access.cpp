/*
 * Lets callers that hold only an engine pointer read its phrases and their items. The values are
 * copied out, so nothing here changes the array. Only the record query checks its indexes; the
 * others hand them straight to GetAt, so callers should stay within the two counts.
 */
#include "phrase/phrase_access.h"

#include "phrase/engine_access.h"
#include "phrase/phrase_array.h"

int GetPhraseCount(CTrnEngine* engine) { return EnginePhraseArray(engine).GetSize(); }

int GetPhraseItemCount(CTrnEngine* engine, int i) {
  return EnginePhraseArray(engine).GetAt(i).GetItemCount();
}

int GetPhraseItemRecord(CTrnEngine* engine, int i, int j) {
  const CPhraseArray& phrases = EnginePhraseArray(engine);
  // An index out of range gives record 0.
  if (i < 0 || i >= phrases.GetSize()) return 0;
  const CPhrase& phrase = phrases.GetAt(i);
  if (j < 0 || j >= phrase.GetItemCount()) return 0;
  return phrase.items.GetAt(j).record;
}

void GetPhraseSpacing(CTrnEngine* engine, int i, std::string& before, std::string& after, int& run,
                      int16_t& untranslated) {
  run = -1;
  const CPhrase& phrase = EnginePhraseArray(engine).GetAt(i);
  before = phrase.spaceBefore;
  after = phrase.spaceAfter;
  run = phrase.run;
  untranslated = phrase.untranslated;
}

void GetPhraseItemText(CTrnEngine* engine, int i, int j, std::string& text) {
  text = ShownItemText(EnginePhraseArray(engine).GetAt(i).items.GetAt(j).text);
}
