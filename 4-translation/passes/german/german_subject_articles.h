#pragma once

class CPhraseArray;

// "Dann kommt der Server", "Dann ist ein Fehler aufgetreten": a noun phrase
// right behind its verb is the subject where its article says so ("der"
// before a noun that is no genitive) or where the verb takes no object (the
// perfect with "sein", the passive), and its Czech noun stays in the
// nominative rather than taking the object's accusative.
void SayGermanSubjectsBehindTheirVerb(CPhraseArray& phrases);
