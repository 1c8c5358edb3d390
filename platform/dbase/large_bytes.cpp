#include <sys/mman.h>

#include <cstdlib>
#include <new>

#include "platform/dbase/table.h"

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

}  // namespace

void* AllocateLargeBytes(std::size_t bytes) {
  if (bytes < kHugePage) {
    void* memory = std::malloc(bytes == 0 ? 1 : bytes);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
  }
  // Whole huge pages, so the advice covers only this block.
  const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  void* memory = nullptr;
  if (rounded < bytes || posix_memalign(&memory, kHugePage, rounded) != 0) throw std::bad_alloc();
  madvise(memory, rounded, MADV_HUGEPAGE);  // advice only: without it, small pages
  return memory;
}

void FreeLargeBytes(void* memory, std::size_t) noexcept { std::free(memory); }
