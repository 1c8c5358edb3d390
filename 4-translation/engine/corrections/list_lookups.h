#pragma once

#include <string>
#include <string_view>

#include "4-translation/engine/corrections/cor_grm.h"

// The engine's look-ups in its correction lists, for the passes and for
// target-word inflection. The engine holds the lists and calls these with its
// own; a missing list answers kCorGrmNotLoaded. All run on the user-interface
// thread.
struct CorrectionLists {
  const CCorGrm* xList = nullptr;
  // Index 0: the pair's first language (used for side 1, the reverse
  // direction); index 1: its second language (side 0, forward).
  const CCorGrm* numberLists[2] = {nullptr, nullptr};
  const CCorGrm* endingLists[2] = {nullptr, nullptr};
  const CCorGrmPJS* pjsList = nullptr;
  const CCorGrmPJS* ruList = nullptr;
};

// Replacement text of a word in the X list; the word itself when the list
// gives nothing. Answers the list's status.
short LookupXList(const CorrectionLists& lists, std::string_view word, std::string& text);

// Number ("sg" 1, "pl" 2, else 0) and model word of a word in the number list
// of the side. The word is lower-cased first.
short LookupNumberList(const CorrectionLists& lists, int side, std::string_view word,
                       std::string_view classFilter, std::string& text, short& number);

// Model word of a word by its last 5 down to 2 bytes in the ending list of the
// side. Answers the status of the last look-up made, 0 when none was made.
short LookupEndingList(const CorrectionLists& lists, int side, std::string_view word,
                       std::string_view classFilter, std::string& text);

// Replaces the longest ending of a word ending in "n" that the PJS list knows
// by the list's text.
short ReplacePjsPrefix(const CorrectionLists& lists, std::string& word);

// 1 when the RU list knows an ending of the first word and one of its
// ";"-separated alternatives ends the second word; 0 when none fits; the
// list's negative status when it is not ready.
short ReplaceRuPrefix(const CorrectionLists& lists, std::string_view firstWord, std::string_view secondWord);
