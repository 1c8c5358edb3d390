#pragma once

#include <string>
#include <string_view>

class CFindArrayAll;
class CTrnEngine;
class IniProfile;

// The dictionary window's request for the grammar window: the query made
// tidy, the headword's translations, and the search with its memory of the
// last query.

// Trims the word and joins its words with single spaces; one space goes
// back in front when it began with spaces and one at the end when it ended
// with them (a trailing space asks for whole words). Empty when the word
// holds no word.
std::string NormalizeGrammarQuery(std::string_view word);

// Runs grammar searches into the dictionary window's all-results list. A
// request for the query and direction of the last one shows what the list
// still holds without searching again.
class CGrammarRequest {
 public:
  // True when the list holds something to show. translations: the
  // headword's translations, shown when the phrase tables cannot be
  // opened.
  bool Run(CTrnEngine& engine, CFindArrayAll& all, const std::string& query, int direction,
           const std::string& translations, const IniProfile& profile);
  // Searches run so far (a repeated request runs none).
  int Searches() const { return searches_; }
  // The query and direction of the last request; -1 before the first.
  const std::string& LastQuery() const { return lastQuery_; }
  int LastDirection() const { return lastDirection_; }

 private:
  std::string lastQuery_;
  int lastDirection_ = -1;
  int searches_ = 0;
};
