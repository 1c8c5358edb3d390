#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Russian word forms with their source-language tags, text in code page
// 1251. The source tags of Russian carry the word class only: a lemma gets
// its class's base-form tag ("S" a noun, "A" an adjective, "0" a verb's
// infinitive, "Y" an adverb), every other form a longer tag of the same
// class ("Sn", "Aa", "Sv" a finite verb, "D" a past form), so that the
// analysis names the lemma alone as the form's base.

using RussianForms = std::vector<std::pair<std::string, std::string>>;  // form, tag

// The word class of a lemma as a dictionary class letter ('A' noun, 'B'
// adjective, 'C' verb, 'P' adverb), or 0 when neither its senses' classes
// nor its ending say. `classes` are the class letters its Czech senses
// have; the ending decides where they disagree with it (an infinitive ends
// in "-ть", "-ти" or "-чь", an adjective in "-ый", "-ий" or "-ой").
// `declinedAsNoun`: an analyser or the spelling dictionary declines the
// lemma as a noun, so a noun sense of a word in "-ть" ("сеть", "память")
// is no verb's stray sense.
char RussianWordClass(std::string_view lemma, std::string_view classes, bool declinedAsNoun = false);

// The forms a regular declension gives a noun ('A') or an adjective ('B')
// by the ending of its lemma, for a word no source lists forms of; none
// for another class or a lemma too short to tell.
std::set<std::string> RussianRegularForms(const std::string& lemma, char wordClass);

// A lemma of class `wordClass` (as above) with its other forms, each
// tagged; the lemma comes first. Forms equal to the lemma are left out. A
// verb that is not reflexive gets the reflexive form of each of its forms
// too, tagged as the form.
RussianForms RussianLemmaForms(const std::string& lemma, char wordClass, const std::set<std::string>& otherForms);

// `word` without its last `ending.size()` bytes: the stem before an ending
// the caller has matched.
std::string WithoutEnding(const std::string& word, std::string_view ending);
