#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// German word forms with their source-language tags, all text in code page
// 1250: a verb conjugated (present "V1s".."V3p", past "D1s".."D3p", past
// participle "Dp", infinitive "V0"), a noun's case and number forms
// ("S1ms" the base form, "S2ms" the genitive, "S1mp" a plural form) and an
// adjective's endings ("A0" the base form, "A1" an inflected one).

using GermanForms = std::vector<std::pair<std::string, std::string>>;  // form, tag

// The principal parts of a strong or mixed verb: infinitive, second and
// third person singular present, first person singular past, participle.
struct GermanStrongVerb {
  std::string infinitive, present2, present3, past, participle;
};

// Lines of five words; '#' starts a comment. Throws std::runtime_error
// naming a line that has another number of words.
std::map<std::string, GermanStrongVerb> ParseGermanStrongVerbs(std::string_view text);

// The particles that leave their verb in a main clause ("an" of anfangen).
bool IsGermanSeparablePrefix(std::string_view prefix);

// The forms of a verb given by its infinitive (lower case). A verb made
// of a separable or inseparable prefix and a strong verb of the table
// takes that verb's stem changes; any other verb is conjugated weak.
// Empty for a word that is no infinitive ("-en" or "-n" after a vowel-
// consonant stem).
GermanForms GermanVerbForms(const std::string& infinitive, const std::map<std::string, GermanStrongVerb>& strong);

// A noun's forms: the base form, and each other form the spelling
// dictionary's rules make of it read as a genitive (+s, +es) or a plural.
// gender is 'm', 'f' or 'n'.
GermanForms GermanNounForms(const std::string& lemma, char gender, const std::vector<std::string>& otherForms);

// An adjective's base form and its inflected forms.
GermanForms GermanAdjectiveForms(const std::string& lemma, const std::vector<std::string>& otherForms);
