#pragma once

#include <string>

// What the Czech lexicon says of a Czech noun, for passes that build Czech
// phrases around it.

// The genitive singular ("soubor": "souboru"); empty when the word is no
// single noun the lexicon declines.
std::string CzechGenitive(const std::string& noun);

enum class CzechGender { kAnimate, kInanimate, kFeminine, kNeuter };

// The gender of a noun the lexicon knows by that lemma; false otherwise.
bool CzechNounGender(const std::string& noun, CzechGender& gender);

// Whether one of the lexicon's readings of the noun has that gender
// ("balík": a parcel, inanimate, and a wad of money's owner, animate).
bool CzechNounHasGender(const std::string& noun, CzechGender gender);
