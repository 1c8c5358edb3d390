#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "6-cli/starter/dict_writer.h"

// The word class of a Czech sense (code page 1250) as the Czech lexicon
// reads it, for senses the English-Czech dictionary gave none: without a
// class synthesis neither declines a noun nor agrees it with a numeral.
// The Czech morphology must be set up with its lexicon selected.

// The class letter of the dictionary ("A" noun, "B" adjective, "C" verb,
// "P" adverb) of a sense: a single word by the lexicon reading of which it
// is the base form; several words by an infinitive first ("vrátit zpět"),
// else by a noun last ("hlavní město"). A note in brackets is left out.
// Empty when the lexicon reads it as none of these, in two of them, or in
// a closed class besides ("mimo": a preposition and a noun).
std::string CzechSenseClass(std::string_view sense);

// Gives every record without classes whose Czech sense is a noun the
// noun's class, the Czech morphology read from `container`; answers how
// many took it. The other classes stay unset: an adjective's or adverb's
// class would let the passes move words whose place reads right as it is
// ("lontano" beside its verb).
// Throws std::runtime_error when the container does not load.
size_t ClassifyClasslessSenses(const std::filesystem::path& container, std::vector<DictRecord>& records);
