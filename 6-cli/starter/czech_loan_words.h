#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class SpellChecker;

// What the builders of words of international stock share: the check of a
// Czech candidate, the adverb of a Czech adjective and the word list of a
// spelling dictionary. All text UTF-8.

// Whether Czech knows a candidate (a word and its class: 'A' noun, 'B'
// adjective, 'C' verb, 'P' adverb).
using CzechWordCheck = std::function<bool(const std::string&, char)>;

// The check by a Czech spelling dictionary: a noun, adjective or verb must
// be a headword of the list itself, not a form of another ("nezvuční" of
// "nezvučný"); an adverb may be a form. The checker must outlive the check.
CzechWordCheck CzechHeadwordCheck(const SpellChecker& czech);

// The adverb of a Czech adjective ("automatický" "automaticky",
// "normální" "normálně"); empty for an ending that makes none this way.
std::string CzechAdverbOf(const std::string& adjective);

// The letters of a UTF-8 word whose characters take one or two bytes (the
// Latin and Cyrillic small letters the builders spell), one per element;
// empty when a longer character is found. Utf8OfLetters is the way back.
std::u32string LettersOfUtf8(const std::string& utf8);
std::string Utf8OfLetters(std::u32string_view letters);

// The words of a Hunspell .dic file in file order: each line's word before
// its flags, the count line and empty lines left out.
std::vector<std::string> SpellingListWords(std::string_view dic);
