#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "2-foundation/feature_set.h"

// Translation between morphology tags of the lexicon and feature words,
// tag weights, a word-similarity score and the auxiliary-verb tests on
// Czech and Slovak output text.

// Adds the feature words of a tag to the set; how the tag is read follows
// the open lexicon (GetLexiconMode): 1 Czech tags, 2 source-language tags.
// A non-empty text marks the Czech reading (bit 8).
void ParseGramTag(std::string_view tag, CFeatureSet& set, std::string_view text);
// Writes the Czech tag of one feature word, NUL-terminated; an empty tag
// when the word is 0 or the capacity is below 10.
void EncodeGramTag(uint32_t value, char* buffer, int capacity);
// The ending of the paradigm that fits one of the set's values; 1 when found.
int16_t GetFormForFeatures(int16_t paradigm, const CFeatureSet& set, char* output, int capacity);
// All the endings of the paradigm for the first of the set's values that
// has any; empty when none has.
std::vector<std::string> GetFormsForFeatures(int16_t paradigm, const CFeatureSet& set);
int GetTagPriority(std::string_view tag);
// 5000 for the first item of the comma-separated list (the lemma), 4999 for
// a later whole item, otherwise a score from the differences against the
// first item.
int ScoreWordMatch(std::string_view list, std::string_view word);
int16_t HasAuxiliaryVerb(std::string_view text);
int16_t HasInnerAuxiliaryVerb(std::string_view text);
