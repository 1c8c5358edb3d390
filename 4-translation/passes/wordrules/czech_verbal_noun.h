#pragma once

#include <string>
#include <string_view>

// The Czech verbal noun of an infinitive ("porovnat": porovnání, "spustit":
// spuštění), tried by the regular patterns and taken only where the Czech
// lexicon holds it as a neuter noun; empty otherwise.
std::string CzechVerbalNoun(std::string_view infinitive);
