#pragma once

#include <string>

// What the Czech lexicon says of a Czech noun, for passes that build Czech
// phrases around it.

// The genitive singular ("soubor": "souboru"), or the plural ("souborů");
// empty when the word is no single noun the lexicon declines.
std::string CzechGenitive(const std::string& noun, bool plural = false);

enum class CzechGender { kAnimate, kInanimate, kFeminine, kNeuter };

// The gender of a noun the lexicon knows by that lemma; false otherwise.
bool CzechNounGender(const std::string& noun, CzechGender& gender);

// The gender of a noun Czech has in the plural alone, read as its own
// lemma ("data", "kalhoty"); false for any other word.
bool CzechPluralOnlyNounGender(const std::string& noun, CzechGender& gender);

// The noun that heads a Czech noun phrase: its first word the lexicon
// declines as a noun, over adjectives before it ("návratová hodnota":
// "hodnota"); the first word when none is.
std::string CzechHeadNoun(const std::string& phrase);

// Whether one of the lexicon's readings of the noun has that gender
// ("balík": a parcel, inanimate, and a wad of money's owner, animate).
bool CzechNounHasGender(const std::string& noun, CzechGender gender);
