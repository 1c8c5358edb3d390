// Any bytes as the side file of persisted tag orders, its stamp set to the
// table's and (for inputs of an even length) its checksums made right,
// so that the search reaches the sections and the orders: every walk in
// every tag is the table's records in their keys' order, whatever the file
// held. A side file that does not hold up is sorted anew, never trusted,
// with one exception: a file of the version whose writer checked its orders
// whole is checked by a spread of keys only, so a forged one (right
// checksums over wrong entries) may give a walk out of order; its walks
// still read records of the table only, or end with an error.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "1-platform/dbase/dbase.h"
#include "1-platform/dbase/table.h"
#include "tests/fuzz/fuzz_folder.h"

namespace {

constexpr int kRecords = 40;  // every key is checked against the table
constexpr size_t kStampAt = 24, kStampBytes = 56, kFixedBytes = 80, kSectionBytes = 48;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool NoWrite(const std::string&, const std::string&) { return true; }

struct Table {
  std::string dbf = (FuzzFolder() / "words.dbf").string();
  std::string cdx = (FuzzFolder() / "words.cdx").string();
  std::string ord = cdx + ".ord";
  std::string stamp;  // the table's, as a side file written for it holds it
  Table() {
    d4ordersBesideIndexes(true);  // the side file this target writes
    CODE4 code;
    DATA4* data = d4create(&code, dbf, {{"SLOVO", 'C', 10, 0}, {"CISLO", 'C', 4, 0}});
    for (int i = 0; data != nullptr && i < kRecords; ++i) {
      const int n = (i * 17) % kRecords;
      d4appendStart(data);
      d4blank(data);
      f4assign(d4field(data, "SLOVO"), "w" + std::to_string(n % 13));
      f4assign(d4field(data, "CISLO"), std::to_string(kRecords - n));
      d4append(data);
    }
    d4close(data);
    i4create(&code, cdx, {{"SLOVO", "SLOVO"}, {"CISLO", "CISLO"}});
    // Orders are kept only for a table that has settled.
    struct timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 3600;
    times[1] = times[0];
    utimensat(AT_FDCWD, dbf.c_str(), times, 0);
    Walk(false);  // sorts and writes a good side file
    stamp = ReadAll(ord).substr(kStampAt, kStampBytes);
    if (stamp.size() != kStampBytes) std::abort();
    d4orderFileWriter(NoWrite);  // from now on the side file stays as each input made it
  }
  // Walks both tags; aborts when a walk is not the records in key order
  // (or, for a forged checked file, when it reads a record the table does
  // not have).
  void Walk(bool forgedChecked) const {
    CODE4 code;
    code.readOnly = 1;
    DATA4* data = d4open(&code, dbf);
    if (data == nullptr || i4open(data, cdx) == nullptr) std::abort();
    for (TAG4* tag = d4tagNext(data, nullptr); tag != nullptr; tag = d4tagNext(data, tag)) {
      d4tagSelect(data, tag);
      FIELD4* field = d4field(data, t4alias(tag));
      std::vector<long> seen;
      std::string previous;
      for (int rc = d4top(data); rc == 0; rc = d4skip(data, 1)) {
        const std::string key = f4str(field);
        const long recNo = d4recNoLow(data);
        if (recNo < 1 || recNo > kRecords) std::abort();
        if (forgedChecked) continue;
        if (!seen.empty() && key < previous) std::abort();
        previous = key;
        seen.push_back(recNo);
      }
      if (forgedChecked) {
        code.errorCode = 0;
        continue;
      }
      std::sort(seen.begin(), seen.end());
      if (code.errorCode < 0 || seen.size() != size_t(kRecords)) std::abort();
      for (int i = 0; i < kRecords; ++i)
        if (seen[size_t(i)] != i + 1) std::abort();
    }
    d4close(data);
  }
};

template <typename T>
T Take(const std::string& bytes, size_t at) {
  T value;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

template <typename T>
void Put(std::string& bytes, size_t at, T value) {
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Table table;
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.size() >= kFixedBytes) {
    bytes.replace(kStampAt, kStampBytes, table.stamp);
    const uint32_t count = std::min<uint32_t>(Take<uint32_t>(bytes, 20), 64);
    const size_t head = kFixedBytes + size_t(count) * kSectionBytes;
    if (size % 2 == 0 && bytes.size() >= head + 8) {
      for (uint32_t i = 0; i < count; ++i) {
        const size_t at = kFixedBytes + size_t(i) * kSectionBytes;
        const uint64_t offset = Take<uint64_t>(bytes, at + 24), length = Take<uint64_t>(bytes, at + 32);
        if (offset <= bytes.size() && length <= bytes.size() - offset)
          Put(bytes, at + 40, OrderFileChecksum(bytes.data() + offset, size_t(length)));
      }
      Put(bytes, head, OrderFileChecksum(bytes.data(), head));
    }
  }
  std::ofstream(table.ord, std::ios::binary | std::ios::trunc) << bytes;
  const bool forgedChecked = size % 2 == 0 && bytes.size() >= kFixedBytes && bytes[14] == '2';
  table.Walk(forgedChecked);
  return 0;
}
