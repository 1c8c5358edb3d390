#include "4-translation/passes/generation/slovak_purpose_clauses.h"

#include <string>

#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/generation/nominative_agreement.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// A form of "be" before "required"; "you are required to" is what the
// reader must do and has its own rule.
bool IsSlovakPurposeBe(const std::string& word) {
  return word == "is" || word == "are" || word == "was" || word == "were";
}

}  // namespace

int MakeSlovakPurposeClauses(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 1; i + 2 < phrases.GetSize(); ++i) {
    // Sizes first: the words are lower-cased copies.
    if (phrases.GetAt(i).codes[0].size() != 8 || phrases.GetAt(i + 1).codes[0].size() != 2) continue;
    if (english::Word(phrases.GetAt(i)) != "required" || english::Word(phrases.GetAt(i + 1)) != "to")
      continue;
    if (!IsSlovakPurposeBe(english::Word(phrases.GetAt(i - 1)))) continue;
    // "potrebné" stays, agreeing with the subject; only the infinitive after
    // "to" makes the purpose.
    if (!ChosenPhraseText(phrases.GetAt(i)).starts_with("potrebn")) continue;
    const std::string verb = ChosenPhraseText(phrases.GetAt(i + 2));
    const size_t blank = verb.find(' ');
    const std::string first = verb.substr(0, blank);
    if (first.size() < 3 || !first.ends_with("\x9D")) continue;  // "-ť"
    CPhrase& to = phrases.GetAt(i + 1);
    if (to.GetVariantCount() == 0) continue;
    const CTextItem item = to.items.GetAt(1);
    to.SetItem(1, ", aby bolo mo\x9En\xE9", item.score, item.record, item.sourceText, item.classes);
    changed = 1;
  }
  return changed;
}
