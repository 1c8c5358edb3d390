#pragma once

class CPhraseArray;

// Czech says the possessive of the clause's own subject with "svůj": an
// English "your" in a command ("Open your books" -> "Otevřete své knihy")
// or after a "you" of its clause ("You must wash your hands") takes the
// form of "svůj" that its "váš" or "tvůj" form has. 1 when it changed one.
int UseReflexivePossessives(CPhraseArray& phrases);
