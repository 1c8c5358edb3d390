#pragma once

#include <sys/types.h>

#include <functional>
#include <mutex>
#include <string>
#include <utility>

// Runs a piece of work on texts in a child process of its own, so that a
// library that stops the process on some text (a failed assertion) stops
// only the child. The child is forked at the first call (or by Prepare) and
// serves every later one; after it stopped, the next call forks a new one.
// The work sees the memory the process had when the child was forked. Calls
// from several threads take turns.
class IsolatedWorker {
 public:
  // A child that gives no answer within `answerSeconds` is killed and its
  // text fails.
  explicit IsolatedWorker(std::function<void(const std::string&)> work, int answerSeconds = 30)
      : work_(std::move(work)), answerSeconds_(answerSeconds) {}
  ~IsolatedWorker();
  IsolatedWorker(const IsolatedWorker&) = delete;
  IsolatedWorker& operator=(const IsolatedWorker&) = delete;

  // True when the work came back on the text; false when it stopped the
  // child, or no child could be made.
  bool Run(const std::string& text);

  // Forks the child now, unless one lives. Forking before threads start
  // and fill memory of their own keeps their later writes from copying
  // pages the child shares, which in a process with several threads costs
  // a flush of every processor's address cache each time.
  void Prepare();

 private:
  bool Start();
  void Stop();
  [[noreturn]] void Serve(int socket);

  std::mutex mutex_;
  std::function<void(const std::string&)> work_;
  int answerSeconds_;
  pid_t child_ = -1;
  int socket_ = -1;
  // Whether the child answered the last text; one that did not is killed.
  bool answered_ = true;
};
