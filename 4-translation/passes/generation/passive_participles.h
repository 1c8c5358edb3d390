#pragma once

class CPhraseArray;

// Czech writes a passive participle after a form of "být" in its short form,
// agreeing with the subject ("byl odstraněn", "budou nainstalovány"); the
// dictionary gives the long, adjectival form ("odstraněný"). 1 when it
// shortened one.
int ShortenPassiveParticiples(CPhraseArray& phrases);
