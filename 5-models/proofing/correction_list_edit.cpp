/*
 * Edits a correction list in memory for the dialogs. Adding and replacing share one function, and
 * the checks come before the list is touched; saving is left to the caller.
 */
#include "5-models/proofing/correction_list_edit.h"

#include <string>

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool InList(const WordPairList& list, int index) { return index >= 0 && index < static_cast<int>(list.size()); }

}  // namespace

bool AddReplacement(WordPairList& list, std::string_view word, std::string_view replacement) {
  return ReplaceReplacement(list, -1, word, replacement);
}

bool ReplaceReplacement(WordPairList& list, int selected, std::string_view word, std::string_view replacement) {
  word = Trimmed(word);
  replacement = Trimmed(replacement);
  // An '=' would end the word early when the list is read back.
  if (word.empty() || replacement.empty() || word.find('=') != std::string_view::npos) return false;
  // The text is copied before the list changes, so the views may point into the list's own
  // entries.
  s_WordPair pair{std::string(word), std::string(replacement)};
  if (selected == -1) {
    // Duplicates are not looked for. When the saved list is opened the first entry of a word
    // counts, so a repeated word added at the end has no effect.
    list.push_back(std::move(pair));
    return true;
  }
  if (!InList(list, selected)) return false;
  list[selected] = std::move(pair);
  return true;
}

bool DeletePair(WordPairList& list, int selected) {
  if (!InList(list, selected)) return false;
  list.erase(list.begin() + selected);
  return true;
}

bool AddException(WordPairList& list, std::string_view word) {
  word = Trimmed(word);
  if (word.empty() || word.find('=') != std::string_view::npos) return false;
  list.push_back({std::string(word), "1"});
  return true;
}
