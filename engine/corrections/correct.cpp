/*
 * Keeps a correction text file in memory and looks keys up in it by scanning. LoadText reads the
 * file once; Lookup then finds the key's line through FindInText, takes the rest of that line and
 * lets SelectVariant pick the form for the position. The derived classes change only the file and
 * table names, and LoadText reaches the file name through the virtual GetFileName. Before a load
 * the lookups fail, and a loaded store must be unloaded before another language can be read.
 */
#include "engine/corrections/correct.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "foundation/letters.h"
#include "foundation/string_table.h"

namespace {

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The text after the last '.'; empty when there is none.
std::string Extension(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

}  // namespace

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
  // A letter of 01 hex adds nothing, so the name stays as the resource gives it.
  if (letter != '\x01') name += letter;
  return name;
}

std::string CCorrect::GetTableName(const std::string& fileName) const { return Extension(fileName); }

std::string CCorrectCZL::GetFileName(int) const { return "CORRECT.CZL"; }

std::string CCorrectCZL::GetTableName(const std::string& fileName) const {
  std::string name = Extension(fileName);
  // "CORRECT.CZL" gives "CZL"; another extension such as "ENG" gives "ENG4".
  if (name != "CZL") name += "4";
  return name;
}

std::string CCorrectCOR::GetFileName(int languageNumber) const {
  std::string code = LoadResourceString(kLanguageCodeBaseId + languageNumber);
  if (code.size() > 2) code.resize(2);
  return "COR." + code;
}

std::string CCorrectCOR::GetTableName(const std::string& fileName) const {
  const std::size_t dot = fileName.find('.');
  if (dot == std::string::npos) return fileName;
  // "COR.EN" gives "COR4EN"; an extension of a single character is dropped, so "COR.E" gives
  // "COR4".
  std::string name = fileName.substr(0, dot) + "4";
  if (fileName.size() - dot - 1 >= 2) name += fileName.substr(dot + 1);
  return name;
}

std::string CCorrectNAMES::GetFileName(int) const { return "NAME.XXX"; }

std::string CCorrectNAMES::GetTableName(const std::string&) const { return "NAME"; }

int CCorrect::LoadText(int languageNumber) {
  if (IsLoaded()) return 1;
  std::ifstream file(GetFullPath(languageNumber), std::ios::binary);
  if (!file) return 0;
  file.seekg(0, std::ios::end);
  const std::streamoff length = file.tellg();
  if (length < 0) return 0;
  file.seekg(0, std::ios::beg);
  const std::size_t wanted = std::min<std::size_t>(static_cast<std::size_t>(length), kMaxTextBytes);
  std::string text(wanted, '\0');
  file.read(text.data(), static_cast<std::streamsize>(wanted));
  // A short read fails before the members are touched, so the store stays unloaded. An empty file
  // does load, which is why m_hasText is kept apart from the text.
  if (static_cast<std::size_t>(file.gcount()) != wanted) return 0;
  m_text = std::move(text);
  m_hasText = true;
  return 1;
}

void CCorrect::Unload() {
  m_text.clear();
  m_text.shrink_to_fit();
  m_hasText = false;
}

int CCorrect::IsLoaded() const { return m_hasText ? 1 : 0; }

short CCorrect::GetSource() const { return m_hasText ? kTextSource : kNoSource; }

int CCorrect::FindInText(std::string_view key, int, std::size_t& position) const {
  position = 0;
  if (!m_hasText || key.empty()) return 0;
  // The text ends at its first zero byte.
  const std::string_view text(m_text.data(), std::strlen(m_text.c_str()));
  const std::size_t end = text.size();
  std::size_t i = 0;
  while ((i = text.find(key.front(), i)) != std::string_view::npos) {
    // Moved on before the tests, so that each continue resumes one byte later instead of finding
    // the same place again.
    const std::size_t candidate = i++;
    if (text.compare(candidate, key.size(), key) != 0) continue;
    std::size_t j = candidate + key.size();
    if (j >= end || (text[j] != ' ' && text[j] != '\\')) continue;
    while (j < end && text[j] == ' ') ++j;
    if (j + 1 >= end || text[j] != '\\' || text[j + 1] != '\\') continue;
    std::size_t lineStart = candidate;
    while (lineStart > 0 && text[lineStart - 1] == ' ') --lineStart;
    if (lineStart == 0 || text[lineStart - 1] == '\r' || text[lineStart - 1] == '\n') {
      position = j + 2;
      return 1;
    }
  }
  return 0;
}

// A value with one bracket has two forms: "A<B" gives A for kind 0 and B otherwise, while "A>B"
// gives B for kind 1 and A otherwise. Without brackets the whole value serves for each kind. A
// blank value counts as found and becomes empty.
int CCorrect::SelectVariant(std::string& value, int positionKind) {
  value = std::string(TrimBlanks(value));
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
    first = whole.substr(0, open);
    inner = last = whole.substr(open + 1);
  } else if (close != std::string_view::npos && close > 0) {
    first = inner = whole.substr(0, close);
    last = whole.substr(close + 1);
  }
  const std::string_view chosen = positionKind == 0 ? first : positionKind == 1 ? last : inner;
  if (chosen.empty()) return 0;
  // The chosen view points into value, so a separate string is made before value is overwritten.
  value = std::string(chosen);
  return 1;
}

int CCorrect::Lookup(std::string_view key, std::string& text, std::string& code, int positionKind) const {
  code.clear();
  // Set first, so that a missing key leaves the mark behind.
  text = kNoTextMark;
  if (key.empty()) return 0;
  std::size_t position = 0;
  if (FindInText(key, 0, position) == 0) return 0;
  const char* start = m_text.c_str() + position;
  std::size_t length = std::strcspn(start, "\r\n");
  // The limit covers all three forms together, since the cut comes before one is picked; strcspn
  // also stops at a zero byte.
  text.assign(start, std::min(length, kMaxTextValue));
  return SelectVariant(text, positionKind);
}

int CCorrect::LookupText(std::string_view key, std::string& text, int positionKind) const {
  std::string code;
  return Lookup(key, text, code, positionKind);
}
