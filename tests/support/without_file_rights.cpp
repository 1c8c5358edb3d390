#include "tests/support/without_file_rights.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <system_error>

namespace {

constexpr uid_t kNobody = 65534;

void OpenFolder(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  // The folders above it must let everyone through.
  for (fs::path up = folder; !up.empty() && up != up.root_path(); up = up.parent_path()) {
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
  int channel[2];
  if (pipe(channel) != 0) return std::string("pipe: ") + std::strerror(errno);
  const pid_t child = fork();
  if (child < 0) return std::string("fork: ") + std::strerror(errno);
  if (child == 0) {
    close(channel[0]);
    std::string result;
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
      result = std::string("cannot become the user nobody: ") + std::strerror(errno);
    } else {
      // Nothing may leave the child but its answer: it must not go on
      // running the rest of the tests.
      try {
        result = body();
      } catch (const std::exception& error) {
        result = std::string("exception: ") + error.what();
      } catch (...) {
        result = "an exception";
      }
    }
    for (size_t written = 0; written < result.size();) {
      const ssize_t n = write(channel[1], result.data() + written, result.size() - written);
      if (n <= 0) break;
      written += static_cast<size_t>(n);
    }
    _exit(0);
  }
  close(channel[1]);
  std::string result;
  char buffer[512];
  for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    result.append(buffer, static_cast<size_t>(n));
  }
  close(channel[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) result += " (the child process did not end normally)";
  return result;
}
