/*
 * Builds derived and inflected Czech words by cutting and adding endings on code page 1250
 * strings, where a letter is one byte and endings can be cut by counting chars. Negation looks up
 * each form in a table parsed beforehand from UTF-8 text. The adverb rules only propose spellings,
 * while the passive and short-adjective rules accept a word only when its other endings are found
 * in a given set. No state is kept between calls.
 */
#include "6-cli/starter/czech_derived.h"

#include <sstream>
#include <stdexcept>

#include "2-foundation/code_page.h"

namespace {

constexpr char kYAcute = '\xFD';   // ý
constexpr char kIAcute = '\xED';   // í
constexpr char kECaron = '\xEC';   // ě
constexpr char kRCaron = '\xF8';   // ř
constexpr char kSCaron = '\x9A';   // š
constexpr char kCCaron = '\xE8';   // č
constexpr char kZCaron = '\x9E';   // ž

}  // namespace

std::string NegatedTag(std::string_view tag) {
  if (tag == "V0") return "V^0";
  return std::string(tag) + '^';
}

NegatedExceptions ParseNegatedExceptions(std::string_view utf8) {
  NegatedExceptions exceptions;
  std::istringstream in{std::string(utf8)};
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    // The text from '#' on is cut before the words are read, so a line with only a comment or
    // blanks is skipped, yet still counts in the line number.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string lemma, form, negated, extra;
    if (!(words >> lemma)) continue;
    // Exactly three words pass: a fourth lands in extra and is refused like a missing one.
    if (!(words >> form >> negated) || (words >> extra))
      throw std::runtime_error("negated forms, line " + std::to_string(lineNo) + ": want LEMMA FORM NEGATED");
    // A later line with the same lemma and form replaces the earlier one.
    exceptions[{Utf8ToCodePage(lemma, "CP1250"), Utf8ToCodePage(form, "CP1250")}] =
        Utf8ToCodePage(negated, "CP1250");
  }
  return exceptions;
}

std::vector<std::pair<std::string, std::string>> NegatedForms(
    const std::vector<std::pair<std::string, std::string>>& forms, const NegatedExceptions& exceptions) {
  std::vector<std::pair<std::string, std::string>> negated;
  if (forms.empty()) return negated;
  // Every exception is looked up under the first form, so a list that starts with another word
  // would miss them and fall back to the "ne" prefix.
  const std::string& lemma = forms.front().first;
  for (const auto& [form, tag] : forms) {
    const auto exception = exceptions.find({lemma, form});
    negated.emplace_back(exception != exceptions.end() ? exception->second : "ne" + form, NegatedTag(tag));
  }
  return negated;
}

std::vector<std::string> AdverbCandidates(const std::string& adjective) {
  std::vector<std::string> out;
  if (adjective.size() < 3) return out;
  const std::string stem = adjective.substr(0, adjective.size() - 1);
  const char last = stem.back();
  if (adjective.back() == kIAcute) {
    // Bare z, s and l count as soft here too: cizí gives cize, while jarní gives jarně.
    const bool soft = last == 'c' || last == kCCaron || last == kZCaron || last == kSCaron || last == kRCaron ||
                      last == 'j' || last == 'z' || last == 's' || last == 'l';
    out.push_back(stem + (soft ? 'e' : kECaron));
    return out;
  }
  if (adjective.back() != kYAcute) return out;
  // The longer endings must be tested first: with h before ch, tichý would give ticze instead of
  // tiše.
  if (stem.ends_with("ck") || stem.ends_with("sk") || stem.ends_with("zk")) {
    out.push_back(stem + 'y');
  } else if (stem.ends_with("ch")) {
    out.push_back(stem.substr(0, stem.size() - 2) + kSCaron + 'e');
  } else if (last == 'k') {
    out.push_back(stem.substr(0, stem.size() - 1) + "ce");
    out.push_back(stem + 'y');
  } else if (last == 'h') {
    out.push_back(stem.substr(0, stem.size() - 1) + "ze");
  } else if (last == 'r') {
    out.push_back(stem.substr(0, stem.size() - 1) + kRCaron + 'e');
  } else if (last == 'd' || last == 't' || last == 'n' || last == 'b' || last == 'p' || last == 'v' ||
             last == 'm' || last == 'f') {
    out.push_back(stem + kECaron);
  } else {
    out.push_back(stem + 'e');
  }
  // The -o form comes last for every -ý adjective: krátký yields krátce, krátky, krátko.
  out.push_back(stem + 'o');
  return out;
}

std::vector<std::pair<std::string, std::string>> PassiveForms(const std::set<std::string>& words) {
  std::vector<std::pair<std::string, std::string>> forms;
  for (const std::string& masculine : words) {
    if (masculine.empty() || (masculine.back() != 'n' && masculine.back() != 't')) continue;
    // One missing ending drops the word, which keeps out words that merely end in n or t.
    if (!words.count(masculine + 'a') || !words.count(masculine + 'o') || !words.count(masculine + 'i') ||
        !words.count(masculine + 'y'))
      continue;
    // A spelling may carry two tags, so each masculine form adds eight pairs over five spellings:
    // udělána is both Vsfr and Vpnr.
    for (const auto& [ending, tags] :
         std::initializer_list<std::pair<const char*, std::vector<const char*>>>{{"", {"Vsmr", "Vswr"}},
                                                                                 {"a", {"Vsfr", "Vpnr"}},
                                                                                 {"o", {"Vsnr"}},
                                                                                 {"i", {"Vpmr"}},
                                                                                 {"y", {"Vpwr", "Vpfr"}}})
      for (const char* tag : tags) forms.emplace_back(masculine + ending, tag);
  }
  return forms;
}

std::vector<std::pair<std::string, std::string>> ShortAdjectiveForms(const std::string& masculine,
                                                                     const std::set<std::string>& words) {
  std::vector<std::pair<std::string, std::string>> forms;
  if (masculine.empty()) return forms;
  // The other forms drop a mobile e: schopen, schopna.
  std::string stem = masculine;
  // The e is dropped only when the set lacks the masculine with a plain -a: without schopena,
  // schopen gives the stem schopn.
  if (!words.count(stem + 'a') && masculine.size() > 2 && masculine.ends_with("en"))
    stem = masculine.substr(0, masculine.size() - 2) + 'n';
  for (const char ending : {'a', 'o', 'i', 'y'})
    if (!words.count(stem + ending)) return forms;
  forms = {{masculine, "A1sm"}, {masculine, "A1sw"}};
  for (const auto& [ending, tags] : std::initializer_list<std::pair<const char*, std::vector<const char*>>>{
           {"a", {"A1sf", "A1pn"}}, {"o", {"A1sn"}}, {"i", {"A1pm"}}, {"y", {"A1pw", "A1pf"}}})
    for (const char* tag : tags) forms.emplace_back(stem + ending, tag);
  return forms;
}

std::string LongAdjectiveOf(const std::string& masculine,
                            const std::function<bool(const std::string&)>& isAdjective) {
  std::vector<std::string> candidates;
  // An -en word puts up two candidates, schopný and then schopený, so an adjective that keeps its
  // e is still found.
  if (masculine.size() > 2 && masculine.ends_with("en"))
    candidates.push_back(masculine.substr(0, masculine.size() - 2) + 'n' + kYAcute);
  if (!masculine.empty()) candidates.push_back(masculine + kYAcute);
  for (const std::string& candidate : candidates)
    if (isAdjective(candidate)) return candidate;
  return {};
}
