/*
 * Tidies a query for the grammar list, gathers a headword's translations from neighbouring
 * dictionary entries, and runs the search. The gathering moves the shared engine's cursor, and its
 * direction on request, and puts both back before returning. Run remembers the last query and
 * direction, so an unchanged request returns at once while the list still has rows. The
 * translations passed to it fill the list when the phrase tables cannot be opened.
 */
#include "dictwin/model/grammar_request.h"

#include "dictwin/model/find_array.h"
#include "dictwin/model/grammar_view.h"
#include "engine/trn_engine.h"
#include "foundation/letters.h"
#include "foundation/string_helpers.h"
#include "foundation/string_table.h"

namespace {

constexpr int kMaxVisited = 300;
constexpr int kStrLanguageNames = 2000;

}  // namespace

std::string NormalizeGrammarQuery(std::string_view word) {
  const std::vector<std::string> words = SplitWords(word);
  if (words.empty()) return {};
  std::string out;
  // At least one word was found, so front() and back() are valid here; "  big   dog " becomes "
  // big dog ".
  if (word.front() == ' ') out += ' ';
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) out += ' ';
    out += words[i];
  }
  if (word.back() == ' ') out += ' ';
  return out;
}

std::string TranslationHeadword(std::string_view headword) {
  std::string text(headword.substr(0, headword.find('(')));
  TrimRight(text);
  if (!text.empty()) text[0] = static_cast<char>(ToLowerChar(static_cast<unsigned char>(text[0])));
  return text;
}

std::string CollectTranslations(CTrnEngine& engine, bool swap, int record, int row, const std::string& word,
                                bool* swappedOut) {
  const int remembered = engine.GetRecNo();
  engine.GoRecord(record);
  if (row > 0) engine.SkipEntries(row);
  // Only a switch that worked is switched back; the other direction's
  // index starts on the same record.
  const int standing = engine.GetRecNo();
  const bool swapped = swap && engine.SwitchDirection() != 0;
  if (swapped) engine.GoRecord(standing);
  if (swappedOut != nullptr) *swappedOut = swapped;
  const std::string wanted = TranslationHeadword(word);
  std::string source, target, type, clen;
  int visited = 0;
  // Back to the first neighbour with the same headword.
  int back = 0;
  // With matches on entries 7 to 9 and the start on 9, this walk reads 9, 8, 7 and 6, then steps
  // forward to 7; the second walk reads 7 to 10. That makes 8 visits, and both walks draw on the
  // same limit of 300.
  while (visited < kMaxVisited) {
    engine.ReadEntry(source, target, type, clen);
    ++visited;
    if (TranslationHeadword(source) != wanted) {
      // With back at 0 the starting entry itself does not match: the cursor stays, and the second
      // walk ends on it with an empty result.
      if (back > 0) engine.SkipEntries(1);
      break;
    }
    if (engine.SkipEntries(-1) == 0) break;
    ++back;
  }
  std::string result;
  while (visited < kMaxVisited) {
    engine.ReadEntry(source, target, type, clen);
    ++visited;
    if (TranslationHeadword(source) != wanted) break;
    TrimRight(target);
    if (!target.empty()) result += (result.empty() ? "" : ", ") + target;
    if (engine.SkipEntries(1) == 0) break;
  }
  // The direction goes back before the record, so the cursor is placed under the direction the
  // caller had.
  if (swapped) engine.SwitchDirection();
  engine.GoRecord(remembered);
  return result;
}

bool CGrammarRequest::Run(CTrnEngine& engine, CFindArrayAll& all, const std::string& query, int direction,
                          const std::string& translations, const IniProfile& profile) {
  // The list may have been emptied since (a new dictionary window): then
  // the same query is searched again.
  if (query == lastQuery_ && direction == lastDirection_ && all.GetSize() > 0) return true;
  // Stored before the search, yet a search that leaves the list empty is run again on the same
  // request, because the test above also needs a filled list.
  lastQuery_ = query;
  lastDirection_ = direction;
  ++searches_;
  const std::string language = LoadResourceString(kStrLanguageNames + engine.GetCurrentLanguageIndex());
  CMoreWrd* phrases = engine.OpenExampleTables() != 0 ? &engine.MoreWrd() : nullptr;
  if (phrases == nullptr) {
    all.DeleteAll();
    all.AddWordAndTranslation(direction, translations, query);
  }
  BuildGrammarView(all, phrases, &engine.SearchBuffer(), direction, language, query, 0, profile);
  return all.GetSize() > 0;
}
