#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "6-cli/starter/transducer_listing.h"

// The word forms of a Russian morphological analyser's listing (surface
// form to "lemma<tag>..."), read as data at build time: by lemma and word
// class, every form the analyser gives it, in code page 1251. Classes are
// the dictionary's letters: 'A' a noun, 'B' an adjective (its short and
// comparative forms too), 'C' a verb (the infinitive, present, future,
// past and imperative; participles and gerunds are words of their own in
// Czech and are left out), 'P' an adverb. Proper nouns, forms with capitals
// or signs, and words code page 1251 cannot write are left out.
using RussianAnalysedForms = std::map<std::string, std::map<char, std::set<std::string>>>;

RussianAnalysedForms RussianAnalyserForms(const std::vector<TransducerPath>& paths);

// The reflexive form of a Russian verb form: "-ся" after a consonant,
// "-сь" after a vowel (code page 1251); the form itself when it is
// reflexive already.
std::string RussianReflexive(const std::string& form);
