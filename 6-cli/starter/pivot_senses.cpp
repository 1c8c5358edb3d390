#include "6-cli/starter/pivot_senses.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "6-cli/starter/source_text.h"

namespace {

// The text without its "[...]", "(...)" and "<...>" parts, blanks reduced.
std::string WithoutBrackets(std::string_view text) {
  std::string out;
  int depth = 0;
  for (char c : text) {
    if (c == '[' || c == '(' || c == '<') {
      ++depth;
    } else if ((c == ']' || c == ')' || c == '>') && depth > 0) {
      --depth;
    } else if (depth == 0) {
      if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The items of a translation line, split at commas outside brackets.
std::vector<std::string_view> SplitItems(std::string_view line) {
  std::vector<std::string_view> items;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '[' || c == '(' || c == '<') ++depth;
    if ((c == ']' || c == ')' || c == '>') && depth > 0) --depth;
    if ((c == ',' || c == ';') && depth == 0) {
      items.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  items.push_back(line.substr(start));
  return items;
}

// The article's marks between '<' and '>' on its first line, split at
// commas: "neut", "n", "sg".
std::vector<std::string> Marks(std::string_view header) {
  std::vector<std::string> marks;
  const size_t open = header.rfind('<');
  const size_t close = header.rfind('>');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return marks;
  for (std::string_view mark : SplitItems(header.substr(open + 1, close - open - 1)))
    marks.emplace_back(TrimField(mark));
  return marks;
}

void ReadMarks(const std::vector<std::string>& marks, PivotArticle& out) {
  for (const std::string& mark : marks) {
    if (mark == "n") out.classes = "A";
    if (mark == "v") out.classes = "C";
    if (mark == "adj") out.classes = "B";
    if (mark == "adv") out.classes = "P";
    if (mark == "conj") out.classes = "J";
    if (mark == "num") out.classes = "N";
    if (mark == "masc") out.gender = 'm';
    if (mark == "fem") out.gender = 'f';
    if (mark == "neut") out.gender = 'n';
    if (mark == "pl") out.plural = true;
  }
}

bool SharesClass(const std::string& a, const std::string& b) {
  return a.empty() || b.empty() || a.find_first_of(b) != std::string::npos;
}

std::string CzechHead(const std::string& czech) { return czech.substr(0, czech.find(" (")); }

// True when the sense's first word is written as a Czech infinitive: "-ti",
// "-ci", "-ct", or "-t" after a vowel, "s" or "z" ("zadat", "dát znamení",
// "chlubit se", "nést", "lézt"). Nouns in "-ost" ("záležitost") and in a
// consonant and "t" ("produkt", "student") are not.
bool WrittenAsCzechInfinitive(const std::string& czech) {
  const std::string word = czech.substr(0, czech.find_first_of(" ("));
  if (word.ends_with("ti") || word.ends_with("ci") || word.ends_with("ct")) return true;
  if (!word.ends_with("t") || word.ends_with("ost")) return false;
  const std::string_view stem = std::string_view(word).substr(0, word.size() - 1);
  static constexpr std::string_view kBeforeT[] = {"a", "e", "i", "o", "u", "y", "á", "é", "í",
                                                  "ó", "ú", "ů", "ý", "ě", "s", "z"};
  return std::any_of(std::begin(kBeforeT), std::end(kBeforeT),
                     [&](std::string_view end) { return stem.ends_with(end); });
}

// Whether a verb article may take the sense: with `verbsByForm`, an
// unmarked sense must be written as an infinitive.
bool FitsArticleClass(const PivotArticle& article, const PivotCzechSense& sense, bool verbsByForm) {
  if (!SharesClass(article.classes, sense.classes)) return false;
  return !verbsByForm || article.classes != "C" || !sense.classes.empty() || WrittenAsCzechInfinitive(sense.czech);
}

// The length of a leading sense number "12. ", 0 when there is none.
size_t SenseNumberLength(std::string_view line) {
  size_t digits = 0;
  while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
  if (digits == 0 || line.substr(digits, 2) != ". ") return 0;
  return digits + 2;
}

}  // namespace

// The labels of fields whose senses are a word's specialist use ("System"
// [mus.] stave, "Standard" [sport] set piece), that a translation line may
// open with. Fields that name things ("Hund" [zool.] dog, "Auge" [anat.]
// eye, "Apfel" [bot.] apple, "Geld" [fin.] money) label a word's everyday
// sense, and computing's senses ("Ausgabe" output, "speichern" save) are
// everyday ones in current text: those are no such field, nor are labels
// of region ("[Ös.]"), register ("[ugs.]") or bracketed words ("[sich]").
bool IsFieldLabel(std::string_view label) {
  static constexpr std::string_view kFields[] = {
      "adm.",  "agr.",    "arch.",  "art",     "astrol.", "astron.",      "auto",  "aviat.", "constr.",
      "econ.", "electr.", "envir.", "geol.",   "hist.",   "Jägersprache", "jur.",  "ling.",  "mach.",
      "math.", "meteo.",  "mil.",   "min.",    "mus.",    "naut.",        "phil.", "photo.", "phys.",
      "pol.",  "print",   "psych.", "relig.",  "school",  "sci.",         "soc.",  "sport",  "statist.",
      "stud.", "techn.",  "telco.", "textil.", "transp.",
  };
  return std::find(std::begin(kFields), std::end(kFields), label) != std::end(kFields);
}

namespace {

// True when the labels opening the line ("[comp.]  [electr.] disable")
// name a field.
bool OpensWithFieldLabel(std::string_view line) {
  for (line = TrimField(line); line.starts_with('['); line = TrimField(line)) {
    const size_t close = line.find(']');
    if (close == std::string_view::npos) return false;
    if (IsFieldLabel(line.substr(1, close - 1))) return true;
    line.remove_prefix(close + 1);
  }
  return false;
}

}  // namespace

void EnglishCzechSenses::Add(const std::string& english, const std::string& czech, const std::string& classes) {
  std::vector<PivotCzechSense>& senses = senses_[english];
  for (PivotCzechSense& sense : senses) {
    if (sense.czech != czech) continue;
    if (sense.classes.empty()) sense.classes = classes;
    return;
  }
  senses.push_back({czech, classes});
}

void EnglishCzechSenses::Order(const SenseOrder& order) {
  for (const auto& [english, listed] : order.AllFirstSenses()) {
    for (const SenseOrder::ListedSense& sense : listed) Add(english, sense.czech, sense.classes);
  }
  for (auto& [english, senses] : senses_) {
    if (senses.size() < 2) continue;
    std::vector<std::string> czech;
    for (const PivotCzechSense& sense : senses) czech.push_back(sense.czech);
    std::vector<PivotCzechSense> ordered;
    for (size_t i : order.Order(english, czech)) ordered.push_back(std::move(senses[i]));
    senses = std::move(ordered);
  }
}

const std::vector<PivotCzechSense>* EnglishCzechSenses::Find(const std::string& english) const {
  const auto found = senses_.find(english);
  return found == senses_.end() ? nullptr : &found->second;
}

bool ParsePivotArticle(std::string_view article, PivotArticle& out, bool classless) {
  out = PivotArticle();
  const size_t firstEnd = article.find('\n');
  if (firstEnd == std::string_view::npos) return false;
  const std::string_view header = article.substr(0, firstEnd);
  const size_t headEnd = header.find_first_of("/<(");
  out.headword = std::string(TrimField(header.substr(0, headEnd)));
  ReadMarks(Marks(header), out);
  std::string_view rest = article.substr(firstEnd + 1);
  std::string_view line = rest.substr(0, rest.find('\n'));
  // Senses numbered "1. house", "2. home" are read as one line of items.
  std::string numbered;
  for (std::string_view next = line; SenseNumberLength(next) > 0;) {
    numbered += (numbered.empty() ? "" : ", ") + std::string(next.substr(SenseNumberLength(next)));
    rest.remove_prefix(std::min(rest.size(), next.size() + 1));
    next = rest.substr(0, rest.find('\n'));
  }
  if (!numbered.empty()) line = numbered;
  out.labelled = OpensWithFieldLabel(line);
  // An article without a word class is most often a form of another
  // headword ("fängt": traps), whose own articles serve it.
  if (out.headword.empty() || (!classless && out.classes.empty() && out.gender == 0) || TrimField(line).empty())
    return false;
  for (std::string_view item : SplitItems(line)) {
    std::string english = WithoutBrackets(TrimField(item));
    if (english.empty() || english.find("sth") != std::string::npos || english.find("sb.") != std::string::npos ||
        english.find('/') != std::string::npos || english.find('.') != std::string::npos)
      continue;
    if (std::find(out.english.begin(), out.english.end(), english) == out.english.end())
      out.english.push_back(std::move(english));
  }
  return !out.english.empty();
}

std::vector<PivotArticle> ParseReversedArticle(std::string_view article) {
  std::vector<PivotArticle> out;
  const size_t firstEnd = article.find('\n');
  if (firstEnd == std::string_view::npos) return out;
  const std::string english(TrimField(article.substr(0, article.substr(0, firstEnd).find_first_of("/<("))));
  if (english.empty() || english.starts_with("00") || english.find(' ') != std::string::npos) return out;
  std::string_view rest = article.substr(firstEnd + 1);
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    std::string_view line = TrimField(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    // A numbered sense: "2. американец".
    const size_t dot = line.find(". ");
    if (dot != std::string_view::npos && dot > 0 && line.find_first_not_of("0123456789") == dot)
      line.remove_prefix(dot + 2);
    for (std::string_view item : SplitItems(line)) {
      const std::string word = WithoutBrackets(TrimField(item));
      if (word.empty() || word.find_first_of(" ./") != std::string::npos) continue;
      if (std::any_of(out.begin(), out.end(), [&](const PivotArticle& a) { return a.headword == word; })) continue;
      PivotArticle reversed;
      reversed.headword = word;
      reversed.english.push_back(english);
      out.push_back(std::move(reversed));
    }
  }
  return out;
}

std::vector<PivotCzechSense> PivotSenses(const std::vector<PivotArticle>& articles,
                                         const EnglishCzechSenses& english, const SenseOrder& order,
                                         size_t limit, PivotRanking ranking, const ConfirmedEnglish* confirmed) {
  // English words a sense of each English word can be: only the first few
  // senses, the others are rarely what the source word means.
  constexpr size_t kSensesPerEnglishWord = 4;
  // Of these, the senses other sources' agreement on the English word vouches for.
  constexpr size_t kConfirmedRanks = 2;
  struct Candidate {
    PivotCzechSense sense;
    std::set<std::string> from;  // English words that give it
    bool leadsBack = false;
    size_t bestRank = 99;
    size_t seen = 0;
    bool general = false;  // an article without a usage label gives it
    bool computing = false;  // an article of computing's sense gives it
    std::set<size_t> articles;  // the articles that give it
    bool fromSingleWord = false;  // an English word of one word gives it
    std::map<size_t, long> support;  // by article, over its English words giving it: the higher the earlier it
                                     // comes
    // Over the English words giving it among their first senses, one for
    // each and one for each other source that gives that word as well.
    int confirmedSupport = 0;
  };
  std::vector<Candidate> candidates;
  for (size_t articleAt = 0; articleAt < articles.size(); ++articleAt) {
    const PivotArticle& article = articles[articleAt];
    for (const std::string& word : article.english) {
      const std::vector<PivotCzechSense>* senses = english.Find(word);
      if (senses == nullptr) continue;
      for (size_t at = 0, rank = 0; at < senses->size() && rank < kSensesPerEnglishWord; ++at) {
        const PivotCzechSense& sense = (*senses)[at];
        if (!FitsArticleClass(article, sense, ranking.verbsByForm)) {
          if (!ranking.withinClass) ++rank;
          continue;
        }
        const size_t senseRank = rank++;
        auto found = std::find_if(candidates.begin(), candidates.end(),
                                  [&](const Candidate& c) { return c.sense.czech == sense.czech; });
        if (found == candidates.end()) {
          candidates.push_back({{sense.czech, article.classes.empty() ? sense.classes : article.classes},
                                {},
                                false,
                                senseRank,
                                candidates.size(),
                                false,
                                false,
                                {},
                                false,
                                {},
                                0});
          found = candidates.end() - 1;
        }
        found->from.insert(word);
        found->articles.insert(articleAt);
        if (confirmed != nullptr && senseRank < kConfirmedRanks) {
          const auto c = confirmed->find(word);
          found->confirmedSupport += (1 + (c == confirmed->end() ? 0 : c->second)) *
                                     static_cast<int>(kConfirmedRanks - senseRank);
        }
        // "be located" is how English says a verb of state ("liegen"): as
        // good as one word, and its first sense names that one meaning,
        // where a single word ("lie") may have two.
        const bool beWithWord = word.starts_with("be ");
        if (word.find(' ') == std::string::npos || beWithWord) found->fromSingleWord = true;
        found->support[articleAt] +=
            static_cast<long>(kSensesPerEnglishWord - senseRank) + (beWithWord && senseRank == 0);
        found->bestRank = std::min(found->bestRank, senseRank);
        if (!article.labelled) found->general = true;
        if (article.computing) found->computing = true;
        if (order.LeadsBack(CzechHead(sense.czech), word)) found->leadsBack = true;
      }
    }
  }
  // Articles and English words that agree on a sense, each the more the
  // earlier it puts the sense: the same English word in two articles
  // counts for both.
  const auto agreement = [&](const Candidate& c) {
    long sum = 0;
    for (const auto& [article, support] : c.support) sum += support;
    return ranking.byAgreement ? sum : 0L;
  };
  std::erase_if(candidates, [&](const Candidate& c) {
    return !c.leadsBack && c.from.size() < 2 && c.bestRank > 0 && (!ranking.byAgreement || c.articles.size() < 2);
  });
  std::stable_sort(candidates.begin(), candidates.end(), [&](const Candidate& a, const Candidate& b) {
    const auto key = [&](const Candidate& c) {
      return std::make_tuple(!c.computing, !c.general, -c.confirmedSupport, ranking.byAgreement && !c.fromSingleWord,
                             -agreement(c), c.bestRank > 0,
                             !c.leadsBack, -static_cast<long>(c.from.size()),
                             -order.Frequency(CzechHead(c.sense.czech)), c.seen);
    };
    return key(a) < key(b);
  });
  std::vector<PivotCzechSense> out;
  for (Candidate& candidate : candidates) {
    if (out.size() >= limit) break;
    out.push_back(std::move(candidate.sense));
  }
  if (out.empty() && ranking.verbsByForm) {
    ranking.verbsByForm = false;
    return PivotSenses(articles, english, order, limit, ranking, confirmed);
  }
  return out;
}

void AddVouchedEnglish(std::vector<PivotArticle>& articles, const ConfirmedEnglish& confirmed) {
  if (articles.empty()) return;
  PivotArticle vouched;
  vouched.headword = articles.front().headword;
  vouched.classes = articles.front().classes;
  for (const auto& [word, count] : confirmed) {
    if (count < kVouchedByBoth) continue;
    const std::string& english = word;
    const bool listed = std::any_of(articles.begin(), articles.end(), [&](const PivotArticle& a) {
      return std::find(a.english.begin(), a.english.end(), english) != a.english.end();
    });
    if (!listed) vouched.english.push_back(word);
  }
  if (!vouched.english.empty()) articles.push_back(std::move(vouched));
}

std::vector<PivotCzechSense> WithVerbSensesFirst(std::vector<PivotCzechSense> senses, const PivotArticle& verb,
                                                 const EnglishCzechSenses& english, const SenseOrder& order,
                                                 size_t limit, PivotRanking ranking,
                                                 const ConfirmedEnglish* confirmed) {
  const auto isVerb = [](const PivotCzechSense& s) { return s.classes.find('C') != std::string::npos; };
  if (!senses.empty() && isVerb(senses.front())) return senses;
  std::vector<PivotCzechSense> out = PivotSenses({verb}, english, order, limit, ranking, confirmed);
  if (out.empty()) return senses;
  for (PivotCzechSense& sense : senses) {
    if (out.size() >= limit) break;
    if (std::none_of(out.begin(), out.end(), [&](const PivotCzechSense& s) { return s.czech == sense.czech; }))
      out.push_back(std::move(sense));
  }
  return out;
}
