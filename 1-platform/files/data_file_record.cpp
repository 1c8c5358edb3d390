#include "1-platform/files/data_file_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string_view>
#include <tuple>
#include <vector>

#include "1-platform/files/replace_file.h"
#include "1-platform/files/user_cache_folder.h"

namespace {

struct Listed {
  unsigned long long size = 0;
  unsigned long crc = 0;
};

// A file's state: a file replaced or rewritten is checked again.
using FileState = std::tuple<std::string, dev_t, ino_t, off_t, long long, long>;

// A sound check kept from an earlier run: the record's line it was made
// against and the file's state then (device, inode, size, change time).
struct KeptCheck {
  Listed listed;
  unsigned long long device = 0, inode = 0, size = 0;
  long long ctimeSec = 0, ctimeNsec = 0;
  bool operator==(const KeptCheck& other) const {
    return listed.size == other.listed.size && listed.crc == other.listed.crc && device == other.device &&
           inode == other.inode && size == other.size && ctimeSec == other.ctimeSec && ctimeNsec == other.ctimeNsec;
  }
};

std::mutex g_mutex;
// A folder's record as last read, with the state of DATA.SUM then, and the
// checks kept for its files.
struct FolderRecord {
  std::tuple<dev_t, ino_t, off_t, long long, long> state{};
  std::map<std::string, Listed> listed;
  bool keptRead = false;
  std::map<std::string, KeptCheck> kept;  // by name
};
std::map<std::string, FolderRecord> g_records;  // by folder
std::map<FileState, std::string> g_answers;     // "" when sound
std::vector<std::string> g_damaged;
long g_readThrough = 0;
// Change times advance in ticks: a file changed again within the tick of a
// check would look unchanged, so only a file this much older is kept.
long long g_settleSeconds = 2;

std::string FolderWithSlash(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

std::string BaseNameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A small text file read whole ("" when it cannot be read): the record
// and the kept checks are read at every start, and a stream per line cost
// more than the reading.
std::string ReadRecordText(const std::string& path) {
  std::string text;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    char chunk[8192];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
    std::fclose(file);
  }
  return text;
}

// Takes the next line of TEXT from AT (without its '\n'); false at the end.
bool NextRecordLine(std::string_view text, std::size_t& at, std::string_view& line) {
  if (at >= text.size()) return false;
  const std::size_t end = std::min(text.find('\n', at), text.size());
  line = text.substr(at, end - at);
  at = end + 1;
  return true;
}

// Splits a line into its blank-separated fields; false unless there are
// at least COUNT of them (more are ignored).
bool RecordFields(std::string_view line, std::string_view* fields, std::size_t count) {
  constexpr std::string_view kBlanks = " \t\r\v\f";
  std::size_t at = 0;
  for (std::size_t i = 0; i < count; ++i) {
    at = line.find_first_not_of(kBlanks, at);
    if (at == std::string_view::npos) return false;
    const std::size_t end = std::min(line.find_first_of(kBlanks, at), line.size());
    fields[i] = line.substr(at, end - at);
    at = end;
  }
  return true;
}

// A whole field as a decimal number; false for anything else.
template <typename Number>
bool RecordNumber(std::string_view field, Number& value) {
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  return error == std::errc() && end == field.data() + field.size();
}

// A field of eight hex digits.
bool RecordCrc(std::string_view field, unsigned long& crc) {
  if (field.size() != 8) return false;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), crc, 16);
  return error == std::errc() && end == field.data() + field.size();
}

// The folder's record, read again only when DATA.SUM changed; a folder
// without one lists nothing. Called with g_mutex held.
const std::map<std::string, Listed>& RecordOf(const std::string& folder) {
  const std::string recordPath = folder + "/" + kDataRecordFile;
  struct stat info {};
  decltype(FolderRecord::state) state{};
  if (::stat(recordPath.c_str(), &info) == 0)
    state = {info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
  auto found = g_records.find(folder);
  if (found != g_records.end() && found->second.state == state) return found->second.listed;
  FolderRecord& record = g_records[folder];
  record.state = state;
  g_answers.clear();  // they were given against the old record
  record.listed.clear();
  const std::string text = ReadRecordText(recordPath);
  std::size_t at = 0;
  std::string_view line, fields[3];
  while (NextRecordLine(text, at, line)) {
    if (line.empty() || line[0] == '#') continue;
    Listed entry;
    if (!RecordFields(line, fields, 3) || !RecordNumber(fields[1], entry.size) ||
        !RecordCrc(fields[2], entry.crc))
      continue;
    record.listed[std::string(fields[0])] = entry;
  }
  return record.listed;
}

// The CRC-32 of the first SIZE bytes of FD; false when they cannot be read.
// Called with g_mutex held.
bool Checksum(int fd, unsigned long long size, unsigned long* crc) {
  // Reused: a fresh large buffer per file costs its zeroing and page faults.
  static unsigned char buffer[1 << 16];
  ++g_readThrough;
  uLong sum = crc32(0L, Z_NULL, 0);
  for (unsigned long long done = 0; done < size;) {
    const size_t want = static_cast<size_t>(std::min<unsigned long long>(sizeof buffer, size - done));
    const ssize_t got = ::pread(fd, buffer, want, static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    sum = crc32(sum, buffer, static_cast<uInt>(got));
    done += static_cast<unsigned long long>(got);
  }
  *crc = sum;
  return true;
}

// Checks kept between runs: reading every listed file through at each start
// cost more than translating a line. One file per data folder in the user's
// cache, "NAME SIZE CRC DEVICE INODE FILESIZE CTIME CTIMENSEC" a line after
// a magic line and before "END" with the CRC-32 of all before it; a file
// that does not hold up is ignored whole.
constexpr const char* kKeptMagic = "TRN-DATA-CHECKS 1";

std::string KeptChecksPath(const std::string& folder) {
  const std::string cache = UserCacheFolder();
  if (cache.empty()) return {};
  std::error_code error;
  std::string absolute = std::filesystem::absolute(folder, error).lexically_normal().string();
  if (error) absolute = folder;
  while (absolute.size() > 1 && absolute.back() == '/') absolute.pop_back();
  uint64_t hash = 0xcbf29ce484222325ULL;  // FNV-1a: the same name in every run
  for (const char c : absolute) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  char name[24];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
  return cache + "checks/" + name + ".txt";
}

unsigned long TextCrc(const std::string& text) {
  return crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
}

std::string KeptChecksText(const std::map<std::string, KeptCheck>& kept) {
  std::string text = std::string(kKeptMagic) + "\n";
  char line[160];
  for (const auto& [name, check] : kept) {
    std::snprintf(line, sizeof line, " %llu %08lx %llu %llu %llu %lld %lld\n", check.listed.size, check.listed.crc,
                  check.device, check.inode, check.size, check.ctimeSec, check.ctimeNsec);
    text += name + line;
  }
  std::snprintf(line, sizeof line, "END %08lx\n", TextCrc(text));
  return text + line;
}

std::map<std::string, KeptCheck> ReadKeptChecks(const std::string& path) {
  const std::string content = ReadRecordText(path);
  std::size_t at = 0;
  std::string_view line;
  if (!NextRecordLine(content, at, line) || line != kKeptMagic) return {};
  std::string text = std::string(line) + "\n";
  std::map<std::string, KeptCheck> kept;
  std::string_view fields[8];
  while (NextRecordLine(content, at, line)) {
    if (line.rfind("END ", 0) == 0) {
      char expected[16];
      std::snprintf(expected, sizeof expected, "%08lx", TextCrc(text));
      // The END line ends the file.
      if (line.substr(4) != expected || at < content.size()) return {};
      return kept;
    }
    text.append(line).push_back('\n');
    KeptCheck check;
    if (!RecordFields(line, fields, 8) || !RecordNumber(fields[1], check.listed.size) ||
        !RecordCrc(fields[2], check.listed.crc) || !RecordNumber(fields[3], check.device) ||
        !RecordNumber(fields[4], check.inode) || !RecordNumber(fields[5], check.size) ||
        !RecordNumber(fields[6], check.ctimeSec) || !RecordNumber(fields[7], check.ctimeNsec))
      return {};
    kept[std::string(fields[0])] = check;
  }
  return {};  // no END line: cut short
}

KeptCheck KeptCheckOf(const Listed& listed, const struct stat& info) {
  KeptCheck check;
  check.listed = listed;
  check.device = static_cast<unsigned long long>(info.st_dev);
  check.inode = static_cast<unsigned long long>(info.st_ino);
  check.size = static_cast<unsigned long long>(info.st_size);
  check.ctimeSec = info.st_ctim.tv_sec;
  check.ctimeNsec = info.st_ctim.tv_nsec;
  return check;
}

FolderRecord& KeptChecksOf(const std::string& folder) {
  FolderRecord& record = g_records[folder];
  if (!record.keptRead) {
    record.keptRead = true;
    const std::string path = KeptChecksPath(folder);
    if (!path.empty()) record.kept = ReadKeptChecks(path);
  }
  return record;
}

// Keeps a sound check of a file whose last change has settled; a cache, so
// a failed write only means the file is read through again next time.
void KeepCheck(const std::string& folder, const std::string& name, const KeptCheck& check) {
  struct timespec now {};
  clock_gettime(CLOCK_REALTIME, &now);
  if (check.ctimeSec + g_settleSeconds >= static_cast<long long>(now.tv_sec)) return;
  FolderRecord& record = KeptChecksOf(folder);
  const auto known = record.kept.find(name);
  if (known != record.kept.end() && known->second == check) return;
  record.kept[name] = check;
  const std::string path = KeptChecksPath(folder);
  if (path.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  FileReplacement file;
  file.SetSync(false);
  if (file.Open(path) && file.Write(KeptChecksText(record.kept))) file.Commit();
}

void NoteLocked(const std::string& message) {
  for (const std::string& known : g_damaged)
    if (known == message) return;
  g_damaged.push_back(message);
}

}  // namespace

bool CheckDataFile(const std::string& path, std::string* why, int fd) {
  std::lock_guard lock(g_mutex);
  const std::string folder = FolderWithSlash(path), name = BaseNameOf(path);
  const std::map<std::string, Listed>& record = RecordOf(folder);
  const auto listed = record.find(name);
  if (listed == record.end()) return true;

  int ownFd = -1;
  if (fd < 0) {
    ownFd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    fd = ownFd;
  }
  std::string answer;
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0) {
    answer = path + " cannot be read: " + std::strerror(errno);
  } else {
    const FileState state{path, info.st_dev, info.st_ino, info.st_size, info.st_ctim.tv_sec, info.st_ctim.tv_nsec};
    const auto known = g_answers.find(state);
    const KeptCheck now = KeptCheckOf(listed->second, info);
    if (known != g_answers.end()) {
      answer = known->second;
    } else if (const FolderRecord& kept = KeptChecksOf(folder);
               kept.kept.count(name) != 0 && kept.kept.at(name) == now) {
      g_answers[state] = answer;  // sound, as an earlier run found it
    } else {
      unsigned long crc = 0;
      const auto size = static_cast<unsigned long long>(info.st_size);
      if (size != listed->second.size)
        answer = path + " is damaged: it holds " + std::to_string(size) + " bytes, the data build wrote " +
                 std::to_string(listed->second.size);
      else if (!Checksum(fd, size, &crc))
        answer = path + " cannot be read: " + std::strerror(errno);
      else if (crc != listed->second.crc)
        answer = path + " is damaged: its checksum differs from the one the data build recorded";
      else
        KeepCheck(folder, name, now);
      g_answers[state] = answer;
    }
  }
  if (ownFd >= 0) ::close(ownFd);
  if (answer.empty()) return true;
  NoteLocked(answer);
  if (why != nullptr) *why = answer;
  return false;
}

long DataFilesReadThrough() {
  std::lock_guard lock(g_mutex);
  return g_readThrough;
}

void ForgetDataFileChecks() {
  std::lock_guard lock(g_mutex);
  g_records.clear();
  g_answers.clear();
}

void SetDataCheckSettleSeconds(long long seconds) {
  std::lock_guard lock(g_mutex);
  g_settleSeconds = seconds;
}

bool IsRecordedDataFile(const std::string& path) {
  std::lock_guard lock(g_mutex);
  return RecordOf(FolderWithSlash(path)).count(BaseNameOf(path)) != 0;
}

bool UpdateDataRecord(const std::string& path, const std::string& bytes) {
  std::lock_guard lock(g_mutex);
  const std::string folder = FolderWithSlash(path);
  const std::string name = BaseNameOf(path);
  if (RecordOf(folder).count(name) == 0) return true;
  const std::string recordPath = folder + "/" + kDataRecordFile;
  std::ifstream in(recordPath, std::ios::binary);
  std::string text, line;
  while (std::getline(in, line)) {
    std::string first;
    std::istringstream(line) >> first;
    text += (first == name && line[0] != '#' ? DataRecordLine(name, bytes) : line) + "\n";
  }
  if (!in.eof()) return false;
  return ReplaceFileContents(recordPath, text);
}

void NoteDamagedDataFile(const std::string& message) {
  std::lock_guard lock(g_mutex);
  NoteLocked(message);
}

std::string DamagedDataFiles() {
  std::lock_guard lock(g_mutex);
  std::string all;
  for (const std::string& message : g_damaged) all += message + "\n";
  return all;
}

std::string DataRecordLine(const std::string& name, const std::string& bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // crc32 takes at most 4 GiB a call.
  for (size_t done = 0; done < bytes.size();) {
    const size_t piece = std::min<size_t>(bytes.size() - done, 1u << 30);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + done), static_cast<uInt>(piece));
    done += piece;
  }
  char hex[16];
  std::snprintf(hex, sizeof hex, "%08lx", static_cast<unsigned long>(crc));
  return name + " " + std::to_string(bytes.size()) + " " + hex;
}
