// French, Spanish and Italian demonstratives standing alone before "be":
// the Czech subject "to" ("Questa è una combinazione", "Ce n'est pas un
// dépôt", "Esta es una versión": "To je ...", "To není ..."), not the
// determiner "tento", which would wait for a noun.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "4-translation/passes/romance/romance_passes.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/phrase/phrase_array.h"

namespace romance {

namespace {

bool IsDemonstrativeListWord(const std::string& word, std::initializer_list<std::string_view> list) {
  for (std::string_view entry : list)
    if (word == entry) return true;
  return false;
}

bool IsLoneDemonstrative(Language language, const std::string& word) {
  switch (language) {
    case Language::kFrench:
      return IsDemonstrativeListWord(word, {"ce", "ceci", "cela"});
    case Language::kSpanish:
      return IsDemonstrativeListWord(word, {"esto", "esta", "este", "eso", "esa", "ese"});
    case Language::kItalian:
      return IsDemonstrativeListWord(word, {"questo", "questa", "ci\xF2"});
  }
  return false;
}

}  // namespace

void SayDemonstrativeSubjects(CPhraseArray& phrases, Language language) {
  for (int i = 0; i + 2 < phrases.GetSize(); ++i) {
    CPhrase& pronoun = phrases.GetAt(i);
    if (pronoun.GetVariantCount() == 0 || pronoun.fixed != 0 ||
        (i > 0 && phrases.GetAt(i - 1).IsPunctuation() == 0) ||
        !IsLoneDemonstrative(language, word_rules::Lowered(pronoun.codes[0])))
      continue;
    // The negation may come between ("Ce n'est pas", "Questo non è").
    int be = i + 1;
    const std::string next = word_rules::Lowered(phrases.GetAt(be).codes[0]);
    if (next == "ne" || next == "n'" || next == "non" || next == "no") ++be;
    const uint32_t person = PersonOfBe(language, word_rules::Lowered(phrases.GetAt(be).codes[0]));
    if ((person & feature::kPersonMask) != 0x20000 || (person & feature::kPlural) != 0) continue;
    pronoun.SettleOn("to", 21000, "I");
  }
}

}  // namespace romance
