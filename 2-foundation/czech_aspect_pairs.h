#pragma once

#include <string>
#include <string_view>

// The perfective partner of a frequent imperfective Czech verb, both as
// infinitives in code page 1250 ("číst" -> "přečíst", "ukládat" ->
// "uložit"); a reflexive "se"/"si" after it is kept. Empty for a verb the
// list does not hold (perfectives, verbs of both aspects).
std::string CzechPerfectivePartner(std::string_view infinitive);

// The imperfective partner of a perfective the list holds ("ukázat" ->
// "ukazovat"); a reflexive after it is kept. Empty for any other verb.
std::string CzechImperfectivePartner(std::string_view infinitive);
