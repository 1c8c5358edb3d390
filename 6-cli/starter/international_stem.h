#pragma once

#include <string>
#include <string_view>

// Words of international stock that Czech and English share ("konflikt":
// conflict, "registrace": registration, "konzole": console) are the usual
// translations of each other, where a dictionary often lists a native word
// of a narrower sense first ("clash", "filing", "cantilever").

// The spelling both languages' words are compared in: Czech letters without
// their accents, lower case, and the spellings that differ between the two
// brought to one ("k" and "c", "z" and "s", "y" and "i", "ph" and "f",
// "qu" and "kv", doubled letters as one). UTF-8 in, ASCII out.
std::string InternationalSpelling(std::string_view word);

// Whether a Czech and an English word (UTF-8) start alike in that spelling
// for at least five letters and two thirds of the shorter one.
bool SharesInternationalStem(std::string_view czech, std::string_view english);
