#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "2-foundation/czech_comparatives.h"

// Czech words the starter pair derives from its lemmas by rule rather than
// listing them: negated verb forms and adverbs of adjectives. Text is code
// page 1250; every candidate is still checked against the spelling
// dictionary by the caller.

// The tag of a negated form: the negation mark '^' after the tag. The
// negated infinitive gets it after its class letter ("V^0") so that it is
// no base-form tag: the line's base form is the positive infinitive.
std::string NegatedTag(std::string_view tag);

// Negated forms that are not "ne" + the form, by lemma: být, je -> není.
using NegatedExceptions = std::map<std::pair<std::string, std::string>, std::string>;
// "LEMMA FORM NEGATED" lines (UTF-8), '#' comments; throws
// std::runtime_error naming a malformed line.
NegatedExceptions ParseNegatedExceptions(std::string_view utf8);

// "ne" + each form (or the exception's word) with its negated tag, in the
// order of `forms`; `forms` starts with the lemma.
std::vector<std::pair<std::string, std::string>> NegatedForms(
    const std::vector<std::pair<std::string, std::string>>& forms, const NegatedExceptions& exceptions);

// The adverbs an adjective may form: -ý gives -e/-ě with the consonant
// changes before e (k > c, h > z, ch > š, r > ř; -cký/-ský give -cky/-sky)
// and -o; -í gives -ě (-e after a soft consonant). Empty for another ending.
std::vector<std::string> AdverbCandidates(const std::string& adjective);

// The short passive participle of a verb (udělán, udělána, uděláno,
// uděláni, udělány; přijat, přijata ...) out of the words a spelling
// dictionary's passive rule makes of it: each masculine form that has its
// -a, -o, -i and -y forms beside it, with the agreement tags of the past
// participle (number, gender, 'r'). The archaic accusative in -u is left
// out. Forms in code page 1250, in the order of `words`.
std::vector<std::pair<std::string, std::string>> PassiveForms(const std::set<std::string>& words);

// The short forms of an adjective (schopen, schopna, schopno, schopni,
// schopny) out of the words a spelling dictionary makes of its short
// masculine form, a mobile e dropped before their endings: taken only
// when the -a, -o, -i and -y forms are all there, with the nominative
// tags of the long adjective (A1sm A1sw, A1sf A1pn, A1sn, A1pm, A1pw
// A1pf); empty otherwise. Code page 1250.
std::vector<std::pair<std::string, std::string>> ShortAdjectiveForms(const std::string& masculine,
                                                                     const std::set<std::string>& words);

// The long adjective a short masculine form belongs to: -en gives -ný
// (schopen > schopný), any other ending takes -ý (bohat > bohatý); the
// first of these that `isAdjective` knows, else "".
std::string LongAdjectiveOf(const std::string& masculine,
                            const std::function<bool(const std::string&)>& isAdjective);
