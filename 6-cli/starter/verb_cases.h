#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "6-cli/starter/dict_writer.h"

// The case a Czech verb's object takes where it is not the accusative, by
// the verb's dictionary form in code page 1250 ("pomáhat" -> '3').
using VerbCases = std::map<std::string, char>;

// Reads "LEMMA<TAB>CASE" lines (UTF-8, '#' comments). Throws
// std::runtime_error on a line without a case 2..7 or with letters code
// page 1250 lacks.
VerbCases ParseVerbCases(std::string_view text);

// Gives each record from `from` on whose Czech side is exactly such a verb
// the case as its note ("pomáhat" -> "pomáhat (3.p.)"), as the hand-written
// prepositions carry theirs. Returns how many were given one.
int AddVerbCases(std::vector<DictRecord>& records, size_t from, const VerbCases& cases);
