#pragma once

#include <string>

// Whether an analysis of the form in the lexicon the morphology has open
// names the lemma among its bases ("...*tag*base,base"): how the builders
// check that a container analyses what they wrote into it.
bool AnalysesTo(const std::string& form, const std::string& lemma);
