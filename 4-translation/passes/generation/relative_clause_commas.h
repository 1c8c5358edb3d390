#pragma once

class CPhraseArray;

// Czech closes a relative clause inside the sentence with a comma as it
// opens it: "Soubor, který jste otevřeli chybí." -> "Soubor, který jste
// otevřeli, chybí.". The first finite verb after the relative clause's own
// verb group, with no conjunction, comma or new subject between, is the
// main clause's and takes the comma before it. 1 when it added one.
int CloseRelativeClauses(CPhraseArray& phrases);
