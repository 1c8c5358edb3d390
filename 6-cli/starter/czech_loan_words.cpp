#include "6-cli/starter/czech_loan_words.h"

#include <algorithm>
#include <array>
#include <utility>

#include "3-services/spelling/spell_checker.h"

CzechWordCheck CzechHeadwordCheck(const SpellChecker& czech) {
  return [&czech](const std::string& word, char wordClass) {
    if (!czech.Check(word)) return false;
    if (wordClass == 'P') return true;
    const std::vector<std::string> stems = czech.Stems(word);
    return std::find(stems.begin(), stems.end(), word) != stems.end();
  };
}

std::string CzechAdverbOf(const std::string& adjective) {
  for (const auto& [ending, adverb] : std::array<std::pair<std::string, std::string>, 4>{
           {{"ický", "icky"}, {"ský", "sky"}, {"ní", "ně"}, {"ný", "ně"}}})
    if (adjective.ends_with(ending)) return adjective.substr(0, adjective.size() - ending.size()) + adverb;
  return {};
}

std::vector<std::string> SpellingListWords(std::string_view dic) {
  std::vector<std::string> words;
  const size_t countLine = dic.find('\n');  // the word count
  if (countLine == std::string_view::npos) return words;
  dic.remove_prefix(countLine + 1);
  while (!dic.empty()) {
    const size_t end = std::min(dic.find('\n'), dic.size());
    const std::string_view line = dic.substr(0, end);
    dic.remove_prefix(std::min(dic.size(), end + 1));
    std::string word(line.substr(0, line.find_first_of("/\t ")));
    if (!word.empty() && word.back() == '\r') word.pop_back();
    if (!word.empty()) words.push_back(std::move(word));
  }
  return words;
}
