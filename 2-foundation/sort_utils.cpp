#include "2-foundation/sort_utils.h"

#include <cstring>

namespace {

using Byte = unsigned char;

}  // namespace

void SwapBytes(void* a, void* b, std::size_t count) {
  if (a == b) return;
  Byte* x = static_cast<Byte*>(a);
  Byte* y = static_cast<Byte*>(b);
  // In chunks through a small buffer: the compiler turns each into a few
  // word moves, far quicker than a byte at a time.
  Byte buffer[64];
  while (count > 0) {
    const std::size_t n = count < sizeof buffer ? count : sizeof buffer;
    std::memcpy(buffer, x, n);
    std::memcpy(x, y, n);
    std::memcpy(y, buffer, n);
    x += n;
    y += n;
    count -= n;
  }
}

void QuickSort(void* base, std::ptrdiff_t count, std::size_t size, CompareFunction compare) {
  if (count < 2 || size == 0) return;
  Byte* const first = static_cast<Byte*>(base);
  auto at = [first, size](std::ptrdiff_t i) { return first + static_cast<std::size_t>(i) * size; };
  std::ptrdiff_t lo = 0, hi = count - 1;
  while (lo < hi) {
    // The pivot stays in the array; when an exchange moves it, the index
    // follows, so its value is the same for the whole pass.
    std::ptrdiff_t pivot = lo + (hi - lo + 1) / 2;
    std::ptrdiff_t p = lo, q = hi;
    do {
      while (compare(at(p), at(pivot)) < 0) ++p;
      while (compare(at(pivot), at(q)) < 0) --q;
      if (q < p) break;
      if (p != q && compare(at(p), at(q)) != 0) {
        SwapBytes(at(p), at(q), size);
        if (pivot == p)
          pivot = q;
        else if (pivot == q)
          pivot = p;
      }
      ++p;
      --q;
    } while (q >= p);
    // Recurse into the smaller part, continue with the larger one.
    if (q - lo < hi - p) {
      if (lo < q) QuickSort(at(lo), q - lo + 1, size, compare);
      lo = p;
    } else {
      if (p < hi) QuickSort(at(p), hi - p + 1, size, compare);
      hi = q;
    }
  }
}

void QuickSortIterative(void* base, std::ptrdiff_t count, std::size_t size, CompareFunction compare) {
  if (count <= 1 || size == 0) return;
  Byte* const first = static_cast<Byte*>(base);
  auto at = [first, size](std::ptrdiff_t i) { return first + static_cast<std::size_t>(i) * size; };
  struct Range {
    std::ptrdiff_t lo, hi;
  };
  // Only the larger part is ever pushed, so each entry at least halves the
  // range: 64 entries cover any array that fits in memory.
  Range stack[64];
  int top = 0;
  std::ptrdiff_t lo = 0, hi = count - 1;
  for (;;) {
    SwapBytes(at(lo + (hi - lo + 1) / 2), at(lo), size);
    std::ptrdiff_t p = lo, r = hi + 1;
    for (;;) {
      do ++p;
      while (p <= hi && compare(at(p), at(lo)) <= 0);
      do --r;
      while (r > lo && compare(at(r), at(lo)) >= 0);
      if (r < p) break;
      SwapBytes(at(p), at(r), size);
    }
    SwapBytes(at(lo), at(r), size);

    // Left part [lo, r - 1], right part [p, hi]; parts of one element are done.
    const bool leftSortable = r - 1 > lo;
    const bool rightSortable = p < hi;
    if (leftSortable && rightSortable) {
      if (r - lo >= hi - p + 1) {
        stack[top++] = {lo, r - 1};
        lo = p;
      } else {
        stack[top++] = {p, hi};
        hi = r - 1;
      }
    } else if (leftSortable) {
      hi = r - 1;
    } else if (rightSortable) {
      lo = p;
    } else if (top > 0) {
      --top;
      lo = stack[top].lo;
      hi = stack[top].hi;
    } else {
      return;
    }
  }
}

void* BinarySearch(const void* key, const void* base, std::ptrdiff_t count, std::size_t size,
                   CompareFunction compare) {
  const Byte* first = static_cast<const Byte*>(base);
  std::ptrdiff_t lo = 0, hi = count - 1, n = count;
  while (lo <= hi) {
    const std::ptrdiff_t half = n / 2;
    if (half == 0) {
      const Byte* only = first + static_cast<std::size_t>(lo) * size;
      return compare(key, only) == 0 ? const_cast<Byte*>(only) : nullptr;
    }
    const std::ptrdiff_t mid = lo + (n % 2 ? half : half - 1);
    const Byte* element = first + static_cast<std::size_t>(mid) * size;
    const int r = compare(key, element);
    if (r == 0) return const_cast<Byte*>(element);
    if (r < 0) {
      hi = mid - 1;
      n = n % 2 ? half : half - 1;
    } else {
      lo = mid + 1;
      n = half;
    }
  }
  return nullptr;
}

void SelectionSortMax(void* first, void* last, std::size_t size, CompareFunction compare) {
  if (size == 0) return;
  Byte* lo = static_cast<Byte*>(first);
  for (Byte* end = static_cast<Byte*>(last); end > lo; end -= size) {
    Byte* greatest = lo;
    for (Byte* p = lo + size; p <= end; p += size)
      if (compare(p, greatest) > 0) greatest = p;
    SwapBytes(greatest, end, size);
  }
}
