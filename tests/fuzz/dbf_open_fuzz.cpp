// Opens any bytes as a table, indexes its first field and walks, seeks,
// scans, edits and appends: damaged tables must give errors, never crashes.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "1-platform/dbase/dbase.h"

namespace {

std::string TempBase() {
  const char* dir = std::getenv("TMPDIR");
  // The process id keeps fuzzers running side by side apart; within one process each input
  // overwrites the last.
  return std::string(dir != nullptr ? dir : "/tmp") + "/dbf_open_fuzz_" + std::to_string(::getpid());
}

void Exercise(DATA4* data, const std::string& cdx) {
  FIELD4* first = d4fieldJ(data, 1);
  std::FILE* file = std::fopen(cdx.c_str(), "wb");
  if (file == nullptr) return;
  // The index is a short text naming one tag, FIRST, over the first field, whatever that field is
  // called in the damaged table.
  std::fprintf(file, "TRN-DBF-INDEX 1\nFIRST %s\n", f4name(first));
  std::fclose(file);
  INDEX4* index = i4open(data, cdx);
  d4tagSelect(data, d4tagNext(data, nullptr));
  int steps = 0;
  // The step limit keeps a table with many records, or a walk that never reaches the end, from
  // stalling the run.
  for (int rc = d4top(data); rc == 0 && !d4eof(data) && steps < 64; rc = d4skip(data, 1), ++steps) {
    for (int j = 1; j <= d4numFields(data); ++j) (void)f4str(d4fieldJ(data, j));
    (void)d4deleted(data);
    (void)d4position(data);
  }
  std::string key = f4str(first);
  d4seek(data, key);
  d4seek(data, "\xFF\xFF");
  d4skip(data, -3);
  d4bottom(data);
  f4assign(first, "zz");
  d4appendStart(data);
  d4blank(data);
  f4assign(first, "a");
  d4append(data);
  d4lockInternal(data, 1);
  d4unlock(data);
  char buffer[100];
  FILE4SEQ_READ reader;
  // Reads records in sequence from the first one through a small buffer, and stops at the first
  // short read.
  if (file4seqReadInit(&reader, data, d4recPosition(data, 1), buffer, sizeof buffer) == 0)
    for (int i = 0;
         i < 64 && file4seqRead(&reader, d4recordLow(data), d4recWidthLow(data)) == d4recWidthLow(data);
         ++i) {
    }
  if (index != nullptr) i4close(index);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string base = TempBase();
  const std::string dbf = base + ".dbf";
  std::FILE* file = std::fopen(dbf.c_str(), "wb");
  if (file == nullptr) return 0;
  std::fwrite(bytes, 1, size, file);
  std::fclose(file);
  // Read-only comes first, while the file still holds the input bytes; the second pass may change
  // it.
  for (int readOnly : {1, 0}) {
    CODE4 code;
    code.readOnly = readOnly;
    DATA4* data = d4open(&code, dbf);
    if (data == nullptr) continue;
    Exercise(data, base + ".cdx");
    // Exercise may leave an error behind, so it is cleared before closing.
    code.errorCode = 0;
    d4close(data);
  }
  std::remove(dbf.c_str());
  std::remove((base + ".cdx").c_str());
  return 0;
}
