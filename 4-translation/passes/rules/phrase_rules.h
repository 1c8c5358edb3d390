#pragma once

#include <cstdint>
#include <string_view>

class CPhrase;
class CPhraseArray;

// Matches the phrase rules of the open pair (g_PhraseRules) against the
// sentence and applies their results: translations, codes that become the
// second feature set, the final-form flag and merged phrases. Always 0.
int ApplyPhraseRules(CPhraseArray& phrases);

// An English verb joined by "and"/"or" (or listed with commas) to an
// infinitive the rules marked takes the infinitive as well; so does the
// second of "to read and write". 1 when a verb was marked.
int SpreadCoordinatedInfinitives(CPhraseArray& phrases);

// One pattern element (a token of the rule) against a phrase.
int MatchesPatternElement(const CPhrase& phrase, std::string_view element);
// The word's own features allow its base form (the V0 element), whatever
// second features it has been given.
int IsEnglishBaseForm(const CPhrase& phrase);
// The ending test of the L, U and X elements: the element is a class letter,
// one character, then an ending that the word must end in (and be longer).
int MatchesPatternSuffix(std::string_view element, std::string_view word);
// The feature value the code letters give for a phrase with these first
// features (0 when none of them adds a bit).
uint32_t CodesToGrammarFlags(std::string_view codes, const CPhrase& phrase);

// Punctuation as the rules see it: ASCII punctuation and the code page's
// ellipsis, dashes, bullet, quotes and guillemets.
bool IsRulePunctuation(unsigned char ch);
