#pragma once

class CPhraseArray;

// Pronouns of everything or nothing as the subject take the neuter
// singular: "all" before a singular verb means everything ("All is lost"
// -> "Vše je ztraceno", not the plural determiner "všechny"), and the past
// of "být" after "all", "everything" or "nothing" is "bylo" ("Everything
// was deleted" -> "Všechno bylo smazáno"). 1 when it changed one.
int AgreeNeuterPronounSubjects(CPhraseArray& phrases);
