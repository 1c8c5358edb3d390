#pragma once

#include <vector>

// Which system keyboard layouts suit a language code of the keyboard
// component (0 Czech, 1 English, 2 German, 3 Russian, 4 Italian, 5 French,
// 6 Spanish, 7 Slovak, 8 Polish, 9 Hungarian, 10 Portuguese, 11 Swedish,
// 12 Finnish, 13 English again): the language identifiers it accepts and
// the set it falls back to when none of them is installed.
const std::vector<int>& AcceptedLayoutIds(int languageCode);
const std::vector<int>& FallbackLayoutIds(int languageCode);

// The language identifier of the first installed layout the code accepts,
// else of the first installed one of its fall-back set; -1 when neither
// is installed (and for codes outside 0-13).
int FindLanguageKeyboardLayout(const std::vector<int>& installed, int languageCode);
