/*
 * Parses a string file into a table sorted by number and answers look-ups from it. A load builds
 * its text buffer and entries locally and moves them in under the exclusive lock only at the end,
 * so a reader sees the old table or the new one, not a mixture. Look-ups share the lock and use a
 * binary search, which needs the entries sorted with one per id; loading and setting a string both
 * keep that order.
 */
#include "2-foundation/string_table.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>

#include "2-foundation/code_page.h"

namespace {

// Appends the text with the escapes of the file form undone.
void AppendUnescapedString(std::string_view text, std::string& out) {
  // Each round copies the run before the next backslash and then handles the character after it,
  // which the loop's own step passes. Of two backslashes followed by an n, the pair gives one
  // backslash and the n stays a letter.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t slash = text.find('\\', i);
    if (slash == std::string_view::npos || slash + 1 == text.size()) {
      out.append(text.substr(i));
      return;
    }
    out.append(text.substr(i, slash - i));
    i = slash + 1;
    switch (text[i]) {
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
}

bool IsAsciiStringText(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

bool ParseId(std::string_view digits, int& id) {
  // Nine digits at most: 999999999 still fits an int, so the sum below cannot overflow.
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
  // Read whole with one buffer: the file is read at every start.
  std::string content;
  bool read = false;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    char chunk[16384];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) content.append(chunk, got);
    read = std::ferror(file) == 0;
    std::fclose(file);
  }
  // A failed open or read ends here, before LoadText can replace the table. An empty file counts
  // as read and leaves an empty table.
  if (!read) {
    if (error) *error = "cannot read the string table " + path.string();
    return false;
  }
  std::string lineError;
  const bool ok = LoadText(content, &lineError);
  if (!ok && error) *error = path.string() + ": " + lineError;
  return ok;
}

bool StringTable::LoadText(std::string_view utf8, std::string* error) {
  std::string text;
  text.reserve(utf8.size());
  std::vector<Entry> entries;
  bool ok = true;
  int lineNumber = 0;
  std::size_t pos = 0;
  // A byte order mark left in place would make the first line's number fail to parse.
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
      // Only the first bad line is reported; its number also counts blank and '#' lines.
      if (ok && error) *error = "line " + std::to_string(lineNumber) + " is not <number><TAB><text>";
      ok = false;
      continue;
    }
    const std::size_t offset = text.size();
    AppendUnescapedString(line.substr(tab + 1), text);
    // Most interface texts are ASCII, which code page 1250 keeps as it is.
    const std::string_view added = std::string_view(text).substr(offset);
    if (!IsAsciiStringText(added)) {
      // The argument is a view into text, so the result is held in its own string before the
      // replace changes that buffer.
      const std::string converted = Utf8ToCodePage(added, "CP1250");
      text.replace(offset, std::string::npos, converted);
    }
    entries.push_back(Entry{id, static_cast<uint32_t>(offset), static_cast<uint32_t>(text.size() - offset)});
  }
  // By id; of the lines with one id the last counts.
  const auto byId = [](const Entry& a, const Entry& b) { return a.id < b.id; };
  if (!std::is_sorted(entries.begin(), entries.end(), byId))
    std::stable_sort(entries.begin(), entries.end(), byId);
  // Compacts in place, relying on the stable sort to keep equal ids in file order. Ids 5, 5, 7
  // give kept = 1, then the second 5 overwrites slot 0, then 7 goes to slot 1 and kept ends at 2.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (kept > 0 && entries[kept - 1].id == entries[i].id)
      entries[kept - 1] = entries[i];
    else
      entries[kept++] = entries[i];
  }
  entries.resize(kept);
  std::unique_lock lock(mutex_);
  text_ = std::move(text);
  entries_ = std::move(entries);
  return ok;
}

bool StringTable::Lookup(int id, std::string& text) const {
  std::shared_lock lock(mutex_);
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                   [](const Entry& entry, int wanted) { return entry.id < wanted; });
  if (it == entries_.end() || it->id != id) {
    text.clear();
    return false;
  }
  // Copied while the shared lock is held, because a later Set may move the buffer.
  text.assign(text_, it->offset, it->length);
  return true;
}

std::string StringTable::Get(int id) const {
  std::string text;
  Lookup(id, text);
  return text;
}

void StringTable::Set(int id, std::string text) {
  // Locked before the offset is taken: it must be the place where the append below puts the text.
  std::unique_lock lock(mutex_);
  // The text goes to the buffer's end; a replaced one's bytes stay unused.
  const Entry entry{id, static_cast<uint32_t>(text_.size()), static_cast<uint32_t>(text.size())};
  text_.append(text);
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                   [](const Entry& e, int wanted) { return e.id < wanted; });
  if (it != entries_.end() && it->id == id)
    *it = entry;
  else
    entries_.insert(it, entry);
}

void StringTable::Clear() {
  std::unique_lock lock(mutex_);
  text_.clear();
  entries_.clear();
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
