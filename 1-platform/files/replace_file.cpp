#include "1-platform/files/replace_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "1-platform/files/path_parts.h"

namespace {

constexpr char kTempMark[] = ".trn-";
constexpr size_t kRandomLength = 6;
// Keeps ".NAME.trn-XXXXXX" within a file name's 255 bytes.
constexpr size_t kMaxNamePart = 200;
constexpr int kOpenAttempts = 8;
constexpr size_t kBufferBytes = 64 * 1024;

std::atomic<ReplacementObserver*> g_pObserver{nullptr};

// ".NAME.trn-": what every temporary of the target starts with.
std::string TempPrefix(const std::string& target) {
  return "." + NameOf(target).substr(0, kMaxNamePart) + kTempMark;
}

bool IsTempName(const std::string& name, const std::string& prefix) {
  if (name.size() != prefix.size() + kRandomLength || name.compare(0, prefix.size(), prefix) != 0)
    return false;
  for (size_t i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// A write lock on the whole file, not waited for; it goes with the
// descriptor, whichever process holds it.
bool TryLock(int fd) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// Six letters or digits, as mkstemp would choose them.
std::string RandomNamePart() {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char bytes[kRandomLength] = {};
  if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
    // Without the kernel's randomness the name is only less predictable;
    // O_EXCL still refuses a name that is taken.
    static std::atomic<unsigned> counter{0};
    unsigned seed = unsigned(getpid()) * 2654435761u + counter++;
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(seed >>= 3);
  }
  std::string part(kRandomLength, 'a');
  for (size_t i = 0; i < kRandomLength; ++i) part[i] = kLetters[bytes[i] % (sizeof kLetters - 1)];
  return part;
}

mode_t DefaultMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool IsReadOnlyTarget(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  // The owner's write bit counts for the superuser too, who may write anything.
  return (info.st_mode & S_IWUSR) == 0 || access(path.c_str(), W_OK) != 0;
}

std::string ErrorText(int error) {
  const char* text = strerrordesc_np(error);
  return text != nullptr ? text : "error " + std::to_string(error);
}

int RemoveStaleReplacements(const std::string& target) {
  const std::string folder = FolderOf(target), prefix = TempPrefix(target);
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return 0;
  int removed = 0;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (!IsTempName(name, prefix)) continue;
    const std::string path = folder + "/" + name;
    const int fd = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened {
    }, named{};
    // Only our own regular files, and only while the name still means the
    // file we locked.
    if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == geteuid() && TryLock(fd) &&
        lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino &&
        unlink(path.c_str()) == 0)
      ++removed;
    close(fd);
  }
  closedir(dir);
  return removed;
}

ReplacementObserver* SetReplacementObserver(ReplacementObserver* observer) {
  return g_pObserver.exchange(observer);
}

FileReplacement::~FileReplacement() { Abandon(); }

bool FileReplacement::Fail(int error) {
  if (error_ == 0) error_ = error != 0 ? error : EIO;
  return false;
}

bool FileReplacement::Open(const std::string& target, SpecialTarget special) {
  Abandon();
  error_ = 0;
  target_ = target;
  stream_ = false;
  if (target.empty() || target.back() == '/') return Fail(EISDIR);
  struct stat followed {};
  if (stat(target.c_str(), &followed) == 0 && !S_ISREG(followed.st_mode) && !S_ISDIR(followed.st_mode)) {
    // A rename would put a regular file in place of a device or a pipe.
    const bool streamable = S_ISCHR(followed.st_mode) || S_ISFIFO(followed.st_mode) || S_ISSOCK(followed.st_mode);
    if (special != SpecialTarget::kStream || !streamable) return Fail(ENOTSUP);
    return OpenStream(target);
  }
  struct stat old {};
  if (lstat(target.c_str(), &old) == 0) {
    if (S_ISDIR(old.st_mode)) return Fail(EISDIR);
    if (IsReadOnlyTarget(target)) return Fail(EACCES);
    mode_ = S_ISREG(old.st_mode) ? (old.st_mode & 07777) : DefaultMode();
  } else {
    mode_ = DefaultMode();
  }
  RemoveStaleReplacements(target);
  const std::string stem = FolderOf(target) + "/" + TempPrefix(target);
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    const std::string name = stem + RandomNamePart();
    // The observer hears of the name before the file exists, so a run
    // killed at any moment after the file is made has it removed.
    ReplacementObserver* observer = g_pObserver;
    if (observer != nullptr) observer->Made(name);
    const int fd = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      const int error = errno;
      if (observer != nullptr) observer->Ended(name);
      if (error == EEXIST) continue;
      return Fail(error);
    }
    // Another run's clean-up may have taken the new file for a stale one
    // before it was locked: then it is gone, and another name is tried.
    struct stat info {};
    if (TryLock(fd) && fstat(fd, &info) == 0 && info.st_nlink > 0) {
      fd_ = fd;
      temp_ = name;
      return true;
    }
    close(fd);
    if (observer != nullptr) observer->Ended(name);
  }
  return Fail(EAGAIN);
}

bool FileReplacement::OpenStream(const std::string& target) {
  Abandon();
  error_ = 0;
  target_ = target;
  // Not waiting for a reader of a pipe: none there is said (ENXIO).
  const int fd = open(target.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Fail(errno);
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int error = errno;
    close(fd);
    return Fail(error);
  }
  fd_ = fd;
  stream_ = true;
  return true;
}

bool FileReplacement::Write(std::string_view bytes) {
  if (fd_ < 0 || error_ != 0) return Fail(EBADF);
  buffer_.append(bytes);
  return buffer_.size() < kBufferBytes || Flush();
}

bool FileReplacement::Flush() {
  if (fd_ < 0 || error_ != 0) return Fail(EBADF);
  std::string_view bytes = buffer_;
  while (!bytes.empty()) {
    const ssize_t n = write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      buffer_.clear();
      return Fail(n < 0 ? errno : ENOSPC);
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  buffer_.clear();
  return true;
}

bool FileReplacement::Commit() {
  if (fd_ < 0) return Fail(EBADF);
  bool ok = error_ == 0 && Flush();
  if (stream_) {
    if (close(fd_) != 0 && ok) ok = Fail(errno);
    fd_ = -1;
    stream_ = false;
    return ok;
  }
  if (ok && fchmod(fd_, mode_) != 0) ok = Fail(errno);
  if (ok && sync_ && fsync(fd_) != 0) ok = Fail(errno);
  // A file system may report a failed write only when the file is closed.
  if (close(fd_) != 0 && ok) ok = Fail(errno);
  fd_ = -1;
  if (ok && rename(temp_.c_str(), target_.c_str()) != 0) ok = Fail(errno);
  if (!ok) unlink(temp_.c_str());
  if (ReplacementObserver* observer = g_pObserver) observer->Ended(temp_);
  temp_.clear();
  return ok;
}

void FileReplacement::Abandon() {
  buffer_.clear();
  if (fd_ < 0) return;
  if (stream_) {
    // What went into a stream cannot be taken back.
    close(fd_);
    fd_ = -1;
    stream_ = false;
    return;
  }
  unlink(temp_.c_str());
  close(fd_);
  fd_ = -1;
  if (ReplacementObserver* observer = g_pObserver) observer->Ended(temp_);
  temp_.clear();
}

bool ReplaceFileContents(const std::string& target, std::string_view bytes, int* error) {
  FileReplacement file;
  const bool ok = file.Open(target) && file.Write(bytes) && file.Commit();
  if (error != nullptr) *error = ok ? 0 : file.Error();
  return ok;
}
