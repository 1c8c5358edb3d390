/*
 * Forms Slovak comparatives and superlatives and gives them to English degree forms that have no
 * record yet. Irregular pairs are parsed once in the constructor and then serve both to build a
 * comparative and to recognise its inflected forms. The record builder makes two passes: the
 * adjective pass stores each comparative it finds, and the adverb pass looks those up, so it has
 * to run second.
 */
#include "6-cli/starter/slovak_degrees.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "2-foundation/slovak_comparatives.h"
#include "6-cli/starter/data_words.h"
#include "6-cli/starter/source_files.h"
#include "6-cli/starter/text_lines.h"

namespace {

constexpr char kSlovakLongY = '\xFD';  // ý
constexpr char kSlovakLongI = '\xED';  // í
constexpr std::string_view kSuperlativePrefix = "naj";
// The case endings of a comparative, a soft adjective (väčší, väčšieho).
constexpr std::string_view kComparativeEndings[] = {"\xED",
                                                    "ieho",
                                                    "iemu",
                                                    "ia",
                                                    "iu",
                                                    "ie",
                                                    "ej",
                                                    "\xED"
                                                    "ch",
                                                    "\xEDm",
                                                    "\xEDmi",
                                                    "om",
                                                    "ou"};

// The adjectives an English adverb in -ly may come from, likeliest first:
// "quickly" quick, "easily" easy, "simply" simple, "basically" basic.
std::vector<std::string> AdjectivesOfEnglishAdverb(const std::string& adverb) {
  // The length limit leaves a stem of at least three letters, so "only" gives no candidates.
  if (adverb.size() < 5 || !adverb.ends_with("ly")) return {};
  const std::string stem = adverb.substr(0, adverb.size() - 2);
  // Candidates are guesses and need not be words: "easily" gives "easi", "easy" and "easile". The
  // caller takes the first one it has a comparative for.
  std::vector<std::string> candidates = {stem};
  if (stem.back() == 'i') candidates.push_back(stem.substr(0, stem.size() - 1) + "y");
  candidates.push_back(stem + "le");
  if (stem.ends_with("al")) candidates.push_back(stem.substr(0, stem.size() - 2));
  return candidates;
}

// A lower-case English word of letters alone.
bool IsSingleEnglishWord(const std::string& word) {
  // A space, hyphen, capital or accented letter fails the test, which keeps phrases and names from
  // getting "more" and "most".
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

SlovakDegrees::SlovakDegrees(std::string_view irregularUtf8, std::function<bool(const std::string&)> accepts)
    : accepts_(std::move(accepts)) {
  ForEachLine(irregularUtf8, [&](std::string_view line, int lineNo) {
    line = line.substr(0, line.find('#'));
    const std::vector<std::string_view> words = SplitDataWords(line);
    if (words.empty()) return;
    std::string positive, comparative;
    // The final -í is required because IsDegreeForm cuts off that one byte to get the stem.
    if (words.size() != 2 || !ToCodePage(std::string(words[0]), positive) ||
        !ToCodePage(std::string(words[1]), comparative) || comparative.empty() ||
        comparative.back() != kSlovakLongI)
      throw std::runtime_error("Slovak degrees, line " + std::to_string(lineNo) +
                               ": expected an adjective and its comparative in -í");
    // A repeated adjective takes the comparative of its last line.
    irregular_[positive] = comparative;
  });
}

std::string SlovakDegrees::Comparative(const std::string& adjective) const {
  // The list is asked before the checks on length and ending, so a listed adjective may have any
  // shape and its comparative need not be known to accepts_.
  const auto irregular = irregular_.find(adjective);
  if (irregular != irregular_.end()) return irregular->second;
  // Hard adjectives only: -ý, or -y after a long syllable (krásny).
  if (adjective.size() < 4 || (adjective.back() != kSlovakLongY && adjective.back() != 'y')) return {};
  const std::string stem = adjective.substr(0, adjective.size() - 1);
  // The endings are -ejší and -ší in code page 1250. For "tvrdý" the stem is "tvrd"; when
  // "tvrdejší" is not accepted, "tvrdší" is tried.
  for (const char* ending : {"ej\x9A\xED", "\x9A\xED"})
    if (accepts_(stem + ending)) return stem + ending;
  return {};
}

bool SlovakDegrees::IsDegreeForm(const std::string& form) const {
  std::string_view rest(form);
  if (rest.starts_with(kSuperlativePrefix)) {
    rest.remove_prefix(kSuperlativePrefix.size());
    // If the remainder is not accepted, it goes on to the irregular list without its prefix:
    // "najväčšieho" is then tested as "väčšieho".
    if (!rest.empty() && accepts_(std::string(rest))) return true;
  }
  // A regular comparative without "naj" gets no match of its own here.
  for (const auto& [positive, comparative] : irregular_) {
    // "väčší" gives the stem "väčš", and "väčšieho" leaves "ieho", which is in the table. The
    // ending has to match whole, so a longer word with the same beginning is refused.
    const std::string_view stem = std::string_view(comparative).substr(0, comparative.size() - 1);
    if (!rest.starts_with(stem)) continue;
    const std::string_view ending = rest.substr(stem.size());
    for (const std::string_view known : kComparativeEndings)
      if (ending == known) return true;
  }
  return false;
}

std::string SlovakDegrees::ComparativeAdverb(const std::string& comparative) {
  return SlovakComparativeAdverb(comparative);
}

std::vector<DictRecord> SlovakDegreeRecords(
    const std::vector<DictRecord>& records,
    const std::map<std::string, std::vector<std::pair<std::string, std::string>>>& englishDegrees,
    const SlovakDegrees& degrees) {
  // Holds the existing headwords and, as they are added, the new ones, so both passes skip a form
  // that is already taken.
  std::set<std::string> headwords;
  for (const DictRecord& record : records) headwords.insert(record.foreign);
  std::set<std::string> adjectivesDone;
  std::vector<DictRecord> added;
  // An English adjective's first Slovak sense and its comparative.
  std::map<std::string, std::pair<std::string, std::string>> degreesOfEnglish;
  for (const DictRecord& record : records) {
    // Later adjective senses of the same headword are ignored, even when the first has no
    // comparative.
    if (record.classes != "B" || !adjectivesDone.insert(record.foreign).second) continue;
    const std::string comparative = degrees.Comparative(record.czech);
    if (comparative.empty()) continue;
    // Stored before the English forms are looked up, so "quick" serves "more quickly" even if its
    // own degree forms are already in the dictionary.
    degreesOfEnglish[record.foreign] = {record.czech, comparative};
    const auto forms = englishDegrees.find(record.foreign);
    // An adjective without forms of its own is compared with "more" and
    // "most" ("more important", "dôležitejší").
    const std::vector<std::pair<std::string, std::string>> phrased =
        forms != englishDegrees.end() || !IsSingleEnglishWord(record.foreign)
            ? std::vector<std::pair<std::string, std::string>>{}
            : std::vector<std::pair<std::string, std::string>>{{"more " + record.foreign, "Ar"},
                                                               {"most " + record.foreign, "At"}};
    // Listed forms replace the "more" and "most" phrases entirely; they are not combined.
    for (const auto& [form, tag] : forms != englishDegrees.end() ? forms->second : phrased) {
      if (!headwords.insert(form).second) continue;
      added.push_back({form, tag == "At" ? SlovakDegrees::Superlative(comparative) : comparative, "", "B"});
    }
  }
  // "more quickly", "most quickly": the comparative adverb of the
  // adjective the English adverb comes from (rýchlejšie, najrýchlejšie),
  // where the Slovak adverb is that adjective's too (rýchlo of rýchly).
  std::set<std::string> adverbsDone;
  for (const DictRecord& record : records) {
    if (record.classes != "P" || !adverbsDone.insert(record.foreign).second) continue;
    for (const std::string& adjective : AdjectivesOfEnglishAdverb(record.foreign)) {
      const auto found = degreesOfEnglish.find(adjective);
      // An unknown candidate passes the turn to the next: "easi" fails, then "easy" is looked up.
      if (found == degreesOfEnglish.end()) continue;
      const auto& [positive, comparative] = found->second;
      const std::string_view stem = std::string_view(positive).substr(0, positive.size() - 1);
      // The Slovak adverb must be the adjective's stem plus one letter: "rýchlo" fits "rýchly",
      // both six bytes long. On a mismatch the search stops, since the first adjective found
      // decides and later candidates are not tried.
      if (!record.czech.starts_with(stem) || record.czech.size() != positive.size()) break;
      const std::string adverb = SlovakDegrees::ComparativeAdverb(comparative);
      const std::pair<std::string, std::string> graded[] = {
          {"more " + record.foreign, adverb}, {"most " + record.foreign, SlovakDegrees::Superlative(adverb)}};
      // The test for an empty adverb comes before the insert, so a failed form does not claim its
      // headword. It also guards the superlative, which would otherwise be a bare "naj".
      for (const auto& [form, slovak] : graded)
        if (!adverb.empty() && headwords.insert(form).second) added.push_back({form, slovak, "", "P"});
      break;
    }
  }
  return added;
}
