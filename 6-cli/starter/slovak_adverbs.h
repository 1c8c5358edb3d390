#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "6-cli/starter/dict_writer.h"

// The Slovak adverb of an adjective (code page 1250): a hard adjective's
// stem with -e (jasný, jasne), else with -o (vysoký, vysoko), whichever
// `accepts` knows; empty for a soft adjective or when it knows neither.
std::string SlovakAdverbOfAdjective(const std::string& adjective,
                                    const std::function<bool(const std::string&)>& accepts);

// The entries of the English adverbs in -ly that the dictionary lacks:
// `englishAdverbs` maps an English adjective to its adverb ("clear":
// "clearly"); each takes the adverb of its adjective's first adjective
// sense (`records`, class "B") as an adverb (class "P").
std::vector<DictRecord> SlovakAdverbRecords(const std::vector<DictRecord>& records,
                                            const std::map<std::string, std::string>& englishAdverbs,
                                            const std::function<bool(const std::string&)>& accepts);
