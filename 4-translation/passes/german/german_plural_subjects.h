#pragma once

class CPhraseArray;

// "Die Benutzer lesen die Datei": the present plural is spelled like the
// infinitive, but after a plural noun subject that opens its clause with
// its determiner it is the finite verb ("Uživatelé čtou soubor"), neither
// an infinitive nor a command.
void GivePluralSubjectsTheirVerb(CPhraseArray& phrases);
