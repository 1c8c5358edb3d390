#include <cstdint>
#include <string>

#include "2-foundation/feature_set.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/reverse_clause.h"
#include "4-translation/passes/english/reverse_clause_words.h"
#include "4-translation/phrase/phrase_array.h"

namespace reverse_clause {

using english::HasVariants;
using english::TrimBoth;

namespace {

// "který" asks which of several, "jaký" what kind: the English determiners
// "which" and "what".
const char* QuestionDeterminer(const CPhrase& phrase) {
  for (const std::string& code : phrase.codes) {
    const std::string lower = Lower(code);
    if (lower == "kter\xFD") return "which";
    if (lower == "jak\xFD") return "what";
  }
  return nullptr;
}

}  // namespace

int TranslateQuestionDeterminers(CPhraseArray& phrases) {
  if (!IsQuestion(phrases)) return 0;
  int i = NextWithText(phrases, -1);
  // After an opening preposition: "V kterém souboru...?", in which file.
  if (i >= 0 && AnyReading(phrases.GetAt(i), [](uint32_t v) { return (v & feature::kPreposition) != 0; }))
    i = NextWithText(phrases, i);
  if (i < 0 || !HasVariants(phrases, i)) return 0;
  CPhrase& phrase = phrases.GetAt(i);
  const char* english = QuestionDeterminer(phrase);
  if (english == nullptr || Lower(TrimBoth(Text(phrase))) == english) return 0;
  SetText(phrase, english);
  return 1;
}

}  // namespace reverse_clause
