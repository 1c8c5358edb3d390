/*
 * Makes the user's settings file when it is missing. The template is copied in blocks to a
 * uniquely named file beside the target, flushed to disk and then given its final name in a step
 * that refuses an existing one. The target name therefore does not show a half-written copy, and a
 * file placed by a simultaneous start survives.
 */
#include "7-front/app/startup/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "2-foundation/path_helpers.h"
#include "2-foundation/settings_paths.h"

namespace {

constexpr size_t kCopyBlock = 500;

// write() may take less than it was given, so the loop continues with the rest: if 200 of 500
// bytes went out, the next call gets the other 300.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Moves the finished copy to its name unless that name exists by now.
bool PlaceWithoutReplacing(const std::string& temporary, const std::string& target) {
  // The flag joins the existence test and the rename in one step; a separate test would leave a
  // gap for another start.
  if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
  // These two errors mean that the flag or the call is unsupported. Other errors, such as EEXIST,
  // are final.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without that rename: a hard link refuses an existing name too.
  if (::link(temporary.c_str(), target.c_str()) != 0) return false;
  ::unlink(temporary.c_str());
  return true;
}

}  // namespace

bool CopySettingsTemplate(const std::string& templatePath, const std::string& target,
                          const BlockWriter& writer) {
  const int in = ::open(templatePath.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  std::string temporary = target + ".XXXXXX";
  const int out = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (out < 0) {
    ::close(in);
    return false;
  }
  ::fchmod(out, 0600);
  bool ok = true;
  char block[kCopyBlock];
  for (;;) {
    const ssize_t n = ::read(in, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    const size_t size = static_cast<size_t>(n);
    if (!(writer ? writer(out, block, size) : WriteAll(out, block, size))) {
      ok = false;
      break;
    }
  }
  ::close(in);
  if (::fsync(out) != 0) ok = false;
  // close() can still report a failed write, so it counts before the copy gets its name.
  if (::close(out) != 0) ok = false;
  if (ok) ok = PlaceWithoutReplacing(temporary, target);
  // After a failure, and when another start placed its copy first.
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

std::string SettingsTemplatePath() { return GetProgramDataFolder() + "Zylan32.CFG"; }

std::string FindOrCreateUserSettings(const BlockWriter& writer) {
  const std::string path = GetUserSettingsPath(0);
  if (path.empty()) return path;
  // This test just saves work; PlaceWithoutReplacing settles the race between two starts.
  if (!FileExists(path)) CopySettingsTemplate(SettingsTemplatePath(), path, writer);
  return path;
}
