/*
 * Finds the stored count of a key by an index seek in a table that lies in slots owned by the
 * caller. Open turns the language number into a .DBF and a .CDX path and passes them to OpenTable,
 * which fills the members behind Held(). Seek then reads through those members until Close or the
 * destructor lets go of the table.
 */
#include "4-translation/engine/corrections/correct_tw.h"

#include <climits>

#include "4-translation/engine/corrections/correct.h"
#include "4-translation/engine/corrections/space_trim.h"

namespace {

// The decimal count of a numeric field: leading white space skipped, digits
// read up to the first other character; 0 without digits.
int ParseCount(std::string_view text) {
  // " 12 " gives 12 and "-5" gives -5; a blank field gives 0.
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Clamping after each digit also keeps the next multiplication by ten within long long,
    // however long the field is.
    if (value > INT_MAX) value = INT_MAX;  // a count beyond the int range is clamped
  }
  return static_cast<int>(negative ? -value : value);
}

}  // namespace

CCorrectTW::~CCorrectTW() { Close(); }

std::filesystem::path CCorrectTW::GetFullPath(int languageNumber) const {
  const std::filesystem::path folder =
      m_context != nullptr ? m_context->programFolder : std::filesystem::path();
  return folder / GetFileName(languageNumber);
}

std::string CCorrectTW::GetFileName(int) const { return "TW"; }

std::string CCorrectTW::GetTableName(const std::string& fileName) const { return fileName; }

int CCorrectTW::Open(int languageNumber, CODE4* code, DATA4** dataSlot, INDEX4** indexSlot) {
  const std::filesystem::path path = GetFullPath(languageNumber);
  const std::string table = GetTableName(path.filename().string());
  // This returns before OpenTable, so a table that is already held stays open.
  if (table.empty()) return 0;
  const std::filesystem::path folder = path.parent_path();
  return OpenTable(folder / (table + ".DBF"), folder / (table + ".CDX"), code, dataSlot, indexSlot);
}

int CCorrectTW::OpenTable(const std::filesystem::path& tablePath, const std::filesystem::path& indexPath,
                          CODE4* code, DATA4** dataSlot, INDEX4** indexSlot) {
  static constexpr std::string_view kFields[] = {"ANGL", "CETNOST"};
  const TableOpening how{.readOnly = true, .withIndex = true, .requiredFields = kFields};
  return OpenHeldTable(Held(), how, tablePath, indexPath, code, dataSlot, indexSlot, m_context);
}

void CCorrectTW::Close() { CloseHeldTable(Held()); }

int CCorrectTW::IsOpen() const { return m_pCode != nullptr && m_ppData != nullptr && m_ppIndex != nullptr; }

int CCorrectTW::CheckError(int messageId) { return CheckConnectionError(m_pCode, messageId, m_context); }

int CCorrectTW::Seek(std::string_view key, std::string& angl, int& count) const {
  angl.clear();
  count = 0;
  // IsOpen tests only the held pointers; the handle in the caller's slot can still be null.
  if (!IsOpen() || *m_ppData == nullptr) return 0;
  DATA4* data = *m_ppData;
  const int found = d4seek(data, key);
  // A failed seek shows no message; the negative code is reset so that later calls on the
  // connection do not meet it.
  if (found != r4success && found != r4after) {
    if (m_pCode->errorCode < 0) m_pCode->errorCode = 0;
    return 0;
  }
  if (const FIELD4* field = d4field(data, "ANGL")) angl = std::string(TrimPadding(f4str(field)));
  if (const FIELD4* field = d4field(data, "CETNOST")) count = ParseCount(f4str(field));
  // With 2, angl and count are those of the next greater key.
  return found == r4success ? 1 : 2;
}
