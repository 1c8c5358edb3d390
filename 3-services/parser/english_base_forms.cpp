/*
 * Turns an inflected English word into its base form. The constructor loads the irregular tables
 * into maps that the const lookups only read afterwards. BaseOf picks a path by word class, and
 * each path asks its irregular map first, then strips regular endings. Where an ending leaves
 * several possible stems, FirstKnown chooses among them with the caller's `known` test.
 */
#include "3-services/parser/english_base_forms.h"

#include <sstream>
#include <vector>

namespace {

// Fields are split at blanks, and a line of nothing but blanks gives no row, so each row has at
// least one field.
std::vector<std::vector<std::string>> Rows(const char* text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::vector<std::string> row;
    for (std::string field; fields >> field;) row.push_back(field);
    if (!row.empty()) rows.push_back(std::move(row));
  }
  return rows;
}

// The word must be longer than the ending, so cutting the ending off never leaves an empty stem.
bool EndsWith(const std::string& word, const char* ending) {
  const std::string e(ending);
  return word.size() > e.size() && word.compare(word.size() - e.size(), e.size(), e) == 0;
}

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// "stopp" -> "stop", but "kill" and "miss" keep their double letter.
bool DoubledEnd(const std::string& stem) {
  const size_t n = stem.size();
  return n >= 3 && stem[n - 1] == stem[n - 2] && !IsVowel(stem[n - 1]) && stem[n - 1] != 'l' &&
         stem[n - 1] != 's' && stem[n - 1] != 'z' && stem[n - 1] != 'f';
}

}  // namespace

EnglishBaseForms::EnglishBaseForms(std::function<bool(const std::string&)> known) : known_(std::move(known)) {
  // base, third person, -ing form, past, past participle
  for (const auto& row : Rows(kEnglishIrregularVerbs)) {
    // A short row is skipped whole, since the loop below reads five columns.
    if (row.size() < 5) continue;
    const unsigned roles[] = {0, kThird, kIng, kPast, kParticiple};
    for (size_t k = 0; k < 5; ++k) {
      VerbForm& form = verbs_[row[k]];
      // An empty base marks an entry just created. The first verb to list a form keeps it; a later
      // verb sharing that form adds no roles. Within one row roles add up: "cut cuts cutting cut
      // cut" gives "cut" 0 | 4 | 8 = 12.
      if (form.base.empty()) form.base = row[0];
      if (form.base == row[0]) form.roles |= roles[k];
    }
  }
  for (const auto& row : Rows(kEnglishIrregularForms)) {
    if (row.size() < 3) continue;
    if (row[0] == "noun") {
      // Column 1 is the base and the forms follow; emplace keeps the first base given for a form.
      for (size_t k = 2; k < row.size(); ++k) plurals_.emplace(row[k], row[1]);
    } else if (row[0] == "adj") {
      for (size_t k = 2; k < row.size(); ++k) degrees_.emplace(row[k], row[1]);
    }
  }
}

// A form listed only as a base also gives 0, so 0 does not prove the word is absent.
unsigned EnglishBaseForms::IrregularVerbRoles(const std::string& word) const {
  const auto found = verbs_.find(word);
  return found == verbs_.end() ? 0 : found->second.roles;
}

// Order is preference, and the first candidate is also the fallback, so the list must not be
// empty. Callers pass an empty string for a stem that does not apply.
std::string EnglishBaseForms::FirstKnown(std::initializer_list<std::string> candidates) const {
  for (const std::string& c : candidates)
    if (!c.empty() && known_ && known_(c)) return c;
  return *candidates.begin();
}

std::string EnglishBaseForms::BaseOf(const std::string& word, char wordClass) const {
  switch (wordClass) {
    case 'v':
      return VerbBase(word);
    case 'n':
      return NounBase(word);
    case 'a':
      return AdjectiveBase(word);
    default:
      return word;
  }
}

std::string EnglishBaseForms::VerbBase(const std::string& word) const {
  const auto found = verbs_.find(word);
  if (found != verbs_.end()) return found->second.base;
  if (known_ && known_(word) && !EndsWith(word, "s") && !EndsWith(word, "ing") && !EndsWith(word, "ed"))
    return word;
  auto stemOf = [&](size_t cut, const char* add) {
    std::string stem = word.substr(0, word.size() - cut);
    return stem + add;
  };
  if (EndsWith(word, "ing") && word.size() > 4) {
    const std::string stem = stemOf(3, "");
    const std::string undoubled = DoubledEnd(stem) ? stem.substr(0, stem.size() - 1) : std::string();
    // "stopping" gives "stopp", "stop", "stoppe"; "making" gives "mak", nothing, "make".
    return FirstKnown({stem, undoubled, stem + "e"});
  }
  // Comes before "ed", which would cut "carried" to "carri". The length test leaves "died" to the
  // next rule, which offers "di" and "die".
  if (EndsWith(word, "ied") && word.size() > 4) return stemOf(3, "y");
  if (EndsWith(word, "ed") && word.size() > 3) {
    const std::string stem = stemOf(2, "");
    const std::string undoubled = DoubledEnd(stem) ? stem.substr(0, stem.size() - 1) : std::string();
    return FirstKnown({stem, stemOf(1, ""), undoubled});
  }
  if (EndsWith(word, "ies") && word.size() > 4) return stemOf(3, "y");
  // "makes" offers "make" first; "watches" offers "watche", then "watch".
  if (EndsWith(word, "es") && word.size() > 3) return FirstKnown({stemOf(1, ""), stemOf(2, "")});
  if (EndsWith(word, "s") && !EndsWith(word, "ss") && word.size() > 2) return stemOf(1, "");
  return word;
}

std::string EnglishBaseForms::NounBase(const std::string& word) const {
  const auto found = plurals_.find(word);
  if (found != plurals_.end()) return found->second;
  // Singulars such as "glass", "bus" and "basis" keep their s.
  if (EndsWith(word, "ss") || EndsWith(word, "us") || EndsWith(word, "is") || word.size() <= 2) return word;
  if (EndsWith(word, "ies") && word.size() > 4) return word.substr(0, word.size() - 3) + "y";
  if (EndsWith(word, "es") && word.size() > 3)
    return FirstKnown({word.substr(0, word.size() - 1), word.substr(0, word.size() - 2)});
  if (EndsWith(word, "s")) return word.substr(0, word.size() - 1);
  return word;
}

std::string EnglishBaseForms::AdjectiveBase(const std::string& word) const {
  const auto found = degrees_.find(word);
  if (found != degrees_.end()) return found->second;
  for (const char* ending : {"est", "er"}) {
    // At least three letters must remain, so "her" and "best" are not cut.
    if (!EndsWith(word, ending) || word.size() <= std::string(ending).size() + 2) continue;
    const std::string stem = word.substr(0, word.size() - std::string(ending).size());
    const std::string undoubled = DoubledEnd(stem) ? stem.substr(0, stem.size() - 1) : std::string();
    // "happier" leaves "happi", so "happy" is tried first.
    if (stem.back() == 'i') return FirstKnown({stem.substr(0, stem.size() - 1) + "y", stem});
    return FirstKnown({stem, stem + "e", undoubled});
  }
  return word;
}
