/*
 * Puts the translations of an English word in order, the most useful first. AddBackLinks records
 * which English words each Czech headword is translated by, AddFrequencies records how often Czech
 * words occur, and Order combines the two. Both sources should be loaded before Order is called,
 * since it sees only what has been added so far.
 */
#include "tools/starter/sense_order.h"

#include <algorithm>
#include <tuple>

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// Lower case of ASCII letters; the Czech words compared here are already in
// lower case, and English headwords differ from their entries only in ASCII.
std::string LowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

template <typename Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    fn(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
}

}  // namespace

void SenseOrder::AddBackLinks(std::string_view czech, std::string_view englishLines) {
  // The headword may carry its pronunciation: "kniha /kɲˈiha/".
  const size_t slash = czech.find(" /");
  const std::string head = LowerAscii(Trim(czech.substr(0, slash)));
  if (head.empty()) return;
  ForEachLine(englishLines, [&](std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.starts_with("Note:")) return;
    // One line can hold several translations: "book, volume; to read" gives "book", "volume" and
    // "read".
    while (!line.empty()) {
      const size_t cut = line.find_first_of(",;");
      std::string_view word = Trim(line.substr(0, cut));
      if (word.starts_with("to ")) word.remove_prefix(3);  // verbs: "to read"
      if (!word.empty()) back_[head].insert(LowerAscii(word));
      line.remove_prefix(cut == std::string_view::npos ? line.size() : cut + 1);
    }
  });
}

// The columns are the total count, the word and, if present, the count in literature. A line whose
// first column is not a number, such as a heading, is skipped.
void SenseOrder::AddFrequencies(std::string_view text) {
  ForEachLine(text, [&](std::string_view line) {
    if (line.empty() || line.front() == '#') return;
    std::vector<std::string_view> fields;
    while (true) {
      const size_t tab = line.find('\t');
      fields.push_back(Trim(line.substr(0, tab)));
      if (tab == std::string_view::npos) break;
      line.remove_prefix(tab + 1);
    }
    auto number = [](std::string_view text, long& value) {
      value = 0;
      for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
      }
      // An empty field is not a number, although the loop finds no wrong character in it.
      return !text.empty();
    };
    long all = 0, literature = 0;
    if (fields.size() < 2 || !number(fields[0], all) || fields[1].empty()) return;
    frequency_[std::string(fields[1])] = all;
    if (fields.size() > 2 && number(fields[2], literature)) literature_[std::string(fields[1])] = literature;
  });
}

// Only the English word is put in lower case here, so the Czech one must be passed in lower case
// to be found.
bool SenseOrder::LeadsBack(const std::string& czech, const std::string& english) const {
  const auto found = back_.find(czech);
  return found != back_.end() && found->second.count(LowerAscii(english)) != 0;
}

long SenseOrder::Frequency(const std::string& czech) const {
  const auto found = frequency_.find(czech);
  // An unlisted word counts as 0, so it sorts behind the words with a known frequency.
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
  // Smaller keys come first, and false sorts before true, hence the negations: words that lead
  // back to the English one precede those that do not, and single words precede phrases. Counts of
  // 10 and 40 become -10 and -40, so the more frequent word leads, and the total count decides
  // only between equal literature counts. Phrases get 0 for both and keep their given order.
  auto key = [&](size_t i) {
    const std::string& czech = translations[i];
    const bool single = czech.find(' ') == std::string::npos;
    return std::make_tuple(!LeadsBack(czech, english), !single, single ? -LiteratureFrequency(czech) : 0L,
                           single ? -Frequency(czech) : 0L, i);
  };
  // The index closes each key, so no two are equal and the order is the same on every run.
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
  return order;
}
