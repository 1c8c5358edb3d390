#pragma once

#include <string>

// English verb forms by the standard spelling rules, with the irregular
// verbs; empty when no form can be built.
std::string EnglishThirdPerson(const std::string& base);
std::string EnglishPast(const std::string& base);
// The past participle ("write": "written", "open": "opened"); a
// prefixed verb takes its stem's form ("rewrite": "rewritten").
std::string EnglishPastParticiple(const std::string& base);
// Plural of a noun: as the third person, without the verbs of its own.
std::string EnglishPlural(const std::string& base);
// French plural: -s, left alone after s, x or z.
std::string FrenchPlural(const std::string& word);
// A past form: ending in "ed" (or holding "ed ") or an irregular simple past.
int IsEnglishPastWord(const std::string& word);
