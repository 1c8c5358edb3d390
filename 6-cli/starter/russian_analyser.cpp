#include "6-cli/starter/russian_analyser.h"

#include <string_view>

#include "6-cli/starter/source_files.h"

namespace {

// The word and its tags of "lemma<a><b>"; false without a tag.
bool Split(const std::string& text, std::string& word, std::vector<std::string_view>& tags) {
  const size_t open = text.find('<');
  if (open == std::string::npos || open == 0) return false;
  word = text.substr(0, open);
  tags.clear();
  for (size_t at = open; at < text.size();) {
    const size_t close = text.find('>', at);
    if (text[at] != '<' || close == std::string::npos) return false;
    tags.push_back(std::string_view(text).substr(at + 1, close - at - 1));
    at = close + 1;
  }
  return true;
}

bool Has(const std::vector<std::string_view>& tags, std::string_view tag) {
  for (std::string_view t : tags)
    if (t == tag) return true;
  return false;
}

char ClassOf(const std::vector<std::string_view>& tags) {
  const std::string_view first = tags.front();
  if (first == "n") return 'A';
  if (first == "adj") return 'B';
  if (first == "adv") return 'P';
  if (first != "vblex" && first != "vbmod") return 0;
  for (const char* finite : {"inf", "pres", "fut", "past", "imp"})
    if (Has(tags, finite)) return 'C';
  return 0;
}

// Small Cyrillic letters of code page 1251 ("а" to "я" and "ё") only.
bool IsSmallRussian(const std::string& word) {
  if (word.size() < 2) return false;
  for (const unsigned char c : word)
    if (c < 0xE0 && c != 0xB8) return false;
  return true;
}

}  // namespace

RussianAnalysedForms RussianAnalyserForms(const std::vector<TransducerPath>& paths) {
  RussianAnalysedForms forms;
  std::string lemma;
  std::vector<std::string_view> tags;
  for (const TransducerPath& path : paths) {
    if (!Split(path.output, lemma, tags) || Has(tags, "np")) continue;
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
  static constexpr std::string_view kVowels = "\xE0\xE5\xB8\xE8\xEE\xF3\xFB\xFD\xFE\xFF";
  const bool vowel = !form.empty() && kVowels.find(form.back()) != std::string_view::npos;
  return form + std::string(vowel ? kSy : kSya);
}
