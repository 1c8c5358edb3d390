#pragma once

#include <string_view>

// English nouns with no plural of their own that Czech says in the plural
// ("information" -> "informace", "news" -> "zpr\xE1vy", "data"): the noun's number, the agreement of its
// adjectives and of the verb "be" all read this one list. The word is compared in small letters.
bool IsPluralInCzech(std::string_view englishNoun);
