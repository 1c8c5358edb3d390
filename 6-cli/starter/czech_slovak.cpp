#include "6-cli/starter/czech_slovak.h"

#include <functional>
#include <set>

#include "6-cli/starter/source_files.h"

namespace {

// One place of a word where the languages differ: the Czech letters and
// the Slovak ones they may become, the likelier first. Code page 1250:
// \xF8 ř, \xF9 ů, \xEC ě, \xED í, \xE9 é, \xFD ý, \xE1 á, \xFA ú, \xF4 ô,
// \xE4 ä, \x9D ť, \x9A š, \xBE ľ.
struct Correspondence {
  std::string_view czech;
  std::vector<std::string_view> slovak;
  enum Where { kAnywhere, kStart, kEnd } where = kAnywhere;
};

const std::vector<Correspondence>& Correspondences() {
  static const std::vector<Correspondence> table = {
      // Infinitives: "-ovat" -> "-ovať", "-nout" -> "-núť", "-ět" -> "-ieť".
      {"nout", {"n\xFA\x9D"}, Correspondence::kEnd},
      {"\xECt", {"ie\x9D", "e\x9D"}, Correspondence::kEnd},
      {"et", {"ie\x9D", "e\x9D", "et"}, Correspondence::kEnd},
      {"\xEDt", {"i\x9D", "\xED\x9D"}, Correspondence::kEnd},
      {"\xFDt", {"y\x9D"}, Correspondence::kEnd},
      {"it", {"i\x9D", "it"}, Correspondence::kEnd},
      {"at", {"a\x9D", "\xE1\x9D", "at"}, Correspondence::kEnd},
      {"\xE1t", {"a\x9D", "\xE1t"}, Correspondence::kEnd},
      {"out", {"\xFA\x9D", "u\x9D"}, Correspondence::kEnd},
      // "vlastnictví" -> "vlastníctvo", "společenství" -> "spoločenstvo".
      {"stv\xED", {"stvo"}, Correspondence::kEnd},
      {"ctv\xED", {"ctvo"}, Correspondence::kEnd},
      // Loan words: "software" -> "softvér", "historie" -> "história",
      // "ulice" -> "ulica", "pozice" -> "pozícia", "realismus" -> "realizmus".
      {"ware", {"v\xE9r"}, Correspondence::kEnd},
      {"ie", {"ia", "ie"}, Correspondence::kEnd},
      {"ice", {"ica", "\xED" "cia", "icia", "ice"}, Correspondence::kEnd},
      {"ismus", {"izmus", "ismus"}, Correspondence::kEnd},
      // Nouns of Latin origin: "akce" -> "akcia", "verze" -> "verzia".
      {"ace", {"\xE1" "cia", "acia"}, Correspondence::kEnd},
      {"ce", {"cia", "ce"}, Correspondence::kEnd},
      {"ze", {"zia", "ze"}, Correspondence::kEnd},
      {"se", {"sia", "se"}, Correspondence::kEnd},
      // "uživatel" -> "užívateľ", "možnost" -> "možnosť".
      {"tel", {"te\xBE", "tel"}, Correspondence::kEnd},
      {"ost", {"os\x9D", "ost"}, Correspondence::kEnd},
      // "řádek" -> "riadok", "pátek" -> "piatok".
      {"ek", {"ok", "ek"}, Correspondence::kEnd},
      // "zpráva" -> "správa", "jméno" -> "meno".
      {"zp", {"sp", "zp"}, Correspondence::kStart},
      {"zk", {"sk", "zk"}, Correspondence::kStart},
      {"zt", {"st", "zt"}, Correspondence::kStart},
      {"jm", {"m", "jm"}, Correspondence::kStart},
      {"nst", {"n\x9At", "nst"}},
      {"ou", {"u", "\xFA", "ou"}},
      {"\xF8", {"r"}},
      {"\xF9", {"\xF4", "o", "u"}},
      {"\xEC", {"e", "ie", "\xE4"}},
      {"\xED", {"\xED", "ie", "ia", "i", "\xFD", "y"}},
      {"\xE9", {"\xE9", "ie", "e", "\xFD"}},
      {"\xFD", {"\xFD", "y"}},
      {"\xE1", {"\xE1", "a", "ia"}},
      {"\xFA", {"\xFA", "u"}},
      {"a", {"a", "\xE1"}},
      {"i", {"i", "\xED"}},
      {"u", {"u", "\xFA"}},
  };
  return table;
}

// A place of the word with its choices; choice 0 keeps the Czech letters
// when they are among them, else is the likeliest.
struct Place {
  size_t at = 0, length = 0;
  std::vector<std::string_view> choices;
};

std::vector<Place> Places(std::string_view word) {
  std::vector<Place> places;
  for (size_t i = 0; i < word.size();) {
    const Correspondence* match = nullptr;
    for (const Correspondence& c : Correspondences()) {
      if (word.compare(i, c.czech.size(), c.czech) != 0) continue;
      if (c.where == Correspondence::kStart && i != 0) continue;
      if (c.where == Correspondence::kEnd && i + c.czech.size() != word.size()) continue;
      match = &c;
      break;
    }
    if (match == nullptr) {
      ++i;
      continue;
    }
    places.push_back({i, match->czech.size(), match->slovak});
    i += match->czech.size();
  }
  return places;
}

std::string Spelled(std::string_view word, const std::vector<Place>& places, const std::vector<size_t>& choice) {
  std::string out;
  size_t from = 0;
  for (size_t p = 0; p < places.size(); ++p) {
    out.append(word.substr(from, places[p].at - from));
    out.append(places[p].choices[choice[p]]);
    from = places[p].at + places[p].length;
  }
  out.append(word.substr(from));
  return out;
}

}  // namespace

std::vector<std::string> SlovakSpellings(std::string_view czech, size_t limit) {
  const std::vector<Place> places = Places(czech);
  // Choices by cost: the sum of the choices' ranks, so that one unusual
  // change comes before two; enumerated cost by cost.
  std::vector<std::string> out;
  std::set<std::string> seen;
  size_t maxCost = 0;
  for (const Place& place : places) maxCost += place.choices.size() - 1;
  for (size_t cost = 0; cost <= maxCost && out.size() < limit; ++cost) {
    std::vector<size_t> choice(places.size(), 0);
    // Walk every choice vector whose ranks add up to `cost`.
    const std::function<void(size_t, size_t)> walk = [&](size_t place, size_t left) {
      if (out.size() >= limit) return;
      if (place == places.size()) {
        if (left != 0) return;
        std::string spelled = Spelled(czech, places, choice);
        if (seen.insert(spelled).second) out.push_back(std::move(spelled));
        return;
      }
      for (size_t rank = 0; rank < places[place].choices.size() && rank <= left; ++rank) {
        choice[place] = rank;
        walk(place + 1, left - rank);
      }
      choice[place] = 0;
    };
    walk(0, cost);
  }
  return out;
}

std::string SlovakFromCzech(std::string_view czech, const std::function<bool(const std::string&)>& known) {
  constexpr size_t kSpellingsPerWord = 40;
  std::string out;
  size_t words = 0;
  for (size_t start = 0; start <= czech.size();) {
    size_t end = czech.find(' ', start);
    if (end == std::string_view::npos) end = czech.size();
    const std::string_view word = czech.substr(start, end - start);
    start = end + 1;
    if (word.empty() || ++words > 3) return {};
    for (unsigned char c : word)
      if (c < 'a' && c != '-') return {};
    std::string found;
    // The reflexive pronoun of a Czech verb ("dívat se").
    if (word == "se") found = "sa";
    for (std::string& spelled : SlovakSpellings(word, found.empty() ? kSpellingsPerWord : 0)) {
      if (known(spelled)) {
        found = std::move(spelled);
        break;
      }
    }
    if (found.empty()) return {};
    out += (out.empty() ? "" : " ") + found;
  }
  return out;
}

std::vector<DictRecord> SlovakRecordsThroughCzech(const EnglishCzechSenses& czech,
                                                  const std::function<bool(const std::string&)>& czechLemma,
                                                  const std::function<bool(const std::string&)>& known,
                                                  size_t perHeadword) {
  std::vector<DictRecord> records;
  czech.ForEach([&](const std::string& english, const std::vector<PivotCzechSense>& senses) {
    std::string foreign;
    if (english.find(' ') != std::string::npos || !ToCodePage(english, foreign)) return;
    size_t taken = 0;
    std::set<std::string> slovakSeen;
    for (const PivotCzechSense& sense : senses) {
      if (taken >= perHeadword) break;
      std::string czechText;
      // Words of one or two letters are function words and abbreviations
      // ("ha", hectare, for "has"), which the hand-written entries serve.
      if (!ToCodePage(sense.czech.substr(0, sense.czech.find(" (")), czechText) || czechText.size() < 3 ||
          !czechLemma(czechText.substr(0, czechText.find(' '))))
        continue;
      const std::string slovak = SlovakFromCzech(czechText, known);
      if (slovak.empty() || !slovakSeen.insert(slovak).second) continue;
      records.push_back({foreign, slovak, "", sense.classes});
      ++taken;
    }
  });
  return records;
}
