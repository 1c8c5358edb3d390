#pragma once

class CPhraseArray;

// "um ... zu" + infinitive says a purpose, which Czech says with "aby" and
// the past participle, "aby" taking the person of the main clause
// ("Drücken Sie die Taste, um die Datei zu speichern" -> "..., abyste
// uložili soubor"). Without a person in the main clause (a command in the
// infinitive, an impersonal "nelze") the infinitive stays: "aby" + infinitive.
void SayGermanPurposeClauses(CPhraseArray& phrases);

// "zu" + infinitive ending a clause after a comma that has no verb or
// subject of its own ("Versuchen Sie, die Datei erneut zu öffnen"): Czech
// opens the clause with the infinitive ("…, otevřít soubor znovu"); an
// object pronoun of such a clause or of a purpose clause is no subject
// ("es" -> "to", "sie" -> "ji"/"je").
void SayGermanInfinitiveClauses(CPhraseArray& phrases);
