/*
 * Finds Czech words that owe their place in the translations to English plurals alone. A first
 * pass gathers the unlisted words whose English headwords are all regular plurals; a second has
 * the spelling dictionary produce the forms of the listed words and keeps those that the first
 * pass gathered.
 */
#include "6-cli/starter/plural_translations.h"

#include <algorithm>

#include "6-cli/starter/hunspell_forms.h"

namespace {

// The word ends so after a stem of at least one letter.
bool HasEnding(const std::string& word, const std::string& end) {
  return word.size() > end.size() && word.compare(word.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

bool IsEnglishPluralHeadword(const std::string& word, const std::set<std::string>& headwords) {
  // Without the "ss" test "princess" would pass as the plural of "princes".
  if (word.size() < 3 || word.back() != 's' || HasEnding(word, "ss")) return false;
  if (headwords.count(word.substr(0, word.size() - 1))) return true;
  if (HasEnding(word, "es") && headwords.count(word.substr(0, word.size() - 2))) return true;
  return HasEnding(word, "ies") && headwords.count(word.substr(0, word.size() - 3) + "y");
}

std::set<std::string> PluralFormsGivenAsLemmas(const std::map<std::string, std::vector<std::string>>& sources,
                                               const std::set<std::string>& englishHeadwords,
                                               const HunspellForms& spelling) {
  std::set<std::string> onlyPlural;
  for (const auto& [czech, english] : sources) {
    // An empty list must be skipped here, because all_of is true for it.
    if (spelling.Words().count(czech) || english.empty()) continue;
    const auto plural = [&englishHeadwords](const std::string& h) {
      return IsEnglishPluralHeadword(h, englishHeadwords);
    };
    if (std::all_of(english.begin(), english.end(), plural)) onlyPlural.insert(czech);
  }
  std::set<std::string> forms;
  if (onlyPlural.empty()) return forms;
  for (const auto& [czech, english] : sources) {
    const auto entry = spelling.Words().find(czech);
    if (entry == spelling.Words().end() || entry->second.empty()) continue;
    // A word's own spelling may be among its forms and proves nothing.
    for (const std::string& form : spelling.Forms(czech))
      if (form != czech && onlyPlural.count(form)) forms.insert(form);
  }
  return forms;
}
