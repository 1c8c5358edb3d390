#pragma once

#include <string>
#include <string_view>

// The Czech verbal noun of an infinitive ("porovnat": porovnání, "spustit":
// spuštění), tried by the regular patterns and taken only where the Czech
// lexicon holds it as a neuter noun; empty otherwise.
std::string CzechVerbalNoun(std::string_view infinitive);

// The Czech passive participle of an infinitive as an adjective
// ("odstranit": odstraněný, "poškodit": poškozený), taken only where the
// Czech lexicon holds it as one; empty otherwise.
std::string CzechPassiveAdjective(std::string_view infinitive);

// The Czech infinitive a verb form is a form of ("smažou": smazat); empty
// when the lexicon reads it as no verb.
std::string CzechVerbLemma(const std::string& form);
