#pragma once

class CPhraseArray;

// "Die Datei befindet sich im Ordner": the Czech "se" of a reflexive verb is
// a clitic that stands second in its clause: after a noun subject before
// its verb it goes before the verb ("Soubor se nachází ve složce"). A verb
// that opens its clause keeps it behind ("Wenden Sie sich an ...": "Obraťte
// se na ...").
void PlaceGermanReflexivesSecond(CPhraseArray& phrases);
