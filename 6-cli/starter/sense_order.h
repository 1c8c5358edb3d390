#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Whether a translation carries a note that makes it a headword's last
// choice (vulgar, slang, pejorative).
bool HasCoarseNote(std::string_view czech);

// Chooses the order of a headword's translations so that the first one, the
// meaning a translation takes unless something else decides, is the most
// likely one, by a method that works for any headword:
//   0. a sense noted as vulgar, slang or pejorative goes last, a sense of
//      the hand-checked first-sense list first;
//   1. a Czech word whose own Czech-English entry leads back to the
//      headword comes first;
//   2. then a single word before a phrase;
//   3. then the more frequent Czech word in Czech literature, and where
//      that is equal (often both 0), in all the counted Czech prose;
//   4. then the dictionary's own order.
class SenseOrder {
 public:
  // Czech-English articles of the dictd form ("czech /pron/\nenglish, ...").
  void AddBackLinks(std::string_view czech, std::string_view englishLines);
  // "frequency<TAB>form[<TAB>literature frequency]" lines, '#' comments
  // (UTF-8).
  void AddFrequencies(std::string_view text);

  // The hand-checked first senses of frequent English words: lines
  // "english<TAB>czech<TAB>class letters" (UTF-8), the first line of a word
  // its default sense. A listed sense goes before every other sense of its
  // headword, in the list's order.
  // `subject` is the entry-type letter the listed senses carry in TYPE
  // (empty: none), so that choosing that type lifts them.
  void AddFirstSenses(std::string_view text, std::string_view subject = {});
  // Senses of a subject in the same line format that only the subject's
  // letter lifts: they join their headword, but its order stays that of
  // the other rules, so a user without the subject keeps the general sense.
  void AddSubjectSenses(std::string_view text, std::string_view subject);
  struct ListedSense {
    std::string czech;
    std::string classes;
    std::string subject;  // entry-type letter, or empty
    bool first = true;    // goes before the headword's unlisted senses
  };
  const std::vector<ListedSense>* FirstSenses(const std::string& english) const;
  const std::map<std::string, std::vector<ListedSense>>& AllFirstSenses() const { return firstSenses_; }

  // The hand-checked first meanings of frequent Czech words in the reverse
  // direction: lines "czech<TAB>english" (UTF-8). A listed meaning is the
  // Czech word's first, before every rule of FirstReverse.
  void AddCzechFirstMeanings(std::string_view text);
  const std::map<std::string, std::string>& CzechFirstMeanings() const { return czechFirst_; }

  // How common English words are: lines "word<TAB>level" (UTF-8), a lower
  // level for a more common word; '#' comments.
  void AddEnglishLevels(std::string_view text);
  // The level of an English headword as written (a note in parentheses
  // aside), a phrase's that of its rarest word; an unlisted word is rarer
  // than every listed level.
  int EnglishLevel(const std::string& english) const;

  bool LeadsBack(const std::string& czech, const std::string& english) const;
  long Frequency(const std::string& czech) const;
  long LiteratureFrequency(const std::string& czech) const;

  // The positions 0..n-1 of `translations` (UTF-8, in the dictionary's
  // order) in their chosen order.
  std::vector<size_t> Order(const std::string& english, const std::vector<std::string>& translations) const;

  // The reverse direction by the same method: of the English headwords that
  // give `czech` as a translation (UTF-8, in record order), the position of
  // the one that should be its first meaning: one that the Czech word's own
  // Czech-English entry names, then an English word of the same
  // international stem ("konflikt": conflict), then a common English word
  // before a rare one, then one whose own first meaning is this Czech word,
  // then a single word before a phrase, then the one that gives the Czech
  // word the earlier place among its meanings, then record order.
  struct ReverseCandidate {
    std::string english;
    size_t place = 0;  // the Czech word's place among the headword's meanings, 0 = first
  };
  size_t FirstReverse(const std::string& czech, const std::vector<ReverseCandidate>& candidates) const;

 private:
  int ListedPlace(const std::string& english, const std::string& czech) const;

  std::map<std::string, std::vector<ListedSense>> firstSenses_;  // english -> its listed senses
  std::map<std::string, std::set<std::string>> back_;  // czech -> english words
  std::map<std::string, std::string> czechFirst_;       // czech -> its listed first meaning
  std::map<std::string, long> frequency_;
  std::map<std::string, long> literature_;
  std::map<std::string, int> englishLevel_;
};

// An order of dictionary records (English headword, Czech translation; UTF-8)
// whose record numbers give both directions their first meanings: the
// records of one headword, which lie together in their chosen order, keep
// that order, and each Czech word's chosen first meaning (FirstReverse)
// comes before its other records wherever that does not break the first
// rule. Answers the positions of `records` in the new order; records move
// as little as that needs.
std::vector<size_t> OrderForBothDirections(const std::vector<std::pair<std::string, std::string>>& records,
                                           const SenseOrder& order);
