#pragma once

class CPhraseArray;

// "is considered (as) X", "is regarded as X", "is deemed X": Czech says
// "je považován za X" with X in the accusative agreeing with the subject,
// as the participle shows ("Funkce je považována za zastaralou", "Soubory
// jsou považovány za zastaralé"). 1 when it changed one.
int PutConsideredPredicatesInAccusative(CPhraseArray& phrases);
