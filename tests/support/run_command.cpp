/*
 * Runs shell commands through a pipe, reading to the end before the exit status is collected.
 */
#include "tests/support/run_command.h"

#include <sys/wait.h>

#include <cstdio>

int RunCommand(const std::string& command, std::string* out) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return -1;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out->append(buffer, n);
  const int status = pclose(pipe);
  // A shell ended by a signal has no exit status, hence the -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunTrntool(const std::string& args, std::string* out) {
  return RunCommand(std::string(TRN_BINARY_DIR) + "/bin/trntool " + args, out);
}
