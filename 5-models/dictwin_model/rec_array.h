#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The rows of the parallel-list dialog: one dictionary entry per row, its
// four fields (headword, translation, TYPE, CLEN) held as one text joined
// by the character 1, as the search lists store them.
class CRecArray {
 public:
  virtual ~CRecArray() = default;

  void AddRow(std::string_view headword, std::string_view translation, std::string_view type,
              std::string_view clen);
  // Splits row index at its first three separators (the fourth field is the
  // rest; missing fields stay empty). False, with every field empty, for an
  // index outside the rows.
  bool GetRow(int index, std::string& headword, std::string& translation, std::string& type,
              std::string& clen) const;
  int GetSize() const { return static_cast<int>(rows_.size()); }
  void RemoveAll() { rows_.clear(); }

 private:
  std::vector<std::string> rows_;
};

// The three row lists of the program: 0 and 1 for the search lists, 2 for
// the look-up history, each shown by the parallel-list dialog in the mode
// of its number. Process-wide, user-interface thread only.
inline constexpr int kHistoryRows = 2;
extern std::array<CRecArray, 3> g_CrossLists;
// The last queries of the list search (0), of the field or type search (1)
// and of the grammar request (2), their directions and list positions.
extern std::array<std::string, 3> g_LastListSearch;
extern std::array<int, 3> g_LastSearchDirection;
extern std::array<int, 3> g_CrossListPosition;

// Empties the last queries and zeroes their directions and positions (a
// new dictionary window starts with none).
void ResetLastListSearches();
// Empties the look-up history and its row list.
void ClearLookupHistory();

// The clipboard text of the list's copy command: one line per row,
// "headword \\ translation" and CR LF, each side trimmed of spaces and tabs
// at both ends. The texts may be in any one encoding (the dialog hands in
// UTF-8).
std::string CrossListCopyText(const std::vector<std::pair<std::string, std::string>>& rows);
