#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "6-cli/starter/dict_writer.h"
#include "6-cli/starter/pivot_senses.h"

// Slovak words from Czech ones through the regular correspondences of the
// two languages (ř -> r, ů -> ô, ou -> u/ú, ě -> e/ie, the infinitive's
// -t -> -ť, -ce -> -cia, ...). Text in code page 1250.

// The spellings a Czech word may have in Slovak, the fewest changes first
// (the word itself among them when it could be Slovak as it stands), at
// most `limit`.
std::vector<std::string> SlovakSpellings(std::string_view czech, size_t limit);

// The Slovak of a Czech sense of one to three words: each word's first
// spelling `known` accepts; "" when a word has none, or the sense holds a
// note or anything but words.
std::string SlovakFromCzech(std::string_view czech, const std::function<bool(const std::string&)>& known);

// Records of the English-Slovak dictionary from the Czech pair's senses:
// each English headword's first `perHeadword` Czech senses that have a
// Slovak spelling `known` accepts, in the Czech pair's order. Only English
// headwords of one word, and Czech senses whose first word `czechLemma`
// takes for a base form ("has": "má" is a form of "mít"), are spelled.
std::vector<DictRecord> SlovakRecordsThroughCzech(const EnglishCzechSenses& czech,
                                                  const std::function<bool(const std::string&)>& czechLemma,
                                                  const std::function<bool(const std::string&)>& known,
                                                  size_t perHeadword);
