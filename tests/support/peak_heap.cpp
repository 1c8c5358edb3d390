/*
 * Keeps a running total of the bytes allocated and freed while counting is on, and the highest
 * value that total reached. AddressSanitizer calls the hooks from whichever thread allocates, so
 * the shared counters are atomic.
 */
#include "tests/support/peak_heap.h"

#include <algorithm>
#include <atomic>

#include "tests/support/sanitizers.h"

#if TRN_ADDRESS_SANITIZER
#include <sanitizer/allocator_interface.h>

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long long> g_held{0};
std::atomic<long long> g_peak{0};

void OnMalloc(const volatile void*, std::size_t size) {
  if (!g_counting) return;
  const long long held = g_held += static_cast<long long>(size);
  long long peak = g_peak;
  // A failed exchange reloads peak, so the loop ends once another thread has stored a higher one.
  while (held > peak && !g_peak.compare_exchange_weak(peak, held)) {
  }
}

void OnFree(const volatile void* block) {
  if (g_counting) g_held -= static_cast<long long>(__sanitizer_get_allocated_size(block));
}

}  // namespace

bool HeapCounted() { return true; }

std::size_t PeakHeapDuring(const std::function<void()>& work) {
  // Installed once per process: a second installation would add another pair of hooks and count
  // each block twice.
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
  if (!installed) return 0;
  g_held = 0;
  g_peak = 0;
  g_counting = true;
  work();
  g_counting = false;
  return static_cast<std::size_t>(std::max(0LL, g_peak.load()));
}

#else

bool HeapCounted() { return false; }

std::size_t PeakHeapDuring(const std::function<void()>& work) {
  work();
  return 0;
}

#endif
