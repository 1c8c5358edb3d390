#pragma once

#include <filesystem>
#include <string>

#include "6-cli/starter/pivot_senses.h"
#include "6-cli/starter/sense_order.h"

// The sense order every pair built through the English-Czech senses uses:
// the Czech word counts, the hand-checked first senses and first meanings
// of data/dict, and the back links of the Czech-English dictd dictionary
// at backDictd (a path without ".index"/".dict.dz").
SenseOrder ReadSenseOrder(const std::filesystem::path& dataDir, const std::string& backDictd);

// The English-Czech senses of the FreeDict dictionary at dictd, coarse ones
// left out, each headword's senses in the given order.
EnglishCzechSenses ReadEnglishCzechSenses(const std::string& dictd, const SenseOrder& order);
