#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "6-cli/starter/pivot_senses.h"

// English words inside a French, Spanish or Italian text ("checksum",
// "repository", "software"): what the English-Czech senses make of them
// when nothing of the source language translates them. All text UTF-8.

struct EnglishLoanWord {
  std::string czech;  // the Czech of the record: the word itself or its first sense
  char wordClass;     // 'A' noun, 'B' adjective
};

// Where an English word stands among the lists of the English pair.
struct EnglishWordStanding {
  bool sourceKnows = false;  // the source's spelling dictionary knows the word
  bool technical = false;    // a term of technical English (the computing lists)
  bool frequent = false;     // a frequent word whose first sense is checked by hand
};

// What an English `word` with its English-Czech `senses` becomes in a
// source-language dictionary, or nothing. A noun Czech writes as English
// does (`czechWrites` knows it, or a sense is the word itself) is kept as
// written; any other noun or adjective takes its first sense (a sense
// without word classes counts as a noun's). Only words
// of small letters a-z and at least four of them (shorter ones are as
// often abbreviations or a slip). A word the source's spelling dictionary
// knows only where it is a term of technical English: otherwise it is a
// word of the source language that only looks English. Of the others, a
// word that is not kept as written only where it is technical, frequent
// or its first sense is of the same stock ("system" "systém"): every
// headword draws the near matches of the source's unknown words, and a
// rare English word would catch them ("milliers" "milliner").
std::optional<EnglishLoanWord> EnglishLoan(const std::string& word, const std::vector<PivotCzechSense>& senses,
                                           const EnglishWordStanding& standing,
                                           const std::function<bool(const std::string&)>& czechWrites);

// Whether a Czech word (UTF-8) begins with the first four letters of an
// English one, Czech accents aside ("systém" of "system", "repozitář" of
// "repository").
bool SharesEnglishStock(const std::string& english, const std::string& czech);

// A list of English senses ("word<TAB>czech<TAB>classes" lines, '#'
// comments), by headword in the order of the list.
std::map<std::string, std::vector<PivotCzechSense>> EnglishSenseList(std::string_view list);
