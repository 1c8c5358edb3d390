/*
 * Mounts a size-limited tmpfs over a folder inside a child process, then lets the test body run
 * there. The setup first enters a mount namespace, then makes its mounts private, and only then
 * mounts the tmpfs. Each step answers an empty text to go on, or the reason it failed.
 */
#include "tests/support/small_file_system.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tests/support/child_process.h"

namespace {

// The kernel takes an id map in a single write, so a short write counts as a failure and is not
// continued.
bool WriteTo(const char* path, const std::string& text) {
  const int fd = open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  return ok;
}

// A mount namespace of this process's own, where it may mount.
std::string EnterMountNamespace() {
  if (geteuid() == 0) {
    if (unshare(CLONE_NEWNS) != 0) return std::string("unshare: ") + std::strerror(errno);
    return {};
  }
  // Read before unshare: in a new user namespace without a map, both calls would answer the
  // overflow id. User 1000 then gets the map "1000 1000 1".
  const uid_t uid = geteuid();
  const gid_t gid = getegid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return std::string("unshare: ") + std::strerror(errno);
  // The same user inside as outside, so that files keep their owner.
  if (!WriteTo("/proc/self/setgroups", "deny") ||
      !WriteTo("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") ||
      !WriteTo("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1"))
    return "cannot map the user into the new namespace";
  return {};
}

}  // namespace

std::string RunOnSmallFileSystem(const std::filesystem::path& folder, std::size_t bytes,
                                 const std::function<std::string()>& body) {
  return RunInChild(
      [&] {
        std::string why = EnterMountNamespace();
        if (!why.empty()) return why;
        // Mounts made here must not reach the rest of the system.
        if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
          return std::string("cannot make the mounts private: ") + std::strerror(errno);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
        if (mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
          return std::string("cannot mount a small file system: ") + std::strerror(errno);
        return std::string();
      },
      body);
}
