#pragma once

class CPhraseArray;

// A message without a verb names its subject and a negated participle or
// adjective ("File not found", "Format not supported"); Czech states it
// with "být": "Soubor nebyl nalezen", "Formát není podporován". Gives "not"
// the agreeing form of "není"/"nebyl" and the adjective the subject's gender
// and number; 1 when it changed a phrase.
int InsertVerblessCopulas(CPhraseArray& phrases);

// "there are no X": the negated "být" and "žádný" agreeing with a plural X
// ("Nejsou žádné soubory"), where "no" came blank; 1 when it wrote one.
int ChooseExistentialZadny(CPhraseArray& phrases);
