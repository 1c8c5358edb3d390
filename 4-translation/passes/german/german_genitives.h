#pragma once

class CPhraseArray;

// "die Größe der Datei", "der Inhalt eines Ordners": an article in the
// genitive after a noun says the Czech genitive of the noun phrase it opens
// ("velikost souboru"), and "einer" or "eines" before a noun is the
// indefinite article, which Czech leaves out.
void SayGermanGenitives(CPhraseArray& phrases);
