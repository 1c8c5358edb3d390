#pragma once

#include "4-translation/passes/driver/language_guards.h"

// The letter-table flag of the source: 1 for Russian (the tables that also
// hold the Cyrillic capitals), else 0.
inline int SourceLetterFlag() { return IsSourceLanguage("RU") ? 1 : 0; }
