#pragma once

class CPhraseArray;

// English "when/while/before/after/without/for" + an -ing form: Czech says
// a preposition and the verbal noun ("when searching" -> "při hledání",
// "before using" -> "před používáním", "for identifying files" -> "pro
// identifikování souborů"), where the dictionary gave a conjunction or a
// present participle. 1 when it changed a phrase.
int UseVerbalNounsAfterPrepositions(CPhraseArray& phrases);
