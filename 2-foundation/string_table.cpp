#include "2-foundation/string_table.h"

#include <fstream>
#include <mutex>
#include <sstream>

#include "2-foundation/code_page.h"

namespace {

// Undoes the escapes of the file form.
std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out.push_back(text[i]);
      continue;
    }
    switch (text[++i]) {
      case 'n':
        out.push_back('\n');
        break;
      case 't':
        out.push_back('\t');
        break;
      case '\\':
        out.push_back('\\');
        break;
      default:  // not an escape: keep it as written
        out.push_back('\\');
        out.push_back(text[i]);
    }
  }
  return out;
}

bool IsAsciiStringText(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

bool ParseId(std::string_view digits, int& id) {
  if (digits.empty() || digits.size() > 9) return false;
  id = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    id = id * 10 + (c - '0');
  }
  return true;
}

}  // namespace

bool StringTable::LoadFile(const std::filesystem::path& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read the string table " + path.string();
    return false;
  }
  std::ostringstream content;
  content << in.rdbuf();
  std::string lineError;
  const bool ok = LoadText(content.str(), &lineError);
  if (!ok && error) *error = path.string() + ": " + lineError;
  return ok;
}

bool StringTable::LoadText(std::string_view utf8, std::string* error) {
  std::map<int, std::string> strings;
  bool ok = true;
  int lineNumber = 0;
  std::size_t pos = 0;
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
  while (pos < utf8.size()) {
    std::size_t end = utf8.find('\n', pos);
    if (end == std::string_view::npos) end = utf8.size();
    std::string_view line = utf8.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    int id = 0;
    if (tab == std::string_view::npos || !ParseId(line.substr(0, tab), id)) {
      if (ok && error) *error = "line " + std::to_string(lineNumber) + " is not <number><TAB><text>";
      ok = false;
      continue;
    }
    std::string text = Unescape(line.substr(tab + 1));
    // Most interface texts are ASCII, which code page 1250 keeps as it is.
    strings[id] = IsAsciiStringText(text) ? std::move(text) : Utf8ToCodePage(text, "CP1250");
  }
  std::unique_lock lock(mutex_);
  strings_ = std::move(strings);
  return ok;
}

bool StringTable::Lookup(int id, std::string& text) const {
  std::shared_lock lock(mutex_);
  const auto it = strings_.find(id);
  if (it == strings_.end()) {
    text.clear();
    return false;
  }
  text = it->second;
  return true;
}

std::string StringTable::Get(int id) const {
  std::string text;
  Lookup(id, text);
  return text;
}

void StringTable::Set(int id, std::string text) {
  std::unique_lock lock(mutex_);
  strings_[id] = std::move(text);
}

void StringTable::Clear() {
  std::unique_lock lock(mutex_);
  strings_.clear();
}

StringTable& Strings() {
  static StringTable table;
  return table;
}

bool LoadStringTable(const std::filesystem::path& dataDir, char letter, std::string* error) {
  return Strings().LoadFile(dataDir / "strings" / (std::string(1, letter) + ".txt"), error);
}

void LoadResourceString(std::string& text, int id) { Strings().Lookup(id, text); }

std::string LoadResourceString(int id) { return Strings().Get(id); }
