#pragma once

#include <string>
#include <vector>

// The comparatives a Czech adjective in -ý may form, in code page 1250:
// -ější/-ejší (novější, hezčejší) and -ší (mladší); empty for another
// ending. Which of them is a word is for the lexicon to say.
std::vector<std::string> ComparativeCandidates(const std::string& adjective);
