#pragma once

class CPhraseArray;

// "is marked as X", "are listed as X", "was shown as X": Czech says "jako X"
// with X in the nominative of the subject's gender and number, which the
// passive participle before shows ("Jednotka je označena jako
// zaveditelná", "Disky byly označeny jako chybné"). 1 when it changed one.
int AgreeAsPredicatesWithParticiples(CPhraseArray& phrases);
