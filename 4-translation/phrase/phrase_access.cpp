/*
 * Gives callers that hold only an engine single values from its phrase array. Each function
 * fetches the array with EnginePhraseArray and passes the indexes on, in part to the overload that
 * takes a CPhraseArray, so index checks happen there.
 */
#include "4-translation/phrase/phrase_access.h"

#include "4-translation/phrase/engine_access.h"
#include "4-translation/phrase/phrase_array.h"

int GetPhraseCount(CTrnEngine* engine) { return EnginePhraseArray(engine).GetSize(); }

int GetPhraseItemCount(CTrnEngine* engine, int i) {
  return EnginePhraseArray(engine).GetAt(i).GetItemCount();
}

int GetPhraseItemRecord(CTrnEngine* engine, int i, int j) {
  return GetPhraseItemRecord(EnginePhraseArray(engine), i, j);
}

void GetPhraseSpacing(CTrnEngine* engine, int i, std::string& before, std::string& after, int& run,
                      int16_t& untranslated) {
  GetPhraseSpacing(EnginePhraseArray(engine), i, before, after, run, untranslated);
}

void GetPhraseItemText(CTrnEngine* engine, int i, int j, std::string& text) {
  GetPhraseItemText(EnginePhraseArray(engine), i, j, text);
}
