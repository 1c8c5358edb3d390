#pragma once

class CPhraseArray;

// Czech negates an adjective or a participle by its prefix, not by a word of
// its own: an English "not" left as "ne" before one ("not known", "not
// supported") joins it ("neznámý", "nepodporovaný"). 1 when it joined one.
int JoinNegationToAdjectives(CPhraseArray& phrases);
