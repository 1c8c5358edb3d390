#include "1-platform/dbase/map_guard.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <mutex>

namespace {

constexpr int kSlots = 1024;

struct Slot {
  std::atomic<uintptr_t> start{0};
  std::atomic<std::size_t> length{0};
};

Slot g_slots[kSlots];
struct sigaction g_previous {};
thread_local volatile unsigned t_lostPageReads = 0;

// Puts a page of zeros where the file's page went; true when the address
// lies in a guarded map.
bool ZeroLostPage(uintptr_t address) {
  for (Slot& slot : g_slots) {
    const uintptr_t start = slot.start.load(std::memory_order_acquire);
    if (start == 0 || address < start || address - start >= slot.length.load(std::memory_order_acquire))
      continue;
    const uintptr_t pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    void* page = reinterpret_cast<void*>(address & ~(pageSize - 1));
    return mmap(page, pageSize, PROT_READ, MAP_FIXED | MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) != MAP_FAILED;
  }
  return false;
}

void OnBusError(int signal, siginfo_t* info, void* context) {
  if (ZeroLostPage(reinterpret_cast<uintptr_t>(info->si_addr))) {
    t_lostPageReads = t_lostPageReads + 1;
    return;  // the read runs again and finds zeros
  }
  // Not a guarded map: whatever handled it before does.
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
    action.sa_flags = SA_SIGINFO | SA_NODEFER | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(SIGBUS, &action, &g_previous);
  });
}

}  // namespace

bool GuardMap(const void* start, std::size_t length) {
  InstallHandler();
  // The slot is taken first, its length set after: only the thread that
  // guards a map reads it, after this.
  for (Slot& slot : g_slots) {
    uintptr_t free = 0;
    if (slot.start.load(std::memory_order_relaxed) != 0) continue;
    if (!slot.start.compare_exchange_strong(free, reinterpret_cast<uintptr_t>(start),
                                            std::memory_order_acq_rel))
      continue;
    slot.length.store(length, std::memory_order_release);
    return true;
  }
  return false;
}

void UnguardMap(const void* start) {
  for (Slot& slot : g_slots) {
    if (slot.start.load(std::memory_order_acquire) != reinterpret_cast<uintptr_t>(start)) continue;
    slot.start.store(0, std::memory_order_release);
    return;
  }
}

unsigned LostPageReads() {
  // Not moved across the reads it brackets.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  const unsigned count = t_lostPageReads;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  return count;
}
