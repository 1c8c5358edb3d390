#pragma once

#include <string>

// What the Czech lexicon reads a word as, for the final passes that reshape
// a chosen word; the lexicon in use before the call is selected again.

// An adjective (a tag "A...").
bool ReadsAsCzechAdjective(const std::string& word);
// The base form of the word's first adjective reading ("užitečného" ->
// "užitečný"); "" when the lexicon reads it as no adjective.
std::string CzechAdjectiveLemma(const std::string& word);
// The base form of the word's first noun reading ("nástroje" ->
// "nástroj"); "" when the lexicon reads it as no noun.
std::string CzechNounLemma(const std::string& word);
// A noun (a tag "S...").
bool ReadsAsCzechNoun(const std::string& word);
// A verb's short passive participle ("odstraněn", "nainstalovány").
bool ReadsAsCzechPassiveParticiple(const std::string& word);

// A finite verb form's reading: its tag ("Vsfr": singular, feminine, past;
// "V2pi") and the infinitive it comes from; false when the lexicon reads the
// word as no such form.
struct CzechVerbReading {
  std::string tag;
  std::string infinitive;
};
bool ReadCzechVerbForm(const std::string& word, CzechVerbReading& reading);

// The gender letter of a noun's nominative singular reading ("S1sf": 'f';
// 'm' and 'w' masculine, 'n' neuter); 0 when the word has none.
char CzechNominativeSingularGender(const std::string& word);

// The gender letter of a noun's nominative plural reading ("S1pn": 'n');
// 0 when the word has none.
char CzechNominativePluralGender(const std::string& word);

// The gender letter of a noun's reading in any case of the number asked
// for ("S4sf": 'f'); 0 when the word has none.
char CzechNounGenderInNumber(const std::string& word, bool plural);
