#include "6-cli/starter/sense_order.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <tuple>
#include <unordered_map>

#include "6-cli/starter/international_stem.h"
#include "6-cli/starter/source_text.h"
#include "6-cli/starter/text_lines.h"

namespace {

// Lower case of ASCII letters; the Czech words compared here are already in
// lower case, and English headwords differ from their entries only in ASCII.
std::string LowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// A capital letter of English or Czech at the start of UTF-8 text.
bool StartsWithCapital(std::string_view text) {
  if (text.empty()) return false;
  const auto first = static_cast<unsigned char>(text[0]);
  if (first >= 'A' && first <= 'Z') return true;
  if (text.size() < 2) return false;
  const auto second = static_cast<unsigned char>(text[1]);
  // Á É Í Ó Ú Ý; Č Ď Ě; Ň Ř Š Ť Ů Ž.
  if (first == 0xC3) return second == 0x81 || second == 0x89 || second == 0x8D || second == 0x93 || second == 0x9A || second == 0x9D;
  if (first == 0xC4) return second == 0x8C || second == 0x8E || second == 0x9A;
  if (first == 0xC5) return second == 0x87 || second == 0x98 || second == 0xA0 || second == 0xA4 || second == 0xAE || second == 0xBD;
  return false;
}

// English names of peoples and languages ("Czech", "English", "German",
// "Chinese", "Italian") are adjectives first, unlike the names of places.
bool NamesPeopleOrLanguage(std::string_view english) {
  for (std::string_view ending : {"ch", "sh", "ese", "ian", "ean", "man", "ic"})
    if (english.size() > ending.size() + 1 && english.ends_with(ending)) return true;
  return false;
}

}  // namespace

bool HasCoarseNote(std::string_view czech) {
  for (std::string_view note : {"(vulgárně)", "(vulg.)", "(obsc)", "(vulg)", "(slangově)", "(slang.)", "(slang)",
                                "(hanlivě)", "(pejorativně)", "(pejor)"})
    if (czech.find(note) != std::string_view::npos) return true;
  return false;
}

// A parenthesised note that narrows the sense ("věž (v šachu)"), not one
// that names the form's grammar ("koupil (PT a PP od buy)", "(mn. č.)").
bool HasNarrowingNote(std::string_view czech) {
  const size_t open = czech.find('(');
  if (open == std::string_view::npos) return false;
  const std::string_view note = czech.substr(open);
  for (std::string_view grammar : {"PT", "PP", " od ", "čas", "(pl.)", "(mn."})
    if (note.find(grammar) != std::string_view::npos) return false;
  return true;
}

void SenseOrder::AddBackLinks(std::string_view czech, std::string_view englishLines) {
  // The headword may carry its pronunciation: "kniha /kɲˈiha/".
  const size_t slash = czech.find(" /");
  const std::string head = LowerAscii(TrimField(czech.substr(0, slash)));
  if (head.empty()) return;
  ForEachLine(englishLines, [&](std::string_view line, int) {
    line = TrimField(line);
    if (line.empty() || line.starts_with("Note:")) return;
    while (!line.empty()) {
      const size_t cut = line.find_first_of(",;");
      std::string_view word = TrimField(line.substr(0, cut));
      if (word.starts_with("to ")) word.remove_prefix(3);  // verbs: "to read"
      if (!word.empty()) back_[head].insert(LowerAscii(word));
      line.remove_prefix(cut == std::string_view::npos ? line.size() : cut + 1);
    }
  });
}

void SenseOrder::AddFrequencies(std::string_view text) {
  ForEachLine(text, [&](std::string_view line, int) {
    if (line.empty() || line.front() == '#') return;
    std::vector<std::string_view> fields;
    while (true) {
      const size_t tab = line.find('\t');
      fields.push_back(TrimField(line.substr(0, tab)));
      if (tab == std::string_view::npos) break;
      line.remove_prefix(tab + 1);
    }
    auto number = [](std::string_view text, long& value) {
      value = 0;
      for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
      }
      return !text.empty();
    };
    long all = 0, literature = 0;
    if (fields.size() < 2 || !number(fields[0], all) || fields[1].empty()) return;
    frequency_[std::string(fields[1])] = all;
    if (fields.size() > 2 && number(fields[2], literature)) literature_[std::string(fields[1])] = literature;
  });
}

namespace {

void ReadListedSenses(std::string_view text, std::string_view subject, bool first,
                      std::map<std::string, std::vector<SenseOrder::ListedSense>>& senses) {
  ForEachLine(text, [&](std::string_view line, int) {
    line = TrimField(line);
    if (line.empty() || line.front() == '#') return;
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return;
    const std::string english(TrimField(line.substr(0, tab)));
    std::string_view rest = line.substr(tab + 1);
    const size_t tab2 = rest.find('\t');
    SenseOrder::ListedSense sense{
        std::string(TrimField(rest.substr(0, tab2))),
        tab2 == std::string_view::npos ? std::string() : std::string(TrimField(rest.substr(tab2 + 1))),
        std::string(subject), first};
    if (english.empty() || sense.czech.empty()) return;
    std::vector<SenseOrder::ListedSense>& listed = senses[english];
    // Of a headword's senses listed first, only the first carries the type:
    // the look-ups rank the type's senses by their place no longer, so a
    // second one typed alike could overtake it.
    if (first)
      for (const SenseOrder::ListedSense& other : listed)
        if (other.first && !other.subject.empty() && other.subject == sense.subject) sense.subject.clear();
    listed.push_back(std::move(sense));
  });
}

}  // namespace

void SenseOrder::AddFirstSenses(std::string_view text, std::string_view subject) {
  ReadListedSenses(text, subject, true, firstSenses_);
}

void SenseOrder::AddSubjectSenses(std::string_view text, std::string_view subject) {
  ReadListedSenses(text, subject, false, firstSenses_);
}

void SenseOrder::AddCzechFirstMeanings(std::string_view text) {
  ForEachLine(text, [&](std::string_view line, int) {
    line = TrimField(line);
    if (line.empty() || line.front() == '#') return;
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return;
    const std::string czech(TrimField(line.substr(0, tab)));
    const std::string english(TrimField(line.substr(tab + 1)));
    if (!czech.empty() && !english.empty()) czechFirst_.emplace(czech, english);
  });
}

const std::vector<SenseOrder::ListedSense>* SenseOrder::FirstSenses(const std::string& english) const {
  const auto found = firstSenses_.find(english);
  return found == firstSenses_.end() ? nullptr : &found->second;
}

int SenseOrder::ListedPlace(const std::string& english, const std::string& czech) const {
  const std::vector<ListedSense>* listed = FirstSenses(english);
  if (listed == nullptr) return 1 << 20;
  const std::string head(TrimField(std::string_view(czech).substr(0, czech.find(" ("))));
  for (size_t k = 0; k < listed->size(); ++k)
    if ((*listed)[k].first && (*listed)[k].czech == head) return static_cast<int>(k);
  return 1 << 20;
}

void SenseOrder::AddEnglishLevels(std::string_view text) {
  ForEachLine(text, [&](std::string_view line, int) {
    if (line.empty() || line.front() == '#') return;
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return;
    const std::string word(TrimField(line.substr(0, tab)));
    int level = 0;
    for (char c : TrimField(line.substr(tab + 1))) {
      if (c < '0' || c > '9') return;
      level = level * 10 + (c - '0');
    }
    if (!word.empty() && level > 0) englishLevel_.emplace(word, level);
  });
}

int SenseOrder::EnglishLevel(const std::string& english) const {
  constexpr int kRarerThanListed = 1000;
  // Case counts: the name "Pan" is not as common as the noun "pan". A
  // phrase is as common as its rarest word ("has been" as "been").
  std::string_view rest = TrimField(std::string_view(english).substr(0, english.find(" (")));
  int level = 0;
  while (!rest.empty()) {
    const size_t space = rest.find(' ');
    const auto found = englishLevel_.find(std::string(rest.substr(0, space)));
    level = std::max(level, found == englishLevel_.end() ? kRarerThanListed : found->second);
    rest = TrimField(rest.substr(space == std::string_view::npos ? rest.size() : space + 1));
  }
  return level == 0 ? kRarerThanListed : level;
}

bool SenseOrder::LeadsBack(const std::string& czech, const std::string& english) const {
  const auto found = back_.find(czech);
  return found != back_.end() && found->second.count(LowerAscii(english)) != 0;
}

long SenseOrder::Frequency(const std::string& czech) const {
  const auto found = frequency_.find(czech);
  return found == frequency_.end() ? 0 : found->second;
}

long SenseOrder::LiteratureFrequency(const std::string& czech) const {
  const auto found = literature_.find(czech);
  return found == literature_.end() ? 0 : found->second;
}

std::vector<size_t> SenseOrder::Order(const std::string& english,
                                      const std::vector<std::string>& translations) const {
  std::vector<size_t> order(translations.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto key = [&](size_t i) {
    // A note in parentheses is no part of the translation.
    const std::string czech(TrimField(std::string_view(translations[i]).substr(0, translations[i].find(" ("))));
    // A sense with a note ("věž (v šachu)") is a narrower one: it goes
    // after the plain single words, as a phrase does.
    const bool single = czech.find(' ') == std::string::npos && !HasNarrowingNote(translations[i]);
    // A capitalised headword is a name first: "Prague" is Praha before the
    // adjective pražský.
    const bool nameBeforeOther =
        StartsWithCapital(english) && !NamesPeopleOrLanguage(english) && !StartsWithCapital(czech);
    return std::make_tuple(HasCoarseNote(translations[i]), ListedPlace(english, czech), nameBeforeOther,
                           !LeadsBack(czech, english),
                           !single, single ? -LiteratureFrequency(czech) : 0L, single ? -Frequency(czech) : 0L, i);
  };
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
  return order;
}

namespace {
// The highest word-list level whose words count as common English.
constexpr int kCommonEnglishLevel = 20;
}  // namespace

size_t SenseOrder::FirstReverse(const std::string& czech, const std::vector<ReverseCandidate>& candidates) const {
  const auto listed = czechFirst_.find(std::string(TrimField(std::string_view(czech).substr(0, czech.find(" (")))));
  auto key = [&](size_t i) {
    const ReverseCandidate& c = candidates[i];
    const bool isListed = listed != czechFirst_.end() && listed->second == c.english;
    const std::string bare(TrimField(std::string_view(c.english).substr(0, c.english.find(" ("))));
    // Commonness decides only across a wide gap (a word of the common
    // levels against a rare or unlisted one): between 10 and 20 it would
    // trade "management" for "administration", a sense for a mere synonym.
    const bool rare = EnglishLevel(c.english) > kCommonEnglishLevel;
    return std::make_tuple(!isListed, !LeadsBack(czech, c.english), !SharesInternationalStem(czech, bare),
                           rare, c.place != 0, c.english.find(' ') != std::string::npos, c.place, i);
  };
  size_t best = 0;
  for (size_t i = 1; i < candidates.size(); ++i)
    if (key(i) < key(best)) best = i;
  return best;
}

std::vector<size_t> OrderForBothDirections(const std::vector<std::pair<std::string, std::string>>& records,
                                           const SenseOrder& order) {
  const size_t n = records.size();
  // Forward: each record after the one before it of the same headword.
  std::vector<bool> hasPrevious(n, false);
  std::vector<size_t> place(n, 0);
  for (size_t i = 1; i < n; ++i) {
    if (records[i].first == records[i - 1].first) {
      hasPrevious[i] = true;
      place[i] = place[i - 1] + 1;
    }
  }
  // Reverse: the chosen record of a Czech word before its other records.
  std::unordered_map<std::string, std::vector<size_t>> byCzech;
  // Keyed by the word without its note: "ženy (všeobecně)" and "ženy" are
  // found by the same reverse key.
  for (size_t i = 0; i < n; ++i) {
    const std::string& czech = records[i].second;
    byCzech[std::string(TrimField(std::string_view(czech).substr(0, czech.find(" ("))))].push_back(i);
  }
  std::vector<std::vector<size_t>> after(n);
  std::vector<int> waiting(n, 0);
  for (size_t i = 0; i < n; ++i) {
    if (hasPrevious[i]) ++waiting[i];
  }
  // A headword with a note ("bug (someone)") has the index key of the bare
  // headword, and equal keys are found in record order: it waits for the
  // bare headword's last record, so it never stands for the plain word.
  std::unordered_map<std::string_view, size_t> lastBare;
  for (size_t i = 0; i < n; ++i)
    if (records[i].first.find(" (") == std::string::npos) lastBare[records[i].first] = i;
  for (size_t i = 0; i < n; ++i) {
    const size_t note = records[i].first.find(" (");
    if (note == std::string::npos || hasPrevious[i]) continue;
    const auto bare = lastBare.find(TrimField(std::string_view(records[i].first).substr(0, note)));
    if (bare == lastBare.end()) continue;
    after[bare->second].push_back(i);
    ++waiting[i];
  }
  for (const auto& [czech, members] : byCzech) {
    if (members.size() < 2) continue;
    std::vector<SenseOrder::ReverseCandidate> candidates;
    for (size_t i : members) candidates.push_back({records[i].first, place[i]});
    const size_t first = members[order.FirstReverse(czech, candidates)];
    for (size_t i : members) {
      if (i == first) continue;
      after[first].push_back(i);
      ++waiting[i];
    }
  }
  // Records are taken in their own order as soon as nothing they wait for
  // is left; when the reverse rules make a cycle, the earliest record whose
  // headword order allows it goes next.
  std::priority_queue<size_t, std::vector<size_t>, std::greater<size_t>> ready, headwordReady;
  for (size_t i = 0; i < n; ++i) {
    if (waiting[i] == 0) ready.push(i);
    if (!hasPrevious[i]) headwordReady.push(i);
  }
  std::vector<bool> placed(n, false);
  std::vector<size_t> result;
  result.reserve(n);
  while (result.size() < n) {
    size_t next = n;
    while (!ready.empty() && next == n) {
      if (!placed[ready.top()]) next = ready.top();
      ready.pop();
    }
    while (next == n && !headwordReady.empty()) {
      if (!placed[headwordReady.top()]) next = headwordReady.top();
      headwordReady.pop();
    }
    if (next == n) break;  // cannot happen: a headword's first unplaced record is always free
    placed[next] = true;
    result.push_back(next);
    for (size_t i : after[next])
      if (--waiting[i] == 0) ready.push(i);
    if (next + 1 < n && hasPrevious[next + 1]) {
      headwordReady.push(next + 1);
      if (--waiting[next + 1] == 0) ready.push(next + 1);
    }
  }
  return result;
}
