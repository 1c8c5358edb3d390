#include "3-services/parser/isolated_worker.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>

namespace {

bool SendAll(int socket, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    // No SIGPIPE when the child has gone: the call fails instead.
    const ssize_t sent = send(socket, bytes, size, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes += sent;
    size -= static_cast<std::size_t>(sent);
  }
  return true;
}

bool ReceiveAll(int socket, void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t got = recv(socket, bytes, size, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace

IsolatedWorker::~IsolatedWorker() { Stop(); }

void IsolatedWorker::Prepare() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (child_ < 0) Start();
}

bool IsolatedWorker::Run(const std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (child_ < 0 && !Start()) return false;
  const auto size = static_cast<std::uint32_t>(text.size());
  char answer = 0;
  answered_ = false;
  if (text.size() == size && SendAll(socket_, &size, sizeof size) && SendAll(socket_, text.data(), size) &&
      ReceiveAll(socket_, &answer, 1) && answer == 1) {
    answered_ = true;
    return true;
  }
  Stop();
  return false;
}

bool IsolatedWorker::Start() {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
  // Output the program buffered must not come out twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    close(ends[0]);
    close(ends[1]);
    return false;
  }
  if (child == 0) {
    close(ends[0]);
    Serve(ends[1]);
  }
  close(ends[1]);
  // A child that hangs (a lock another thread held when it was forked)
  // fails its text instead of stopping the program.
  const timeval limit{answerSeconds_, 0};
  setsockopt(ends[0], SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  child_ = child;
  socket_ = ends[0];
  return true;
}

void IsolatedWorker::Serve(int socket) {
  // The default actions, not the handlers the program installed, and no
  // report of a failed assertion on the program's own output.
  for (const int number : {SIGILL, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGTRAP}) std::signal(number, SIG_DFL);
  const int null = open("/dev/null", O_WRONLY);
  if (null >= 0) {
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
  }
  // Nothing but its own channel: a copy of another worker's end (workers
  // on other threads fork too) would keep that worker's child from ever
  // reading the end of its input, and stopping it would wait for ever.
  if (socket > STDERR_FILENO + 1) close_range(STDERR_FILENO + 1, static_cast<unsigned>(socket) - 1, 0);
  close_range(static_cast<unsigned>(socket) + 1, ~0U, 0);
  std::string text;
  for (std::uint32_t size = 0; ReceiveAll(socket, &size, sizeof size);) {
    text.resize(size);
    if (size > 0 && !ReceiveAll(socket, text.data(), size)) break;
    work_(text);
    const char done = 1;
    if (!SendAll(socket, &done, 1)) break;
  }
  // The program has closed its end: no destructors of its objects run here.
  _exit(0);
}

void IsolatedWorker::Stop() {
  if (child_ < 0) return;
  // The child reads the end of its input and leaves; shut down, not only
  // closed, since another worker's child forked later holds a copy of this
  // end and would keep it open.
  shutdown(socket_, SHUT_RDWR);
  close(socket_);
  if (!answered_) kill(child_, SIGKILL);  // or it is stuck and never will
  int status = 0;
  while (waitpid(child_, &status, 0) < 0 && errno == EINTR) {
  }
  child_ = -1;
  socket_ = -1;
}
