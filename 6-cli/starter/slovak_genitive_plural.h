#pragma once

#include <string>
#include <vector>

// The genitive plural of a Slovak feminine noun in "-a" or a neuter in
// "-o" has no ending and lengthens the stem's last vowel (chyba, chýb;
// zmena, zmien; mesto, miest), unless that syllable or the one before it is
// long already (lúka, lúk; dávka, dávok), and a final cluster takes "ie" or
// "o" between its consonants (karta, kariet; doska, dosiek). The candidates
// for `lemma` (code page 1250), the likelier first, for the spelling
// dictionary to choose from; none for another ending.
std::vector<std::string> SlovakGenitivePluralCandidates(const std::string& lemma);
