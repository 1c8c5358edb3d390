#pragma once

class CPhraseArray;

// In a clause opened by "kde", a subordinating conjunction ("pokud",
// "když", "zda") or an oblique form of "který" ("na kterém"), Czech puts a
// finite form of "být" before a noun subject: "kde program je uložen" ->
// "kde je program uložen", "pokud soubor je prázdný" -> "pokud je soubor
// prázdný". The form leaves its verb phrase and joins the opening word's.
// After a modal, "být" goes before a one-word adverb: "může také být
// použit" -> "může být také použit". 1 when it moved one.
int PlaceClauseCopulas(CPhraseArray& phrases);
