#pragma once

class CPhraseArray;

// An English comparative right after a verb that is no copula grades the
// verb: Slovak says it with the comparative adverb ("runs faster" ->
// "beží rýchlejšie"), where the dictionary gave the adjective. Before a noun
// or an adjective the comparative stays one ("makes faster progress").
// 1 when it changed a phrase.
int UseSlovakComparativeAdverbs(CPhraseArray& phrases);
