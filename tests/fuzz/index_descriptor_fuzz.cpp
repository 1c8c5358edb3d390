// Any bytes as an index descriptor of a small table: opening it either
// fails with an error or gives tags whose walks are the table's records in
// their keys' order; nothing else.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "1-platform/dbase/dbase.h"
#include "tests/fuzz/fuzz_folder.h"

namespace {

constexpr int kRecords = 30;

struct Table {
  std::string dbf = (FuzzFolder() / "small.dbf").string();
  std::string cdx = (FuzzFolder() / "small.cdx").string();
  Table() {
    d4persistOrders(false);  // the descriptor is what is tried, not a side file
    CODE4 code;
    DATA4* data = d4create(&code, dbf, {{"SLOVO", 'C', 8, 0}, {"CISLO", 'N', 3, 0}, {"X", 'C', 1, 0}});
    for (int i = 0; data != nullptr && i < kRecords; ++i) {
      const int n = (i * 11) % kRecords;
      d4appendStart(data);
      d4blank(data);
      f4assign(d4field(data, "SLOVO"), "k" + std::to_string(n % 7));
      f4assign(d4field(data, "CISLO"), std::string(n < 10 ? "  " : " ") + std::to_string(n));
      f4assign(d4field(data, "X"), n % 2 ? "a" : "b");
      d4append(data);
    }
    if (d4close(data) != 0) std::abort();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static const Table table;
  std::ofstream(table.cdx, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
  CODE4 code;
  code.readOnly = 1;
  DATA4* data = d4open(&code, table.dbf);
  if (data == nullptr) std::abort();
  INDEX4* index = i4open(data, table.cdx);
  if (index == nullptr && code.errorCode >= 0) std::abort();  // a refusal is said
  code.errorCode = 0;
  for (TAG4* tag = d4tagNext(data, nullptr); index != nullptr && tag != nullptr; tag = d4tagNext(data, tag)) {
    d4tagSelect(data, tag);
    // The tag's key is the field its line named: the first field whose
    // bytes the order follows is found by walking.
    std::vector<std::vector<std::string>> fields(size_t(d4numFields(data)));
    std::vector<long> seen;
    for (int rc = d4top(data); rc == 0; rc = d4skip(data, 1)) {
      for (int j = 1; j <= d4numFields(data); ++j) fields[size_t(j - 1)].push_back(f4str(d4fieldJ(data, j)));
      seen.push_back(d4recNoLow(data));
    }
    if (code.errorCode < 0 || seen.size() != size_t(kRecords)) std::abort();
    const bool someFieldSorted =
        std::any_of(fields.begin(), fields.end(),
                    [](const std::vector<std::string>& v) { return std::is_sorted(v.begin(), v.end()); });
    if (!someFieldSorted) std::abort();
    std::sort(seen.begin(), seen.end());
    if (std::adjacent_find(seen.begin(), seen.end()) != seen.end()) std::abort();
    if (d4seek(data, "k3") < 0) std::abort();
  }
  d4close(data);
  return 0;
}
