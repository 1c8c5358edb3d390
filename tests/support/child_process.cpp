/*
 * Forks, runs both functions in the child and carries its one answer string back over a pipe,
 * which the parent drains before it reaps the child.
 */
#include "tests/support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>

std::string RunInChild(const std::function<std::string()>& setUp, const std::function<std::string()>& body) {
  int channel[2];
  if (pipe(channel) != 0) return std::string("pipe: ") + std::strerror(errno);
  const pid_t child = fork();
  if (child < 0) return std::string("fork: ") + std::strerror(errno);
  if (child == 0) {
    close(channel[0]);
    std::string result;
    try {
      result = setUp();
      if (result.empty()) result = body();
    } catch (const std::exception& error) {
      result = std::string("exception: ") + error.what();
    } catch (...) {
      result = "an exception";
    }
    for (size_t written = 0; written < result.size();) {
      const ssize_t n = write(channel[1], result.data() + written, result.size() - written);
      if (n <= 0) break;
      written += static_cast<size_t>(n);
    }
    // _exit skips the exit handlers and stdio buffers inherited from the parent, so output
    // buffered before the fork is not printed twice.
    _exit(0);
  }
  // read answers 0 only once every write end is closed; with this copy open the loop below would
  // wait forever.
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
  // A signal can interrupt the wait, so it is repeated until the child is reaped.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) result += " (the child process did not end normally)";
  return result;
}
