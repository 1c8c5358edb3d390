#pragma once

class CPhraseArray;

// "die Größe der Datei", "der Inhalt eines Ordners": an article in the
// genitive after a noun says the Czech genitive of the noun phrase it opens
// ("velikost souboru"), and "einer", "eines" or "des" before a noun
// elsewhere is an article, which Czech leaves out: the case comes from the
// preposition before it ("während des Tages", "wegen des Fehlers").
void SayGermanGenitives(CPhraseArray& phrases);
