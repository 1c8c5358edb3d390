#pragma once

#include "4-translation/engine/corrections/correct.h"
#include "1-platform/dbase/dbase.h"

// Loading and dropping the keyed correction stores when a dictionary set is
// opened, reloaded or closed. The language number is the pair's language
// index minus one; the connection and the handle slots are the engine's.

// Table then text file. The engine passes no connection, so the text file is
// read.
int OpenCorrect(int languageNumber, CODE4* code, DATA4** dataSlot, INDEX4** indexSlot, CCorrect& table);
// which 0: dictionary 0 from its table only; otherwise dictionary 1 from its
// text file only.
int OpenPhraseDict(int languageNumber, CODE4* code, DATA4** dataSlot, INDEX4** indexSlot, short which,
                   int ignored, CCorrect& dictionary0, CCorrect& dictionary1);
// Table then text file; when neither exists, those of language number 1.
int OpenCor(int languageNumber, CODE4* code, DATA4** dataSlot, INDEX4** indexSlot, CCorrect& table);
int OpenNames(int languageNumber, CODE4* code, DATA4** dataSlot, INDEX4** indexSlot, CCorrect& table);

void UnloadCorrect(CCorrect& table);
void UnloadCor(CCorrect& table);
void UnloadNames(CCorrect& table);
void UnloadPhraseDict(short which, CCorrect& dictionary0, CCorrect& dictionary1);

int IsCorrectLoaded(const CCorrect& table);
int IsCorLoaded(const CCorrect& table);
int IsNamesLoaded(const CCorrect& table);
