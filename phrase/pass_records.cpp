/*
 * Sorts the records in place by ascending position with a Shell sort; records with equal positions
 * may change their order.
 */
#include "phrase/pass_records.h"

#include <utility>

void CSortArrayCNX::Sort() {
  const size_t count = size();
  if (count < 2) return;
  // For 10 records the gap grows 1, 4, 13, and the passes then use 4 and 1.
  size_t gap = 1;
  while (gap <= count) gap = 3 * gap + 1;
  CRecordArray<s_SolveCNX>& self = *this;
  while (gap > 1) {
    gap /= 3;
    if (gap >= count) continue;
    for (size_t i = gap; i < count; ++i) {
      for (size_t j = i; j >= gap && self[j].position < self[j - gap].position; j -= gap) {
        std::swap(self[j], self[j - gap]);
      }
    }
  }
}
