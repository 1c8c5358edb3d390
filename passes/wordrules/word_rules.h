#pragma once

#include <string>
#include <vector>

class CPhraseArray;
class WordServices;

// What the word-level pass carries from one rule group to the next.
struct WordRuleState {
  CPhraseArray& phrases;
  WordServices* services;  // null without an open dictionary
  int flag = 0;            // the letter-table flag: 1 for a Russian source
  int pendingTitle = 0;    // 1 a masculine, 2 a feminine name may follow
  int i = 0;               // the current phrase
  std::string titleWord;
  std::vector<std::string> nextCodes;  // " " and the first letters of each code of phrase i+1
  int auxiliaryCount = 0;
  int codeLimit = 0;
};

// 1 when a word may be split into two known words.
int IsSplitCandidate(int i, const std::string& languageCode, const std::string& word);
// How many letters join the parts of a German compound.
int GermanLinkLength(const std::string& word);

// The rule groups of the word-level pass; each answers true when it settled
// the phrase and the loop goes on with the next one.
bool ApplyLetterSymbols(WordRuleState& state);
bool ApplyWholeToken(WordRuleState& state);
bool ApplyNameAfterTitle(WordRuleState& state);
void BuildNextCodes(WordRuleState& state, int length);
void LookupPhraseCodes(WordRuleState& state);
void ApplyNamesTable(WordRuleState& state);
void ApplyUntranslated(WordRuleState& state);
void ApplyCapitals(WordRuleState& state);
void ApplyTitles(WordRuleState& state);
