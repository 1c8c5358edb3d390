#pragma once

#include <cstdint>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "4-translation/phrase/synthesis/target_word.h"

// Small tests and edits shared by the two sentence-assembly walks.

// An adverb (class letter "P") whose source form names no case.
bool IsPlainAdverb(const CWrd& word);
// The source word is an English determiner or possessive.
bool IsDeterminer(std::string_view sourceWord);
// The lemma is a negative word of the target language ("nikdo", "žádný"...).
bool IsNegativeWord(std::string_view lemma);
// The lemma is "být" (Slovak "byť").
bool IsBeVerb(std::string_view lemma);
// Both words come from one dictionary record (main dictionary or names).
bool SameRecord(const CWrd& a, const CWrd& b);
// The set becomes the one value.
void SetSingle(CFeatureSet& set, uint32_t value);
// The first value gets the bits (an empty set gets them as its value).
void AddToFirstValue(CFeatureSet& set, uint32_t bits);
// Every value's case bits become the case.
void ReplaceCase(CFeatureSet& set, uint32_t caseBits);
// A value of noun, adjective, pronoun or numeral.
bool HasNominalValue(const CFeatureSet& set);
// A note of two cases such as "(3.p.,4.p.)": their case bits.
bool ReadTwoCaseNotes(std::string_view text, uint32_t& first, uint32_t& second);
// The text holds a case note ("n.p.").
bool HasCaseNote(std::string_view text);
