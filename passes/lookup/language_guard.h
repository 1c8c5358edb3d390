#pragma once

#include <string_view>

// True when the source language of the pair is the given two-letter code,
// compared without regard to case (the codes are plain ASCII).
bool IsSourceLanguage(std::string_view code);
// The letter-table flag of the source: 1 for Russian (the tables that also
// hold the Cyrillic capitals), else 0.
int SourceLetterFlag();
