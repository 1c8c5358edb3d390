#pragma once

#include <climits>
#include <functional>
#include <set>
#include <string>

#include "4-translation/phrase/phrase.h"

class CPhraseArray;
class CTrnEngine;

// What the word-class selection passes share: reading a variant, finding
// the next word, choosing a variant of a word by a test on its classes (or,
// when no variant passes, rewriting its first variant from the first
// dictionary entry that does), and the first-variant rewrite itself.

// Position of the first '!' or '*' (a fixed word), -1 when there is none.
int FindEntryMarker(const std::string& marks);

// The n-th phrase after start, passing over phrases without variants (with
// needVariants), adverb-like phrases (first variant's classes hold 'P') and,
// with skipLy in English, words of more than 2 letters ending in "ly". A
// result not below the phrase count means there is no such word.
int FindNthNextWord(const CPhraseArray& phrases, int start, int n, int needVariants, int skipLy);

std::string TrimRightBlanks(std::string text);
// Classes hold one of the letters / all of them together.
bool HasAnyOf(const std::string& classes, const char* letters);
bool HasAll(const std::string& classes, const char* part);

using ClassTest = std::function<bool(const std::string& classes)>;

struct SelectOptions {
  bool markerStop = true;     // a fixed first variant ends the selection
  bool trimVariants = false;  // the test sees the variants' classes trimmed
  bool trimEntries = false;   // ... and the entries' classes
  int maxVariants = INT_MAX;  // variants 0 .. maxVariants-1 examined
  bool skipSection = false;   // variants holding the section mark (0xA7) are passed over
  bool makeFirst = false;     // the chosen variant is also made the phrase's first
  bool rewriteFromVariant = false;  // the chosen variant rewrites the first variant (own score)
  bool useHeadword = false;   // the entry walk looks up the phrase's headword text when set
  int maxEntries = INT_MAX;   // entries examined by the walk
  bool entryWalk = true;
};

enum class SelectFound { kNothing, kFixed, kVariant, kEntry };

struct SelectOutcome {
  SelectFound found = SelectFound::kNothing;
  int k = -1;  // the variant chosen
  PhraseVariant taken;  // the variant or entry taken
  int best = 0;      // the best score of the variants examined
};

// One run of a selection pass over the sentence. A word is chosen at most
// once per run: choosing is a swap in the target, so a second choice of the
// same word would undo the first. With a clause done set, a word is changed
// (chosen or rewritten) at most once per clause.
class SelectionRun {
 public:
  explicit SelectionRun(CPhraseArray& phrases);

  CPhraseArray& Phrases() { return phrases_; }
  CTrnEngine* Engine() const { return engine_; }
  int Changed() const { return changed_; }
  void MarkChanged() { changed_ = 1; }

  // Variant selection on word j with the test.
  SelectOutcome Select(int j, const ClassTest& test, const SelectOptions& options = {});
  // Makes variant k the chosen one of word j (nothing for k = 0). A change
  // is reported only where a pass makes one: a choice of the variant that
  // is already first is none, and brings no regeneration.
  void Choose(int j, int k);
  // The first variant of word j becomes the given one; the target follows.
  void RewriteFirst(int j, const PhraseVariant& v, bool withCaseNote = true);
  // Rewrites from a dictionary entry walk over `word`: the first entry whose
  // classes pass the test; true when one did.
  bool RewriteFromEntries(int j, const std::string& word, const ClassTest& test, bool trim, int best,
                          int maxEntries = INT_MAX, PhraseVariant* taken = nullptr);

  // Clause bookkeeping (the clause pass): a change is made only for a word
  // not yet changed in the clause. MayChange admits the word; the change
  // made reports itself.
  void UseClauseSet(std::set<int>* clause) { clause_ = clause; }
  bool MayChange(int j);

 private:
  CPhraseArray& phrases_;
  CTrnEngine* engine_;
  int changed_ = 0;
  std::set<int> chosen_;
  std::set<int>* clause_ = nullptr;
};
