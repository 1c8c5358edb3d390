#pragma once

#include <string>
#include <vector>

// The comparatives a Czech adjective may form, in code page 1250: in -ý
// -ější/-ejší (novější, hezčejší) and -ší (mladší); in -í -ější/-ejší
// (modernější); the one comparative of an irregular adjective (velký:
// větší); empty for another ending or a comparative. Which of them
// is a word is for the lexicon to say.
std::vector<std::string> ComparativeCandidates(const std::string& adjective);
