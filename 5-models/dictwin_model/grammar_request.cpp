/*
 * Tidies a grammar query and fills the result list for it, skipping the search when the last one
 * is repeated. Run compares the query exactly as given and does not normalize it, so a differing
 * space counts as a new query.
 */
#include "5-models/dictwin_model/grammar_request.h"

#include "5-models/dictwin_model/find_array.h"
#include "5-models/dictwin_model/grammar_view.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"
#include "2-foundation/string_table.h"

namespace {

constexpr int kStrLanguageNames = 2000;

}  // namespace

std::string NormalizeGrammarQuery(std::string_view word) {
  const std::vector<std::string> words = SplitWords(word);
  if (words.empty()) return {};
  std::string out;
  // At least one word was found, so front and back have a character to read. "  to   go " becomes
  // " to go ".
  if (word.front() == ' ') out += ' ';
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) out += ' ';
    out += words[i];
  }
  if (word.back() == ' ') out += ' ';
  return out;
}

bool CGrammarRequest::Run(CTrnEngine& engine, CFindArrayAll& all, const std::string& query, int direction,
                          const std::string& translations, const IniProfile& profile) {
  // The list may have been emptied since (a new dictionary window): then
  // the same query is searched again.
  if (query == lastQuery_ && direction == lastDirection_ && all.GetSize() > 0) return true;
  lastQuery_ = query;
  lastDirection_ = direction;
  ++searches_;
  const std::string language = LoadResourceString(kStrLanguageNames + engine.GetCurrentLanguageIndex());
  CMoreWrd* phrases = engine.OpenExampleTables() != 0 ? &engine.MoreWrd() : nullptr;
  // Without phrase tables the list is emptied and given the translations first; BuildGrammarView
  // then receives a null phrases pointer.
  if (phrases == nullptr) {
    all.DeleteAll();
    all.AddWordAndTranslation(direction, translations, query);
  }
  BuildGrammarView(all, phrases, &engine.SearchBuffer(), direction, language, query, 0, profile);
  return all.GetSize() > 0;
}
