/*
 * Sorts an analyser's surface forms by lemma and word class, and makes reflexive forms.
 * RussianAnalyserForms filters each path by its tags first, then converts lemma and form to code
 * page 1251 and drops the pair unless both pass IsSmallRussian. The conversion has to come before
 * that check, which compares single bytes of the code page.
 */
#include "6-cli/starter/russian_analyser.h"

#include <string_view>

#include "6-cli/starter/source_files.h"

namespace {

bool Has(const std::vector<std::string>& tags, std::string_view tag) {
  for (const std::string& t : tags)
    if (t == tag) return true;
  return false;
}

char ClassOf(const std::vector<std::string>& tags) {
  const std::string& first = tags.front();
  if (first == "n") return 'A';
  if (first == "adj") return 'B';
  if (first == "adv") return 'P';
  if (first != "vblex" && first != "vbmod") return 0;
  // A verb reading with none of these tags gets 0, and RussianAnalyserForms then skips the path.
  for (const char* finite : {"inf", "pres", "fut", "past", "imp"})
    if (Has(tags, finite)) return 'C';
  return 0;
}

// Small Cyrillic letters of code page 1251 ("а" to "я" and "ё") only.
bool IsSmallRussian(const std::string& word) {
  if (word.size() < 2) return false;
  // Read as signed char, these bytes would be negative and fail the range test.
  for (const unsigned char c : word)
    if (c < 0xE0 && c != 0xB8) return false;
  return true;
}

}  // namespace

RussianAnalysedForms RussianAnalyserForms(const std::vector<TransducerPath>& paths) {
  RussianAnalysedForms forms;
  std::string lemma;
  std::vector<std::string> tags;
  for (const TransducerPath& path : paths) {
    if (!SplitTags(path.output, lemma, tags) || Has(tags, "np")) continue;
    const char wordClass = ClassOf(tags);
    if (wordClass == 0) continue;
    std::string lemma1251, form1251;
    if (!ToCodePage(lemma, lemma1251, "CP1251") || !ToCodePage(path.input, form1251, "CP1251")) continue;
    if (!IsSmallRussian(lemma1251) || !IsSmallRussian(form1251)) continue;
    forms[lemma1251][wordClass].insert(form1251);
  }
  return forms;
}

std::string RussianReflexive(const std::string& form) {
  static constexpr std::string_view kSya = "\xF1\xFF";  // "ся"
  static constexpr std::string_view kSy = "\xF1\xFC";   // "сь"
  if (form.ends_with(kSya) || form.ends_with(kSy)) return form;
  // "й" and "ь" are not listed, so they take "-ся" as consonants do: "мыть" gives "мыться", but
  // "мыла" gives "мылась".
  static constexpr std::string_view kVowels = "\xE0\xE5\xB8\xE8\xEE\xF3\xFB\xFD\xFE\xFF";
  const bool vowel = !form.empty() && kVowels.find(form.back()) != std::string_view::npos;
  return form + std::string(vowel ? kSy : kSya);
}
