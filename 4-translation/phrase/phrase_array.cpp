/*
 * Holds the sentence's phrases and recycles their objects: a deleted phrase goes to a spare pool,
 * and a new one is taken from there and reset first. The array stores pointers, so a phrase keeps
 * its address while others are inserted or moved, but once deleted the same object may return as a
 * different phrase. The free functions read values from an array, or trim and compare text.
 */
#include "4-translation/phrase/phrase_array.h"

#include "2-foundation/letters.h"
#include "4-translation/phrase/index_error.h"

int g_bNoSynthesis = 0;

void SetNoSynthesis(int value) { g_bNoSynthesis = value; }

std::unique_ptr<CPhrase> CPhraseArray::NewPhrase() {
  if (spare_.empty()) return std::make_unique<CPhrase>(owner);
  std::unique_ptr<CPhrase> phrase = std::move(spare_.back());
  spare_.pop_back();
  phrase->Reset(owner);
  return phrase;
}

void CPhraseArray::KeepSpare(std::unique_ptr<CPhrase> phrase) {
  // With the pool full the pointer is not moved out, so the phrase is destroyed together with the
  // parameter.
  if (spare_.size() < kMaxSparePhrases) spare_.push_back(std::move(phrase));
}

void CPhraseArray::DeleteAll() {
  // Last to first, so that the next sentence's first phrase takes this
  // one's first: its items' strings have about the room needed.
  for (auto it = phrases_.rbegin(); it != phrases_.rend(); ++it) KeepSpare(std::move(*it));
  phrases_.clear();
  current = -1;
}

CPhrase& CPhraseArray::AddPhrase() {
  phrases_.push_back(NewPhrase());
  current = GetSize() - 1;
  return *phrases_.back();
}

void CPhraseArray::InsertPhrase(int p) {
  if (p < 0 || p > GetSize()) return;
  phrases_.insert(phrases_.begin() + p, NewPhrase());
  current = GetSize() - 1;
}

void CPhraseArray::MovePhrase(int from, int to) {
  // Both indexes are checked before anything moves, since a throw after the removal would lose the
  // phrase. With phrases A B C, moving 0 to 2 gives B C A.
  CheckIndex(from, GetSize(), "phrase to move");
  CheckIndex(to, GetSize(), "phrase move target");
  std::unique_ptr<CPhrase> moved = std::move(phrases_[from]);
  phrases_.erase(phrases_.begin() + from);
  phrases_.insert(phrases_.begin() + to, std::move(moved));
}

void CPhraseArray::DeletePhrase(int i) {
  CheckIndex(i, GetSize(), "phrase to delete");
  std::unique_ptr<CPhrase> deleted = std::move(phrases_[i]);
  phrases_.erase(phrases_.begin() + i);
  KeepSpare(std::move(deleted));
}

std::string ShownItemText(const std::string& text) {
  auto stripLeft = [](std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
  };
  // Without a "(" find returns npos and substr keeps the whole text. " soubor (4.p.)" gives
  // "soubor"; "(se)" has nothing before the bracket and is shown whole.
  std::string_view shown = stripLeft(std::string_view(text).substr(0, text.find('(')));
  if (shown.empty()) shown = stripLeft(text);
  while (!shown.empty() && shown.back() == ' ') shown.remove_suffix(1);
  return std::string(shown);
}

// Serves a search, not a sort: "ab" equals both "abc" and "abd", though those two differ.
int ComparePhraseRulePrefix(const char* const* a, const char* const* b) {
  const unsigned char* x = reinterpret_cast<const unsigned char*>(*a);
  const unsigned char* y = reinterpret_cast<const unsigned char*>(*b);
  for (; *x != 0 && *y != 0; ++x, ++y) {
    const int lx = ToLowerChar(*x);
    const int ly = ToLowerChar(*y);
    if (lx != ly) return lx < ly ? -1 : 1;
  }
  return 0;
}

int GetPhraseItemRecord(const CPhraseArray& phrases, int i, int j) {
  if (i < 0 || i >= phrases.GetSize()) return 0;
  const CPhrase& phrase = phrases.GetAt(i);
  if (j < 0 || j >= phrase.GetItemCount()) return 0;
  return phrase.items.GetAt(j).record;
}

void GetPhraseSpacing(const CPhraseArray& phrases, int i, std::string& before, std::string& after, int& run,
                      int16_t& untranslated) {
  // Set before GetAt can throw, so after a bad index the caller finds run at -1 and the other
  // outputs unchanged.
  run = -1;
  const CPhrase& phrase = phrases.GetAt(i);
  before = phrase.spaceBefore;
  after = phrase.spaceAfter;
  run = phrase.run;
  untranslated = phrase.untranslated;
}

void GetPhraseItemText(const CPhraseArray& phrases, int i, int j, std::string& text) {
  text = ShownItemText(phrases.GetAt(i).items.GetAt(j).text);
}
