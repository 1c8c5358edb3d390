#pragma once

class CPhraseArray;

// "um ... zu" + infinitive says a purpose, which Czech says with "aby" and
// the past participle, "aby" taking the person of the main clause
// ("Drücken Sie die Taste, um die Datei zu speichern" -> "..., abyste
// uložili soubor"). Without a person in the main clause (a command in the
// infinitive, an impersonal "nelze") the infinitive stays: "aby" + infinitive.
void SayGermanPurposeClauses(CPhraseArray& phrases);
