// Loading a long correction list and looking words up in it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "4-translation/engine/corrections/cor_grm.h"

namespace {

constexpr int kEntries = 100'000;

// 7919 shares no factor with 100,000, so the numbers 0 to 99,999 each come up once, out of order:
// 1 gives 7919, 13 gives 2947. The largest product, about 792 million, still fits an int.
std::string Key(int i) { return "word" + std::to_string(i * 7919 % kEntries); }

// A list file of kEntries lines out of key order, written once.
const std::filesystem::path& ListFile() {
  static const std::filesystem::path path = [] {
    const auto file = std::filesystem::temp_directory_path() / ("corr-bench-" + std::to_string(getpid()));
    FILE* out = std::fopen(file.c_str(), "wb");
    for (int i = 0; i < kEntries; ++i) std::fprintf(out, "%s \\\\ text%d \\\\ A\n", Key(i).c_str(), i);
    std::fclose(out);
    return file;
  }();
  return path;
}

void BM_LoadList(benchmark::State& state) {
  for (auto _ : state) {
    // A new list for each pass, so no load starts with entries from the one before.
    CCorGrm list;
    benchmark::DoNotOptimize(list.LoadNow(ListFile(), 1));
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_LoadList)->Unit(benchmark::kMillisecond);

void BM_Lookup(benchmark::State& state) {
  CCorGrm list;
  list.LoadNow(ListFile(), 1);
  std::string text;
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(list.LookupText(Key(i), "", text));
    i = (i + 1) % kEntries;
  }
  std::filesystem::remove(ListFile());
}
BENCHMARK(BM_Lookup);

}  // namespace
