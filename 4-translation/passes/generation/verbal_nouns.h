#pragma once

class CPhraseArray;

// English "when/while/before/after/without/for" + an -ing form: Czech says
// a preposition and the verbal noun ("when searching" -> "při hledání",
// "before using" -> "před používáním", "for identifying files" -> "pro
// identifikování souborů"), where the dictionary gave a conjunction or a
// present participle; "error" + an -ing form is "chyba při" and the verbal
// noun ("Error reading" -> "Chyba při čtení"). A message opening with its
// -ing form takes the verbal noun too ("Creating the file" -> "Vytváření
// souboru"). 1 when it changed a phrase.
int UseVerbalNounsAfterPrepositions(CPhraseArray& phrases);
