#include "6-cli/huge_page_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace {

// The untouched blocks below the first huge page boundary: kept, never used.
void* volatile g_filler = nullptr;  // volatile: the compiler must not drop the block

}  // namespace

void BackHeapWithHugePages() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return;  // the sanitizers' allocators keep their own memory
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
  return;
#endif
#endif
  constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
  constexpr std::size_t kHeap = std::size_t(16) << 20;
  // The heap keeps what it grew (no trimming back, large blocks from it too),
  // so that the region advised below is the one the run allocates from.
  mallopt(M_MMAP_THRESHOLD, int(kHeap * 2));
  mallopt(M_TRIM_THRESHOLD, int(kHeap * 4));
  mallopt(M_TOP_PAD, int(kHeap / 4));
  // A block this large comes from the heap's top, and so do the run's blocks
  // after it is freed. A filler from the top up to the next huge page
  // boundary makes them start there; it is never touched, so it costs no
  // memory.
  void* block = std::malloc(kHeap);
  if (block == nullptr) return;
  const auto at = reinterpret_cast<std::uintptr_t>(block);
  const std::uintptr_t boundary = (at + kHugePage - 1) / kHugePage * kHugePage;
  if (boundary - at > 1024) {
    std::free(block);
    g_filler = std::malloc(boundary - at - 64);
    block = std::malloc(kHeap);
    if (block == nullptr) return;
  }
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<std::uintptr_t>(block) / page * page;
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  // Only when the block lies in the heap's own region (sbrk), which the
  // freed block goes back to; an advice that cannot be taken is no harm.
  if (end > start && end - start <= 2 * kHeap) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
  std::free(block);
}
