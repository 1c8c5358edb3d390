// Czech names a year with the word "rok": "v roce 2010", "roku 2010";
// English with the number alone: in 2010.
#include <algorithm>
#include <string>

#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/reverse_clause.h"
#include "4-translation/passes/english/reverse_clause_words.h"
#include "4-translation/phrase/phrase_array.h"

namespace reverse_clause {

namespace {

// A year as written: three or four digits.
bool IsYearNumber(const std::string& text) {
  return text.size() >= 3 && text.size() <= 4 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

int TranslateYearDates(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& year = phrases.GetAt(i);
    const std::string word = Lower(english::Word(year));
    const int number = NextWithText(phrases, i);
    if (!english::HasVariants(phrases, i) || (word != "roce" && word != "roku") || number < 0 ||
        !IsYearNumber(english::TrimBoth(phrases.GetAt(number).codes[0])))
      continue;
    // "roku 2010" alone is the time: in 2010; after a preposition ("v roce",
    // "od roku") the preposition says it.
    const int before = PreviousWithText(phrases, i);
    const bool afterPreposition = before >= 0 && IsPreposition(phrases.GetAt(before));
    SetText(year, afterPreposition ? " " : "in");
    changed = 1;
  }
  return changed;
}

}  // namespace reverse_clause
