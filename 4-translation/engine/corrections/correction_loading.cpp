/*
 * Decides for each store which sources Load may use, and passes unloading and loaded queries on to
 * the store. The answer of Load goes back unchanged, and OpenCor alone tries a second language
 * when the first gives nothing.
 */
#include "4-translation/engine/corrections/correction_loading.h"

int OpenCorrect(int languageNumber, CODE4* code, DATA4** dataSlot, INDEX4** indexSlot, CCorrect& table) {
  return table.Load(languageNumber, code, dataSlot, indexSlot, CCorrect::kTableThenText, 1);
}

int OpenPhraseDict(int languageNumber, CODE4* code, DATA4** dataSlot, INDEX4** indexSlot, short which, int,
                   CCorrect& dictionary0, CCorrect& dictionary1) {
  // Any non-zero which means dictionary 1, here and in UnloadPhraseDict, so a dictionary is
  // dropped by the value that loaded it.
  if (which == 0) return dictionary0.Load(languageNumber, code, dataSlot, indexSlot, CCorrect::kTableOnly, 1);
  return dictionary1.Load(languageNumber, code, dataSlot, indexSlot, CCorrect::kTextOnly, 1);
}

int OpenCor(int languageNumber, CODE4* code, DATA4** dataSlot, INDEX4** indexSlot, CCorrect& table) {
  if (table.Load(languageNumber, code, dataSlot, indexSlot, CCorrect::kTableThenText, 1) == 1) return 1;
  // Language 1 has just failed, so trying it again is pointless; a failed language 3 goes on to
  // Load(1) with the same slots.
  if (languageNumber == 1) return 0;
  return table.Load(1, code, dataSlot, indexSlot, CCorrect::kTableThenText, 1);
}

int OpenNames(int languageNumber, CODE4* code, DATA4** dataSlot, INDEX4** indexSlot, CCorrect& table) {
  return table.Load(languageNumber, code, dataSlot, indexSlot, CCorrect::kTableThenText, 1);
}

void UnloadCorrect(CCorrect& table) { table.Unload(); }
void UnloadCor(CCorrect& table) { table.Unload(); }
void UnloadNames(CCorrect& table) { table.Unload(); }

void UnloadPhraseDict(short which, CCorrect& dictionary0, CCorrect& dictionary1) {
  (which == 0 ? dictionary0 : dictionary1).Unload();
}

int IsCorrectLoaded(const CCorrect& table) { return table.IsLoaded(); }
int IsCorLoaded(const CCorrect& table) { return table.IsLoaded(); }
int IsNamesLoaded(const CCorrect& table) { return table.IsLoaded(); }
