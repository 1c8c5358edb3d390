#pragma once

#include <string>
#include <utility>
#include <vector>

// French, Spanish and Italian word forms of regular words with their
// source-language tags, all text in code page 1252, by the rules of each
// language. The tags are those the analysis reads for these languages: a
// verb's infinitive and its present forms other than the third person
// singular "0", that third person "S", the past tenses "D", the past
// participle "Dp", the gerund "G"; a noun's singular "0" and plural "S"; an
// adjective's base form "A" and its other forms "Af" (feminine) and "Ap"
// (plural), which name the base form alone. The first form is the lemma.
// Irregular words are listed in the language's word file instead.

enum class RomanceLanguage { kFrench, kSpanish, kItalian };

using RomanceForms = std::vector<std::pair<std::string, std::string>>;  // form, tag

// The forms of a regular verb given by its infinitive (lower case); empty
// for a word that is no infinitive of a regular class.
RomanceForms RomanceVerbForms(RomanceLanguage language, const std::string& infinitive);

// A noun's singular and plural (one form when they are the same).
RomanceForms RomanceNounForms(RomanceLanguage language, const std::string& lemma);

// An adjective's masculine singular and its feminine and plural forms.
RomanceForms RomanceAdjectiveForms(RomanceLanguage language, const std::string& lemma);
