/*
 * Times case conversion and a letter test on one short Czech sentence, and three sorting routines
 * on random integers. The text benchmarks report bytes, counting the whole sentence once per
 * round. The sorts draw their input from one generator with a fixed seed, so at equal sizes they
 * order the same numbers. Whatever changes its data in place starts each round from a fresh copy,
 * and that copying is part of the time shown.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "2-foundation/letters.h"
#include "2-foundation/sort_array.h"
#include "2-foundation/sort_utils.h"

namespace {

// A typical Czech sentence in code page 1250.
const std::string kSentence =
    "P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2 \xFAp\xECl \xEF\xE1"
    "belsk\xE9 \xF3"
    "dy a \xC8lov\xEBk \x8A"
    "el do Ko\x9Aic, kde potkal Jana Nov\xE1"
    "ka.";

void BM_MakeLowerCase(benchmark::State& state) {
  std::string text;
  for (auto _ : state) {
    text = kSentence;
    MakeLowerCase(text);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSentence.size()));
}
BENCHMARK(BM_MakeLowerCase);

void BM_MakeLangUpperGerman(benchmark::State& state) {
  std::string text;
  for (auto _ : state) {
    // The conversion overwrites the text; without this assignment later rounds would meet a
    // sentence already in capitals.
    text = kSentence;
    MakeLangUpper(kLangGerman, text, -1, true);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSentence.size()));
}
BENCHMARK(BM_MakeLangUpperGerman);

void BM_CountWordChars(benchmark::State& state) {
  for (auto _ : state) {
    int n = 0;
    // The cast keeps letters above 127 positive where char is signed: 0xF8 is passed as 248, not
    // -8. The sum gives the calls a result that has to be computed.
    for (char c : kSentence) n += IsLangWordChar(kLangCzech, static_cast<unsigned char>(c), true);
    benchmark::DoNotOptimize(n);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSentence.size()));
}
BENCHMARK(BM_CountWordChars);

int CompareInts(const void* a, const void* b) {
  const int x = *static_cast<const int*>(a), y = *static_cast<const int*>(b);
  // Compared rather than subtracted, since the difference of two far-apart ints can overflow. 3
  // and 5 give -1, 5 and 3 give 1, equal values give 0.
  return x < y ? -1 : x > y;
}

std::vector<int> RandomInts(std::size_t n) {
  std::mt19937 random(7);
  std::vector<int> v(n);
  // The generator yields unsigned 32-bit values; those from 2147483648 up turn negative in the
  // cast, so the input mixes both signs.
  for (int& x : v) x = static_cast<int>(random());
  return v;
}

void BM_QuickSortIterative(benchmark::State& state) {
  const std::vector<int> input = RandomInts(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::vector<int> v = input;
    QuickSortIterative(v.data(), static_cast<std::ptrdiff_t>(v.size()), sizeof(int), CompareInts);
    benchmark::DoNotOptimize(v.data());
  }
}
BENCHMARK(BM_QuickSortIterative)->Arg(1000)->Arg(100000);

void BM_QuickSort(benchmark::State& state) {
  const std::vector<int> input = RandomInts(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::vector<int> v = input;
    QuickSort(v.data(), static_cast<std::ptrdiff_t>(v.size()), sizeof(int), CompareInts);
    benchmark::DoNotOptimize(v.data());
  }
}
BENCHMARK(BM_QuickSort)->Arg(1000)->Arg(100000);

void BM_SortArrayShell(benchmark::State& state) {
  const std::vector<int> input = RandomInts(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    // Built from the input inside the loop, like the vector copies in the other two sorts, so all
    // three bear a similar extra cost.
    CSortArray<int> v(input.begin(), input.end());
    v.Sort();
    benchmark::DoNotOptimize(v.data());
  }
}
BENCHMARK(BM_SortArrayShell)->Arg(1000)->Arg(100000);

}  // namespace
