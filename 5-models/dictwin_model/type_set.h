#pragma once

#include <string>
#include <string_view>

// The character set of the type search, as the search-type dialog builds
// it on OK: the typed type characters, then the ticked groups (the special
// characters with " U", or else type "U"; the digits and small letters),
// each character once in its group's order, and after every character its
// small letter when that differs. Small letters come from the Central
// European letter tables, so Czech capitals have theirs too.
std::string BuildTypeSet(std::string_view typed, bool specialCharacters, bool typeU, bool digitsAndLetters);
