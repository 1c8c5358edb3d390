#pragma once

#include <string>

// The one form of a language pair on trntool's command line: the source
// and target language codes joined by a hyphen ("EN-CZ").
extern const char kPairCodeHelp[];

struct PairCode {
  std::string source;  // the program's code: "EN", "GR", "RU", "FR", "SP", "IT", "CZ", "SK"
  std::string target;
};

// Reads "EN-CZ" in any letter case; the ISO codes DE, ES and CS are taken
// for GR, SP and CZ. False when the text is not of that form or names a
// language the program does not know.
bool ParsePairCode(const std::string& text, PairCode& pair);

// A pair written from Czech or Slovak into a foreign language is that
// language's pair translated backwards: `pair` becomes the foreign pair
// and `direction` (0 forwards, 1 backwards) flips.
void TurnToForeignPair(PairCode& pair, int& direction);

// The pair name ("English EN") of a pair: the language whose code is the
// source and whose dictionary file pairs it with the target. Empty when
// the program's string table knows no such pair; `file` gets the
// dictionary's name (a pair into Slovak names the Czech pair's file with
// "SK" for "CZ").
std::string FindPairName(const PairCode& pair, std::string& file);
