/*
 * Wraps the correction lists in look-ups that prepare the word, query a list and interpret its
 * text. Number and ending look-ups pick one of two lists by side. The two prefix functions work on
 * reversed words, so that an ending can be matched as a beginning, and try the longest piece
 * first. One of them rewrites its word, the other only tests a pair.
 */
#include "4-translation/engine/corrections/list_lookups.h"

#include <algorithm>

#include "2-foundation/letters.h"
#include "4-translation/engine/corrections/space_trim.h"

namespace {

std::string_view TrimWhiteSpace(std::string_view text) {
  while (!text.empty() && IsAsciiWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsAsciiWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

const CCorGrm* BySide(const CCorGrm* const (&lists)[2], int side) { return side != 0 ? lists[0] : lists[1]; }

std::string Reversed(std::string_view text) { return std::string(text.rbegin(), text.rend()); }

}  // namespace

short LookupXList(const CorrectionLists& lists, std::string_view word, std::string& text) {
  text.clear();
  short status = kCorGrmNotLoaded;
  if (lists.xList != nullptr) {
    std::string sound;
    status = lists.xList->Lookup(word, "", text, sound);
  }
  text = std::string(TrimWhiteSpace(text));
  // A missing list leaves text empty, so the word comes back in that case too, while the status
  // still tells that nothing was loaded.
  if (status == kCorGrmNotFound || text.empty()) text = word;
  return status;
}

short LookupNumberList(const CorrectionLists& lists, int side, std::string_view word,
                       std::string_view classFilter, std::string& text, short& number) {
  number = 0;
  text.clear();
  const CCorGrm* list = BySide(lists.numberLists, side);
  if (list == nullptr) return kCorGrmNotLoaded;
  std::string lower(word);
  MakeLowerCase(lower);
  const short status = list->LookupText(lower, classFilter, text);
  // Also a walk whose entries all failed the class filter leaves a text here.
  const std::size_t dash = text.find('-');
  // "pl- house" gives number 2 and text "house"; a text such as "x-ray" has another head and stays
  // whole with number 0.
  if (dash == std::string::npos) return status;
  std::string head(TrimPadding(std::string_view(text).substr(0, dash)));
  MakeLowerCase(head);
  if (head == "pl" || head == "sg") {
    number = head == "pl" ? 2 : 1;
    std::string_view rest = std::string_view(text).substr(dash + 1);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    text = std::string(rest);
  }
  return status;
}

short LookupEndingList(const CorrectionLists& lists, int side, std::string_view word,
                       std::string_view classFilter, std::string& text) {
  text.clear();
  if (word.find('-') != std::string_view::npos) return kCorGrmNotFound;
  const std::size_t longest = std::min<std::size_t>(word.size(), 5);
  // This test comes before the list is looked at, so a one-byte word answers not found even when
  // the list is missing.
  if (longest <= 1) return kCorGrmNotFound;
  const CCorGrm* list = BySide(lists.endingLists, side);
  if (list == nullptr) return kCorGrmNotLoaded;
  // "running" tries "nning", "ning", "ing" and "ng"; "cat" tries the whole word, then "at".
  for (std::size_t n = longest; n >= 2; --n) {
    text.clear();
    const short status = list->LookupText(word.substr(word.size() - n), classFilter, text);
    // Any status but not found ends the search, so an error is handed back at once and not retried
    // with a shorter ending.
    if (status != kCorGrmNotFound) return status;
  }
  return kCorGrmNotFound;
}

short ReplacePjsPrefix(const CorrectionLists& lists, std::string& word) {
  const CCorGrmPJS* list = lists.pjsList;
  if (list == nullptr) return kCorGrmNotFound;
  const int shortest = list->GetMinKeyLength();
  const int longest = list->GetMaxKeyLength();
  // The word must be longer than the shortest key, and both key lengths must be positive and in
  // order, before any piece is cut.
  if (!(static_cast<int>(word.size()) > shortest && longest > 0 && shortest > 0 && shortest <= longest &&
        word.back() == 'n'))
    return kCorGrmNotFound;
  // Keys and texts of the list are matched in reversed spelling. "abcn" becomes "ncba"; an entry
  // with key "nc" and text "xy" makes it "xyba", which is turned back into "abyx".
  std::string reversed = Reversed(word);
  short status = kCorGrmNotFound;
  const int from = std::min(longest, static_cast<int>(word.size()));
  for (int i = from; i >= std::max(shortest, 1); --i) {
    std::string key;
    std::string text;
    status = list->LookupKeyText(std::string_view(reversed).substr(0, i), key, text);
    if (status == kCorGrmNotFound) continue;
    // The key is the one the list reports, so it is checked against the word again and must leave
    // at least one byte over. A key that fails ends the search as not found.
    if (key.size() < reversed.size() && reversed.starts_with(key))
      reversed = text + reversed.substr(key.size());
    else
      status = kCorGrmNotFound;
    break;
  }
  // Without a replacement this restores the word unchanged.
  word.assign(reversed.rbegin(), reversed.rend());
  return status;
}

short ReplaceRuPrefix(const CorrectionLists& lists, std::string_view firstWord, std::string_view secondWord) {
  const CCorGrmPJS* list = lists.ruList;
  if (list == nullptr) return kCorGrmNotFound;
  const int shortest = list->GetMinKeyLength();
  const int longest = list->GetMaxKeyLength();
  if (!(static_cast<int>(firstWord.size()) > shortest && longest >= 1 && shortest >= 1 &&
        shortest <= longest))
    return kCorGrmNotFound;
  // Copies are reversed; neither word is changed, since the answer is only whether the pair fits.
  const std::string first = Reversed(firstWord);
  const std::string second = Reversed(secondWord);
  const int from = std::min(longest, static_cast<int>(first.size()));
  for (int i = from; i >= std::max(shortest, 1); --i) {
    std::string key;
    std::string text;
    const short status = list->LookupKeyText(std::string_view(first).substr(0, i), key, text);
    if (status == kCorGrmNotFound) continue;
    // A negative status goes straight to the caller, before text is read.
    if (status < 0) return status;
    std::string_view rest = text;
    // With the text "ab; cd" and the second word "xxdc", reversed to "cdxx", "ab" fails and "cd"
    // fits, so the answer is found.
    while (true) {
      const std::size_t semicolon = rest.find(';');
      const std::string_view alternative = TrimWhiteSpace(rest.substr(0, semicolon));
      // Empty alternatives are skipped, and one as long as the whole second word does not count.
      if (!alternative.empty() && alternative.size() < second.size() && second.starts_with(alternative))
        return kCorGrmFound;
      if (semicolon == std::string_view::npos) break;
      rest.remove_prefix(semicolon + 1);
    }
    // An entry whose alternatives all fail is no hit; shorter endings are
    // not tried.
    return kCorGrmNotFound;
  }
  return kCorGrmNotFound;
}
