#include "platform/dbase/map_guard.h"

#include <csetjmp>
#include <csignal>
#include <cstring>
#include <mutex>

namespace {

thread_local sigjmp_buf* t_pGuard = nullptr;
struct sigaction g_previous {};

void OnBusError(int signal, siginfo_t* info, void* context) {
  if (sigjmp_buf* guard = t_pGuard) {
    t_pGuard = nullptr;
    siglongjmp(*guard, 1);
  }
  // Not a guarded read: whatever handled it before does.
  if ((g_previous.sa_flags & SA_SIGINFO) != 0 && g_previous.sa_sigaction != nullptr) {
    g_previous.sa_sigaction(signal, info, context);
    return;
  }
  if (g_previous.sa_handler != SIG_DFL && g_previous.sa_handler != SIG_IGN) {
    g_previous.sa_handler(signal);
    return;
  }
  // The default: the faulting read runs again and ends the process.
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigaction(SIGBUS, &standard, nullptr);
}

void InstallHandler() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    // Not blocked while it runs: the jump out leaves the mask as it was.
    action.sa_flags = SA_SIGINFO | SA_NODEFER | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(SIGBUS, &action, &g_previous);
  });
}

struct CopyArgs {
  void* to;
  const void* from;
  std::size_t length;
};

void CopyBytes(void* context) {
  const auto* args = static_cast<const CopyArgs*>(context);
  std::memcpy(args->to, args->from, args->length);
}

}  // namespace

bool GuardedRead(void (*read)(void* context), void* context) {
  InstallHandler();
  sigjmp_buf guard;
  sigjmp_buf* outer = t_pGuard;
  if (sigsetjmp(guard, 0) != 0) {
    t_pGuard = outer;
    return false;
  }
  t_pGuard = &guard;
  read(context);
  t_pGuard = outer;
  return true;
}

bool GuardedCopy(void* to, const void* from, std::size_t length) {
  CopyArgs args{to, from, length};
  return GuardedRead(CopyBytes, &args);
}
