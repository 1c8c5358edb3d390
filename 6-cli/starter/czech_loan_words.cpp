/*
 * Checks, derives and converts Czech words in UTF-8, where an accented letter takes two bytes, so
 * endings are matched as whole strings rather than by the last char. Two functions turn such text
 * into one element per letter and back. Nothing keeps state except the returned check, which
 * refers to its spelling checker.
 */
#include "6-cli/starter/czech_loan_words.h"

#include <algorithm>
#include <array>
#include <utility>

#include "3-services/spelling/spell_checker.h"

CzechWordCheck CzechHeadwordCheck(const SpellChecker& czech) {
  return [&czech](const std::string& word, char wordClass) {
    if (!czech.Check(word)) return false;
    if (wordClass == 'P') return true;
    // A word counts as a headword when it is among its own stems; adverbs have returned before
    // this test.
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
    // Only a line without flags still has its carriage return here; otherwise the cut at the slash
    // removed it.
    if (!word.empty() && word.back() == '\r') word.pop_back();
    if (!word.empty()) words.push_back(std::move(word));
  }
  return words;
}

std::u32string LettersOfUtf8(const std::string& utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out.push_back(c);
      ++i;
    } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
      // Five bits come from the first byte and six from the second: C4 8D (č) gives 0x10D.
      out.push_back(((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu));
      i += 2;
    } else {
      return {};
    }
  }
  return out;
}

std::string Utf8OfLetters(std::u32string_view letters) {
  std::string out;
  for (const char32_t c : letters) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      // Two bytes hold eleven bits, so letters must lie below 0x800; 0x10D gives C4 8D again.
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}
