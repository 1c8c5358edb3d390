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

// The Czech present active participle of an imperfective infinitive as an
// adjective ("ukazovat": ukazuj\xEDc\xED, "obsahovat": obsahuj\xEDc\xED), taken only
// where the Czech lexicon holds it as one; empty otherwise.
std::string CzechPresentActiveAdjective(std::string_view infinitive);

// The Czech infinitive a verb form is a form of ("smažou": smazat); empty
// when the lexicon reads it as no verb.
std::string CzechVerbLemma(const std::string& form);

// A Czech verb sense of several words split round its verb: "znovu na\xE8\xEDst"
// is "znovu" before "na\xE8\xEDst", "prov\xE9st z\xE1lohu" "z\xE1lohu" after
// "prov\xE9st". The verb is the first word when the lexicon reads it as a
// verb, else the first later word that is an infinitive; the reflexive
// "se"/"si" and notes in parentheses are left out. Derived forms (verbal
// noun, participle) are made of the verb alone, the other words kept.
struct CzechVerbSense {
  std::string before;  // the words before the verb, each with a blank after it
  std::string verb;    // the infinitive; empty when no word is a verb
  std::string after;   // the words after it, each with a blank before it

  // The sense with `form` in the verb's place; empty when `form` is.
  std::string With(const std::string& form) const;
};

CzechVerbSense SplitCzechVerbSense(std::string_view sense);
