/*
 * Holds the program-wide row lists and the remembered queries, and packs each row's four fields
 * into one string. AddRow and GetRow must agree on the separator and the field order. The reset
 * functions clear the shared state, and CrossListCopyText formats rows for copying.
 */
#include "5-models/dictwin_model/rec_array.h"

#include "5-models/dictwin_model/lookup_history.h"

std::array<CRecArray, 3> g_CrossLists;
std::array<std::string, 3> g_LastListSearch;
std::array<int, 3> g_LastSearchDirection{};
std::array<int, 3> g_CrossListPosition{};

namespace {

constexpr char kFieldSeparator = '\x01';

std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  // Without this return, a text of blanks only would call substr with npos and throw.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

void CRecArray::AddRow(std::string_view headword, std::string_view translation, std::string_view type,
                       std::string_view clen) {
  // The first three fields must not contain the separator, or GetRow would split them in the wrong
  // place. In CLEN it does no harm, as the last field takes the whole rest.
  std::string row;
  row.reserve(headword.size() + translation.size() + type.size() + clen.size() + 3);
  row.append(headword).push_back(kFieldSeparator);
  row.append(translation).push_back(kFieldSeparator);
  row.append(type).push_back(kFieldSeparator);
  row.append(clen);
  rows_.push_back(std::move(row));
}

bool CRecArray::GetRow(int index, std::string& headword, std::string& translation, std::string& type,
                       std::string& clen) const {
  std::string* fields[4] = {&headword, &translation, &type, &clen};
  for (std::string* field : fields) field->clear();
  if (index < 0 || index >= GetSize()) return false;
  std::string_view rest = rows_[static_cast<size_t>(index)];
  for (int i = 0; i < 3; ++i) {
    const size_t separator = rest.find(kFieldSeparator);
    if (separator == std::string_view::npos) {
      *fields[i] = std::string(rest);
      return true;
    }
    *fields[i] = std::string(rest.substr(0, separator));
    rest.remove_prefix(separator + 1);
  }
  clen = std::string(rest);
  return true;
}

// The rows themselves stay. With the query emptied, the next non-empty word differs from it, and
// that makes the searches drop the old rows.
void ResetLastListSearches() {
  for (std::string& query : g_LastListSearch) query.clear();
  g_LastSearchDirection.fill(0);
  g_CrossListPosition.fill(0);
}

void ClearLookupHistory() {
  // The row list and the record history describe the same look-ups, so they are emptied together.
  g_CrossLists[kHistoryRows].RemoveAll();
  LookupHistory().Clear();
}

std::string CrossListCopyText(const std::vector<std::pair<std::string, std::string>>& rows) {
  std::string text;
  for (const auto& [headword, translation] : rows) {
    text.append(TrimBlanks(headword)).append(" \\\\ ").append(TrimBlanks(translation)).append("\r\n");
  }
  return text;
}
