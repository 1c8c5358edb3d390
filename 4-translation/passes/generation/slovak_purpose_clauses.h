#pragma once

class CPhraseArray;

// What a thing "is required to" do is the purpose it serves: Slovak says it
// with "aby bolo možné" and the infinitive ("Authentication is required to
// suspend the system" -> "Overenie je potrebné, aby bolo možné pozastaviť
// systém"), not with the bare infinitive after "potrebné". 1 when it made
// one.
int MakeSlovakPurposeClauses(CPhraseArray& phrases);
