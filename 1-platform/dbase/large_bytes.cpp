#include <sys/mman.h>

#include <cstdlib>
#include <new>

#include "1-platform/dbase/table.h"

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

}  // namespace

void* AllocateLargeBytes(std::size_t bytes) {
  if (bytes < kHugePage) {
    void* memory = std::malloc(bytes == 0 ? 1 : bytes);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
  }
  // Aligned to a huge page but no larger than asked: the rest of its last
  // huge page stays free for the blocks that follow, which in a heap backed
  // by huge pages then share that page instead of faulting in another. The
  // advice covers only the huge pages the block fills alone.
  void* memory = nullptr;
  if (posix_memalign(&memory, kHugePage, bytes) != 0) throw std::bad_alloc();
  madvise(memory, bytes / kHugePage * kHugePage, MADV_HUGEPAGE);  // advice only: without it, small pages
  return memory;
}

void FreeLargeBytes(void* memory, std::size_t) noexcept { std::free(memory); }
