/*
 * Passes look-ups to the keyed stores and adds work of its own in two places: LookupCorrect falls
 * back from the whole phrase to its single words, and LookupName reshapes the returned code. The
 * phrase dictionary functions first pick their store by number.
 */
#include "4-translation/engine/corrections/correction_lookups.h"

#include "2-foundation/string_helpers.h"
#include "4-translation/engine/corrections/space_trim.h"

namespace {

// The four phrase dictionary functions all choose here, so any non-zero which means dictionary 1
// for each of them.
const CCorrect& Choose(short which, const CCorrect& dictionary0, const CCorrect& dictionary1) {
  return which == 0 ? dictionary0 : dictionary1;
}

}  // namespace

int LookupCorrect(std::string_view phrase, std::string& text, int positionKind, const CCorrect& table) {
  int result = table.LookupText(phrase, text, positionKind);
  if (result == 1) return 1;
  const bool startsWithDigit = !phrase.empty() && phrase.front() >= '0' && phrase.front() <= '9';
  if (phrase.empty() || startsWithDigit || CountWords(phrase) <= 1) return result;

  // The failed look-up left its mark in text, which must not become part of the rebuilt phrase.
  text.clear();
  std::string word;
  std::string value;
  // With only "b" known, as "c", the phrase "a b" becomes "a c" and the answer is 1. With neither
  // known the rebuilt text equals the phrase, so the answer is 0 and text holds the phrase itself.
  for (int i = 1;; ++i) {
    GetNthWord(phrase, i, word);
    // The mark in place of a word means that there are no more words; it is the normal way out of
    // the loop.
    if (word == kNoText) break;
    // Kind 0 is used for each word, whatever its place or the caller's positionKind.
    if (table.LookupText(word, value, 0) == 1)
      result = 1;
    else
      value = word;
    if (!text.empty()) text += ' ';
    text += value;
    // Nothing known so far and the phrase rebuilt whole: no correction.
    if (text == phrase) return 0;
  }
  return result;
}

int LookupPhraseDict(std::string_view text, std::string& out, int positionKind, short which,
                     const CCorrect& dictionary0, const CCorrect& dictionary1) {
  return Choose(which, dictionary0, dictionary1).LookupText(text, out, positionKind);
}

int IsPhraseDictLoaded(short which, const CCorrect& dictionary0, const CCorrect& dictionary1) {
  return Choose(which, dictionary0, dictionary1).IsLoaded();
}

int GetPhraseDictSource(short which, const CCorrect& dictionary0, const CCorrect& dictionary1) {
  return Choose(which, dictionary0, dictionary1).GetSource();
}

int LookupCor(std::string_view word, std::string& text, int positionKind, const CCorrect& table) {
  return table.LookupText(word, text, positionKind);
}

int LookupName(std::string_view word, std::string& text, std::string& code, int positionKind,
               const CCorrect& table) {
  const int result = table.Lookup(word, text, code, positionKind);
  while (!code.empty() && IsAsciiWhiteSpace(code.back())) code.pop_back();
  // "m " becomes "#m"; a code of blanks only stays empty and gets no "#".
  if (!code.empty()) code.insert(code.begin(), '#');
  return result;
}

int FindTextPos(std::string_view key, int ignored, std::size_t& position, const CCorrect& table) {
  return table.FindInText(key, ignored, position);
}

int FindPhraseDictTextPos(std::string_view key, int ignored, std::size_t& position, short which,
                          const CCorrect& dictionary0, const CCorrect& dictionary1) {
  return Choose(which, dictionary0, dictionary1).FindInText(key, ignored, position);
}
