// The example-sentence search over the corpus tables: word expansion by
// forms and synonyms, the sentences of each word, their pairing and ranking.
#include <algorithm>

#include "4-translation/engine/more_wrd.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"

namespace {

// Checked while forms and synonyms are gathered; ExpandWord adds its capitalised copies
// afterwards, so a finished list can exceed 100.
constexpr std::size_t kMaxExpansion = 100;
constexpr int kMaxGroups = 10;
constexpr int kMaxSynonyms = 30;
// '*' is left out because it asks for a prefix search. '#' and '$' must be here: they delimit the
// SentenceMap values, into which a phrase's third and later words go as typed.
constexpr const char* kPhraseSeparators = "`#@+$^&~><%/\"(){}[]|,.:!?;";

std::string Field(DATA4* table, const char* name) {
  FIELD4* field = d4field(table, name);
  if (field == nullptr) return {};
  std::string text = f4str(field);
  TrimRight(text);
  TrimLeft(text);
  return text;
}

std::string RawField(DATA4* table, const char* name) {
  FIELD4* field = d4field(table, name);
  return field != nullptr ? f4str(field) : std::string();
}

// The choice stays with the table: every later seek or skip follows the tag last selected, so
// callers select again before changing the kind of look-up.
void SelectTag(DATA4* table, int which) {
  TAG4* tag = d4tagNext(table, nullptr);
  if (which == 2 && tag != nullptr) tag = d4tagNext(table, tag);
  d4tagSelect(table, tag);
}

// The TRANSL text before its first "/".
std::string Translation(DATA4* form) {
  std::string t = Field(form, "TRANSL");
  const std::size_t slash = t.find('/');
  if (slash != std::string::npos) t.resize(slash);
  return t;
}

// Appends entry + mark unless form + "#" already stands in the seen-list
// (a plain substring test).
void AddUnseen(std::vector<std::string>& list, std::string& seen, const std::string& form,
               const char* mark = "") {
  // A marked entry is stored as "went##", which still contains "went#", so the mark does not let
  // the same form in twice.
  if (seen.find(form + "#") != std::string::npos) return;
  list.push_back(form + mark);
  seen += form + mark + "#";
}

std::string SwitchCase(std::string word) {
  if (!word.empty()) {
    const unsigned char c = static_cast<unsigned char>(word[0]);
    word[0] = static_cast<char>(IsUpperChar(c) ? ToLowerChar(c) : ToUpperChar(c));
  }
  return word;
}

// One SentenceMap entry taken apart. The ranks are the running numbers after its '$' signs, number
// is a record of the sentence table, and flags end up as the pair's value1.
struct Candidate {
  int firstRank = 0;
  int secondRank = 0;
  int number = 0;
  int flags = 0;
  std::string words;
};

}  // namespace

// Returns an offset into the whole of textIn, also when the search begins at start, or -1. A start
// outside the text counts as 0. The comparison is case-sensitive.
int FindWordPosition(const std::string& wordText, const std::string& textIn, int start) {
  if (!(start > 0 && start < static_cast<int>(textIn.size()))) start = 0;
  const std::string text = textIn.substr(static_cast<std::size_t>(start));
  std::string word = wordText;
  TrimLeft(word);
  TrimRight(word);
  if (word.empty()) return -1;
  if (text.compare(0, word.size() + 1, word + " ") == 0) return start;
  const std::size_t inner = text.find(" " + word + " ");
  if (inner != std::string::npos) return start + static_cast<int>(inner) + 1;
  // At the end, or before a punctuation mark.
  const std::string reversed(text.rbegin(), text.rend());
  // Searching the reversed text tests the word's last place after a blank. For "up" in "set up."
  // the text becomes ".pu tes" and the key "pu ", found at 1 behind the '.', so the result is 7 -
  // 2 - 1 = 4.
  std::string key = " " + word;
  key.assign(key.rbegin(), key.rend());
  const std::size_t at = reversed.find(key);
  const int length = static_cast<int>(text.size());
  const int wordLength = static_cast<int>(word.size());
  if (at == 0) return start + length - wordLength;
  if (at != std::string::npos && std::string_view(".,;:!?-").find(reversed[at - 1]) != std::string_view::npos) {
    return start + length - wordLength - static_cast<int>(at);
  }
  return -1;
}

// Fills the list in the order that later gives the ranks: the word, its forms, their capitalised
// copies, then synonyms with their forms, marked by a trailing '#'. The list should come in empty,
// because the case step works from index 0.
void CMoreWrd::ExpandWord(int side, const std::string& word, std::vector<std::string>& list, DATA4* form,
                          DATA4* synonyms) const {
  if (!IsReady()) return;
  list.push_back(word);
  std::string cut;
  const bool prefix = CutAtAsterisk(word, cut) != 0 || word.find('*') != std::string::npos;
  TrimRight(cut);
  // Without a form table, or for side 0, the word as typed is the whole expansion.
  if (form == nullptr || side == 0) return;

  std::string formSeen = "#" + word + "#";
  std::string base;
  std::string key;
  SelectTag(form, 1);
  if (d4seek(form, prefix ? cut : cut + " ") == 0) {
    key = Translation(form);
    const std::size_t star = key.find('*');
    if (star != std::string::npos && star >= 1) {
      base = key.substr(0, star);
      AddUnseen(list, formSeen, base);
    }
  } else {
    // A word not found as a form is taken for a base form itself, and its forms are sought under
    // the word and a star.
    base = cut;
    key = cut + "*";
  }
  SelectTag(form, 2);
  if (!key.empty()) {
    // The seek's result can be ignored: after a miss, the end-of-file test or the TRANSL test ends
    // the loop before anything is added.
    d4seek(form, key);
    while (!d4eof(form) && list.size() < kMaxExpansion) {
      if (Field(form, "TRANSL").find(key) == std::string::npos) break;
      AddUnseen(list, formSeen, Field(form, "ORIG"));
      if (d4skip(form, 1) != 0) break;
    }
  }
  // Index of the last entry that belongs to the word itself. It has to be taken before synonyms
  // are appended, since the case step below covers only 0 to m.
  const std::size_t m = list.size() - 1;

  if (!base.empty() && synonyms != nullptr) {
    std::vector<std::string> groups;
    SelectTag(synonyms, 1);
    d4seek(synonyms, base + " ");
    while (!d4eof(synonyms) && static_cast<int>(groups.size()) < kMaxGroups && list.size() < kMaxExpansion) {
      // RawField keeps the field's padding, so a word shorter than the field still ends in the
      // blank looked for here; Field would trim it.
      if (RawField(synonyms, "SLOVO").find(base + " ") == std::string::npos) break;
      groups.push_back(Field(synonyms, "CISLO"));
      if (d4skip(synonyms, 1) != 0) break;
    }
    std::string synonymSeen = "#" + base + " ";
    // Counts over all groups together, so a word gets at most 30 synonyms; the forms of those
    // synonyms count only towards kMaxExpansion.
    int taken = 0;
    SelectTag(synonyms, 2);
    for (const std::string& group : groups) {
      if (d4seek(synonyms, group) != 0 || Field(synonyms, "CISLO") != group) continue;
      while (taken < kMaxSynonyms && !d4eof(synonyms) && list.size() < kMaxExpansion) {
        const std::string s = Field(synonyms, "SLOVO");
        if (!s.empty() && synonymSeen.find(s + " ") == std::string::npos) {
          list.push_back(s + "#");
          synonymSeen += s + " #";
          ++taken;
        }
        // The form table is still on its second tag from the look-up of the word's own forms,
        // which is why the synonym is sought with a star.
        if (!s.empty() && d4seek(form, s + "*") == 0) {
          std::string t = Translation(form);
          const std::size_t star = t.find('*');
          if (star != std::string::npos && star >= 1) AddUnseen(list, synonymSeen, t.substr(0, star), "#");
          while (!d4eof(form) && list.size() < kMaxExpansion) {
            if (Field(form, "TRANSL").find(t) == std::string::npos) break;
            AddUnseen(list, synonymSeen, Field(form, "ORIG"), "#");
            if (d4skip(form, 1) != 0) break;
          }
        }
        if (d4skip(synonyms, 1) != 0 || d4eof(synonyms) || Field(synonyms, "CISLO") != group) break;
      }
    }
  }
  // Runs only when the word brought in further forms. With "go", "goes", "went", "walk#" m is 2,
  // and the list becomes "go", "goes", "went", "Go", "Goes", "Went", "walk#": copies go before the
  // synonyms and so rank ahead of them.
  if (m > 0) {
    std::vector<std::string> copies;
    for (std::size_t i = 0; i <= m; ++i) {
      std::string& entry = list[i];
      if (entry.empty()) continue;
      entry[0] = static_cast<char>(ToLowerChar(static_cast<unsigned char>(entry[0])));
      std::string copy = entry;
      copy[0] = static_cast<char>(ToUpperChar(static_cast<unsigned char>(copy[0])));
      copies.push_back(copy);
    }
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(m + 1), copies.begin(), copies.end());
  }
}

// Maps a sentence's three-byte packed number to "$rank#word", with one more '#' for a synonym, as
// in "$7#walk #". The rank grows with every occurrence read, so words earlier in the list give
// lower ranks.
void CMoreWrd::CollectSentences(const std::vector<std::string>& list, DATA4* index, DATA4* pool,
                                SentenceMap& map) const {
  if (index == nullptr || pool == nullptr) return;
  long running = 1;
  const long poolRecords = d4recCountDo2(pool);
  SelectTag(index, 1);
  for (const std::string& entry : list) {
    std::string word = entry;
    TrimLeft(word);
    TrimRight(word);
    const std::size_t star = word.find('*');
    const bool prefix = star != std::string::npos;
    // The star is cut off before the '#' is looked for, because FindPhrasesAndExamples may add a
    // star behind the synonym mark: "walk#*" becomes "walk#", then "walk".
    if (prefix) word.resize(star);
    const bool synonym = !word.empty() && word.back() == '#';
    if (synonym) word.pop_back();
    TrimRight(word);
    if (word.empty()) continue;
    if (d4seek(index, prefix ? word : word + " ") != 0) continue;
    while (!d4eof(index)) {
      const std::string slovo = Field(index, "SLOVO");
      if (prefix ? slovo.compare(0, word.size(), word) != 0 : slovo != word) break;
      const std::string od = RawField(index, "OD");
      const std::string count = RawField(index, "POCET");
      if (od.size() >= 3 && count.size() >= 3) {
        const long d = ReadPackedNumber(reinterpret_cast<const unsigned char*>(od.data()));
        long c = ReadPackedNumber(reinterpret_cast<const unsigned char*>(count.data()));
        long record = d >= 1 ? OccurrenceRecord(d) : 0;
        if (record >= 1 && record <= poolRecords && d4goLow2(pool, record) == 0) {
          std::string veta = RawField(pool, "VETA");
          std::size_t position = static_cast<std::size_t>(OccurrenceOffset(d));
          const std::string searched = word + (prefix ? "" : " ");
          while (c-- > 0) {
            // A packed number never straddles two pool records. The last one may start at offset
            // 249, so a record read from 0 yields up to 84 numbers before the run goes on at the
            // start of the next record.
            if (position + 3 > veta.size() || position > 249) {
              if (++record > poolRecords || d4goLow2(pool, record) != 0) break;
              veta = RawField(pool, "VETA");
              position = 0;
              if (veta.size() < 3) break;
            }
            map.emplace(veta.substr(position, 3),
                        "$" + std::to_string(running) + "#" + searched + (synonym ? "#" : ""));
            ++running;
            position += 3;
          }
        }
      }
      if (d4skip(index, 1) != 0) break;
    }
  }
}

// Turns map entries into scored pairs and merges them into results, which is then sorted as a
// whole, so one query can call this more than once. A nonzero side scores the translation, side 0
// the foreign text.
void CMoreWrd::CollectExamples(int side, const std::string& wordIn, const std::string& phraseIn,
                               const SentenceMap& map, DATA4* sentences, std::vector<s_Pair>& results, int limit,
                               int bonus) const {
  if (sentences == nullptr) return;
  const bool starred = wordIn.find('*') != std::string::npos;
  std::string word;
  CutAtAsterisk(wordIn, word);
  std::string phrase;
  CutAtAsterisk(phraseIn, phrase);
  TrimLeft(phrase);
  TrimRight(phrase);
  const std::vector<std::string> query = SplitWords(phrase);
  std::string searchText = phrase;
  bool stem = false;
  // Shortens a long second word so that other endings match too: "running" loses four letters and
  // gives "run", while "later" keeps the minimum of three, "lat".
  if (query.size() == 2 && query[1].size() > 4) {
    searchText = query[0] + " " + query[1].substr(0, std::max<std::size_t>(3, query[1].size() - 4));
    stem = true;
  }
  MakeLowerCase(searchText);

  std::vector<Candidate> candidates;
  for (const auto& [key, valueIn] : map) {
    // The limit applies before the sort, so ranks order only those entries that the map's own
    // order delivers first.
    if (static_cast<int>(candidates.size()) >= limit) break;
    Candidate c;
    std::string value = valueIn;
    if (!value.empty() && value.back() == '#') {
      c.flags |= 1;
      value.pop_back();
    }
    const std::size_t hash = value.find('#');
    c.firstRank = std::atoi(value.substr(1, hash == std::string::npos ? std::string::npos : hash - 1).c_str());
    std::string words = hash == std::string::npos ? std::string() : value.substr(hash + 1);
    // A paired value such as "$1#set  $4#up  fast" yields ranks 1 and 4 and the words "set  up
    // fast". Any '#' still left inside comes from a synonym of the first word and sets flag 2.
    const std::size_t dollar = words.find('$');
    if (dollar != std::string::npos) {
      const std::size_t next = words.find('#', dollar);
      c.secondRank = std::atoi(words.substr(dollar + 1, next == std::string::npos ? std::string::npos : next - dollar - 1).c_str());
      words = words.substr(0, dollar) + (next == std::string::npos ? std::string() : words.substr(next + 1));
    }
    if (words.find('#') != std::string::npos) {
      std::replace(words.begin(), words.end(), '#', ' ');
      c.flags |= 2;
    }
    c.words = words;
    c.number = static_cast<int>(ReadPackedNumber(reinterpret_cast<const unsigned char*>(key.data())));
    candidates.push_back(std::move(c));
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.firstRank < b.firstRank; });

  const long records = d4recCountDo2(sentences);
  const bool hasMark = d4fieldNumber(sentences, "BARVA") > 0;
  std::vector<s_Pair> made;
  for (const Candidate& c : candidates) {
    if (static_cast<int>(made.size()) >= limit) break;
    if (c.number < 1 || c.number > records || d4goLow2(sentences, c.number) != 0) continue;
    // Must be read before the loop below, which moves the table on to the following records.
    const std::string mark = hasMark ? Field(sentences, "BARVA") : std::string();
    std::string text = RawField(sentences, "VETA");
    // \x02 ends a sentence and \x01 parts its two languages. An early \x02 followed by text closes
    // the previous sentence, so this one begins right after it; records are then joined until its
    // own end mark turns up.
    const std::size_t two = text.find('\x02');
    if (two != std::string::npos && two > 0 && two < 70 && two + 1 < text.size() && text[two + 1] != ' ') {
      text = text.substr(two + 1, 77);
    }
    for (long r = c.number + 1; text.find('\x02') == std::string::npos && r <= records; ++r) {
      if (d4goLow2(sentences, r) != 0) break;
      text += RawField(sentences, "VETA");
    }
    s_Pair pair;
    const std::size_t one = text.find('\x01');
    if (one != std::string::npos) {
      pair.text1 = text.substr(0, one);
      std::string rest = text.substr(one + 1);
      const std::size_t end = rest.find('\x02');
      pair.text2 = end != std::string::npos && end > 0 ? rest.substr(0, end) : std::string();
    }
    std::string matched = c.words;
    TrimRight(matched);
    if (matched.empty()) matched = word;
    pair.text3 = matched + (starred ? "*" : " ");
    int score = 0;
    const std::string& searched = side != 0 ? pair.text2 : pair.text1;
    // Each word from the third on adds 1 where it occurs, and all words in the order typed add
    // 200. Each search starts at the previous word's place, so the new place must lie strictly
    // beyond it.
    if (query.size() >= 2) {
      for (std::size_t i = 2; i < query.size(); ++i) {
        if (FindWordPosition(query[i], searched, 0) >= 0) ++score;
      }
      int position = 0;
      bool inOrder = true;
      for (std::size_t i = 0; i < query.size() && inOrder; ++i) {
        const int at = FindWordPosition(query[i], searched, position);
        inOrder = at >= 0 && (i == 0 || at > position);
        position = at;
      }
      if (inOrder) score += 200;
    }
    std::replace(pair.text1.begin(), pair.text1.end(), '\x02', ' ');
    std::replace(pair.text2.begin(), pair.text2.end(), '\x02', ' ');
    TrimLeft(pair.text1);
    TrimLeft(pair.text2);
    score += bonus;
    std::string lower = side != 0 ? pair.text2 : pair.text1;
    MakeLowerCase(lower);
    const std::size_t p = lower.find(searchText);
    if (!searchText.empty() && p != std::string::npos) {
      const std::size_t e = p + searchText.size();
      // The phrase must end at a word's end unless its second word was shortened. For "set up" in
      // "set up the desk" with a bonus of 5000 the score is 200 + 5000 + 50000 = 55200.
      if (e + 1 >= lower.size() || std::string_view(" ;,.?!").find(lower[e]) != std::string_view::npos || stem) {
        score += 50000;
      }
    }
    pair.number = c.number;
    pair.score = score;
    pair.value1 = static_cast<short>(c.flags);
    pair.value2 = static_cast<short>(mark.empty() ? 0 : 23);
    made.push_back(std::move(pair));
  }
  results.insert(results.end(), made.begin(), made.end());
  // Equal scores put pairs found without synonyms first, then go by sentence number, which keeps
  // the order steady between calls.
  std::stable_sort(results.begin(), results.end(), [](const s_Pair& a, const s_Pair& b) {
    if (a.score != b.score) return a.score > b.score;
    if (a.value1 != b.value1) return a.value1 < b.value1;
    return a.number < b.number;
  });
}

// Returns 0 only when the tables are not ready; an empty phrase or a search without hits returns 1
// with results empty.
int CMoreWrd::FindPhrasesAndExamples(int side, const std::string& phraseIn, std::vector<s_Pair>* results) {
  std::string phrase = phraseIn;
  for (char& c : phrase) {
    if (std::string_view(kPhraseSeparators).find(c) != std::string_view::npos) c = ' ';
  }
  TrimLeft(phrase);
  TrimRight(phrase);
  results->clear();
  if (!IsReady()) return 0;
  DATA4* index = Table(0, side != 0 ? 0 : 1);
  DATA4* pool = Table(1, side != 0 ? 0 : 1);
  DATA4* sentences = Table(2, 0);
  DATA4* form = Table(3, 0);
  DATA4* synonyms = Table(5, 0);
  if (form != nullptr) SelectTag(form, side != 0 ? 1 : 2);

  const std::vector<std::string> words = SplitWords(phrase);
  if (words.empty()) return 1;
  std::string rest;
  // Words from the third on are not looked up in the index; they only travel in the map values and
  // raise the score.
  for (std::size_t i = 2; i < words.size(); ++i) rest += (rest.empty() ? "" : " ") + words[i];

  // Expands the word as typed, then with its first letter's case switched, so the typed case ranks
  // first. With keepStar, the star is also put on the variant's forms, which are then searched as
  // prefixes.
  auto expand = [&](const std::string& taken, bool keepStar, std::vector<std::string>& list) {
    const bool star = taken.find('*') != std::string::npos;
    std::string cut;
    CutAtAsterisk(taken, cut);
    TrimLeft(cut);
    TrimRight(cut);
    ExpandWord(side, taken, list, form, synonyms);
    if (!cut.empty()) {
      std::vector<std::string> variant;
      ExpandWord(side, SwitchCase(cut) + (star ? "*" : " "), variant, form, synonyms);
      for (const std::string& v : variant) {
        list.push_back(keepStar && star && v.find('*') == std::string::npos ? v + "*" : v);
      }
    }
  };

  SentenceMap first, second, both;
  std::vector<std::string> firstList;
  std::string word1 = words[0];
  if (word1.find('*') == std::string::npos) word1 += ' ';
  expand(word1, true, firstList);
  CollectSentences(firstList, index, pool, first);
  std::string word2;
  if (words.size() > 1) {
    word2 = words[1] + " ";
    std::vector<std::string> secondList;
    expand(word2, false, secondList);
    CollectSentences(secondList, index, pool, second);
  }

  const int display = Profile().GetProfileInt("Tools", "Display", 750);
  const int pairing = words.size() > 2 ? display * 10 : display;
  int count = 0;
  // Walks the smaller map and probes the larger. Whichever is walked, v1 has to come from the
  // first word and v2 from the second, because the value's layout tells them apart.
  const SentenceMap& walk = first.size() > second.size() ? second : first;
  const SentenceMap& other = first.size() > second.size() ? first : second;
  for (const auto& [key, value] : walk) {
    if (count >= pairing) break;
    const auto found = other.find(key);
    if (found == other.end()) continue;
    ++count;
    const std::string& v1 = &walk == &first ? value : found->second;
    // The second word's synonym mark moves behind rest, since CollectExamples reads flag 1 from
    // the value's last character; the first word's mark stays inside and becomes flag 2.
    std::string v2 = &walk == &first ? found->second : value;
    const bool synonym = !v2.empty() && v2.back() == '#';
    if (synonym) v2.pop_back();
    both.emplace(key, v1 + " " + v2 + " " + rest + (synonym ? "#" : ""));
  }
  const std::string word = words.size() > 1 ? word2 : words[0];
  if (!first.empty() && display > 0) {
    if (!second.empty() && !both.empty()) {
      CollectExamples(side, word, phrase, both, sentences, *results, display, 5000);
      // Fewer than 20 pairs are topped up with sentences of the first word alone, without the 5000
      // bonus. count runs on from the pairing, so both together stay within display, and the copy
      // keeps paired sentences from being added again.
      if (static_cast<int>(both.size()) < 20 && static_cast<int>(both.size()) < display) {
        const SentenceMap paired = both;
        both.clear();
        for (const auto& [key, value] : first) {
          if (count >= display) break;
          if (paired.count(key) != 0) continue;
          ++count;
          both.emplace(key, value);
        }
        if (!both.empty()) CollectExamples(side, word, phrase, both, sentences, *results, display, 0);
      }
    } else {
      // Reached for a single word, and also when two words share no sentence: then the first
      // word's sentences alone are shown.
      CollectExamples(side, word, phrase, first, sentences, *results, display, 0);
    }
  }
  return 1;
}
