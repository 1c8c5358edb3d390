#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "4-translation/engine/corrections/correct.h"

// Look-ups of the passes and the dictionary window in the keyed correction
// stores. Each answers 1 found or 0; on failure the text is the "no text"
// mark unless said otherwise.

// The phrase in the general table; failing that, a phrase of several words
// (not starting with a digit) is rebuilt word by word, each known word
// replaced by its value. 1 when at least one word was known.
int LookupCorrect(std::string_view phrase, std::string& text, int positionKind, const CCorrect& table);

// Phrase dictionary 0 when which is 0, else phrase dictionary 1.
int LookupPhraseDict(std::string_view text, std::string& out, int positionKind, short which,
                     const CCorrect& dictionary0, const CCorrect& dictionary1);
int IsPhraseDictLoaded(short which, const CCorrect& dictionary0, const CCorrect& dictionary1);
int GetPhraseDictSource(short which, const CCorrect& dictionary0, const CCorrect& dictionary1);

int LookupCor(std::string_view word, std::string& text, int positionKind, const CCorrect& table);

// The code comes back trimmed at the end and, when not empty, with "#" in
// front (for the names table, the name's gender).
int LookupName(std::string_view word, std::string& text, std::string& code, int positionKind,
               const CCorrect& table);

int FindTextPos(std::string_view key, int ignored, std::size_t& position, const CCorrect& table);
int FindPhraseDictTextPos(std::string_view key, int ignored, std::size_t& position, short which,
                          const CCorrect& dictionary0, const CCorrect& dictionary1);
