// Record arrays the size of a correction list: filling, sorting, finding.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

#include "2-foundation/dyn_prom.h"

namespace {

// The length is fixed at compile time because it also sizes the stack buffers below, which have to
// match the record length given to Create.
constexpr uint32_t kRecordSize = 136;  // a correction-list record

// Records ordered by the text after the running number.
int CompareKeys(const void* a, const void* b, long) {
  return std::strncmp(static_cast<const char*>(a) + 4, static_cast<const char*>(b) + 4, 50);
}

// The generator starts from the same seed on each call, so equal n gives equal keys and the
// timings can be compared. The text starts at offset 4, behind the running number.
std::unique_ptr<oDynPromCode> Filled(int n) {
  auto array = oDynPromCode::Create(kRecordSize, 1, nullptr);
  std::mt19937 random(1);
  char record[kRecordSize] = {};
  for (int i = 0; i < n; ++i) {
    // "%08u" writes eight to ten digits for a 32-bit value, so the text takes at most 13
    // characters and its end mark, well inside the 50 bytes.
    std::snprintf(record + 4, 50, "key%08u", static_cast<unsigned>(random()));
    array->AddNumbered(record);
  }
  return array;
}

void BM_AddNumbered(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Filled(static_cast<int>(state.range(0))));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AddNumbered)->Arg(20000);

void BM_ShellSort(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // Sort works in place, so each round gets a newly filled array; otherwise later rounds would
    // time an array already in order.
    auto array = Filled(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    array->Sort(0, CompareKeys);
  }
}
BENCHMARK(BM_ShellSort)->Arg(20000);

void BM_Find(benchmark::State& state) {
  auto array = Filled(static_cast<int>(state.range(0)));
  array->Sort(0, CompareKeys);
  char key[kRecordSize] = {};
  // The key is copied out of record 6666 (20000 / 3) before UnlockAll, so the search does not
  // depend on a pointer into the array.
  std::memcpy(key, array->GetRecordPtr(0, array->GetCount() / 3), kRecordSize);
  array->UnlockAll();
  for (auto _ : state) benchmark::DoNotOptimize(array->Find(key, 0, CompareKeys));
}
BENCHMARK(BM_Find)->Arg(20000);

}  // namespace
