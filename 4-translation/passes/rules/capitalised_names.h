#pragma once

#include <string>

class CPhraseArray;

// Capitalised words inside a sentence as proper names: each name variant
// keeps the word as written (or the names table's form) with score 20000
// and the names-table record -154.

// The names table asked about phrase i. The word loses a possessive "'s" or
// "s'" first. Bit 1 of the result: the table holds the word; bit 2: the word
// is possessive or premodifies a noun that is not itself capitalised. The
// three strings are emptied first and the number set to 0.
int LookupNameAt(CPhraseArray& phrases, int i, std::string& translation, std::string& grammar, int& number,
                 std::string& firstReading);

// English, forward: pairs of capitalised words such as a first name and a
// surname, settled through the names table. Always 0.
int ResolveNamePairs(CPhraseArray& phrases);

// Any language: a capitalised word the dictionary knows only as a common
// word, inside the sentence and not after punctuation, gets a name variant.
// Non-zero when one was added.
int MarkCapitalisedNames(CPhraseArray& phrases);
