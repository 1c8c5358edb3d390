#pragma once

class CPhraseArray;

// A word whose chosen translation depends on its collocate ('F' in its
// classes) takes the translation the F list gives for the collocate found in
// the sentence. 0 nothing changed; 1 applied; 2 the first one applied holds
// "(" (the other dictionary translations are then read again).
int ApplyCollocationTranslations(CPhraseArray& phrases);

// word - word joined into one phrase when the dictionary holds the compound
// (hyphenated, closed or open); a hyphen written against the words chooses
// their entries. Always 0.
int JoinHyphenCompounds(CPhraseArray& phrases);

// Words joined by a dot without blanks, and (with the capitals option)
// words whose second letter is a capital, keep themselves as translation.
// Always 0.
int KeepDottedAbbreviations(CPhraseArray& phrases);

// Candidate compounds longer than this are not looked up.
inline constexpr int kMaxCompoundChars = 127;
