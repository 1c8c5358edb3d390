#pragma once

class CPhraseArray;

// A German subordinating conjunction that is also a preposition or an
// adverb ("nachdem", "während", "seit", "sobald", "da") opens a clause whose
// verb German puts last: it takes the Czech conjunction ("poté, co",
// "zatímco", "od té doby, co", "jakmile", "protože"), not the preposition's
// sense that would decline the subject after it.
void SayGermanConjunctions(CPhraseArray& phrases);
