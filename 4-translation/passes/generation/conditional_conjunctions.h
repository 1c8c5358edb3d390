#pragma once

class CPhraseArray;

// "aby" and "kdyby" already hold the conditional's "by": the auxiliary
// behind them joins them with its person ("aby bychom mohli" -> "abychom
// mohli", "aby by mohl" -> "aby mohl"); Slovak writes the person apart and
// only loses the second "by" ("aby by sme mohli" -> "aby sme mohli").
// 1 when it joined one.
int JoinConditionalToConjunctions(CPhraseArray& phrases);
