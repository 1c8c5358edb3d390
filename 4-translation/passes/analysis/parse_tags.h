#pragma once

#include <string>

// The word-class letters one reading of the English analysis stands for:
// "A" noun, "B" adjective or participle, "C" verb, "P" adverb, or the
// requirements "!a", "!b", "!c" (not a noun, adjective, verb). `classes` are
// the letters of the variant the reading is compared with (may be empty).
// Empty when the reading holds no tag the mapping knows.
std::string MapParseTagsToClasses(const std::string& tags, const std::string& classes);
