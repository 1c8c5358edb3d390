#pragma once

#include <string>
#include <vector>

// Verbal nouns: Russian "-ние" nouns name the act of their verb
// ("удаление" of "удалить"), as Czech "-ní" nouns do ("odstranění" of
// "odstranit"), so a noun no dictionary translates takes the verbal noun of
// its verb's Czech sense. All text UTF-8.

// The verbs a Russian verbal noun may come from ("удаление": "удалить",
// "удалеть"), the likelier first; none for a word of another ending.
std::vector<std::string> RussianVerbsOfNoun(const std::string& noun);

// The Czech verbal nouns an infinitive may give ("odstranit":
// "odstranění", ...; "smazat": "smazání"; "importovat": "importování"),
// the likelier first; none for a word that is no infinitive.
std::vector<std::string> CzechVerbalNouns(const std::string& infinitive);
