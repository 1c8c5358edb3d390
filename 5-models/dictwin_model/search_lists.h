#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CTrnEngine;
class ProgressSink;

// The dictionary window's search lists without a window: the list search
// (the typed word's entries and the words reached through their
// translations), the field search (every headword that contains the word)
// and the type search (the same, among entries of chosen TYPE codes). A
// result is a row list of g_CrossLists (5-models/dictwin_model/rec_array.h), list 0
// for the list search and list 1 for the other two, each row held with the
// record of its entry; a repeated search with the same word and direction
// shows the stored result again without reading the dictionary.

// One element of the sortable record list: an entry's row, the collation
// keys of its headword and translation, and its record.
struct polew {
  int row = -1;
  std::string headwordKey;
  std::string translationKey;
  int record = -1;
  int compareLength = 0;  // leading characters compared; 0 or less: all
};

// True when a goes before b: by headword key, then by translation key,
// over a's compare length (bytes compared unsigned).
bool ComparePolew(const polew& a, const polew& b);

// The sortable record list: a Shell sort with the gaps 3h + 1, not stable.
class CSortArrayList {
 public:
  void SetSize(int count) { items_.resize(count > 0 ? static_cast<size_t>(count) : 0); }
  int GetSize() const { return static_cast<int>(items_.size()); }
  polew& operator[](int i) { return items_[static_cast<size_t>(i)]; }
  const polew& operator[](int i) const { return items_[static_cast<size_t>(i)]; }
  void SetCompareLength(int n);
  void Sort();

 private:
  std::vector<polew> items_;
};

// The collation keys of a headword and its translation: the headword side
// in its language's order, the other side in the Czech one.
void MakePairSortKeys(int direction, int languageIndex, std::string& headword, std::string& translation);
// What a search compares of a text: the part before its first "(",
// trimmed, with its first four characters lowered when searchOn (the
// profile's SEARCHON).
std::string SearchMatchKey(std::string_view text, bool searchOn);

// The stored results: rows with their records, list 0 or 1.
void ClearSearchList(int list);
void AddSearchRow(int list, const std::string& headword, const std::string& translation, const std::string& type,
                  const std::string& clen, int record);
// The record of a result row; 0 when there is none.
int SearchRowRecord(int list, int row);
// Drops both stored results and their queries (after an entry command).
void ClearStoredSearchResults();

// The three searches over the engine. User-interface thread only; a scan
// looks at the event pump once per record, and Esc ends it.
class CDicSearch {
 public:
  struct Options {
    int capacity = 1000;  // NUMLIST: rows of a result at most
    int sortLength = 0;   // SORTLISTNUM: the compare length of the sort
    bool searchOn = false;
  };
  // What a search came to.
  struct Run {
    bool show = false;          // a result list is there to show
    bool stored = false;        // the result of an earlier search, shown again
    bool nothingFound = false;  // a scan found nothing (message 1003)
    int returnRecord = 0;       // the current record when nothing is chosen
  };
  // Counts hits as they come (the progress dialog's count).
  using HitCounter = std::function<void(int)>;

  explicit CDicSearch(CTrnEngine& engine) : engine_(engine) {}
  void SetOptions(const Options& options) { options_ = options; }
  const Options& GetOptions() const { return options_; }

  Run ListSearch(const std::string& word);
  Run FieldSearch(const std::string& word, ProgressSink* progress, const HitCounter& count);
  // With the table's TYPE field the type set comes from the search-type
  // dialog; settingsChanged: its choices differ from the last ones.
  Run TypeSearch(const std::string& word, const std::string& typeSet, bool settingsChanged, ProgressSink* progress,
                 const HitCounter& count);
  // 0 none, 1 the stored field-search result is valid, 2 the type search's.
  int ResultKind() const { return resultKind_; }

 private:
  struct Row {
    std::string headword, translation, type, clen;
    int record = 0;
  };
  bool Stale(const std::string& word, int kind) const;
  // The field list's stored results for the word: dropped when stale (the
  // word, direction or settings changed); true, with `run` set to show
  // them, when some are left.
  bool ShowStored(const std::string& word, bool stale, Run& run);
  Run Scan(const std::string& word, const std::string* typeSet, ProgressSink* progress, const HitCounter& count);
  void PositionOn(const std::string& text);
  Row ReadRow(bool clenBlank);
  std::string MatchKey(std::string_view text) const { return SearchMatchKey(text, options_.searchOn); }
  void CollectBlockA(const std::string& word, std::vector<Row>& rows, std::string& filter);
  void CollectBlockB(const std::vector<Row>& blockA, const std::string& filter, std::vector<Row>& scratch);
  void CollectBlockC(const std::vector<Row>& scratch, const std::string& filter, size_t listed,
                     std::vector<Row>& blockC);
  void StoreSorted(int list, std::vector<Row> rows, bool distinctHeadwords);

  CTrnEngine& engine_;
  Options options_;
  int resultKind_ = 0;
};
