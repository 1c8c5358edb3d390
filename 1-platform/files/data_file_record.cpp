#include "1-platform/files/data_file_record.h"

#include "1-platform/files/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <tuple>
#include <vector>

namespace {

struct Listed {
  unsigned long long size = 0;
  unsigned long crc = 0;
};

// A file's state: a file replaced or rewritten is checked again.
using FileState = std::tuple<std::string, dev_t, ino_t, off_t, long long, long>;

std::mutex g_mutex;
// A folder's record as last read, with the state of DATA.SUM then.
struct FolderRecord {
  std::tuple<dev_t, ino_t, off_t, long long, long> state{};
  std::map<std::string, Listed> listed;
};
std::map<std::string, FolderRecord> g_records;  // by folder
std::map<FileState, std::string> g_answers;     // "" when sound
std::vector<std::string> g_damaged;

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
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
  std::ifstream in(recordPath, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, crcText;
    Listed entry;
    if (!(fields >> name >> entry.size >> crcText) || crcText.size() != 8) continue;
    char* end = nullptr;
    entry.crc = std::strtoul(crcText.c_str(), &end, 16);
    if (end != crcText.c_str() + 8) continue;
    record.listed[name] = entry;
  }
  return record.listed;
}

// The CRC-32 of the first SIZE bytes of FD; false when they cannot be read.
bool Checksum(int fd, unsigned long long size, unsigned long* crc) {
  std::vector<unsigned char> buffer(1 << 20);
  uLong sum = crc32(0L, Z_NULL, 0);
  for (unsigned long long done = 0; done < size;) {
    const size_t want = static_cast<size_t>(std::min<unsigned long long>(buffer.size(), size - done));
    const ssize_t got = ::pread(fd, buffer.data(), want, static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    sum = crc32(sum, buffer.data(), static_cast<uInt>(got));
    done += static_cast<unsigned long long>(got);
  }
  *crc = sum;
  return true;
}

void NoteLocked(const std::string& message) {
  for (const std::string& known : g_damaged)
    if (known == message) return;
  g_damaged.push_back(message);
}

}  // namespace

bool CheckDataFile(const std::string& path, std::string* why, int fd) {
  std::lock_guard lock(g_mutex);
  const std::map<std::string, Listed>& record = RecordOf(FolderOf(path));
  const auto listed = record.find(NameOf(path));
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
    if (known != g_answers.end()) {
      answer = known->second;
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
      g_answers[state] = answer;
    }
  }
  if (ownFd >= 0) ::close(ownFd);
  if (answer.empty()) return true;
  NoteLocked(answer);
  if (why != nullptr) *why = answer;
  return false;
}

bool IsRecordedDataFile(const std::string& path) {
  std::lock_guard lock(g_mutex);
  return RecordOf(FolderOf(path)).count(NameOf(path)) != 0;
}

bool UpdateDataRecord(const std::string& path, const std::string& bytes) {
  std::lock_guard lock(g_mutex);
  const std::string folder = FolderOf(path);
  const std::string name = NameOf(path);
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
