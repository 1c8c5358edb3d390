#pragma once

class CPhraseArray;

// The number Czech gives "být" where the English form of "be" says another:
// a subject Czech says in the plural ("The information is" -> "Informace
// jsou") and a subject counted from five or by a quantity word ("There are
// twenty students" -> "Je dvacet student\xF9", "Many files are" -> "Mnoho
// soubor\xF9 je": the verb in the neuter singular).
enum class BeNumber { kAsWritten, kPlural, kCountedSingular };

// The number for the form of "be" at phrase be ("is", "are", "was", "were").
BeNumber CzechBeNumber(const CPhraseArray& phrases, int be);
