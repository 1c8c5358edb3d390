/*
 * Lets tests that run as the superuser meet ordinary permission checks. OpenToEveryone widens the
 * modes of the folders while the process still has its rights; RunWithoutFileRights then runs the
 * body in a child that has given them up.
 */
#include "tests/support/without_file_rights.h"

#include <grp.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "tests/support/child_process.h"

namespace {

constexpr uid_t kNobody = 65534;

void OpenFolder(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  // The folders above it must let everyone through.
  for (fs::path up = folder; !up.empty() && up != up.root_path(); up = up.parent_path()) {
    // Adds only the right to pass through, keeping the other mode bits. For /tmp/a/b the loop
    // visits b, a and tmp, and stops at the root.
    const fs::perms mode = fs::status(up, error).permissions();
    if (!error) fs::permissions(up, mode | fs::perms::others_exec, error);
  }
  fs::permissions(folder, fs::perms::all, error);
  for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
    fs::permissions(entry.path(),
                    entry.is_directory()
                        ? fs::perms::all
                        : fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read | fs::perms::others_write,
                    error);
  }
}

}  // namespace

void OpenToEveryone(const std::vector<std::filesystem::path>& folders) {
  for (const auto& folder : folders) OpenFolder(folder);
}

std::string RunWithoutFileRights(const std::function<std::string()>& body) {
  if (geteuid() != 0) return body();
  return RunInChild(
      [] {
        // The groups go first: after setuid the process would no longer have the right to change
        // them.
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
          return std::string("cannot become the user nobody: ") + std::strerror(errno);
        return std::string();
      },
      body);
}
