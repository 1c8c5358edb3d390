#include "2-foundation/ini_profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "2-foundation/letters.h"
#include "1-platform/files/replace_file.h"

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Names compare without regard to case, with the Central European case pair
// so that accented section names from the string resources match too.
bool SameName(std::string_view a, std::string_view b) {
  a = Trim(a);
  b = Trim(b);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (ToLowerLetter(static_cast<unsigned char>(a[i]), 0) !=
        ToLowerLetter(static_cast<unsigned char>(b[i]), 0))
      return false;
  return true;
}

// The form under which a section is indexed: trimmed, its letters lowered
// as SameName compares them.
std::string IndexKey(std::string_view name) {
  name = Trim(name);
  std::string key(name);
  for (char& c : key) c = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(c), 0));
  return key;
}

// The section name of a "[name]" line, or false for any other line.
bool SectionOf(std::string_view line, std::string_view& name) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return false;
  line.remove_prefix(1);
  const std::size_t close = line.find(']');
  name = line.substr(0, close);
  return true;
}

// Key and value of a "key=value" line, or false for any other line.
bool EntryOf(std::string_view line, std::string_view& key, std::string_view& value) {
  const std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() == ';') return false;
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = line.substr(0, eq);
  value = line.substr(eq + 1);
  return true;
}

bool HasBreak(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

bool ValidNames(std::string_view section, std::string_view key, std::string_view value) {
  const std::string_view trimmedKey = Trim(key);
  return !HasBreak(section) && !HasBreak(key) && !HasBreak(value) && section.find(']') == section.npos &&
         !trimmedKey.empty() && trimmedKey.find('=') == trimmedKey.npos && trimmedKey.front() != '[' &&
         trimmedKey.front() != ';';
}

// The read run this thread is in (0: none) and how deeply its scopes nest.
std::atomic<std::uint64_t> g_lastReadRun{0};
thread_local std::uint64_t t_readRun = 0;
thread_local int t_readRunDepth = 0;

}  // namespace

IniProfile::ReadRun::ReadRun() {
  if (t_readRunDepth++ == 0) t_readRun = ++g_lastReadRun;
}

IniProfile::ReadRun::~ReadRun() {
  if (--t_readRunDepth == 0) t_readRun = 0;
}

std::uint64_t IniProfile::ReadRun::Current() { return t_readRun; }

IniProfile::IniProfile(std::filesystem::path path) : path_(std::move(path)) {}

void IniProfile::SetPath(std::filesystem::path path) { PointAt(std::move(path), false); }

void IniProfile::SetPathInMemory(std::filesystem::path path) { PointAt(std::move(path), true); }

void IniProfile::PointAt(std::filesystem::path path, bool inMemory) {
  std::lock_guard lock(mutex_);
  path_ = std::move(path);
  inMemory_ = inMemory;
  loaded_ = false;
  lines_.clear();
  sections_.clear();
}

std::filesystem::path IniProfile::Path() const {
  std::lock_guard lock(mutex_);
  return path_;
}

IniProfile::Stamp IniProfile::ReadStamp() const {
  Stamp stamp;
  struct stat info {};
  if (path_.empty() || stat(path_.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return stamp;
  stamp.exists = true;
  stamp.device = info.st_dev;
  stamp.inode = info.st_ino;
  stamp.size = static_cast<std::uint64_t>(info.st_size);
  stamp.modified = info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec;
  stamp.changed = info.st_ctim.tv_sec * 1000000000LL + info.st_ctim.tv_nsec;
  return stamp;
}

void IniProfile::Refresh(bool forWrite) const {
  if (loaded_ && inMemory_) return;  // what the file held at first, and the writes since
  if (loaded_ && !forWrite && t_readRun != 0 && checkedRun_ == t_readRun) return;
  const Stamp now = ReadStamp();
  checkedRun_ = t_readRun;
  if (loaded_ && now == stamp_) return;
  lines_.clear();
  sections_.clear();
  crlf_ = false;
  mark_ = false;
  stamp_ = now;
  loaded_ = true;
  unreadable_ = false;
  if (!now.exists) return;
  std::ifstream in(path_, std::ios::binary);
  std::ostringstream content;
  if (!in || !(content << in.rdbuf())) {
    // Reads give defaults, but a write must not replace what could not be read.
    unreadable_ = content.str().empty() && now.size > 0 && !inMemory_;
    if (content.str().empty()) return;
  }
  const std::string text = content.str();
  std::size_t pos = 0;
  // A byte-order mark is kept for the save; a repeated one (a file joined
  // from marked pieces) is dropped, or it would hide the first section.
  while (text.compare(pos, 3, "\xEF\xBB\xBF") == 0) {
    pos += 3;
    mark_ = true;
  }
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
      crlf_ = true;  // keep the file's own line ends
    }
    lines_.push_back(std::move(line));
    pos = end + 1;
  }
  IndexSections();
}

void IniProfile::IndexSections() const {
  sections_.clear();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    std::string_view name;
    if (SectionOf(lines_[i], name)) sections_.emplace(IndexKey(name), i);  // the first of a name counts
  }
}

std::size_t IniProfile::SectionLine(std::string_view section) const {
  const auto found = sections_.find(IndexKey(section));
  return found == sections_.end() || found->second >= lines_.size() ? lines_.size() : found->second;
}

bool IniProfile::FindValue(std::string_view section, std::string_view key, std::string& value) const {
  // Only the first section of the name counts, up to the next section.
  std::string_view name, lineKey, lineValue;
  for (std::size_t i = SectionLine(section) + 1; i < lines_.size(); ++i) {
    const std::string& line = lines_[i];
    if (SectionOf(line, name)) return false;
    if (EntryOf(line, lineKey, lineValue) && SameName(lineKey, key)) {
      lineValue = Trim(lineValue);
      if (lineValue.size() >= 2 && (lineValue.front() == '"' || lineValue.front() == '\'') &&
          lineValue.back() == lineValue.front())
        lineValue = lineValue.substr(1, lineValue.size() - 2);
      value.assign(lineValue);
      return true;
    }
  }
  return false;
}

std::string IniProfile::GetProfileString(std::string_view section, std::string_view key,
                                         std::string_view defaultValue) const {
  std::lock_guard lock(mutex_);
  Refresh();
  std::string value;
  if (!FindValue(section, key, value)) value.assign(defaultValue);
  return value;
}

int IniProfile::GetProfileInt(std::string_view section, std::string_view key, int defaultValue) const {
  std::string value;
  {
    std::lock_guard lock(mutex_);
    Refresh();
    if (!FindValue(section, key, value) || value.empty()) return defaultValue;
  }
  std::size_t i = 0;
  bool negative = false;
  if (value[i] == '-' || value[i] == '+') negative = value[i++] == '-';
  std::uint32_t number = 0;  // wraps like the 32-bit original
  if (i + 1 < value.size() && value[i] == '0' && (value[i + 1] == 'x' || value[i + 1] == 'X')) {
    for (i += 2; i < value.size(); ++i) {
      const char c = value[i];
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) break;
      number = number * 16 + static_cast<std::uint32_t>(digit);
    }
  } else {
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
      number = number * 10 + static_cast<std::uint32_t>(value[i] - '0');
  }
  if (negative) number = 0u - number;
  return static_cast<int>(number);
}

bool IniProfile::WriteProfileInt(std::string_view section, std::string_view key, int value) {
  return WriteProfileString(section, key, std::to_string(value));
}

bool IniProfile::WriteProfileString(std::string_view section, std::string_view key, std::string_view value) {
  if (!ValidNames(section, key, value)) return false;
  std::lock_guard lock(mutex_);
  if (path_.empty() && !inMemory_) return false;
  Refresh(true);
  if (unreadable_) return false;
  const std::string entry = std::string(Trim(key)) + "=" + std::string(value);

  // The first section of the name: its key, or its last entry line.
  const std::size_t sectionLine = SectionLine(section);
  std::size_t lastEntry = sectionLine;
  std::string_view name, lineKey, lineValue;
  for (std::size_t i = sectionLine + 1; i < lines_.size(); ++i) {
    std::string& line = lines_[i];
    if (SectionOf(line, name)) break;
    if (!Trim(line).empty()) lastEntry = i;
    if (EntryOf(line, lineKey, lineValue) && SameName(lineKey, key)) {
      std::string changed = std::string(lineKey) + "=" + std::string(value);
      // The same value again: the file stays as it is.
      if (changed == line) return true;
      std::swap(line, changed);
      if (Saved()) return true;
      std::swap(line, changed);
      return false;
    }
  }
  if (sectionLine != lines_.size()) {
    // A new key at the end of its section; the sections after it move on.
    const std::size_t at = lastEntry + 1;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), entry);
    for (auto& [sectionName, line] : sections_)
      if (line >= at) ++line;
    if (Saved()) return true;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(at));
    for (auto& [sectionName, line] : sections_)
      if (line > at) --line;
    return false;
  }
  // A new section at the end of the file.
  const std::size_t before = lines_.size();
  if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
  lines_.push_back("[" + std::string(Trim(section)) + "]");
  lines_.push_back(entry);
  sections_.emplace(IndexKey(section), lines_.size() - 2);
  if (Saved()) return true;
  sections_.erase(IndexKey(section));
  lines_.resize(before);
  return false;
}

bool IniProfile::Saved() {
  if (inMemory_) return true;
  if (!Save(lines_)) {
    loaded_ = false;  // read the file again next time
    return false;
  }
  stamp_ = ReadStamp();
  return true;
}

bool IniProfile::Save(const std::vector<std::string>& lines) const {
  std::string content = mark_ ? "\xEF\xBB\xBF" : "";
  for (const std::string& line : lines) content.append(line).append(crlf_ ? "\r\n" : "\n");

  // A settings file that is a link to another file: rewrite the file the
  // link points to and keep the link.
  std::filesystem::path target = path_;
  std::error_code ec;
  if (std::filesystem::is_symlink(path_, ec)) {
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path_, ec);
    if (!ec) target = resolved;
  }
  if (!syncWrites_) {
    // A temporary copy is rewritten in place: a rename over it would make
    // some file systems write the new file to the disk at once.
    const int fd = open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    struct stat info {};
    if (fd >= 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
      bool ok = true;
      for (std::size_t written = 0; ok && written < content.size();) {
        const ssize_t n = pwrite(fd, content.data() + written, content.size() - written, off_t(written));
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) written += static_cast<std::size_t>(n);
      }
      ok = ok && ftruncate(fd, off_t(content.size())) == 0;
      ok = close(fd) == 0 && ok;
      return ok;
    }
    if (fd >= 0) close(fd);
  }
  FileReplacement file;
  file.SetSync(syncWrites_);
  return file.Open(target.string()) && file.Write(content) && file.Commit();
}

void IniProfile::SetSyncWrites(bool sync) {
  std::lock_guard<std::mutex> lock(mutex_);
  syncWrites_ = sync;
}

IniProfile& Profile() {
  static IniProfile profile;
  return profile;
}

namespace {

std::string NormalPath(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) absolute = path;
  return absolute.lexically_normal().string();
}

}  // namespace

IniProfile& SharedProfile(const std::filesystem::path& path) {
  const std::string key = NormalPath(path);
  const std::filesystem::path user = Profile().Path();
  if (!user.empty() && NormalPath(user) == key) return Profile();
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<IniProfile>> profiles;
  std::lock_guard<std::mutex> lock(mutex);
  std::unique_ptr<IniProfile>& profile = profiles[key];
  if (!profile) profile = std::make_unique<IniProfile>(path);
  return *profile;
}
