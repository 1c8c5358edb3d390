#pragma once

#include <memory>
#include <string>
#include <vector>

#include "4-translation/phrase/index_error.h"
#include "4-translation/phrase/phrase.h"

class CTrnEngine;
struct s_EntryLookup;

// While non-zero, a change of choice or text made by the user keeps the
// chosen words' forms and skips the target-sentence synthesis.
extern int g_bNoSynthesis;
void SetNoSynthesis(int value);

// The phrases of the sentence being translated, in source order; owns them.
// The engine keeps one for its whole life; the passes extend this class.
class CPhraseArray {
 public:
  explicit CPhraseArray(CTrnEngine* owner = nullptr) : owner(owner) {}
  CPhraseArray(const CPhraseArray&) = delete;
  CPhraseArray& operator=(const CPhraseArray&) = delete;
  CPhraseArray(CPhraseArray&&) = default;
  CPhraseArray& operator=(CPhraseArray&&) = default;

  int current = -1;  // the phrase the tokenizer's text and spacing go to
  int titleCase = 0;
  int capitalSeen = 0;
  CTrnEngine* owner = nullptr;
  // The outside parser's cache: the last text handed to it and its result.
  std::string parsedText;
  std::string parseResult;

  int GetSize() const { return static_cast<int>(phrases_.size()); }
  // Throws PhraseIndexError outside 0..size-1.
  CPhrase& GetAt(int i) {
    CheckIndex(i, GetSize(), "phrase");
    return *phrases_[i];
  }
  const CPhrase& GetAt(int i) const {
    CheckIndex(i, GetSize(), "phrase");
    return *phrases_[i];
  }
  CPhrase& operator[](int i) { return GetAt(i); }

  // Deletes every phrase; current -1; the title flags stay.
  void DeleteAll();
  // Appends a new phrase and makes it current.
  CPhrase& AddPhrase();
  // For 0 <= p <= size inserts a new phrase at p, else nothing; current
  // becomes the last index, never the inserted phrase.
  void InsertPhrase(int p);
  // Removes phrase `from` and inserts it at `to` (counted after the removal).
  // Throws PhraseIndexError unless from is a phrase and 0 <= to < size, so no
  // hole is ever left in the array; current is unchanged.
  void MovePhrase(int from, int to);
  // Removes phrase i and deletes it; throws PhraseIndexError for a bad i.
  void DeletePhrase(int i);

  // Word look-ups and word-level passes (defined in 4-translation/passes/).
  // 1 when i is outside the array or code 0 of phrase i begins with a
  // punctuation character.
  int IsPunctuationAt(int i) const;
  // One look-up with capitalisation fallbacks: 1 the word as written matched,
  // 2 a lower-cased form matched (or, not strict, shared more letters), 0 no
  // match; out.score is added to, never reset.
  int LookupWordAnyCase(const std::string& word, s_EntryLookup& out, int strict);
  // As LookupWordAnyCase; an English word ending in "s" may be found as its
  // singular (the headword then gets the "s" back).
  int LookupWordOrSingular(const std::string& word, s_EntryLookup& out, int strict);
  int HasSeparableApostropheS(const std::string& word);
  // The entry of a word form the dictionary does not hold as a headword.
  int FindEntryOfInflectedForm(const std::string& word, s_EntryLookup& out, std::string& formMark);
  void DetectTitleCase();
  int FindProperNames(int mode);
  int ExtendNameClass();
  void ResolveProperNames();
  void ApplyWordRules();

 private:
  // A new phrase: a deleted one reset when there is one.
  std::unique_ptr<CPhrase> NewPhrase();
  void KeepSpare(std::unique_ptr<CPhrase> phrase);

  std::vector<std::unique_ptr<CPhrase>> phrases_;
  // Deleted phrases kept for the next sentence's: a phrase is a large
  // object of many strings, and its items keep their room too.
  std::vector<std::unique_ptr<CPhrase>> spare_;
  static constexpr size_t kMaxSparePhrases = 256;
};

// The reads behind the engine-level access functions, on one array.
// Record of item j of phrase i; 0 when either index is out of range.
int GetPhraseItemRecord(const CPhraseArray& phrases, int i, int j);
// Spacing, run and untranslated flag of phrase i (run is -1 first); throws
// PhraseIndexError for a bad i.
void GetPhraseSpacing(const CPhraseArray& phrases, int i, std::string& before, std::string& after, int& run,
                      int16_t& untranslated);
// ShownItemText of item j of phrase i; throws PhraseIndexError for a bad index.
void GetPhraseItemText(const CPhraseArray& phrases, int i, int j, std::string& text);

// The text of an item as the sentence model shows it: cut before the first
// "(" and stripped of blanks; the whole text stripped when nothing is left.
std::string ShownItemText(const std::string& text);

// Compares two rule texts without regard to case over the length of the
// shorter one, so that a search text finds a phrase rule that begins with
// it (0 when one is a prefix of the other).
int ComparePhraseRulePrefix(const char* const* a, const char* const* b);
