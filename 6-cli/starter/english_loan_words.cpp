/*
 * Decides what Czech record, if any, an English word met in another language's text gets.
 * EnglishSenseList groups the lines of a tab-separated list by headword and keeps their order,
 * which matters because EnglishLoan takes the word class from the first sense and falls back on
 * its Czech. EnglishLoan refuses unfit words first, then keeps a noun as written, and asks
 * SharesEnglishStock only for a word that neither flag admits.
 */
#include "6-cli/starter/english_loan_words.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "6-cli/starter/text_lines.h"

namespace {

constexpr size_t kShortestEnglishTerm = 4;

// Without a note find gives npos, so the whole string comes back.
std::string WithoutNote(const std::string& czech) { return czech.substr(0, czech.find(" (")); }

}  // namespace

bool SharesEnglishStock(const std::string& english, const std::string& czech) {
  constexpr size_t kStock = 4;
  // Czech letters with an accent (UTF-8) and the plain letter they stand for.
  static const std::pair<std::string_view, char> kAccented[] = {
      {"á", 'a'}, {"é", 'e'}, {"ě", 'e'}, {"í", 'i'}, {"ó", 'o'}, {"ú", 'u'}, {"ů", 'u'}, {"ý", 'y'},
      {"č", 'c'}, {"ď", 'd'}, {"ň", 'n'}, {"ř", 'r'}, {"š", 's'}, {"ť", 't'}, {"ž", 'z'}};
  if (english.size() < kStock) return false;
  std::string plain;
  // The limit counts letters, not bytes: "systém" stops at "syst" before its accent is reached.
  for (size_t i = 0; i < czech.size() && plain.size() < kStock;) {
    const auto byte = static_cast<unsigned char>(czech[i]);
    if (byte < 0x80) {
      plain.push_back(czech[i++]);
      continue;
    }
    char letter = 0;
    for (const auto& [accented, base] : kAccented)
      if (czech.compare(i, accented.size(), accented) == 0) letter = base;
    // A letter outside the table, an accented capital for one, ends the comparison. Every listed
    // letter takes two bytes, hence the step of 2 below.
    if (letter == 0) return false;
    plain.push_back(letter);
    i += 2;
  }
  return plain == english.substr(0, kStock);
}

std::optional<EnglishLoanWord> EnglishLoan(const std::string& word, const std::vector<PivotCzechSense>& senses,
                                           const EnglishWordStanding& standing,
                                           const std::function<bool(const std::string&)>& czechWrites) {
  if (word.size() < kShortestEnglishTerm || senses.empty() ||
      !std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
    return std::nullopt;
  if (standing.sourceKnows && !standing.technical) return std::nullopt;
  const PivotCzechSense& first = senses.front();
  // A sense without word classes is a noun's: the dictionaries name the
  // other classes.
  const bool noun = first.classes.empty() || first.classes.find('A') != std::string::npos;
  if (!noun && first.classes.find('B') == std::string::npos) return std::nullopt;
  // This stands before the frequency test, so a noun kept as written needs no flag. Notes are cut
  // for the comparison: "software (note)" still equals "software".
  if (noun && (czechWrites(word) || std::any_of(senses.begin(), senses.end(), [&](const PivotCzechSense& sense) {
                 return WithoutNote(sense.czech) == word;
               })))
    return EnglishLoanWord{word, 'A'};
  if (!standing.technical && !standing.frequent && !SharesEnglishStock(word, first.czech)) return std::nullopt;
  return EnglishLoanWord{first.czech, noun ? 'A' : 'B'};
}

std::map<std::string, std::vector<PivotCzechSense>> EnglishSenseList(std::string_view list) {
  std::map<std::string, std::vector<PivotCzechSense>> senses;
  ForEachLine(list, [&](std::string_view line, int) {
    if (line.empty() || line.front() == '#') return;
    const size_t tab = line.find('\t');
    if (tab == 0 || tab == std::string_view::npos) return;
    const size_t second = line.find('\t', tab + 1);
    const std::string_view czech = line.substr(tab + 1, second == std::string_view::npos ? line.npos : second - tab - 1);
    const std::string_view classes = second == std::string_view::npos ? std::string_view() : line.substr(second + 1);
    // A repeated headword gains a further sense instead of replacing the earlier one.
    if (!czech.empty()) senses[std::string(line.substr(0, tab))].push_back({std::string(czech), std::string(classes)});
  });
  return senses;
}
