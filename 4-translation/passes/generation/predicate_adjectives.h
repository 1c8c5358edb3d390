#pragma once

class CPhraseArray;

// An adjective after a form of "být" (after a modal, its infinitive) is the
// predicate of the clause's subject and agrees with it ("Heslo nesmí být
// prázdné", "Syntaxe je podobná"); the dictionary gives the masculine form.
// One before a noun is that noun's attribute and stays. 1 when it changed
// one.
int AgreeAdjectivesWithSubject(CPhraseArray& phrases);
