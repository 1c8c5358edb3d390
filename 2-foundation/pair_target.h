#pragma once

#include <string>
#include <string_view>

// The target language of the installed pairs: Czech, or Slovak when the
// settings say so. A pair into Slovak is the Czech pair's files with "SK"
// for "CZ" in their names ("ENSK.DBF" beside "ENCZ.DBF"), and its
// morphology container is the common one's name with "SK" for its last two
// letters ("MORPH.DSK"), by which the morphology knows a Slovak target.

// "SK" when key "TARGET" of the languages section of the user's settings
// says "SK" (any case), else "CZ".
std::string TargetLanguageCode();
// Writes it: "SK" or "CZ"; any other code is written as "CZ".
void SetTargetLanguageCode(std::string_view code);

// The data file of a pair for a target: the file name with its letters 3
// and 4 ("CZ") made the target's when the target is "SK" and they are
// "CZ"; otherwise the name as it is ("SKCZ.DBF", the Slovak-Czech pair,
// keeps its name).
std::string DataFileForTarget(std::string fileName, std::string_view target);

// The morphology container of a pair: the common file's name with its last
// two letters "SK" when the dictionary file's letters 3 and 4 are "SK".
std::string MorphologyFileForDictionary(std::string commonFile, std::string_view dictionaryFileName);
