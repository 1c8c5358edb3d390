#pragma once

#include <string>

// The adverb of a Slovak comparative adjective in code page 1250
// (rýchlejší, rýchlejšie; lepší, lepšie; väčší, väčšmi); empty for a word
// that is none.
std::string SlovakComparativeAdverb(const std::string& comparative);
