/*
 * Keeps a shell process informed, through a pipe, of the paths it must remove later. Send writes
 * one line for each event and calls StartRemover first, which starts the shell once at most.
 * names_ holds the pipe's write end, or -1 while there is no shell. The clean-up begins when that
 * end closes, either in the destructor or by the kernel when the process dies.
 */
#include "6-cli/leftover_remover.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

// The remover reads lines "+PATH" (remove it) and "-PATH" (it is gone or
// kept: forget it) until the pipe closes; then it removes each path still
// named, when it is there, this user's and no link.
constexpr char kScript[] =
    "trap '' INT TERM HUP QUIT PIPE\n"
    "set -f\n"
    "nl='\n'\n"
    "paths=\n"
    "while IFS= read -r line; do\n"
    "  path=${line#?}\n"
    "  case $line in\n"
    "    +*) paths=$paths$nl$path ;;\n"
    "    -*) kept=; IFS=$nl\n"
    "        for p in $paths; do [ \"$p\" = \"$path\" ] || kept=$kept$nl$p; done\n"
    "        unset IFS; paths=$kept ;;\n"
    "  esac\n"
    "done\n"
    "IFS=$nl\n"
    "for p in $paths; do\n"
    "  if [ -L \"$p\" ] || [ ! -O \"$p\" ]; then continue; fi\n"
    "  if [ -d \"$p\" ]; then rm -rf -- \"$p\"; elif [ -f \"$p\" ]; then rm -f -- \"$p\"; fi\n"
    "done\n";

}  // namespace

LeftoverRemover::~LeftoverRemover() {
  if (names_ >= 0) ::close(names_);
}

bool LeftoverRemover::Send(const std::string& line, const std::string& path) {
  // The line break is tested first, so such a path starts no shell. Sent on, it would reach the
  // script as two lines, naming two wrong paths.
  if (path.find('\n') != std::string::npos || !StartRemover()) return false;
  // A pipe may take only part of a line, so the loop goes on from the first byte not yet written.
  for (size_t done = 0; done < line.size();) {
    const ssize_t n = ::write(names_, line.data() + done, line.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

bool LeftoverRemover::StartRemover() {
  if (tried_) return names_ >= 0;
  // Set before the attempt, so a failed start is not tried again for later paths.
  tried_ = true;
  int channel[2];
  // Close-on-exec keeps the write end out of other programs this process starts; a copy held there
  // would delay the end of input that the shell waits for.
  if (pipe2(channel, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  // Holds none of the run's files open, so a pipeline reading the
  // translation ends when the translation does.
  posix_spawn_file_actions_adddup2(&actions, channel[0], 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  sigset_t none, stops;
  sigemptyset(&none);
  sigemptyset(&stops);
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) sigaddset(&stops, signal);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &stops);
  // Group 0 means a new group numbered after the child itself.
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  char shell[] = "/bin/sh", option[] = "-c", script[sizeof kScript];
  std::memcpy(script, kScript, sizeof kScript);
  char* argv[] = {shell, option, script, nullptr};
  char path[] = "PATH=/usr/bin:/bin";
  char* envp[] = {path, nullptr};
  pid_t child = -1;
  const int rc = posix_spawn(&child, shell, &actions, &attributes, argv, envp);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(channel[0]);
  if (rc != 0) {
    ::close(channel[1]);
    return false;
  }
  names_ = channel[1];
  return true;
}
