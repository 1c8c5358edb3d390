#pragma once

class CPhraseArray;

// A participle after its noun with a phrase of its own ("an address
// associated with the host", "files created by the user") is the noun's
// attribute and agrees with it ("adresa přidružená k", "soubory vytvořené
// uživatelem"); the dictionary gives the masculine form. 1 when it changed
// one.
int AgreePostposedParticiples(CPhraseArray& phrases);
