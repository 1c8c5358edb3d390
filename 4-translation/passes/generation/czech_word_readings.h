#pragma once

#include <string>

// What the Czech lexicon reads a word as, for the final passes that reshape
// a chosen word; the lexicon in use before the call is selected again.

// An adjective (a tag "A...").
bool ReadsAsCzechAdjective(const std::string& word);
// A noun (a tag "S...").
bool ReadsAsCzechNoun(const std::string& word);
// A verb's short passive participle ("odstraněn", "nainstalovány").
bool ReadsAsCzechPassiveParticiple(const std::string& word);
