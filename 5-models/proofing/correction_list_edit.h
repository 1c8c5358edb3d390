#pragma once

#include <string_view>

#include "5-models/proofing/auto_correct.h"

// The edits of the automatic-correction dialogs on their lists. Words are
// trimmed of spaces; an empty word or replacement, a word holding '=' (the
// list file's separator) and an index outside the list change nothing.
// Each returns true when the list changed.

// Appends the pair (word, replacement).
bool AddReplacement(WordPairList& list, std::string_view word, std::string_view replacement);
// Puts the pair in place of the one at `selected`; without a selection
// (-1) it is appended.
bool ReplaceReplacement(WordPairList& list, int selected, std::string_view word, std::string_view replacement);
// Removes the pair at `selected`.
bool DeletePair(WordPairList& list, int selected);
// Appends the exception (word, "1").
bool AddException(WordPairList& list, std::string_view word);
