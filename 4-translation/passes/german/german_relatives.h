#pragma once

class CPhraseArray;

// A relative pronoun after a comma ("die Datei, die er liest") opening a
// clause whose verb stands last becomes a form of "který": gender and
// number from the Czech noun before the comma, case from the German
// pronoun and the clause's own subject.
void GiveRelativePronounsTheirForm(CPhraseArray& phrases);
