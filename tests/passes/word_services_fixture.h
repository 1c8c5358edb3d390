/*
 * Answers the word look-ups of the passes from maps and a sorted entry list that a test fills
 * directly, and counts or records some of the queries. The main dictionary is read through one
 * cursor: LookupFirstEntry places it, LookupNextEntry moves it on, and ReadTranslationEntry
 * borrows it and puts it back. Record numbers are positions in the sorted list, counted from 1.
 * The object registers itself on construction and clears the registration on destruction. Two
 * helpers set the language for one test and build phrases from plain words.
 */
#pragma once

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/phrase/phrase_array.h"

// A small main dictionary and lists kept in memory for the pass tests. The
// entries are ordered by their lower-cased headwords (ties in insertion
// order), as the dictionary's collation orders them for these words.
class FixtureWordServices : public WordServices {
 public:
  struct Entry {
    std::string source, target, type, clen;
  };

  FixtureWordServices() { SetWordServices(nullptr, this); }
  // This sets the registration to null and does not bring back an earlier one, so two of these
  // objects should not overlap in one test.
  ~FixtureWordServices() override { SetWordServices(nullptr, nullptr); }

  FixtureWordServices& Add(std::string source, std::string target, std::string type = " ",
                           std::string clen = " ") {
    entries_.push_back({std::move(source), std::move(target), std::move(type), std::move(clen)});
    // Sorting after each insertion shifts the records. If "sleep" is added first it is record 1,
    // but adding "cat" makes "cat" record 1 and "sleep" record 2, so add all entries before using
    // record numbers.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return Key(a.source) < Key(b.source); });
    return *this;
  }

  // Stops at the first entry whose key is not below the word, which need not be the word itself.
  // With "cat" and "sleep" stored, "dog" yields "sleep", so the caller has to compare out.source.
  // Beyond the last entry, out stays empty.
  void LookupFirstEntry(const std::string& word, s_EntryLookup& out) override {
    ++lookups;
    sought.push_back(word);
    out = s_EntryLookup{};
    const std::string key = Key(word);
    position_ = 0;
    while (position_ < entries_.size() && Key(entries_[position_].source) < key) ++position_;
    // Passes over entries with a slash in their type, but never beyond the last entry, so that one
    // can be returned even with a slash.
    while (position_ + 1 < entries_.size() && entries_[position_].type.find('/') != std::string::npos)
      ++position_;
    Read(out);
  }
  void LookupNextEntry(s_EntryLookup& out) override {
    // An empty source is the sign that the list has ended. The cursor then stays where it is, so
    // further calls give the same answer.
    out.source.clear();
    if (position_ + 1 >= entries_.size()) return;
    ++position_;
    Read(out);
  }
  int LookupNumberList(int, std::string_view word, std::string& text, int16_t& number) override {
    auto it = numbers.find(std::string(word));
    if (it == numbers.end()) return 0;
    text = it->second.first;
    number = it->second.second;
    return 1;
  }
  int LookupEndingList(int, std::string_view word, std::string& text) override {
    // The longest ending wins: for "walking", with "ing" and "ng" both stored, "ing" is found at n
    // = 3. Keys longer than five bytes or shorter than two can never match.
    for (size_t n : {5u, 4u, 3u, 2u}) {
      if (word.size() < n) continue;
      auto it = endings.find(std::string(word.substr(word.size() - n)));
      if (it != endings.end()) {
        text = it->second;
        return 1;
      }
    }
    return 0;
  }
  int LookupName(std::string_view word, std::string& text, std::string& code) override {
    auto it = names.find(std::string(word));
    if (it == names.end()) return 0;
    text = it->second.first;
    // A stored code is returned with "#" in front, but an empty one stays empty.
    code = it->second.second.empty() ? "" : "#" + it->second.second;
    return 1;
  }
  int IsCorLoaded() override { return cor.empty() ? 0 : 1; }
  int LookupCor(std::string_view word, std::string& text) override {
    auto it = cor.find(std::string(word));
    if (it == cor.end()) return 0;
    text = it->second;
    return 1;
  }
  int ReplaceRuPrefix(std::string, std::string) override { return 0; }
  const std::string& SubjectCodes() override { return subjects; }
  int ShouldReplaceUntranslated(std::string_view word) override {
    // Both conditions are needed: an empty replacement text switches masking off whatever the
    // length of the word.
    return !replaceWith.empty() && static_cast<int>(word.size()) >= minimumChars ? 1 : 0;
  }
  int GetUntranslatedUpper() override { return upper; }
  int GetCapitalsOption() override { return capitals; }
  const std::string& UntranslatedReplaceWith() override { return replaceWith; }

  int ReadTranslationEntry(int record, s_EntryLookup& out) override {
    ++recordReads;
    if (record < 1 || record > static_cast<int>(entries_.size())) return 0;
    // The cursor is saved and put back, so reading a record in the middle of a first/next walk
    // does not disturb the walk.
    const size_t saved = position_;
    position_ = static_cast<size_t>(record) - 1;
    out = s_EntryLookup{};
    Read(out);
    position_ = saved;
    return 1;
  }
  int LookupFList(std::string_view selector, std::string_view word, std::vector<std::string>& collocates,
                  std::vector<std::string>& translations) override {
    // The selector is used as written and only the word is lower-cased, so keys of fList must be
    // stored that way. Results are appended to what the caller's vectors already hold.
    auto it = fList.find(std::string(selector) + Key(std::string(word)));
    if (it == fList.end()) return 0;
    for (const auto& [collocate, translation] : it->second) {
      collocates.push_back(collocate);
      translations.push_back(translation);
    }
    return 1;
  }
  int GetPhraseDictSource(int which) override { return phraseDicts[which != 0].empty() ? 0 : 2; }
  // As an index does: some key begins with the text.
  bool PhraseDictMayBegin(std::string_view text, int which) override {
    const auto& dict = phraseDicts[which != 0];
    // Keys that begin with the text sort together from the text onwards, so testing the first key
    // not below it is enough. With "in" and "in the end" stored, "in the" lands on "in the end".
    const auto it = dict.lower_bound(std::string(text));
    return it != dict.end() && it->first.starts_with(text);
  }
  // A value "A<B>C" gives A at the sentence start, C at its end, B inside.
  int LookupPhraseDict(std::string_view text, std::string& out, int place, int which) override {
    const auto& dict = phraseDicts[which != 0];
    phraseDictSought.emplace_back(text);
    auto it = dict.find(std::string(text));
    if (it == dict.end()) return 0;
    out = it->second;
    const size_t open = out.find('<');
    const size_t close = out.find('>');
    if (open != std::string::npos && close != std::string::npos && open < close) {
      // For "A<B>C", open is 1 and close is 3: place 0 takes the first byte, place 1 everything
      // from byte 4, and any other place the byte between. A text without both marks is returned
      // whole.
      out = place == 0 ? out.substr(0, open)
                       : (place == 1 ? out.substr(close + 1) : out.substr(open + 1, close - open - 1));
    }
    ++phraseDictLookups;
    return 1;
  }
  int HasDependencyParser() override { return parser; }
  int GetPairFrequency(const std::string& first, const std::string& second) override {
    ++pairQueries;
    auto it = pairs.find({first, second});
    // The -1 keeps an unlisted pair apart from one stored with frequency 0.
    return it == pairs.end() ? -1 : it->second;
  }
  int GetSplitOption() override { return split; }
  // A PJS list: the longest key that ends a word ending in 'n' (the list
  // keeps its keys reversed) is replaced by its text.
  int ReplacePjsPrefix(std::string& word) override {
    if (word.empty() || word.back() != 'n') return 0;
    // Starts one byte short of the whole word, so a key equal to the word is not tried. With "án"
    // mapped to "aný", "udělán" fails at n = 5, 4 and 3, matches at n = 2 and becomes "uděl" +
    // "aný".
    for (size_t n = word.size() - 1; n > 0; --n) {
      auto it = pjs.find(word.substr(word.size() - n));
      if (it == pjs.end()) continue;
      word = word.substr(0, word.size() - n) + it->second;
      return 1;
    }
    return 0;
  }

  std::map<std::string, std::pair<std::string, int16_t>> numbers;
  std::map<std::string, std::string> endings;
  std::map<std::string, std::pair<std::string, std::string>> names;
  std::map<std::string, std::string> cor;
  std::string subjects;
  std::string replaceWith;
  int minimumChars = 2;
  int upper = 0;
  int capitals = 0;
  int lookups = 0;
  std::vector<std::string> sought;  // every word LookupFirstEntry was asked
  int recordReads = 0;
  // F list: selector + lower-cased word -> (collocate, translation) in order.
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> fList;
  std::map<std::string, std::string> phraseDicts[2];
  std::vector<std::string> phraseDictSought;  // every text LookupPhraseDict was asked
  int phraseDictLookups = 0;
  int parser = 0;
  int split = 0;
  std::map<std::string, std::string> pjs;
  // Word-pair frequencies by (first, second) text.
  std::map<std::pair<std::string, std::string>, int> pairs;
  int pairQueries = 0;

 private:
  static std::string Key(const std::string& word) {
    std::string key = word;
    ToLowerLetters(key.data(), 0);
    return key;
  }
  void Read(s_EntryLookup& out) {
    // With the cursor past the end, out is left as the caller prepared it.
    if (position_ >= entries_.size()) return;
    const Entry& e = entries_[position_];
    out.source = e.source;
    out.target = e.target;
    out.record = static_cast<int>(position_) + 1;
    // An empty type becomes a blank, which also gives the subject test below a first character to
    // read.
    out.type = e.type.empty() ? " " : e.type;
    out.clen = e.clen.empty() ? " " : e.clen;
    if (!subjects.empty() && subjects.find(out.type[0]) != std::string::npos) out.score += 200;
  }

  std::vector<Entry> entries_;
  size_t position_ = 0;
};

// Sets the source language and direction for one test and restores them.
class LanguageScope {
 public:
  // Only the pointer is kept, so the code text must outlive the scope, as a string literal does.
  explicit LanguageScope(const char* code, int reverse = 0)
      : savedCode_(g_pszLangCode), savedReverse_(g_bReverseDirection) {
    g_pszLangCode = code;
    g_bReverseDirection = static_cast<int16_t>(reverse);
  }
  ~LanguageScope() {
    g_pszLangCode = savedCode_;
    g_bReverseDirection = savedReverse_;
  }

 private:
  const char* savedCode_;
  int16_t savedReverse_;
};

// Replaces the phrases by the blank-separated words of `text`, each holding
// only its source entry.
inline void Tokens(CPhraseArray& phrases, const std::string& text) {
  phrases.DeleteAll();
  std::istringstream in(text);
  std::string word;
  // Words are parted at whitespace alone, so "Hello, world." gives "Hello," and "world." with
  // their punctuation still attached.
  while (in >> word) {
    CPhrase& phrase = phrases.AddPhrase();
    phrase.SetToken(word, 1, -1);
    phrase.AddVariant(word, 20000, 0, " ", " ");  // the source entry
  }
}
