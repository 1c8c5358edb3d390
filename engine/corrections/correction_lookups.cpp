/*
 * Puts free functions in front of the correction stores; the caller passes the store, or two
 * dictionaries and a number that picks one. LookupCorrect adds a second try word by word, and
 * LookupName tidies the code it gets back; the others pass the call on. No state is kept here, and
 * a store that is not loaded finds nothing.
 */
#include "engine/corrections/correction_lookups.h"

namespace {

const CCorrect& Choose(short which, const CCorrect& dictionary0, const CCorrect& dictionary1) {
  // Any number but 0 means the second dictionary.
  return which == 0 ? dictionary0 : dictionary1;
}

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

int LookupCorrect(std::string_view phrase, std::string& text, int positionKind, const CCorrect& table) {
  int result = table.LookupText(phrase, text, positionKind);
  if (result == 1) return 1;
  const bool startsWithDigit = !phrase.empty() && phrase.front() >= '0' && phrase.front() <= '9';
  // The word-by-word try is only for a phrase of two or more words that does not begin with a
  // digit; otherwise the whole-phrase result stands, with the text the store left.
  if (phrase.empty() || startsWithDigit || phrase.find(' ') == std::string_view::npos) return result;
  // Word count: runs of characters other than the blank.
  std::size_t words = 0;
  for (std::size_t i = 0; i < phrase.size(); ++i)
    if (phrase[i] != ' ' && (i == 0 || phrase[i - 1] == ' ')) ++words;
  if (words <= 1) return result;

  text.clear();
  std::string value;
  std::size_t i = 0;
  while (true) {
    while (i < phrase.size() && phrase[i] == ' ') ++i;
    if (i >= phrase.size()) break;
    std::size_t end = phrase.find(' ', i);
    if (end == std::string_view::npos) end = phrase.size();
    const std::string_view word = phrase.substr(i, end - i);
    i = end;
    // Words are looked up with kind 0 wherever they stand. If only "dog" is known, as "pes", then
    // "big dog" becomes "big pes" and the result is 1.
    if (table.LookupText(word, value, 0) == 1) {
      result = 1;
    } else {
      value = std::string(word);
    }
    if (!text.empty()) text += ' ';
    text += value;
    // A rebuilt text equal to the phrase corrects nothing, so it counts as not found even if a
    // word was in the table.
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
  while (!code.empty() && IsWhiteSpace(code.back())) code.pop_back();
  // The mark goes only before a code that still has characters after the trimming, so an empty one
  // stays empty.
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
