#pragma once

#include <string>

#include "1-platform/files/replace_file.h"

// Removes the temporary files of a trntool run once the run's process has
// ended, however it ended (a stop signal, a crash, SIGKILL). Removing them
// from a signal handler or a thread of this process races the threads that
// still write; a small process of its own does not race: it reads the paths
// from a pipe and removes them when the pipe closes, which happens only when
// every thread of this process is gone. That process is a shell started
// without copying this one (a copy's page tables and the faults its shared
// pages cause afterwards cost more than a short run's start), in a process
// group of its own, so a terminal's Ctrl-C or hang-up does not stop it
// before it has cleaned up. It is started with the first path it is told
// of, so a run that writes no file starts none.
//
// As a ReplacementObserver it is told of the temporary file of every file
// replacement (1-platform/files/replace_file.h), which a killed run would leave
// beside its output.
class LeftoverRemover : public ReplacementObserver {
 public:
  LeftoverRemover() = default;
  ~LeftoverRemover() override;
  LeftoverRemover(const LeftoverRemover&) = delete;
  LeftoverRemover& operator=(const LeftoverRemover&) = delete;

  void Made(const std::string& tempPath) override { Send("+" + tempPath + "\n", tempPath); }
  void Ended(const std::string& tempPath) override { Send("-" + tempPath + "\n", tempPath); }

 private:
  bool StartRemover();
  // Sends a line; false when the remover is not there or the path cannot
  // be sent (a line break in it).
  bool Send(const std::string& line, const std::string& path);

  int names_ = -1;
  bool tried_ = false;
};
