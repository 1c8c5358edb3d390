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

// The headword as the translations of its neighbouring entries are matched:
// cut before "(", trimmed at the right, its first letter lower-cased.
std::string TranslationHeadword(std::string_view headword);

// Every translation of a headword, joined by ", ": the entries next to the
// one `row` entries after `record` whose headwords match (at most 300
// visited). With swap the entries are read in the other direction;
// *swapped (when given) says whether the switch to it worked. The engine's
// cursor goes back to `record`.
std::string CollectTranslations(CTrnEngine& engine, bool swap, int record, int row, const std::string& word,
                                bool* swapped = nullptr);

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

 private:
  std::string lastQuery_;
  int lastDirection_ = -1;
  int searches_ = 0;
};
