#pragma once

#include <string>
#include <vector>

// Russian words a dictionary lacks, read through a related word it has: a
// perfective verb through its imperfective partner ("выбрать",
// "выбирать"), an adjective made from a noun ("файловый" of "файл"), a word
// negated by "не" ("небезопасный" of "безопасный"). All text UTF-8.

// The imperfective partners a perfective infinitive may have, the likelier
// first; none for a word that is no infinitive or too short.
std::vector<std::string> RussianImperfectivesOf(const std::string& verb);

// The nouns an adjective in "-овый", "-евый", "-овой", "-евой", "-ный" or
// "-ьский" may be made from; none for another ending or a participle's
// "-нный".
std::vector<std::string> RussianNounsOfAdjective(const std::string& adjective);

// The Czech adjective of relation a Czech noun makes ("soubor":
// "souborový", "tabulka": "tabulkový"); empty for a phrase.
std::string CzechAdjectiveOfNoun(const std::string& noun);

// The Czech adjective in "-ský" a noun ending in a consonant makes
// ("uživatel": "uživatelský"), for a Russian "-ьский"; empty for a noun
// ending in a vowel or a phrase.
std::string CzechSkyAdjectiveOfNoun(const std::string& noun);

// The word "не" negates ("небезопасный": "безопасный"); empty when the word
// does not open with "не" or too little is left.
std::string RussianUnnegated(const std::string& word);
