// "al menos una firma", "au moins une signature", "solo una stringa": the
// indefinite article after a word that limits a count is the numeral one,
// which Czech says ("alespoň jeden podpis"), not the article it drops.
#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "4-translation/passes/romance/romance_passes.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/phrase/phrase_array.h"

namespace romance {

namespace {

// "at least", "only" and their like, lower-case in the language's code page.
bool LimitsACount(Language language, const std::string& word) {
  static constexpr std::string_view kSpanishLimits[] = {"al menos", "por lo menos", "s\xF3lo",
                                                        "solo",     "solamente",    "menos"};
  static constexpr std::string_view kFrenchLimits[] = {"au moins", "moins", "seulement"};
  static constexpr std::string_view kItalianLimits[] = {"almeno", "solo", "soltanto", "solamente"};
  std::span<const std::string_view> limits = kItalianLimits;
  if (language == Language::kSpanish) limits = kSpanishLimits;
  if (language == Language::kFrench) limits = kFrenchLimits;
  return std::ranges::find(limits, word) != limits.end();
}

// The singular indefinite article.
bool IsIndefiniteSingular(Language language, const std::string& word) {
  switch (language) {
    case Language::kSpanish:
      return word == "un" || word == "una";
    case Language::kFrench:
      return word == "un" || word == "une";
    case Language::kItalian:
      return word == "un" || word == "uno" || word == "una" || word == "un'";
  }
  return false;
}

bool SaysNothing(const CPhrase& phrase) {
  return phrase.items.GetSize() > 1 && phrase.items.GetAt(1).text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

void SayCountedOne(CPhraseArray& phrases, Language language) {
  for (int i = 1; i + 1 < phrases.GetSize(); ++i) {
    CPhrase& article = phrases.GetAt(i);
    if (article.fixed != 0 || article.IsPunctuation() != 0 || phrases.GetAt(i - 1).IsPunctuation() != 0 ||
        phrases.GetAt(i + 1).IsPunctuation() != 0 || !SaysNothing(article))
      continue;
    if (!IsIndefiniteSingular(language, word_rules::Lowered(article.codes[0])) ||
        !LimitsACount(language, word_rules::Lowered(phrases.GetAt(i - 1).codes[0])))
      continue;
    // Left unfixed, so that the numeral takes its noun's gender and case.
    const CTextItem old = article.items.GetAt(1);
    article.SetItem(1, "jeden", old.score, old.record, old.sourceText, " ");
  }
}

}  // namespace romance
