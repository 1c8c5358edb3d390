#pragma once

#include "4-translation/passes/driver/swap_phrase.h"

class CPhraseArray;

// English noun + noun ("keyboard mode", "window size"): the head noun comes
// last in English and first in Czech, with the modifier in the genitive
// after it (režim klávesnice, velikost okna). Two plain nouns standing alone
// (no noun before or after them) are handled the way X's Y is: the modifier
// is asked to move to the head's place (one record appended to the move
// list) and the head takes the class "2". Three plain nouns standing alone
// ("package manager configuration") give head, middle noun in the genitive,
// first noun in the genitive of that (two moves, two heads of class "2").
// Longer noun chains, capitalised words (names, headings, key names) and
// function words are left as they stand. 1 when a pair or a three was found.
int ResolveNounCompounds(CPhraseArray& phrases, SwapPhraseList& moves);
