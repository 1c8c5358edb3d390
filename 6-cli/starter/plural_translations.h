#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

class HunspellForms;

// An English headword that is the regular plural of another headword:
// "keys" (key), "boxes" (box), "copies" (copy).
bool IsEnglishPluralHeadword(const std::string& word, const std::set<std::string>& headwords);

// The Czech words the dictionary gives only as translations of English
// plurals ("keys": "klíče", "networks": "sítě") that the spelling dictionary
// makes as a form of another of the dictionary's Czech words and does not
// hold as a word of its own. They are plural forms, not lemmas: as lemmas
// they would take a paradigm of their own ("klíče" as "soudce", with the
// nominative plural "klíči") beside their real one. A plural-only noun the
// dictionary gives for a singular ("clock": "hodiny") stays a lemma.
// sources: Czech word (code page 1250) -> the English headwords giving it.
std::set<std::string> PluralFormsGivenAsLemmas(const std::map<std::string, std::vector<std::string>>& sources,
                                               const std::set<std::string>& englishHeadwords,
                                               const HunspellForms& spelling);
