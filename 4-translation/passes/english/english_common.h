#pragma once

// What the English structure passes share: reading and rewriting variant 0,
// the first reading of the parse note, refreshing a translation from the
// dictionary and small text tests.
#include <string>
#include <string_view>

#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/phrase/phrase.h"

class CPhraseArray;

namespace english {

using Variant = PhraseVariant;

bool HasVariants(const CPhraseArray& phrases, int i);
// The first string of the reading list; empty when there is none.
const std::string& FirstReading(const CPhrase& phrase);
// Code 0 lower-cased.
std::string Word(const CPhrase& phrase);
bool Contains(std::string_view text, std::string_view part);
bool EndsWith(std::string_view text, std::string_view end);
bool StartsWith(std::string_view text, std::string_view start);
std::string TrimBoth(std::string text);
std::string TrimRightCopy(std::string text);
// Cut at the first '(' and trimmed at both ends.
std::string CutTrim(std::string text);
// Removes every character of the set.
std::string RemoveChars(std::string text, std::string_view set);
// The word ends in "ing" or holds "ing " (an -ing word before another);
// a word of under three letters without "ing" counts too.
bool IngEnding(const std::string& word);

// Lists for CPhrase::IsCodeInList.
inline constexpr const char* kArticles[] = {"a", "an", "the", nullptr};
inline constexpr const char* kSubjectPronouns[] = {"he", "i", "it", "she", "they", "we", "you", nullptr};

// The dictionary's current translation of a readable record (positive or
// the names table's -154); false when there is none.
bool Refresh(CPhraseArray& phrases, int i, int record, std::string& text);
// Overwrites variant 0 of phrase i and replaces target variant 0 with it
// (with the case note of variant 0 unless told not to).
void WriteBack(CPhraseArray& phrases, int i, const Variant& v, bool withCaseNote = true);
// The outside English parser is installed.
bool ParserLoaded(const CPhraseArray& phrases);

// An "-s" form whose base form is among the word's codes ("Sets the
// number": it sets); it describes, as an imperative is the base form.
bool IsThirdPersonForm(const CPhrase& phrase);

// A plural the dictionary lists as a headword of its own ("names": jména):
// its chosen sense carries no word class, the analysis reads the word as a
// plural noun, and its clause has a verb besides it ("the river flows": a
// verb).
bool IsPluralNounHeadword(const CPhraseArray& phrases, int i);

// Shaped like a past participle ("removed", "written", "shown", "sent");
// an adjective ("ready", "red", "need") is not.
bool IsPastParticipleShape(const std::string& word);

// A modal or the future's auxiliary ("can", "could", "must", "will"...):
// it never opens a sentence as an imperative.
bool IsModalVerb(const CPhrase& phrase);

// The class mark a bare verb opening the sentence takes: a line that ends
// without a stop ("Run a program as another user") is a title or a
// description, which Czech words with the infinitive; an instruction that
// ends in a stop keeps the imperative.
char OpeningVerbMark(const CPhraseArray& phrases);

// A conjunction or relative word that opens a clause with a subject of its
// own ("and", "because", "which"); `word` lower-case.
bool OpensClauseWithItsOwnSubject(std::string_view word);

}  // namespace english
