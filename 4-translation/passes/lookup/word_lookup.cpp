#include <string>
#include <utility>

#include "2-foundation/letters.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// A look-up as the passes make it; with no services the result describes no
// entry at all, which every caller treats as "not found".
void LookupFirst(CTrnEngine* engine, const std::string& word, s_EntryLookup& out) {
  WordServices* services = GetWordServices(engine);
  if (services != nullptr) {
    services->LookupFirstEntry(word, out);
  } else {
    out = s_EntryLookup{};
    out.type = " ";
    out.clen = " ";
  }
}

bool Matches(const std::string& word, const s_EntryLookup& entry) {
  return CompareWordsNoCase(word, entry.source, -1, 0) == 0;
}

// Hands the chosen entry over with the caller's score added to its own;
// an entry read straight into the caller's place is not moved.
int Deliver(int result, s_EntryLookup& found, int startScore, s_EntryLookup& out) {
  const int score = startScore + found.score;
  if (&found != &out) out = std::move(found);
  out.score = score;
  return result;
}

}  // namespace

int CPhraseArray::LookupWordAnyCase(const std::string& word, s_EntryLookup& out, int strict) {
  const int flag = SourceLetterFlag();
  const int startScore = out.score;
  // The first answer is read straight into the caller's entry (most words
  // are found as written), unless the word is held in that entry.
  const bool wordInOut = &word == &out.source || &word == &out.target || &word == &out.type || &word == &out.clen;
  s_EntryLookup own;
  s_EntryLookup& a = wordInOut ? own : out;
  LookupFirst(owner, word, a);
  if (Matches(word, a)) return Deliver(1, a, startScore, out);
  if (word.empty() || !IsUpperLetter(static_cast<unsigned char>(word[0]), flag))
    return Deliver(0, a, startScore, out);

  s_EntryLookup b;
  std::string tried = word;
  tried[0] = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(tried[0]), flag));
  LookupFirst(owner, tried, b);
  if (Matches(tried, b)) return Deliver(2, b, startScore, out);

  std::string lower = word;
  ToLowerLetters(lower.data(), flag);
  // Most capitalised words and runs have no other capital: the lowered text
  // is then the one just tried, and its answer is at hand.
  if (lower != tried) {
    LookupFirst(owner, lower, b);
    if (Matches(lower, b)) return Deliver(2, b, startScore, out);
  }
  int prefixB = CommonPrefixLengthNoCase(lower, b.source);

  if (IsSourceLanguage("GR")) {
    tried = lower;
    tried[0] = static_cast<char>(ToUpperLetter(static_cast<unsigned char>(tried[0]), 0));
    LookupFirst(owner, tried, b);
    prefixB = CommonPrefixLengthNoCase(tried, b.source);
    if (Matches(tried, b)) return Deliver(2, b, startScore, out);
  }
  if (strict) return Deliver(0, a, startScore, out);
  const int prefixA = CommonPrefixLengthNoCase(word, a.source);
  return prefixB > prefixA ? Deliver(2, b, startScore, out) : Deliver(1, a, startScore, out);
}

int CPhraseArray::LookupWordOrSingular(const std::string& word, s_EntryLookup& out, int strict) {
  if (!IsSourceLanguage("EN") || word.size() < 3 || word.back() != 's') {
    return LookupWordAnyCase(word, out, strict);
  }
  const int startScore = out.score;
  const int first = LookupWordAnyCase(word, out, strict);
  if (out.source == word) return first;
  const std::string singular = word.substr(0, word.size() - 1);
  s_EntryLookup shorter;
  shorter.score = startScore;
  const int second = LookupWordAnyCase(singular, shorter, strict);
  if (shorter.source != singular) return first;
  out = std::move(shorter);
  out.source += 's';
  return second;
}

int CPhraseArray::HasSeparableApostropheS(const std::string& word) {
  return ::HasSeparableApostropheS(owner, word);
}
