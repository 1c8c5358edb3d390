#pragma once

#include <string>
#include <string_view>

// The rules by which the dictionary window decides what a look-up found.
// Texts are the program's 8-bit text; comparisons are byte-wise and
// case-sensitive unless said otherwise.

// A headword as the look-up compares it: trimmed at the right, cut before
// its first "(" and trimmed again.
std::string ComparableHeadword(std::string_view headword);

// The entry found for the typed word counts as the word itself: the
// headword is the word, or the word followed by more words, or the first
// words of the typed text.
bool IsExactLookup(std::string_view headword, std::string_view typed);

// A base form from the correction table, made ready to look up: trimmed,
// cut before a "*" (remembered: such a form must match exactly) and before
// a "/" (alternatives).
struct BaseForm {
  std::string text;
  bool starCut = false;
};
BaseForm CleanBaseForm(std::string_view corText);

// The entry found for the base form stands: its headword is the form, or,
// unless the form was cut at a "*", the form followed by more words.
bool BaseFormStands(std::string_view headword, const BaseForm& base);

// The word-not-found dialog is worth showing: the nearest headword is
// neither the typed word nor begins with it, with or without its note in
// parentheses (compared in lower case).
bool ShouldShowWordNotFound(std::string_view typed, std::string_view nearestHeadword);

// While typing: the headword the search stopped at begins with the typed
// text. With capitalisation codes in the dictionary both are compared with
// their first letter lowered.
bool HeadwordBeginsWithTyped(std::string_view headword, std::string_view typed, bool lowerInitials,
                             int languageIndex, bool forward);

// The word whose pronunciation the status bar shows: the text cut before
// its first "[" or "(" (empty when it begins with one).
std::string WordForPronunciation(std::string_view text);

// The translation handed back by choose mode: cut before its first "(" and
// trimmed at the right.
std::string ChosenTranslation(std::string_view translation);
