/*
 * Runs the dictionary's list, field and type searches and keeps their results in row lists 0 and
 * 1, with a parallel array of record numbers. ListSearch follows translations to the other
 * direction and back to gather related headwords, while FieldSearch and TypeSearch read the
 * records in sequence through Scan. Both ways end in StoreSorted, which sorts by key and refills
 * the list. Repeating a query in the same direction shows the stored rows. The searches move the
 * engine's position, so they note the current record first and return to it.
 */
#include "5-models/dictwin_model/search_lists.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "5-models/dictwin_model/rec_array.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/letters.h"
#include "2-foundation/sort_keys.h"
#include "2-foundation/string_helpers.h"
#include "1-platform/ui/event_pump.h"

namespace {

// The records of the rows of g_CrossLists 0 and 1, row by row.
std::array<std::vector<int>, 2> g_SearchRecords;

bool ValidList(int list) { return list == 0 || list == 1; }

// Compares the first n bytes (all when n <= 0) as unsigned: <0, 0, >0.
int CompareKeys(const std::string& a, const std::string& b, int n) {
  if (n <= 0) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
  const size_t length = std::min({static_cast<size_t>(n), a.size(), b.size()});
  return std::memcmp(a.data(), b.data(), length);
}

// The reverse direction's CLEN filter: the classes A, B, C and P of the
// first entry, every other character a blank.
std::string ClenFilter(std::string clen) {
  for (char& c : clen)
    if (c != 'A' && c != 'B' && c != 'C' && c != 'P') c = ' ';
  return clen;
}

// An empty filter lets everything through; otherwise one shared character is enough.
bool PassesFilter(const std::string& clen, const std::string& filter) {
  return filter.empty() || clen.find_first_of(filter) != std::string::npos;
}

}  // namespace

// Takes the compare length from a alone, so both items must have the same one; SetCompareLength
// sees to that before sorting.
bool ComparePolew(const polew& a, const polew& b) {
  const int n = a.compareLength;
  const int headwords = CompareKeys(a.headwordKey, b.headwordKey, n);
  if (headwords != 0) return headwords < 0;
  return CompareKeys(a.translationKey, b.translationKey, n) < 0;
}

void CSortArrayList::SetCompareLength(int n) {
  for (polew& item : items_) item.compareLength = n;
}

void CSortArrayList::Sort() {
  const size_t count = items_.size();
  if (count < 2) return;
  // Shell sort with gaps 1, 4, 13 and so on. For 10 items the loop climbs to 13, and the division
  // then gives passes with gaps 4 and 1. Items with equal keys may change their order.
  size_t gap = 1;
  while (gap <= count) gap = 3 * gap + 1;
  for (gap /= 3; gap >= 1; gap /= 3) {
    for (size_t i = gap; i < count; ++i) {
      for (size_t j = i - gap;; j -= gap) {
        if (!ComparePolew(items_[j + gap], items_[j])) break;
        std::swap(items_[j + gap], items_[j]);
        // Leaves before j -= gap could go below zero, which would wrap round in an unsigned index.
        if (j < gap) break;
      }
    }
  }
}

// Replaces both texts by their sort keys in place, so callers must pass copies. The flag is true
// for exactly one of the two: the headword in direction 0, the translation otherwise.
void MakePairSortKeys(int direction, int languageIndex, std::string& headword, std::string& translation) {
  MakeSortKey(languageIndex, headword, direction == 0);
  MakeSortKey(languageIndex, translation, direction != 0);
}

// Two entries belong together when these keys are equal. Text from the parenthesis on and outer
// blanks play no part, so "bank (river)" and "bank " match.
std::string SearchMatchKey(std::string_view text, bool searchOn) {
  std::string key = GetTextBeforeParenthesis(text);
  TrimLeft(key);
  TrimRight(key);
  if (searchOn) key = LowerLeadingChars(true, key.data(), 4);
  return key;
}

void ClearSearchList(int list) {
  if (!ValidList(list)) return;
  // Rows and records must be emptied together, since SearchRowRecord trusts a row's number only
  // while both have the same size.
  g_CrossLists[static_cast<size_t>(list)].RemoveAll();
  g_SearchRecords[static_cast<size_t>(list)].clear();
}

void AddSearchRow(int list, const std::string& headword, const std::string& translation, const std::string& type,
                  const std::string& clen, int record) {
  if (!ValidList(list)) return;
  g_CrossLists[static_cast<size_t>(list)].AddRow(headword, translation, type, clen);
  g_SearchRecords[static_cast<size_t>(list)].push_back(record);
}

// Gives 0 for an unknown list, a row outside the list, or rows that came in without records, so 0
// has to be read as "no record".
int SearchRowRecord(int list, int row) {
  if (!ValidList(list)) return 0;
  const std::vector<int>& records = g_SearchRecords[static_cast<size_t>(list)];
  // Rows and records are added together; a list filled otherwise has none.
  if (g_CrossLists[static_cast<size_t>(list)].GetSize() != static_cast<int>(records.size())) return 0;
  return row >= 0 && row < static_cast<int>(records.size()) ? records[static_cast<size_t>(row)] : 0;
}

// The queries are forgotten along with the rows, so that the next search for the same word counts
// as a new one.
void ClearStoredSearchResults() {
  for (int list : {0, 1}) {
    ClearSearchList(list);
    g_LastListSearch[static_cast<size_t>(list)].clear();
  }
}

// ---- The searches ----

void CDicSearch::PositionOn(const std::string& text) {
  if (engine_.HasLoupField()) {
    std::string word = text;
    if (engine_.SearchOn() && engine_.SearchCount() == 0 && !word.empty())
      word[0] = static_cast<char>(ToLowerChar(static_cast<unsigned char>(word[0])));
    engine_.FindHeadword(word, 0);
  } else {
    std::string key = text;
    // ToSortKey changes its argument, hence the copy in key.
    engine_.ToSortKey(key, engine_.GetDirection() == 0 ? 1 : 0);
    engine_.SeekWord(key, 0);
    engine_.GoGroupStart();
  }
}

// Reads the current entry without moving. With clenBlank an empty CLEN becomes " ", so that it can
// still meet a filter that contains blanks.
CDicSearch::Row CDicSearch::ReadRow(bool clenBlank) {
  Row row;
  engine_.ReadEntry(row.headword, row.translation, row.type, row.clen);
  TrimRight(row.headword);
  TrimRight(row.translation);
  TrimRight(row.type);
  TrimLeft(row.clen);
  TrimRight(row.clen);
  if (clenBlank && row.clen.empty()) row.clen = " ";
  row.record = engine_.GetRecNo();
  return row;
}

// Gathers the entries whose headword matches the word, starting at the first and stopping at the
// first that differs. If even the first differs, rows stays empty and blocks B and C have nothing
// to do.
void CDicSearch::CollectBlockA(const std::string& word, std::vector<Row>& rows, std::string& filter) {
  const std::string key = MatchKey(word);
  PositionOn(word);
  Row first = ReadRow(true);
  if (MatchKey(first.headword) != key) return;
  // In direction 0 the filter stays empty, so classes restrict nothing there. Blocks B and C use
  // the same filter.
  filter = engine_.GetDirection() != 0 ? ClenFilter(first.clen) : std::string();
  rows.push_back(std::move(first));
  const size_t capacity = static_cast<size_t>(std::max(1, options_.capacity));
  while (rows.size() < capacity && engine_.SkipRecords(1) != 0) {
    Row next = ReadRow(true);
    if (MatchKey(next.headword) != key) break;
    // The second entry always counts; later ones share a class with the first.
    if (rows.size() == 1 || PassesFilter(next.clen, filter)) rows.push_back(std::move(next));
  }
}

// Looks up each translation of block A as a headword in the other direction. The engine's
// direction and record are put back at the end, and the record also when the switch fails.
void CDicSearch::CollectBlockB(const std::vector<Row>& blockA, const std::string& filter,
                               std::vector<Row>& scratch) {
  // Nothing to look up gives nothing, and no budget to divide.
  if (blockA.empty()) return;
  const int record = engine_.GetRecNo();
  if (!engine_.SwitchDirection()) {
    engine_.GoRecord(record);
    return;
  }
  const size_t capacity = static_cast<size_t>(std::max(1, options_.capacity));
  // Shares about 200 entries among the translations, at least one each: 1 row in block A gives
  // 201, 4 rows give 51, 300 rows give 1.
  const size_t budget = (blockA.size() + 200) / blockA.size();
  for (const Row& row : blockA) {
    const std::string key = MatchKey(row.translation);
    if (key.empty()) continue;
    PositionOn(row.translation);
    size_t added = 0;
    for (;;) {
      Row entry = ReadRow(true);
      if (MatchKey(entry.headword) != key) break;
      // The capacity is tested only before a translation's first entry and the budget before the
      // later ones, so scratch can end somewhat above the capacity.
      const bool room = added == 0 ? scratch.size() < capacity : added < budget;
      if (!room) break;
      if (added == 0 || PassesFilter(entry.clen, filter)) {
        scratch.push_back(std::move(entry));
        ++added;
      }
      if (engine_.SkipRecords(1) == 0) break;
    }
  }
  engine_.SwitchDirection();
  engine_.GoRecord(record);
}

// Leads back: translations of the block B entries are looked up as headwords in the original
// direction, which yields words that share a translation with the searched one. The engine is left
// at the last entry read; ListSearch restores the record.
void CDicSearch::CollectBlockC(const std::vector<Row>& scratch, const std::string& filter, size_t listed,
                               std::vector<Row>& blockC) {
  // A block B that found nothing leaves nothing to look up (and no budget).
  if (scratch.empty()) return;
  const size_t capacity = static_cast<size_t>(std::max(1, options_.capacity));
  const size_t budget = (scratch.size() + 100) / scratch.size();
  size_t lookups = 0;
  std::string previous;
  for (size_t i = 0; i < scratch.size(); ++i) {
    const std::string key = MatchKey(scratch[i].translation);
    // Only a key equal to the one directly before it is skipped. Other repeats are looked up
    // again, and ListSearch removes the doubled records.
    const bool repeated = i > 0 && key == previous;
    previous = key;
    if (repeated || key.empty()) continue;
    // With a capacity of 100 at most 33 look-ups are made. A look-up that finds no matching
    // headword counts as well.
    if (lookups >= capacity / 3 || listed + blockC.size() >= capacity) break;
    ++lookups;
    PositionOn(scratch[i].translation + " ");
    Row entry = ReadRow(true);
    if (MatchKey(entry.headword) != key) continue;
    blockC.push_back(std::move(entry));
    // The first entry is already in, so added starts at 1. With 4 scratch entries the budget is
    // 104 / 4 = 26, and the loop ends with 25 entries for this key.
    for (size_t added = 1; added + 1 < budget && listed + blockC.size() < capacity;) {
      if (engine_.SkipRecords(1) == 0) break;
      Row next = ReadRow(true);
      if (MatchKey(next.headword) != key) break;
      // An entry that fails the filter uses no budget; the skip at the top of the loop still moves
      // on.
      if (!PassesFilter(next.clen, filter)) continue;
      blockC.push_back(std::move(next));
      ++added;
    }
  }
}

// Sorts light items that carry keys, row index and record, then writes the rows in that order. The
// list's old content is replaced even when rows is empty.
void CDicSearch::StoreSorted(int list, std::vector<Row> rows, bool distinctHeadwords) {
  CSortArrayList sorted;
  sorted.SetSize(static_cast<int>(rows.size()));
  const int direction = engine_.GetDirection();
  const int language = engine_.GetCurrentLanguageIndex();
  for (size_t i = 0; i < rows.size(); ++i) {
    polew& item = sorted[static_cast<int>(i)];
    item.row = static_cast<int>(i);
    item.headwordKey = rows[i].headword;
    item.translationKey = rows[i].translation;
    MakePairSortKeys(direction, language, item.headwordKey, item.translationKey);
    item.record = rows[i].record;
  }
  sorted.SetCompareLength(options_.sortLength);
  sorted.Sort();
  ClearSearchList(list);
  const std::string* previous = nullptr;
  for (int i = 0; i < sorted.GetSize(); ++i) {
    const polew& item = sorted[i];
    // Compares neighbours in sorted order by their full key, so of several entries with one
    // headword the first in that order is kept. The pointer stays valid because sorted no longer
    // changes.
    if (distinctHeadwords && previous != nullptr && *previous == item.headwordKey) continue;
    previous = &item.headwordKey;
    const Row& row = rows[static_cast<size_t>(item.row)];
    // The record travels with its row, whatever sorts or searches follow.
    AddSearchRow(list, row.headword, row.translation, row.type, row.clen, item.record);
  }
}

CDicSearch::Run CDicSearch::ListSearch(const std::string& word) {
  Run run;
  if (!engine_.IsDictionaryOpen()) return run;
  const int direction = engine_.GetDirection();
  // A new word or direction invalidates the stored rows. The query is remembered before the
  // search; if nothing is found the list stays empty, and the same query searches again.
  if (word != g_LastListSearch[0] || direction != g_LastSearchDirection[0]) {
    ClearSearchList(0);
    g_LastListSearch[0] = word;
    g_LastSearchDirection[0] = direction;
  }
  run.returnRecord = engine_.GetRecNo();
  if (g_CrossLists[0].GetSize() > 0) {
    run.show = run.stored = true;
    return run;
  }
  if (word.empty()) return run;
  std::vector<Row> blockA, scratch, blockC;
  std::string filter;
  CollectBlockA(word, blockA, filter);
  CollectBlockB(blockA, filter, scratch);
  // The extra 1 holds back one place of the capacity, so block C fills up one entry earlier.
  CollectBlockC(scratch, filter, blockA.size() + 1, blockC);
  // Block C in record order, each record once.
  std::sort(blockC.begin(), blockC.end(), [](const Row& a, const Row& b) { return a.record < b.record; });
  // unique removes only neighbours, which is why the sort by record has to come first. Headwords
  // found in both block A and block C are merged later by StoreSorted.
  blockC.erase(std::unique(blockC.begin(), blockC.end(),
                           [](const Row& a, const Row& b) { return a.record == b.record; }),
               blockC.end());
  std::vector<Row> rows = std::move(blockA);
  rows.insert(rows.end(), std::make_move_iterator(blockC.begin()), std::make_move_iterator(blockC.end()));
  StoreSorted(0, std::move(rows), true);
  engine_.GoRecord(run.returnRecord);
  run.show = g_CrossLists[0].GetSize() > 0;
  return run;
}

// Field and type searches share list 1, so the kind of the stored result has to match as well as
// the word and the direction.
bool CDicSearch::Stale(const std::string& word, int kind) const {
  return resultKind_ != kind || word != g_LastListSearch[1] || engine_.GetDirection() != g_LastSearchDirection[1];
}

// Clears a stale result and remembers the new query, or offers the stored rows. False means that
// the caller has to search. The kind stays 0 until the caller sets it after its search.
bool CDicSearch::ShowStored(const std::string& word, bool stale, Run& run) {
  if (stale) {
    resultKind_ = 0;
    ClearSearchList(1);
    g_LastListSearch[1] = word;
    g_LastSearchDirection[1] = engine_.GetDirection();
  }
  run.returnRecord = engine_.GetRecNo();
  if (g_CrossLists[1].GetSize() == 0) return false;
  run.show = run.stored = true;
  return true;
}

CDicSearch::Run CDicSearch::FieldSearch(const std::string& word, ProgressSink* progress,
                                        const HitCounter& count) {
  Run run;
  if (!engine_.IsDictionaryOpen()) return run;
  if (ShowStored(word, Stale(word, 1), run)) return run;
  if (!word.empty()) run = Scan(word, nullptr, progress, count);
  resultKind_ = 1;
  return run;
}

CDicSearch::Run CDicSearch::TypeSearch(const std::string& word, const std::string& typeSet, bool settingsChanged,
                                       ProgressSink* progress, const HitCounter& count) {
  Run run;
  if (!engine_.IsDictionaryOpen()) return run;
  // The type set is not compared with the previous one, so the caller must report a change of it
  // through settingsChanged, or the old rows appear again.
  if (ShowStored(word, settingsChanged || Stale(word, 2), run)) return run;
  // An empty word is accepted here as long as a type set is given, unlike in FieldSearch.
  if (!word.empty() || !typeSet.empty()) run = Scan(word, &typeSet, progress, count);
  resultKind_ = 2;
  return run;
}

// Reads the dictionary record by record and collects hits up to the capacity. If the user stops
// it, the hits found so far are still stored and shown; with none, the result is nothingFound.
CDicSearch::Run CDicSearch::Scan(const std::string& word, const std::string* typeSet, ProgressSink* progress,
                                 const HitCounter& count) {
  Run run;
  run.returnRecord = engine_.GetRecNo();
  const bool forward = engine_.GetDirection() == 0;
  // The word as typed, with its first letter's case turned, and with a
  // small first letter; a leading blank asks for a word start.
  std::string v1 = word;
  const bool wordStart = !v1.empty() && v1[0] == ' ';
  TrimLeft(v1);
  std::string v2 = v1, v3 = v1;
  if (!v1.empty()) {
    // The second variant also lowers the remaining letters: "house" gives "House", "House" gives
    // "house", and "HOUSE" gives "house". The third changes only the first letter, so "HOUSE"
    // gives "hOUSE".
    StrToLower(v2.data());
    const unsigned char first = static_cast<unsigned char>(v1[0]);
    if (!IsUpperChar(first)) v2[0] = static_cast<char>(ToUpperChar(static_cast<unsigned char>(v2[0])));
    v3[0] = static_cast<char>(ToLowerChar(first));
  }
  for (std::string* variant : {&v1, &v2, &v3}) {
    // The blank goes back in only now, because the case changes above needed the letter at index
    // 0.
    if (wordStart) variant->insert(0, " ");
    engine_.ToSortKey(*variant, forward ? 1 : 0);
  }
  std::string k = v1;
  TrimLeft(k);
  // Drops the first character, leaving the part that does not depend on that letter's case. A key
  // of one character is kept, as it would otherwise become empty.
  if (k.size() > 1) k.erase(0, 1);

  engine_.SelectIndexTag(0);
  std::vector<Row> hits;
  const size_t capacity = static_cast<size_t>(std::max(1, options_.capacity));
  engine_.GoTop();
  if (engine_.SetSequentialRead(1) == 0) {
    // Only the first call asks for a restart; later ones continue behind the previous hit.
    for (int restart = 1;; restart = 0) {
      const int found = typeSet != nullptr ? engine_.ScanFindByType(restart, v1, v2, k, v3, *typeSet, progress)
                                           : engine_.ScanFind(restart, v1, v2, k, v3, progress);
      if (found == 0) break;
      Row row = ReadRow(false);
      // During the sequential read the record number comes from the read counter, so it replaces
      // the one ReadRow took.
      row.record = engine_.GetSequentialReadCount();
      hits.push_back(std::move(row));
      if (count) count(static_cast<int>(hits.size()));
      if (hits.size() >= capacity) break;
    }
    engine_.SetSequentialRead(0);
  }
  // An Esc that ended the scan is not handed on to the window.
  if (EventPump* pump = GetEventPump(); pump != nullptr && pump->Peek() == EventPump::Pending::EscapeKey)
    pump->Discard();
  // The index tag is selected again before the return to the record, also when sequential reading
  // could not start.
  engine_.SelectIndexTag(1);
  engine_.GoRecord(run.returnRecord);
  if (hits.empty()) {
    run.nothingFound = true;
    return run;
  }
  // Entries with equal headwords all stay here, unlike in the list search, since each is a hit of
  // its own.
  StoreSorted(1, std::move(hits), false);
  run.show = true;
  return run;
}
