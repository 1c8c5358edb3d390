#pragma once

#include "4-translation/passes/driver/swap_phrase.h"

class CFormatArray;
class CPhraseArray;

// English contractions written out as separate words (it's -> it is / it
// has by the readings, won't -> will not, ...); for every source with index
// 1 or 2 also apostrophes around an untranslated word split off, and for
// English an untranslated possessive "'s" split off its word. Index 0 does
// nothing for English. The runs and flags are not used. 1 when it changed
// the phrases or found a separable "'s".
int ExpandContractions(CPhraseArray& phrases, int index, CFormatArray* runs, int flags);

// English X's Y: the "'s" phrases go, the possessor is asked to move to the
// place of the possessed noun (one record in the move list), the noun gets
// the class "2"; then the English noun + noun pairs (noun_compounds.h) are
// added to the same list. 1 when a possessor with its noun or a pair was
// found.
int ResolveSaxonGenitive(CPhraseArray& phrases, SwapPhraseList& moves);
