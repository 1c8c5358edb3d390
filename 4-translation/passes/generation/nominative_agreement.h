#pragma once

#include <string>

class CPhrase;

// What the final English-to-Czech passes read of a chosen sense to make a
// predicate or an attribute agree with its noun in the nominative.

// A noun's gender and number as the short participle's ending: '-'
// masculine, 'a' feminine (or neuter plural), 'o' neuter, 'i' animate
// plural, 'y' other plural; 0 when unknown.
struct NominativeAgreement {
  char ending = 0;
  bool plural = false;
};

// The phrase's chosen text, trimmed, without a note in brackets; empty when
// it has no variants.
std::string ChosenPhraseText(const CPhrase& phrase);

// The chosen sense carries the class letter ("A" noun, "B" adjective, "C"
// verb, "P" particle).
bool ChosenHasClass(const CPhrase& phrase, char wordClass);

// The chosen sense is a noun: marked so, or, where the dictionary gave no
// class (or, with overVerbClass, a verb's), its last word a Czech noun
// ("kódování").
bool ChosenIsNoun(const CPhrase& phrase, bool overVerbClass = false);

// The agreement the noun phrase's Czech text asks for: its first word that
// is a noun in the nominative, past adjectives before it ("Konfigurační
// soubor") and with a genitive after it left alone ("Metoda komprese"); the
// English plural decides between a singular and a plural reading. No
// ending when no word reads so ("adresu").
NominativeAgreement AgreementOfNoun(const CPhrase& noun);

// A hard long adjective ("vhodný") in the nominative the agreement asks
// for, from its nominative or a case form in "-ého"/"-ému"; a soft one in
// "-í" keeps its one form.
std::string AgreeingLongForm(const std::string& word, const NominativeAgreement& agreement);

// Writes the agreeing form of the phrase's chosen word (AgreeingLongForm)
// into its chosen item; false when the form stays as it was.
bool WriteAgreeingLongForm(CPhrase& phrase, const std::string& word, const NominativeAgreement& agreement);
