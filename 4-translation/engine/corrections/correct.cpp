/*
 * Finds the correction stored for a key, either in an indexed database table or in a text file
 * held in memory. Load opens the table or reads the file, Lookup asks the store in use, and
 * SelectVariant then cuts the value found down to the part wanted. The connection and the table
 * and index slots come from the caller, and the open table is reached through those slots.
 * Prefixes that a seek has shown to be missing are kept in m_absentKeys, which LookupInTable and
 * MayBeginKey share and Unload empties. The derived classes here supply the file and table names.
 */
#include "4-translation/engine/corrections/correct.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "4-translation/engine/corrections/text_reference.h"
#include "2-foundation/letters.h"
#include "2-foundation/string_table.h"
#include "1-platform/files/data_file_record.h"
#include "4-translation/engine/corrections/space_trim.h"

namespace {

// The text after the last '.'; empty when there is none.
std::string Extension(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

// A field's whole text; empty when the table has no such field.
std::string FieldText(DATA4* data, std::string_view name) {
  const FIELD4* field = d4field(data, name);
  return field != nullptr ? f4str(field) : std::string();
}

bool HasField(DATA4* data, std::string_view name) { return d4fieldNumber(data, name) > 0; }

}  // namespace

// Answers 1 only for a negative code. Zero and positive codes count as no error and are reset
// silently.
int CheckConnectionError(CODE4* code, int messageId, const CorrectionContext* context) {
  if (code == nullptr) return 0;
  if (code->errorCode >= 0) {
    code->errorCode = 0;
    return 0;
  }
  // With id 0 the message depends on the error code, so it must be chosen before the code is reset
  // below.
  if (messageId == 0) messageId = code->errorCode == e4open ? kOpenFailedMessageId : kDatabaseErrorMessageId;
  if (context != nullptr && context->showMessage) context->showMessage(messageId);
  code->errorCode = 0;
  return 1;
}

CCorrect::CCorrect(const CorrectionContext* context) : m_context(context) {}

CCorrect::~CCorrect() { Unload(); }

std::filesystem::path CCorrect::GetFullPath(int languageNumber) const {
  const std::filesystem::path folder =
      m_context != nullptr ? m_context->programFolder : std::filesystem::path();
  return folder / GetFileName(languageNumber);
}

std::string CCorrect::GetFileName(int languageNumber) const {
  std::string name = LoadResourceString(kGeneralCorrectionNameId);
  const char letter = GetLanguageLetter(languageNumber);
  // The value 1 from GetLanguageLetter means that the name gets no letter.
  if (letter != '\x01') name += letter;
  return name;
}

std::string CCorrect::GetTableName(const std::string& fileName) const { return Extension(fileName); }

std::string CCorrectCZL::GetFileName(int) const { return "CORRECT.CZL"; }

std::string CCorrectCZL::GetTableName(const std::string& fileName) const {
  std::string name = Extension(fileName);
  // The extension "CZL" names the table as it stands; another one gets a 4, so "ABC" would give
  // "ABC4".
  if (name != "CZL") name += "4";
  return name;
}

std::string CCorrectCOR::GetFileName(int languageNumber) const {
  std::string code = LoadResourceString(kLanguageCodeBaseId + languageNumber);
  // The extension is at most two characters: a resource text "ENG" gives "COR.EN".
  if (code.size() > 2) code.resize(2);
  return "COR." + code;
}

std::string CCorrectCOR::GetTableName(const std::string& fileName) const {
  const std::size_t dot = fileName.find('.');
  if (dot == std::string::npos) return fileName;
  std::string name = fileName.substr(0, dot) + "4";
  // "COR.EN" becomes "COR4EN", while an extension shorter than two characters is dropped, so
  // "COR.E" becomes "COR4".
  if (fileName.size() - dot - 1 >= 2) name += fileName.substr(dot + 1);
  return name;
}

std::string CCorrectNAMES::GetFileName(int) const { return "NAME.XXX"; }

std::string CCorrectNAMES::GetTableName(const std::string&) const { return "NAME"; }

std::filesystem::path CCorrect::ProgramFolder() const {
  return m_context != nullptr ? m_context->programFolder : std::filesystem::path();
}

int CCorrect::Load(int languageNumber, CODE4* code, DATA4** dataSlot, INDEX4** indexSlot, short mode,
                   int withIndex) {
  // Whatever is already loaded stays, even when another language or mode is asked for. Call Unload
  // first to switch.
  if (IsLoaded()) return 1;
  const std::filesystem::path path = GetFullPath(languageNumber);
  if (mode == kTableThenText || mode == kTableOnly) {
    const std::filesystem::path folder = path.parent_path();
    const std::string table = GetTableName(path.filename().string());
    // A file name without an extension can give an empty table name; the table is then not tried,
    // and the mode decides whether the text file is.
    if (!table.empty() && OpenTable(folder / (table + ".DBF"), folder / (table + ".CDX"), code, dataSlot,
                                    indexSlot, withIndex) == 1) {
      m_strDatPath = folder / (table + ".DAT");
      return 1;
    }
    if (mode == kTableOnly) return 0;
  }
  return LoadText(path);
}

// The members change only after the whole read has succeeded, so a failure leaves the object as it
// was. A file longer than kMaxTextBytes is read up to that limit.
int CCorrect::LoadText(const std::filesystem::path& path) {
  if (!CheckDataFile(path.string())) return 0;
  std::ifstream file(path, std::ios::binary);
  if (!file) return 0;
  file.seekg(0, std::ios::end);
  const std::streamoff length = file.tellg();
  if (length < 0) return 0;
  file.seekg(0, std::ios::beg);
  const std::size_t wanted = std::min<std::size_t>(static_cast<std::size_t>(length), kMaxTextBytes);
  std::string text(wanted, '\0');
  file.read(text.data(), static_cast<std::streamsize>(wanted));
  if (static_cast<std::size_t>(file.gcount()) != wanted) return 0;
  m_text = std::move(text);
  m_hasText = true;
  // The text ends at its first zero byte.
  m_textLength = std::strlen(m_text.c_str());
  // Built over the same bytes that FindInText and MayBeginKey search, so the offsets it hands out
  // fit their views.
  m_lineHeads.Build(std::string_view(m_text.data(), m_textLength));
  return 1;
}

int CCorrect::OpenTable(const std::filesystem::path& tablePath, const std::filesystem::path& indexPath,
                        CODE4* code, DATA4** dataSlot, INDEX4** indexSlot, int withIndex) {
  // ROD is not required: Seek returns it empty when the table has no such field.
  static constexpr std::string_view kFields[] = {"ORIG", "TRANSL", "GRAM"};
  const TableOpening how{.readOnly = true, .withIndex = withIndex != 0, .requiredFields = kFields};
  return OpenHeldTable(Held(), how, tablePath, indexPath, code, dataSlot, indexSlot, m_context);
}

void CCorrect::CloseTable() { CloseHeldTable(Held()); }

int CCorrect::CheckError(int messageId) { return CheckConnectionError(m_pCode, messageId, m_context); }

void CCorrect::Unload() {
  CloseTable();
  // Absence was shown for the table now closed; another table may well hold those keys.
  m_absentKeys.Clear();
  m_strDatPath.clear();
  m_text.clear();
  m_text.shrink_to_fit();
  m_textLength = 0;
  m_lineHeads.Clear();
  m_hasText = false;
}

int CCorrect::IsTableOpen() const {
  // This tests the slots' addresses, not the handles in them, so readers of the table also check
  // *m_ppData and *m_ppIndex.
  return m_pCode != nullptr && m_ppData != nullptr && m_ppIndex != nullptr;
}

int CCorrect::IsLoaded() const { return IsTableOpen() || m_hasText ? 1 : 0; }

short CCorrect::GetSource() const {
  if (IsTableOpen()) return kTableSource;
  return m_hasText ? kTextSource : kNoSource;
}

// Answers 1 for the exact key, 2 when the record reached has another key, and 0 when there is
// none. With 2 the outputs are filled from that other record. GRAM and ROD come back untrimmed.
int CCorrect::Seek(std::string_view key, std::string& orig, std::string& transl, std::string& gram,
                   std::string& rod) const {
  orig.clear();
  transl.clear();
  gram.clear();
  rod.clear();
  if (!IsTableOpen() || *m_ppData == nullptr || *m_ppIndex == nullptr) return 0;
  DATA4* data = *m_ppData;
  const int found = d4seek(data, key);
  int result = found == r4success ? 1 : found == r4after ? 2 : 0;
  if (result == 0) {
    // Left in place, the code of this seek would be reported by a later CheckError as if it were
    // new.
    if (m_pCode->errorCode < 0) m_pCode->errorCode = 0;
    return 0;
  }
  if (HasField(data, "ORIG")) {
    orig = std::string(TrimPadding(FieldText(data, "ORIG")));
    // A seek also succeeds on a key that merely begins with the one sought: "ab" can land on
    // "abc". Comparing with ORIG turns that into 2.
    if (TrimPadding(key) != orig) result = 2;
  }
  if (HasField(data, "TRANSL")) transl = std::string(TrimPadding(FieldText(data, "TRANSL")));
  gram = FieldText(data, "GRAM");
  rod = FieldText(data, "ROD");
  return result;
}

// 1 with the value; 0 when the key is not in the table (the value is left
// alone); -1 when its long value cannot be read (the value is then empty).
int CCorrect::LookupInTable(std::string_view key, std::string& value, std::string& code) const {
  code.clear();
  // Most keys sought are not there: no field is read for them (a key that
  // is there Seek seeks again and reads).
  if (!IsTableOpen() || *m_ppData == nullptr || *m_ppIndex == nullptr) return 0;
  if (m_absentKeys.Holds(*m_ppData, key)) {
    if (m_pCode->errorCode < 0) m_pCode->errorCode = 0;
    return 0;
  }
  const int sought = d4seek(*m_ppData, key);
  if (sought != r4success) {
    // No key of the index begins so: while the table stays as it is, none
    // will. A failed read proves nothing.
    if (sought == r4after || sought == r4eof) m_absentKeys.Add(*m_ppData, key);
    if (m_pCode->errorCode < 0) m_pCode->errorCode = 0;
    return 0;
  }
  std::string orig;
  std::string transl;
  std::string gram;
  // A key that is just the beginning of a longer one ends here. It must not go into m_absentKeys,
  // because MayBeginKey would then deny the longer key.
  if (Seek(key, orig, transl, gram, code) != 1) {
    code.clear();
    return 0;
  }
  // An all-blank reference means the value is the short one.
  if (TrimPadding(gram).empty()) {
    value = std::move(transl);
    return 1;
  }
  std::filesystem::path datPath = m_strDatPath;
  // A bare file name is taken from the program folder, not from the current directory.
  if (!datPath.has_parent_path()) datPath = ProgramFolder() / datPath;
  std::error_code error;
  // The error_code form does not throw; a failed check counts as no file, and the GRAM text itself
  // becomes the value.
  if (!std::filesystem::exists(datPath, error)) {
    value = std::move(gram);
    return 1;
  }
  const std::optional<std::string> text = ReadReferencedText(datPath, gram);
  if (!text) {
    value.clear();
    return -1;
  }
  value = *text;
  return 1;
}

namespace {

// The key at `candidate` begins a line's key: only blanks before it on its
// line, and after it blanks up to the double backslash that ends the key.
// `position` is then set just after that separator.
bool KeyAt(std::string_view text, std::string_view key, std::size_t candidate, std::size_t& position) {
  // Example: for key "ab" in a text starting with "  ab \\cd", the candidate is 2, j moves from 4
  // over the blank to 5, and position becomes 7, the "c".
  const std::size_t end = text.size();
  if (text.compare(candidate, key.size(), key) != 0) return false;
  std::size_t j = candidate + key.size();
  // The key must end here, so "ab" does not match a line whose key is "abc".
  if (j >= end || (text[j] != ' ' && text[j] != '\\')) return false;
  while (j < end && text[j] == ' ') ++j;
  if (j + 1 >= end || text[j] != '\\' || text[j + 1] != '\\') return false;
  std::size_t lineStart = candidate;
  while (lineStart > 0 && text[lineStart - 1] == ' ') --lineStart;
  if (lineStart != 0 && text[lineStart - 1] != '\r' && text[lineStart - 1] != '\n') return false;
  position = j + 2;
  return true;
}

}  // namespace

int CCorrect::FindInText(std::string_view key, int, std::size_t& position) const {
  position = 0;
  if (!m_hasText || key.empty()) return 0;
  const std::string_view text(m_text.data(), m_textLength);
  if (key.front() != ' ') {
    // Such a key starts where a line's blanks end: the earliest of those
    // places that begin as the key does and hold it.
    std::size_t best = std::string_view::npos;
    m_lineHeads.ForEachCandidate(key, [&](std::size_t candidate) {
      std::size_t after = 0;
      // Keeping the smallest offset makes the result independent of the order of candidates; of
      // several lines with the same key the first in the file wins.
      if (candidate < best && KeyAt(text, key, candidate, after)) {
        best = candidate;
        position = after;
      }
    });
    return best == std::string_view::npos ? 0 : 1;
  }
  std::size_t i = 0;
  while ((i = text.find(key.front(), i)) != std::string_view::npos) {
    // The increment moves the search on by one character, so a rejected blank is not tried again.
    if (KeyAt(text, key, i++, position)) return 1;
  }
  position = 0;
  return 0;
}

// Picks one part of a value such as "a<b>c": kind 0 gives "a", kind 1 gives "c", any other kind
// gives "b". Without brackets the whole value serves each kind. An empty value answers 1; an empty
// part answers 0 and leaves the trimmed whole in place.
int CCorrect::SelectVariant(std::string& value, int positionKind) {
  value = std::string(TrimPadding(value));
  if (value.empty()) return 1;
  const std::string_view whole = value;
  const std::size_t open = whole.find('<');
  const std::size_t close = whole.find('>');
  std::string_view first = whole;
  std::string_view inner = whole;
  std::string_view last = whole;
  if (open != std::string_view::npos && close != std::string_view::npos) {
    if (close < open) return 0;
    first = whole.substr(0, open);
    inner = whole.substr(open + 1, close - open - 1);
    last = whole.substr(close + 1);
  } else if (open != std::string_view::npos) {
    // With "a<b" the part after the bracket serves as both inner and last.
    first = whole.substr(0, open);
    inner = last = whole.substr(open + 1);
  } else if (close != std::string_view::npos && close > 0) {
    // With "b>c" the part before the bracket serves as both first and inner. A lone ">" at the
    // very start is not treated as a separator.
    first = inner = whole.substr(0, close);
    last = whole.substr(close + 1);
  }
  const std::string_view chosen = positionKind == 0 ? first : positionKind == 1 ? last : inner;
  if (chosen.empty()) return 0;
  value = std::string(chosen);
  return 1;
}

int CCorrect::Lookup(std::string_view key, std::string& text, std::string& code, int positionKind) const {
  code.clear();
  text = kNoText;
  if (key.empty()) return 0;
  if (IsTableOpen()) {
    // An unreadable long value (-1) also answers 0 here, but leaves the text empty instead of
    // kNoText.
    if (LookupInTable(key, text, code) != 1) return 0;
    return SelectVariant(text, positionKind);
  }
  std::size_t position = 0;
  if (FindInText(key, 0, position) == 0) return 0;
  const char* start = m_text.c_str() + position;
  std::size_t length = std::strcspn(start, "\r\n");
  // The cut comes before the variant is chosen, so brackets beyond kMaxTextValue have no effect.
  text.assign(start, std::min(length, kMaxTextValue));
  return SelectVariant(text, positionKind);
}

// False is proof that no key begins with this text; true just means that one may. Cases that
// cannot be decided, such as nothing loaded or a failed seek, therefore answer true.
bool CCorrect::MayBeginKey(std::string_view text) const {
  if (text.empty()) return true;
  if (!IsTableOpen()) {
    // A text's key is found only where a line's blanks end and the line goes
    // on as the key does: where no line goes on as the text does, no key
    // that begins with it is found. Keys opening with a blank are sought
    // anywhere.
    if (!m_hasText || text.front() == ' ') return true;
    const std::string_view lines(m_text.data(), m_textLength);
    bool found = false;
    m_lineHeads.ForEachCandidate(text, [&](std::size_t candidate) {
      found = found || lines.compare(candidate, text.size(), text) == 0;
    });
    return found;
  }
  if (*m_ppData == nullptr || *m_ppIndex == nullptr) return true;
  if (m_absentKeys.Holds(*m_ppData, text)) return false;
  const int sought = d4seek(*m_ppData, text);
  if (sought != r4after && sought != r4eof) return true;
  // A prefix that no key begins with is also no key itself, so LookupInTable can rely on the same
  // entry.
  m_absentKeys.Add(*m_ppData, text);
  if (m_pCode->errorCode < 0) m_pCode->errorCode = 0;
  return false;
}

int CCorrect::LookupText(std::string_view key, std::string& text, int positionKind) const {
  std::string code;
  return Lookup(key, text, code, positionKind);
}
