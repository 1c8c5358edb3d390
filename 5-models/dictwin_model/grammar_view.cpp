/*
 * Builds the material of the grammar view: notes for the query's words, then phrases and examples,
 * gathered as lists in one CFindArrayAll. BuildGrammarView normalises the query, stores colours
 * and direction in the settings shared through CurrentGrammarView, and searches the notes. It then
 * takes one of two paths: a ready CMoreWrd supplies pairs that AddPhraseResults turns into marked
 * lists, otherwise ExampleSearch tries the example file with ever looser queries. The settings
 * have to be stored before the searches, because ListsContainText lays out its text with them.
 */
#include "5-models/dictwin_model/grammar_view.h"

#include <string>
#include <vector>

#include "4-translation/engine/more_wrd.h"
#include "4-translation/engine/search_buffer.h"
#include "2-foundation/string_helpers.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/letters.h"

namespace {

constexpr const char* kWordCut = "!?'(){}[]\\/.,:;-'";
constexpr int kMaxRecords = 50;

// Joins the words from index from up to, but not including, to. A to beyond the end is cut to the
// number of words, and an empty range gives an empty string.
std::string Join(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to && i < words.size(); ++i) {
    if (!out.empty()) out += ' ';
    out += words[i];
  }
  return out;
}

// "word [" for a grammar-note search.
std::string NoteKey(std::string word) {
  while (!word.empty() && std::string_view(kWordCut).find(word.back()) != std::string_view::npos) word.pop_back();
  if (word.empty()) return word;
  if (word.back() != ' ') word += ' ';
  return word + '[';
}

// Compares without regard to case. Language indexes other than 2 and 3 have no articles here, so
// every word is an ordinary one for them.
bool IsArticle(int languageIndex, std::string_view word) {
  std::string w(word);
  MakeLowerCase(w);
  if (languageIndex == 2) return w == "a" || w == "an" || w == "the";
  if (languageIndex == 3) return w == "der" || w == "die" || w == "das";
  return false;
}

// Whole-word positions of a word in a text, both upper-cased.
int FindWholeWord(const std::string& text, const std::string& word) {
  if (word.empty()) return -1;
  // The parameter is unsigned on purpose: as a signed char, an accented code-page letter would be
  // negative, pass the c < 32 test and wrongly count as a word boundary.
  auto boundary = [](unsigned char c) { return c == ' ' || c < 32 || std::string_view("!?.;:,\"'()").find(static_cast<char>(c)) != std::string_view::npos; };
  // A hit inside a longer word moves the search on by one character. For "ART" in "PART ART" the
  // hit at 1 fails because of the P before it, and 5 is returned.
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const bool before = at == 0 || boundary(static_cast<unsigned char>(text[at - 1]));
    const std::size_t end = at + word.size();
    const bool after = end >= text.size() || boundary(static_cast<unsigned char>(text[end]));
    if (before && after) return static_cast<int>(at);
  }
  return -1;
}

// Looks for examples in steps that loosen the query only while nothing new turns up. The lists go
// straight into the caller's array, so results of earlier searches in it take part in the
// duplicate check.
class ExampleSearch {
 public:
  ExampleSearch(CFindArrayAll& all, CSearchBuffer* buffer, int direction, std::string_view language, int flags)
      : all_(all), buffer_(buffer), direction_(direction), language_(language), flags_(flags) {}

  // Steps 1 to 3 over one query; answers the number of lists added.
  int Run(const std::string& query) {
    // The query's leading blanks, kept so that the shortened queries begin the way the original
    // did; SplitWords and Join would lose them.
    const std::string lead = query.substr(0, query.find_first_not_of(' ') == std::string::npos
                                                 ? query.size()
                                                 : query.find_first_not_of(' '));
    std::vector<std::string> words = SplitWords(query);
    if (words.empty()) return 0;
    const int start = all_.GetSize();
    int added = Search(query, {}, 0);
    const int languageIndex = GetLanguageIndex(language_);
    if (words.size() > 1 && IsArticle(languageIndex, words[0])) {
      // The article's lists may already hold the phrase with its noun.
      const bool held = added > 0 && all_.ListsContainText(words[0] + " " + words[1], start, all_.GetSize() - 1);
      // The phrase without its article is searched as well, unless the lists just added already
      // show article and noun together. Lists from before start do not count for that test.
      if (!held) added += Search(lead + Join(words, 1, words.size()), {}, 0);
    }
    // Words fall off the end until something is found. For "a b c d" the attempts are "a b c",
    // then "a b" with "c" as context, then "a" alone; "d" is not used again.
    while (added == 0 && words.size() > 1) {
      const std::string dropped = words.back();
      words.pop_back();
      const std::string shorter = lead + Join(words, 0, words.size());
      if (words.size() == 2) {
        added = Search(shorter, dropped, 0);
        // The reversed context is tried only after the normal one has found something, so it adds
        // to a result and does not replace the next shorter query.
        if (added > 0) added += Search(shorter, dropped, kContextReversed);
      } else {
        added = Search(shorter, {}, 0);
      }
    }
    if (added == 0 && words.size() == 1) {
      std::string word = words[0];
      // Cuts at most two letters from a single remaining word and stops at five: "houses" is tried
      // as "house" only, "walking" as "walkin" and then "walki".
      for (int i = 0; i < 2 && added == 0 && word.size() > 5; ++i) {
        word.pop_back();
        added = Search(lead + word, {}, 0);
      }
    }
    return added;
  }

 private:
  // Returns the net number of new lists after duplicates are removed. An attempt that finds only
  // known records therefore gives 0, and Run goes on to a looser query.
  int Search(const std::string& query, const std::string& context, int extra) {
    const int before = all_.GetSize();
    all_.SearchTextFile(buffer_, direction_, language_, kMaxRecords, kExampleFile, query + " ",
                        flags_ | kSearchExact | kSearchTolerantBlank | extra, context);
    // A record found again by a later attempt is shown once.
    for (int i = all_.GetSize() - 1; i >= before; --i) {
      const std::string& text = all_.GetAt(i)->GetAt(0)->text;
      for (int j = 0; j < i; ++j) {
        if (all_.GetAt(j)->GetAt(0) != nullptr && all_.GetAt(j)->GetAt(0)->text == text) {
          all_.lists.erase(all_.lists.begin() + i);
          break;
        }
      }
    }
    return all_.GetSize() - before;
  }

  CFindArrayAll& all_;
  CSearchBuffer* buffer_;
  int direction_;
  std::string language_;
  int flags_;
};

// Turns the case of the first character that is neither a blank nor an asterisk and leaves the
// rest alone: " house" becomes " House". A text without such a character comes back unchanged.
std::string SwitchFirstLetterCase(std::string text) {
  for (char& c : text) {
    if (c == ' ' || c == '*') continue;
    const unsigned char u = static_cast<unsigned char>(c);
    c = static_cast<char>(IsUpperChar(u) ? ToLowerChar(u) : ToUpperChar(u));
    break;
  }
  return text;
}

}  // namespace

ColorRef GrammarColours::Of(SearchColour role) const {
  switch (role) {
    case SearchColour::kText1: return text1;
    case SearchColour::kWord: return word;
    case SearchColour::kText2: return text2;
    case SearchColour::kSyn: return syn;
    // Relies on the sentence roles being consecutive in the enum from kSentence1, in the order of
    // the sentence array, because the index is their distance from it.
    default: return sentence[static_cast<std::size_t>(static_cast<int>(role) - static_cast<int>(SearchColour::kSentence1))];
  }
}

GrammarColours LoadGrammarColours(const IniProfile& profile) {
  GrammarColours c;
  const GrammarColours defaults;
  auto read = [&](std::string_view key, ColorRef& value) {
    std::string text = profile.GetProfileString("COLORS", key);
    ParseRgb(text, value);  // a missing or broken value keeps the default
  };
  read("SYN", c.syn);
  const char* sentenceKeys[5] = {"SENTENCE1", "SENTENCE2", "SENTENCE3", "SENTENCE4", "SENTENCE5"};
  for (std::size_t i = 0; i < 5; ++i) read(sentenceKeys[i], c.sentence[i]);
  read("BACKGROUND", c.background);
  read("TEXT1", c.text1);
  read("WORD", c.word);
  read("TEXT2", c.text2);
  // One clash resets the four together, since changing the background alone could hide another
  // text. With black background, black TEXT1 and white WORD, a return to the white background only
  // would make WORD vanish. The SYN and sentence colours are not compared.
  if (c.background == c.text1 || c.background == c.word || c.background == c.text2) {
    c.background = defaults.background;
    c.text1 = defaults.text1;
    c.word = defaults.word;
    c.text2 = defaults.text2;
  }
  return c;
}

GrammarViewSettings& CurrentGrammarView() {
  // Created at the first call and shared by all callers, so the reference stays valid and each
  // build overwrites what the previous one left.
  static GrammarViewSettings settings;
  return settings;
}

// Searches lists first to last, both included, with first raised to 0 and last limited by the
// size. The lines of a list are joined by single blanks, so a phrase that the layout breaks over
// two lines is still found. The comparison is case-sensitive and uses the current view settings.
bool CFindArrayAll::ListsContainText(std::string_view text, int first, int last) const {
  for (int i = std::max(first, 0); i <= last && i < GetSize(); ++i) {
    std::string plain;
    for (const std::string& line : GetLines(*GetAt(i), CurrentGrammarView().view)) {
      if (!plain.empty()) plain += ' ';
      plain += line;
    }
    if (plain.find(text) != std::string::npos) return true;
  }
  return false;
}

bool CFindArrayAll::AddWordAndTranslation(int direction, std::string_view first, std::string_view second) {
  const int none[5] = {-1, -1, -1, -1, -1};
  const int zero[5] = {0, 0, 0, 0, 0};
  // The leading code belongs to the side, not to the position: direction 0 gives the first text 6
  // and the second 5, and the other direction swaps them.
  std::string one(1, direction == 0 ? '\x06' : '\x05');
  std::string two(1, direction == 0 ? '\x05' : '\x06');
  one += ' ';
  two += ' ';
  bool added = false;
  if (!first.empty()) {
    one += first;
    // The paragraph code must close the last text shown. The first text gets it only when no
    // second one follows; otherwise the second carries it.
    if (second.empty()) one += std::string(" ") + kCodeParagraph;
    CFindArray list;
    list.kind = 0;
    list.AddItem(one, none, zero, 0, nullptr, 0);
    AddListCopy(list);
    added = true;
  }
  if (!second.empty()) {
    two += second;
    two += std::string(" ") + kCodeParagraph;
    CFindArray list;
    list.kind = 1;
    list.AddItem(two, none, zero, 0, nullptr, 0);
    AddListCopy(list);
    added = true;
  }
  return added;
}

void CFindArrayAll::AddPhraseResults(std::string_view query, const std::vector<s_Pair>& pairs, int direction) {
  std::vector<std::string> words = SplitWords(query);
  // The position, length and code arrays below hold five entries, so further words must be dropped
  // before they are filled.
  if (words.size() > 5) words.resize(5);
  for (std::string& w : words) {
    const std::string whole = w;
    CutAtAsterisk(whole, w);
    MakeUpperCase(w);
  }
  for (const s_Pair& pair : pairs) {
    // The six blanks are put in front before the search, so positions already include them: HOUSE
    // in "red house" is found at 6 + 4 = 10. Upper-casing must keep the length, because positions
    // from upper are applied to source.
    const std::string source = "      " + (direction == 0 ? pair.text1 : pair.text2);
    const std::string& other = direction == 0 ? pair.text2 : pair.text1;
    std::string upper = source;
    MakeUpperCase(upper);
    int positions[5] = {-1, -1, -1, -1, -1};
    int lengths[5] = {0, 0, 0, 0, 0};
    int codes[5] = {0, 0, 0, 0, 0};
    int n = 0;
    for (const std::string& w : words) {
      const int at = FindWholeWord(upper, w);
      // Words that are not found leave no gap: the arrays are filled from the front by n, and the
      // unused rest keeps position -1. Only the first whole-word occurrence of each word is
      // marked.
      if (at < 0) continue;
      positions[n] = at;
      lengths[n] = static_cast<int>(w.size());
      codes[n] = 22;
      ++n;
    }
    const int none[5] = {-1, -1, -1, -1, -1};
    const int zero[5] = {0, 0, 0, 0, 0};
    // A marked pair shows its translation in the mark's colour.
    const int mark = pair.value2 >= 23 && pair.value2 <= 27 ? pair.value2 : 3;
    CFindArray list;
    list.AddItem(source, positions, lengths, kExampleFile, codes, 0);
    list.AddItem(other, none, zero, kExampleFile, nullptr, mark);
    AddListCopy(list);
  }
}

// Order matters here: the query is normalised, the shared settings are stored, and only then do
// the searches run, so that the notes come before the phrases and examples.
bool BuildGrammarView(CFindArrayAll& all, CMoreWrd* phrases, CSearchBuffer* buffer, int direction,
                      std::string_view languageName, std::string_view queryText, int searchFlags,
                      const IniProfile& profile) {
  std::string query(queryText);
  // Noted before trimming. A trailing blank typed by the user asks for whole words and is put back
  // once the rest of the query is in shape.
  const bool wholeWords = !query.empty() && query.back() == ' ';
  TrimLeft(query);
  TrimRight(query);
  // A leading asterisk allows matches inside words: "*house" becomes "house", whereas "house"
  // becomes " house". A run of several asterisks is removed as one.
  if (!query.empty() && query[0] == '*') {
    query.erase(0, query.find_first_not_of('*') == std::string::npos ? query.size() : query.find_first_not_of('*'));
    TrimLeft(query);
  } else {
    query.insert(0, 1, ' ');  // matches start at a word
  }
  if (wholeWords) query += ' ';

  GrammarViewSettings& settings = CurrentGrammarView();
  settings.colours = LoadGrammarColours(profile);
  settings.view.direction = direction;

  if (!(searchFlags & kSearchExact)) BuildLowerCaseTable(searchFlags);
  const bool ready = phrases != nullptr && phrases->IsReady() != 0;
  if (ready) all.DeleteAll();
  MakeLowerCase(query);

  const std::vector<std::string> words = SplitWords(query);
  // Notes are looked up in direction 0 only, one search per word.
  if (direction == 0) {
    for (const std::string& w : words) {
      const std::string key = NoteKey(w);
      if (!key.empty()) all.SearchTextFile(buffer, 0, languageName, kMaxRecords, kGrammarFile, key, searchFlags, {});
    }
    // With a single word this key would equal the one just searched and bring the same notes
    // twice.
    if (words.size() > 1) {
      const std::string key = NoteKey(Join(words, 0, words.size()));
      if (!key.empty()) all.SearchTextFile(buffer, 0, languageName, kMaxRecords, kGrammarFile, key, searchFlags, {});
    }
  }

  if (ready) {
    std::vector<std::string> ordered;
    std::vector<std::string> articles;
    // Articles move behind the other words and both groups keep their order: "the red house" is
    // passed on as "red house the".
    for (const std::string& w : words) (IsArticle(2, w) ? articles : ordered).push_back(w);
    ordered.insert(ordered.end(), articles.begin(), articles.end());
    std::vector<s_Pair> pairs;
    phrases->FindPhrasesAndExamples(direction, Join(ordered, 0, ordered.size()), &pairs);
    if (!pairs.empty()) all.AddPhraseResults(query, pairs, direction);
  } else {
    ExampleSearch search(all, buffer, direction, languageName, searchFlags);
    search.Run(query);
    // The query was lower-cased above, so this second run looks for the capitalised form, such as
    // a noun or a sentence start. It is skipped once 50 items are there.
    if (all.ItemCount() < kMaxRecords) search.Run(SwitchFirstLetterCase(query));
  }
  return all.GetSize() > 0;
}
