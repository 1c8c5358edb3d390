#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// A growable array that sorts itself with a Shell sort (gaps 1, 4, 13, 40,
// ... of h = 3h + 1). The order is the element type's: Less(x, y) says x
// comes before y (by default x < y). Elements with equal keys are never
// exchanged with each other directly; the sort is not stable.
template <class T, class Less = std::less<T>>
class CSortArray : public std::vector<T> {
 public:
  using std::vector<T>::vector;

  std::ptrdiff_t GetSize() const { return static_cast<std::ptrdiff_t>(this->size()); }

  void Sort() {
    const std::size_t count = this->size();
    if (count < 2) return;
    std::size_t gap = 1;
    while (gap <= count) gap = 3 * gap + 1;
    Less less;
    T* a = this->data();
    do {
      gap /= 3;
      if (gap >= count) continue;
      for (std::size_t i = gap; i < count; ++i)
        for (std::size_t j = i; j >= gap && less(a[j], a[j - gap]); j -= gap) std::swap(a[j], a[j - gap]);
    } while (gap > 1);
  }
};
