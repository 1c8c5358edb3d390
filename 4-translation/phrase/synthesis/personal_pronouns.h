#pragma once

#include <cstdint>
#include <string_view>

// Person, gender and number of a Czech or Slovak personal pronoun (the table
// of the target language, compared without regard to case). A word the
// table does not know is matched by the first of the pronoun letters
// "HQIOTWY" in the class string. 1 when found; 0 leaves the outputs alone.
// The text is a personal pronoun in any case ("vy", "n\xECj", "mn\xEC"), by
// the table or by the lexicon's pronoun readings of the table's words.
bool IsPersonalPronounText(std::string_view word);

int LookupPersonalPronoun(std::string_view word, std::string_view classes, uint32_t& person, uint32_t& gender,
                          uint32_t& number);
