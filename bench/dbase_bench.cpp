// The table layer on a dictionary-sized table: 200,000 records of 60 bytes
// with a 20-byte key. Opening builds the tag in memory; seeks look up random
// prefixes of stored keys.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "1-platform/dbase/dbase.h"

namespace {

constexpr int kRecords = 200000;

// Builds the table and its index in a directory of its own, keeps the prefixes to seek, and
// deletes the files when the program ends.
struct Fixture {
  std::string dir;
  std::string dbf;
  std::string cdx;
  std::vector<std::string> prefixes;

  Fixture() {
    char pattern[] = "/tmp/dbase-bench-XXXXXX";
    // mkdtemp writes the final name into the pattern, which therefore has to be a writable array.
    dir = mkdtemp(pattern);
    dbf = dir + "/big.dbf";
    cdx = dir + "/big.cdx";
    // The fixed seed gives the same words and prefixes on each run with the same standard library.
    std::mt19937 random(42);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::uniform_int_distribution<int> length(3, 20);
    CODE4 code;
    // 20 and 39 bytes of fields plus the dBASE deletion mark make the 60-byte record.
    DATA4* data = d4create(&code, dbf, {{"SLOVO", 'C', 20, 0}, {"REST", 'C', 39, 0}});
    FIELD4* key = d4field(data, "SLOVO");
    std::vector<std::string> keys;
    for (int i = 0; i < kRecords; ++i) {
      std::string word(size_t(length(random)), ' ');
      for (char& c : word) c = char(letter(random));
      d4appendStart(data);
      d4blank(data);
      f4assign(key, word);
      d4append(data);
      keys.push_back(word);
    }
    d4close(data);
    i4create(&code, cdx, {{"SLOVO", "SLOVO"}});
    std::uniform_int_distribution<int> pick(0, kRecords - 1);
    for (int i = 0; i < 100000; ++i) {
      const std::string& word = keys[size_t(pick(random))];
      // Words have at least 3 letters, so the range from 1 to the word's size is never empty; the
      // full word may come up too.
      prefixes.push_back(word.substr(0, std::uniform_int_distribution<size_t>(1, word.size())(random)));
    }
  }
  ~Fixture() {
    std::remove(dbf.c_str());
    std::remove(cdx.c_str());
    // rmdir takes only an empty directory, so both files go first.
    rmdir(dir.c_str());
  }
};

Fixture& Shared() {
  // Built at the first call, which the benchmarks make before their timed loops.
  static Fixture fixture;
  return fixture;
}

void BM_OpenAndIndex(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    // A new CODE4 for each pass keeps state held in it from carrying over to the next open.
    CODE4 code;
    code.readOnly = 1;
    DATA4* data = d4open(&code, f.dbf);
    benchmark::DoNotOptimize(i4open(data, f.cdx));
    d4close(data);
  }
}
BENCHMARK(BM_OpenAndIndex)->Unit(benchmark::kMillisecond);

void BM_SeekPrefix(benchmark::State& state) {
  Fixture& f = Shared();
  CODE4 code;
  code.readOnly = 1;
  DATA4* data = d4open(&code, f.dbf);
  i4open(data, f.cdx);
  // The seeks go by the selected tag, so it is chosen once before the timing starts.
  d4tagSelect(data, d4tagNext(data, nullptr));
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(d4seek(data, f.prefixes[i]));
    if (++i == f.prefixes.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
  d4close(data);
}
BENCHMARK(BM_SeekPrefix)->Unit(benchmark::kMicrosecond);

// One record read from the file: the part of a seek that is not the search.
void BM_GoRandom(benchmark::State& state) {
  Fixture& f = Shared();
  CODE4 code;
  code.readOnly = 1;
  DATA4* data = d4open(&code, f.dbf);
  std::mt19937 random(1);
  // Record numbers start at 1, unlike the positions in the key list, so the range is 1 to 200,000.
  std::uniform_int_distribution<long> pick(1, kRecords);
  for (auto _ : state) benchmark::DoNotOptimize(d4goLow2(data, pick(random)));
  d4close(data);
}
BENCHMARK(BM_GoRandom)->Unit(benchmark::kMicrosecond);

}  // namespace
