#pragma once

#include <string>

class CTrnEngine;

// The headword as neighbouring entries are compared: cut before "(",
// trailing spaces gone, its first letter in lower case.
std::string HeadwordKey(const std::string& headword);

// All translations of a headword: the entries around `record` + `row`
// whose headwords match the word's key, their translations joined with
// ", " (at most 300 entries are read). With `swap` they are read in the
// other direction, and the direction is switched back afterwards. The
// engine's cursor ends where it was.
//
// False, with `out` empty, when the other direction cannot be opened: the
// engine has told the user so once, and nothing is switched back (a
// switch back would fail and tell it again), so the caller should not try
// the switch itself either.
bool CollectTranslations(CTrnEngine& engine, bool swap, int record, int row, const std::string& word,
                         std::string& out);
