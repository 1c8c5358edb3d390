#pragma once

#include <string>
#include <string_view>

#include "2-foundation/letters.h"

// Small text tests of the target synthesis. Texts are code page 1250 bytes;
// case goes through the system's letter tables only.

inline bool StartsWith(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && text.substr(0, start.size()) == start;
}

inline bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A lower-cased copy (first letter table).
std::string LowerCopy(std::string_view text);
// True when the text, lower-cased, equals `lower` (given in lower case). The
// same test as LowerCopy(text) == lower, without the copy; inline, as most
// calls end at the lengths.
inline bool LowersTo(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  const unsigned char* map = SelectedLowerCaseMap();
  for (size_t i = 0; i < text.size(); ++i) {
    if (map[static_cast<unsigned char>(text[i])] != static_cast<unsigned char>(lower[i])) return false;
  }
  return true;
}
// True when the text, lower-cased, begins with `start` (given in lower case).
bool StartsWithNoCase(std::string_view text, std::string_view start);
// The source language code equals `code` without regard to case.
bool IsSourceLanguage(const char* code);
// The class string holds one of the paradigm tags "#A" "#I" "#O" "#H" "#M"
// "#K" "#N" "#S" "#D" "#P" "#B" "#T" "#E" "#C".
bool HasParadigmTag(std::string_view classes);
// The class string holds the letter as a class letter of its own, not as
// the letter of a "#X" paradigm tag.
bool HasClassLetter(std::string_view classes, char letter);
// The class string holds one of the proper-name letters O H M K N S D P B T
// E C (as in a substring test).
bool HasNameLetter(std::string_view classes);
// The case bits of a digit '1' to '7'; 0 for any other character.
unsigned CaseOfDigit(char digit);
// The first case digit '1' to '7' of a text, 0 when there is none.
char FirstCaseDigit(std::string_view text);
