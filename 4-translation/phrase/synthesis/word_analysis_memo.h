#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "2-foundation/feature_set.h"
#include "4-translation/phrase/synthesis/target_word.h"

// The analyses CWrd::Analyze made: every regeneration builds the sentence's
// words anew and analyses each again, and a text repeats its words, each
// time with the same text, classes and flags, reading the same lexicon lines
// and model word lists. An entry is keyed by everything the analysis reads
// of the word (its text, classes, flags, "se" behind it, whether it is a
// dictionary record, the capital and the blank of its source word, the
// emptiness and the "SG3" of its source tags) and by the lexicon and target
// in use. The entries hold for the lexicon data, the source language and the
// state of the model word lists they were made with; a change of any empties
// the memo.
class WordAnalysisMemo {
 public:
  // More distinct words than a long document holds; when full it starts
  // again.
  static constexpr size_t kMaxEntries = 8192;

  // Gives the word what a fresh analysis with phraseSet would give it and
  // returns true when an analysis of the same inputs is kept; else returns
  // false, and the next Keep stores the word's analysis under these inputs.
  bool Restore(CWrd& word, const CFeatureSet& phraseSet);
  // Stores the analysis the word has just made after a Restore that
  // returned false for it; ownPhraseFeatures tells phrase features the
  // analysis set itself from ones taken from the phrase.
  void Keep(const CWrd& word, bool ownPhraseFeatures);
  void Clear();
  size_t Size() const { return entries_.size(); }

 private:
  struct Analysis {
    std::string baseText;
    std::string savedText;
    std::string modelText;
    std::vector<s_WrdForm> forms;  // the word's formCount forms
    CFeatureSet ownFeatures;
    // The analysis set the phrase features itself rather than take the
    // phrase's.
    bool ownPhraseFeatures = false;
    CFeatureSet phraseFeatures;
    int flags = 0;
  };
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Entries = std::unordered_map<std::string, Analysis, KeyHash, std::equal_to<>>;

  // Writes the key of the word's inputs to key_.
  void MakeKey(const CWrd& word);

  // What every entry depends on besides its key.
  struct Setting {
    uint32_t lexicon = 0;         // PackedDataGeneration
    const void* lists = nullptr;  // the installed model word lists
    uint64_t listsState = 0;
    std::string_view language;  // the source language code
    bool operator==(const Setting&) const = default;
  };
  // Empties the memo when the word's setting is not the entries'.
  void Refresh(CTrnEngine* owner);

  Entries entries_;
  std::string key_;       // of the last Restore
  bool pending_ = false;  // key_ awaits a Keep
  Setting setting_;
  std::string language_;  // setting_.language points here
};
