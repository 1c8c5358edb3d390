#pragma once

class CPhraseArray;

// "Die Größe ist ungültig": the adjective that ends a clause after a form of
// "sein" agrees with the Czech noun of the clause's subject ("Velikost je
// neplatná"), whose gender often differs from the German noun's.
void AgreePredicateAdjectives(CPhraseArray& phrases);
