/*
 * Makes a phrase's pending code its first code, then empties the pending one so a second run
 * changes nothing.
 */
#include "4-translation/passes/rules/phrase_rule_results.h"

#include "4-translation/phrase/phrase_array.h"

int ApplyPhraseRuleResults(CPhraseArray& phrases) {
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (!phrase.pendingCode.empty()) {
      phrase.ClearCodes();
      phrase.codes[0] = phrase.pendingCode;
    }
    phrase.pendingCode.clear();
  }
  return 0;
}
