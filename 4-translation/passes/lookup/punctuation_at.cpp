/*
 * Classifies a phrase position by the first byte of its code 0.
 */
#include "4-translation/passes/lookup/punctuation_at.h"

#include <string_view>

#include "4-translation/phrase/phrase_array.h"

int IsPunctuationAt(const CPhraseArray& phrases, int i) {
  // A negative index gives 1 too, so looking back from phrase 0 needs no check.
  if (i < 0 || i >= phrases.GetSize()) return 1;
  const std::string& code = phrases.GetAt(i).codes[0];
  if (code.empty()) return 0;
  constexpr std::string_view kMarks = ".,:;?!()-[]_\x85\x97\x95\"";
  return kMarks.find(code[0]) != std::string_view::npos ? 1 : 0;
}
